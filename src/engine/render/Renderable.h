// The base of every component that draws: its place in the one signed sorting order shared by sprites and canvases,
// its per-renderer shader values, and how it meets masks. The scene renderer collects these each frame, orders them
// and asks each to draw into the frame's context.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/render/DrawStyle.h"
#include "engine/render/Material.h"
#include "engine/render/PageTextures.h"
#include "engine/render/RenderProperties.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AssetAddress.h"
#include "engine/scene/Component.h"

namespace vr {

class PictureLibrary;
struct Picture;

// What a draw call needs beyond the renderer: pictures by address, their textures, and the clipping in force.
class DrawContext {
public:
    // Uploads the pages of an atlas (glyph pages, say) kept by `owner`; made per owner on first use.
    using PageSource = std::function<PageTextures&(const void* owner, TextureKind kind)>;
    DrawContext(Renderer& renderer, PictureLibrary* pictures, PageTextures* pictureTextures, PageSource pages,
                float pixelScale);

    Renderer& GetRenderer() { return renderer_; }
    // None for an unknown or broken address (logged once by the library).
    const Picture* FindPicture(std::string_view address) const;
    // FindPicture, but a picture left undrawn until it shows (one that something covers at first) is given without its
    // pixels and stays undrawn: for a question asked of a picture that may never be drawn this frame.
    const Picture* FindPictureSized(std::string_view address) const;
    // The shared material at an address; none for an unknown or broken one (logged by the store).
    using MaterialSource = std::function<MaterialPtr(std::string_view address)>;
    void SetMaterialSource(MaterialSource source) { materials_ = std::move(source); }
    MaterialPtr FindMaterial(std::string_view address) const;
    // The texture of the picture's atlas page, uploaded if it changed.
    TextureId TextureOf(const Picture& picture) const;
    // The picture's rectangle on its texture, v up.
    static Rect UvOf(const Picture& picture);
    // The texture of one page of another atlas, uploaded if it changed.
    TextureId PageTexture(const void* owner, TextureKind kind, int page, const Bitmap& bitmap, uint64_t revision);
    // Screen pixels per design pixel: the scale pictures and glyphs are rasterised at.
    float PixelScale() const { return pixelScale_; }
    // A helper kept by the scene renderer from frame to frame, made from the renderer on first use: drawers of other
    // kinds keep their state (glyph pages) here.
    template <typename T>
    T& Keep() {
        std::shared_ptr<void>& slot = kept_(std::type_index(typeid(T)));
        if (!slot) slot = std::make_shared<T>(renderer_);
        return *static_cast<T*>(slot.get());
    }
    using KeptSource = std::function<std::shared_ptr<void>&(std::type_index)>;
    void SetKeptSource(KeptSource kept) { kept_ = std::move(kept); }

    // A style with the soft clip in force applied: what every draw inside a rect mask starts from.
    DrawStyle BaseStyle() const;
    // The ShaderFeature bits that BaseStyle needs: what a draw in the plain look needs, in a frame only counted.
    uint32_t BaseFeatures() const;
    // Until the matching pop, the renderers drawn take this tint over their own and, when it is set, this material
    // in place of theirs: the parts of a skeleton. Nested looks multiply their tints.
    void PushPartLook(MaterialPtr material, Color tint);
    void PopPartLook();
    struct PartLook {
        MaterialPtr material;
        Color tint{1.0f};
    };
    const PartLook* CurrentPartLook() const { return partLooks_.empty() ? nullptr : &partLooks_.back(); }
    void PushClip(const Rect& worldRect, glm::vec2 soft);
    void PopClip();
    // The scene renderer gathers the canvas-group alpha on its walk down the tree and hands it over with each draw;
    // any other node's alpha is found by walking up through its parents.
    void SetDrawnAlpha(const Node* node, float alpha) {
        alphaNode_ = node;
        alpha_ = alpha;
    }
    float GroupAlphaOf(const Node& node) const;

private:
    Renderer& renderer_;
    PictureLibrary* pictures_;
    PageTextures* pictureTextures_;
    PageSource pages_;
    float pixelScale_;
    KeptSource kept_;
    MaterialSource materials_;
    std::vector<SoftClip> clips_;
    mutable uint32_t baseFeatures_ = 0;
    mutable bool baseFeaturesKnown_ = false;
    std::vector<PartLook> partLooks_;
    const Node* alphaNode_ = nullptr;
    float alpha_ = 1.0f;
};

VR_ENUM(MaskInteraction, int32_t, None = 0, VisibleInside = 1, VisibleOutside = 2)

class Renderable : public Component {
    VR_COMPONENT(Renderable, Component)
public:
    int32_t sortingOrder = 0;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    MaskInteraction maskInteraction = MaskInteraction::VisibleInside;
    BlendMode blend = BlendMode::Normal;
    // The address of a shared material; empty draws with the plain sprite look.
    AssetAddress material;
    VR_FIELDS(sortingOrder, color, maskInteraction, blend, material)
    // Shader values and a material that code gave it.
    VR_COPIED(properties_, material_, materialStamp_)

public:
    // Draws with this material from now on (shared: changes to it show on every renderer that has it); none gives
    // the plain look. The address field follows it.
    void SetMaterial(MaterialPtr value);
    // The material drawn with: the one set, or the one the address named when it was last drawn.
    const MaterialPtr& GetMaterial() const { return material_; }
    // Raises or lowers the order by a delta, as pieces do while they are lifted or swapped.
    void AddSortingOrder(int32_t delta) { sortingOrder += delta; }
    RenderProperties& Properties() { return properties_; }
    const RenderProperties& Properties() const { return properties_; }

