/*
 * Turns the recent path of a node into a ribbon mesh. LateUpdate ages the stored world positions,
 * drops expired ones and, while emitting, records where the node stands; Draw rebuilds the mesh
 * from them and LocalBounds encloses them. All three share points_, whose back must stay the
 * newest point, since LateUpdate moves the head there.
 */
#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/render/Picture.h"
#include "engine/render/PictureLookup.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(TrailRenderer)

void TrailRenderer::LateUpdate(float dt) {
    for (Point& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    // Ageing and expiry come first, so a trail that stops emitting still fades out.
    if (!emitting) return;
    const glm::vec2 here(GetNode().WorldPosition());
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
        points_.push_back({here, 0.0f});
    else
        points_.back() = {here, 0.0f};  // the head follows the node between points
}

Rect TrailRenderer::LocalBounds() const {
    if (points_.empty()) return {};
    const glm::mat4& world = GetNode().WorldMatrix();
    const glm::vec3 origin(world[3]);
    Rect r{points_[0].position, points_[0].position};
    for (const Point& p : points_) r = {glm::min(r.min, p.position), glm::max(r.max, p.position)};
    // The ribbon reaches half its width to either side of the points, and no width between the two
    // ends exceeds the larger.
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    return {r.min - glm::vec2(origin) - pad, r.max - glm::vec2(origin) + pad};
}

void TrailRenderer::Draw(DrawContext& context) {
    const size_t n = points_.size();
    // One point spans no segment, and a time of zero would divide by zero below.
    if (n < 2 || time <= 0.0f) return;
    TextureId texture;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    if (!picture.empty()) {
        const Picture* p = LookUpPicture(picture, {resolved_, resolvedStamp_}, context);
        if (!p || !p->Ready()) return;
        texture = context.TextureOf(*p);
        uv = DrawContext::UvOf(*p);
    }
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 at = points_[i].position;
        // At either end the missing neighbour is the point itself, so the direction comes from one
        // segment.
        const glm::vec2 ahead = points_[std::min(i + 1, n - 1)].position;
        const glm::vec2 behind = points_[i > 0 ? i - 1 : 0].position;
        glm::vec2 along = ahead - behind;
        const float length = glm::length(along);
        // Coinciding neighbours have no direction to normalise; the x axis stands in and keeps NaN
        // out.
        along = length > 1e-6f ? along / length : glm::vec2(1.0f, 0.0f);
        const glm::vec2 side(-along.y, along.x);
        // 0 at the head (the newest point), 1 at the tail.
        const float t = std::clamp(points_[i].age / time, 0.0f, 1.0f);
        // With widths 0.1 and 0, a point halfway through its life has t 0.5 and half 0.025.
        const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        const Color c = startColor + (endColor - startColor) * t;
        const float u = uv.min.x + (uv.max.x - uv.min.x) * (1.0f - t);
        positions_.push_back(at + side * half);
        positions_.push_back(at - side * half);
        uvs_.push_back({u, uv.max.y});
        uvs_.push_back({u, uv.min.y});
        colors_.push_back(c);
        colors_.push_back(c);
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1, so i = 1 gives triangles 2, 3, 5 and 2, 5, 4.
            const auto k = static_cast<uint32_t>(2 * i);
            indices_.insert(indices_.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    // The positions are already in world space, hence the identity matrix.
    context.GetRenderer().Draw(MeshDraw{.texture = texture,
                                        .world = glm::mat4(1.0f),
                                        .positions = positions_,
                                        .uvs = uvs_,
                                        .indices = indices_,
                                        .colors = colors_,
                                        .style = StyleFor(context)});
}

}  // namespace vr
