// A picture on a world node: board pieces, effects, backgrounds. Its size is the picture's own (100 design pixels to
// a unit) unless `size` says otherwise; sliced pictures stretch by their middle. A sprite may show one region of its
// picture, so that the pieces of a sheet share one texture and a mesh merged from them is one draw.
#pragma once
#include <array>
#include <string>

#include "engine/render/Renderable.h"
#include "engine/scene/AssetAddress.h"

namespace vr {

VR_ENUM(SpriteDrawMode, int32_t, Simple = 0, Sliced = 1)

class SpriteRenderer : public Renderable {
    VR_COMPONENT(SpriteRenderer, Renderable)
public:
    AssetAddress picture;
    // In world units; zero takes the picture's native size.
    glm::vec2 size{0.0f, 0.0f};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    bool flipX = false;
    bool flipY = false;
    // "x y width height" in the picture's design pixels from its top-left corner; a zero size shows it whole. A
    // region is drawn simple, turning about its own centre, and its native size is the region's.
    glm::vec4 region{0.0f};
    VR_FIELDS(picture, size, drawMode, flipX, flipY, region)

public:
    // Sets the picture record directly (already looked up); the address field is kept in step.
    void SetPicture(const Picture* picture, std::string address);
    // The picture of the address as it stands now, looked up when the address has changed since.
    const Picture* GetPicture() const { return Current(); }
    bool HasRegion() const { return region.z > 0.0f && region.w > 0.0f; }
    // The picture's place on its texture (its region's, with one), v up: what wipe effects measure their amounts
    // against.
    Rect UvBounds() const;
    // The region in the picture's own 0..1, v up (all of it without a region): the UVs a MeshRenderer showing the
    // same picture takes.
    Rect PictureUvBounds() const;
    // The drawn size in world units.
    glm::vec2 DrawnSize() const;
    // The quad as a mesh in the node's units, for code that merges many sprites into one mesh.
    struct Mesh {
        std::array<glm::vec2, 4> positions;
        std::array<glm::vec2, 4> uvs;         // on the texture
        std::array<glm::vec2, 4> pictureUvs;  // in the picture's own 0..1
        std::array<uint32_t, 6> triangles;
    };
    Mesh GetMesh() const;

    const Picture* LastPicture() const override;
    void Draw(DrawContext& context) override;
    Rect LocalBounds() const override;

private:
    const Picture* Resolve(DrawContext& context);
    // The picture for the address, found in the installed library when the address changed since the last lookup.
    const Picture* Current() const;

    mutable const Picture* resolved_ = nullptr;
    mutable uint64_t resolvedStamp_ = 0;  // the stamp of the address resolved_ was found for
};

}  // namespace vr