    virtual void Draw(DrawContext& context) = 0;
    // How many of the node's units one design pixel is: shader values given in design pixels (a hole's corner
    // radius, a glow's width) are scaled by it. World renderers draw in world units, 100 design pixels each.
    virtual float LocalUnitsPerDesignPixel() const { return 0.01f; }
    // The drawn rectangle in the node's units, before its transform; empty when it draws nothing.
    virtual Rect LocalBounds() const { return {}; }
    // The axis-aligned world rectangle around the drawing.
    Rect WorldBounds() const;
    // Whether drawing it now would leave no pixel of `view` (a rectangle in world units) as it was, so that nothing
    // drawn before it there need be drawn: a plain, wholly opaque picture or colour over all of it. It answers from
    // the picture it found last and looks up none.
    virtual bool Hides(const DrawContext& /*context*/, const Rect& /*view*/) const { return false; }
    // The picture it drew last, while that still stands on its atlas page, looked up again nowhere: a frame that
    // hides it tells the renderer which pages a hidden screen holds.
    virtual const Picture* LastPicture() const { return nullptr; }

protected:
    // The look of a draw: the context's clip, this renderer's colour, blend, mask interaction and shader values.
    DrawStyle StyleFor(const DrawContext& context) const;
    // Whether a draw in a frame that is only counted may leave its style out: in the plain look (no material, its
    // own or a part look's, and no shader values of its own) nothing of the style but its blend, its mask interaction
    // and the clip in force decides the batch it joins, and the renderer's CountSprite takes just those.
    bool CountsPlain(const DrawContext& context) const;
    MaskMode Mask() const;

private:
    // The material drawn with: a part look's, or this renderer's own, found again when its address changed.
    const MaterialPtr& DrawnMaterial(const DrawContext& context) const;

    RenderProperties properties_;
    mutable MaterialPtr material_;
    mutable uint64_t materialStamp_ = 0;  // the stamp of the address material_ was found for
};

VR_ENUM(SortingMode, int32_t, ByOrder = 0, ByHierarchy = 1)

// Orders its subtree as one item at its own sorting order. ByOrder sorts what is inside by their orders (ties keep
// the tree's order); ByHierarchy draws it in tree order, as a canvas does.
class SortingGroup : public Component {
    VR_COMPONENT(SortingGroup, Component)
public:
    int32_t sortingOrder = 0;
    SortingMode mode = SortingMode::ByOrder;
    VR_FIELDS(sortingOrder, mode)

public:
    // Sorts among the outermost items wherever it sits, as a nested canvas with an order of its own does.
    virtual bool SortsAtTop() const { return false; }
    // A canvas: its subtree is drawn by the UI camera alone.
    virtual bool IsCanvas() const { return false; }
    // Around the drawing of its subtree: what a group changes for everything inside it (a skeleton's mirror).
    virtual void BeginGroup(DrawContext&) {}
    virtual void EndGroup(DrawContext&) {}
};

}  // namespace vr
