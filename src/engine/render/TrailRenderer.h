// A streak behind a moving node: the world positions it passed through in the last `time` seconds, drawn as a
// ribbon that narrows and fades towards its tail. A pooled effect clears it when it is put away, so that it does
// not streak from its old place when it is taken again.
#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/scene/AssetAddress.h"

namespace vr {

class TrailRenderer : public Renderable {
    VR_COMPONENT(TrailRenderer, Renderable)
public:
    AssetAddress picture;  // stretched along the ribbon; none draws flat colour
    float time = 0.5f;     // seconds a point of the trail lasts
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // How far the node must move before the trail takes a new point, in world units.
    float minVertexDistance = 0.05f;
    bool emitting = true;
    VR_FIELDS(picture, time, startWidth, endWidth, startColor, endColor, minVertexDistance, emitting)

public:
    // Forgets every point, so the trail starts afresh from where the node stands.
    void Clear() { points_.clear(); }
    size_t PointCount() const { return points_.size(); }

    void Draw(DrawContext& context) override;
    Rect LocalBounds() const override;

protected:
    void LateUpdate(float dt) override;

private:
    struct Point {
        glm::vec2 position;
        float age = 0;
    };
    std::vector<Point> points_;  // oldest first
    // Kept between frames so that drawing allocates nothing once the trail has grown.
    std::vector<glm::vec2> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
    const Picture* resolved_ = nullptr;
    uint64_t resolvedStamp_ = 0;
};

}  // namespace vr
