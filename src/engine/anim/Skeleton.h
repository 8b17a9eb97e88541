// A skeletal figure: a tree of sprites (or images, on a canvas) moved by the clip player at its root. The skeleton
// draws as one item at its own sorting order, its parts in tree order; it can be mirrored about its root, tinted
// (its own alpha, apart from any canvas group), and drawn with one material over all its parts. Parts that are
// slots swap their picture by attachment name, as a cake lights its candles.
//
//     <Node id="Cake">
//       <Component kind="Skeleton" sortingOrder="40"/>
//       <Sprite id="lazhu1" picture="art/cake/CandleOff">
//         <Component kind="SkeletonSlot" attachments="wdr1:art/cake/CandleOff dr1:art/cake/CandleLit"/>
//       </Sprite>
//       <Clip name="idle" loop="true">...</Clip>
//     </Node>
#pragma once
#include <glm/mat4x4.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/scene/AssetAddress.h"

namespace vr {

// A part whose picture is one of a set of named attachments. An empty attachment shows nothing.
class SkeletonSlot : public Component {
    VR_COMPONENT(SkeletonSlot, Component)
public:
    // "name:picture" pairs, separated by spaces.
    std::string attachments;
    // The attachment shown; empty keeps the part's own picture.
    std::string attachment;
    VR_FIELDS(attachments, attachment)

public:
    bool HasAttachment(std::string_view name) const;
    // Shows the attachment of that name (empty: none); false, changing nothing, for a name the slot lacks.
    bool SetAttachment(std::string_view name);

protected:
    void Awake() override;

private:
    std::vector<std::pair<std::string, std::string>> Parsed() const;
};

class Skeleton : public SortingGroup {
    VR_COMPONENT(Skeleton, SortingGroup)
public:
    bool flipX = false;
    bool flipY = false;
    // Multiplies every part's colour; its alpha is the skeleton's own, apart from any canvas group.
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    // The address of a material every part draws with; empty leaves each part its own.
    AssetAddress material;
    VR_FIELDS(flipX, flipY, color, material)

public:
    Skeleton() { mode = SortingMode::ByHierarchy; }

    // The slot part of that name below the root; null when there is none.
    SkeletonSlot* FindSlot(std::string_view name) const;
    bool HasSlot(std::string_view name) const { return FindSlot(name) != nullptr; }
    // False when the skeleton has no such slot or the slot no such attachment.
    bool SetAttachment(std::string_view slot, std::string_view attachment);

    void SetMaterial(MaterialPtr value);
    // The material set from code, or the one the address named when the skeleton was last drawn.
    const MaterialPtr& GetMaterial() const { return material_; }
    // Resolves the address through the context when it changed; what the parts draw with, or none.
    const MaterialPtr& MaterialFor(const DrawContext& context) const;

    // The mirror about the root that the flips ask for, in world space; identity without flips.
    glm::mat4 FlipTransform() const;

    void BeginGroup(DrawContext& context) override;
    void EndGroup(DrawContext& context) override;

private:
    mutable MaterialPtr material_;
    mutable uint64_t materialStamp_ = 0;
};

}  // namespace vr
