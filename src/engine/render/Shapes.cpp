/*
 * Hands polylines and triangle meshes to the renderer and reports their bounds in the node's
 * units. Both renderers pass their field data by view when drawn, and both measure with one shared
 * bounding box helper. A textured mesh first resolves its picture and remaps its UVs onto the
 * atlas.
 */
#include "engine/render/Shapes.h"

#include "engine/render/Picture.h"
#include "engine/render/PictureLookup.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(LineRenderer)
VR_REGISTER_COMPONENT(MeshRenderer)

namespace {

// Seeding from the first point keeps the origin out of the box: (2,3) and (5,1) give min (2,1),
// max (5,3). An empty list yields a default Rect.
Rect BoundsOf(const std::vector<glm::vec2>& points) {
    if (points.empty()) return {};
    Rect r{points[0], points[0]};
    for (glm::vec2 p : points) r = {glm::min(r.min, p), glm::max(r.max, p)};
    return r;
}

}  // namespace

void LineRenderer::Draw(DrawContext& context) {
    context.GetRenderer().Draw(LineDraw{.points = points, .width = width, .closed = loop, .style = StyleFor(context)});
}

Rect LineRenderer::LocalBounds() const {
    // Points are in world space: bring them into the node's units so WorldBounds gives them back.
    std::vector<glm::vec2> local;
    // Each point is converted before boxing, so the box also fits when the node is rotated.
    local.reserve(points.size());
    for (glm::vec2 p : points) local.push_back(glm::vec2(GetNode().WorldToLocal(glm::vec3(p, 0.0f))));
    return BoundsOf(local);
}

void MeshRenderer::Draw(DrawContext& context) {
    TextureId texture;
    std::span<const glm::vec2> drawnUvs = uvs;
    if (!picture.empty()) {
        const Picture* p = LookUpPicture(picture, {resolved_, resolvedStamp_}, context);
        // A named picture that isn't ready draws nothing, rather than falling back to bare vertex
        // colours.
        if (!p || !p->Ready()) return;
        texture = context.TextureOf(*p);
        const Rect uv = DrawContext::UvOf(*p);
        // The remapped copy is a member because the draw only holds a span of it; `uvs` stays
        // untouched, so remapping doesn't compound from frame to frame.
        atlasUvs_.resize(uvs.size());
        // With a place starting at 0.5 and 0.25 wide, a mesh UV of 0.4 lands at 0.6.
        for (size_t i = 0; i < uvs.size(); ++i) atlasUvs_[i] = uv.min + uvs[i] * uv.Size();
        drawnUvs = atlasUvs_;
    }
    context.GetRenderer().Draw(MeshDraw{.texture = texture,
                                        .world = GetNode().WorldMatrix(),
                                        .positions = positions,
                                        .uvs = drawnUvs,
                                        .indices = triangles,
                                        .colors = colors,
                                        .style = StyleFor(context)});
}

Rect MeshRenderer::LocalBounds() const { return BoundsOf(positions); }

}  // namespace vr
