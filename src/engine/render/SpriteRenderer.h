// A picture on a world node: board pieces, effects, backgrounds. Its size is the picture's own (100 design pixels to
// a unit) unless `size` says otherwise; sliced pictures stretch by their middle.
#pragma once
#include <array>
#include <string>

#include "engine/render/Renderable.h"

namespace vr {

VR_ENUM(SpriteDrawMode, int32_t, Simple = 0, Sliced = 1)

class SpriteRenderer : public Renderable {
    VR_COMPONENT(SpriteRenderer, Renderable)
public:
    std::string picture;  // the picture's address
    // In world units; zero takes the picture's native size.
    glm::vec2 size{0.0f, 0.0f};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    bool flipX = false;
    bool flipY = false;
    VR_FIELDS(picture, size, drawMode, flipX, flipY)

public:
    // Sets the picture record directly (already looked up); the address field is kept in step.
    void SetPicture(const Picture* picture, std::string address);
    const Picture* GetPicture() const { return resolved_; }
    // The picture's place on its texture, v up: what wipe effects measure their amounts against.
    Rect UvBounds() const;
    // The drawn size in world units.
    glm::vec2 DrawnSize() const;
    // The quad as a mesh in the node's units, for code that merges many sprites into one mesh.
    struct Mesh {
        std::array<glm::vec2, 4> positions;
        std::array<glm::vec2, 4> uvs;
        std::array<uint32_t, 6> triangles;
    };
    Mesh GetMesh() const;

    void Draw(DrawContext& context) override;
    Rect LocalBounds() const override;

private:
    const Picture* Resolve(DrawContext& context);

    const Picture* resolved_ = nullptr;
    std::string resolvedAddress_;
};

}  // namespace vr
