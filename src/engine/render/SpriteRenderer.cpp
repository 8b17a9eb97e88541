/*
 * Shows a picture, or one region of it, as a quad or a nine-slice on a node. Each use goes from
 * the address to a cached picture record, then to a size and pivot for the rectangle and to UVs on
 * the texture. Drawing, bounds and mesh export share these same steps, so they agree on where the
 * sprite lies. The cache is a record paired with the stamp of the address it belongs to, and the
 * two must change together.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureLookup.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::SetPicture(const Picture* p, std::string address) {
    // The stamp is read after the address is assigned: taken earlier, it would belong to the old
    // address and LastPicture would answer null.
    resolved_ = p;
    picture = std::move(address);
    resolvedStamp_ = picture.Stamp();
}

const Picture* SpriteRenderer::Resolve(DrawContext& context) {
    return LookUpPicture(picture, {resolved_, resolvedStamp_}, context);
}

// Does no lookup: answers null when nothing is resolved, the record isn't ready, or the address
// has changed since it was found.
const Picture* SpriteRenderer::LastPicture() const {
    return resolved_ && resolved_->Ready() && resolvedStamp_ == picture.Stamp() ? resolved_ : nullptr;
}

const Picture* SpriteRenderer::Current() const { return LookUpPicture(picture, {resolved_, resolvedStamp_}); }

namespace {

// A rectangle given in the 0..1 of another, mapped into that one's coordinates.
Rect Within(const Rect& outer, const Rect& part) {
    // A part from 0.4 to 0.8 of an outer range from 0.5 to 0.75 becomes 0.6 to 0.7.
    return {outer.min + part.min * outer.Size(), outer.min + part.max * outer.Size()};
}

// Mirrors by swapping edges, so a flipped result has min greater than max: fit for picking
// corners, not for containment or size tests.
Rect Flipped(Rect uv, bool x, bool y) {
    if (x) std::swap(uv.min.x, uv.max.x);
    if (y) std::swap(uv.min.y, uv.max.y);
    return uv;
}

// Goes round from min through (min.x, max.y) and max to (max.x, min.y). Positions and UVs must
// both use this order to stay paired, and GetMesh's triangles split it along the min to max
// diagonal.
std::array<glm::vec2, 4> Corners(const Rect& r) {
    return {r.min, glm::vec2{r.min.x, r.max.y}, r.max, glm::vec2{r.max.x, r.min.y}};
}

}  // namespace

// On a 200x100 picture the region "50 20 100 40" gives u 0.25 to 0.75 and v 0.4 to 0.8. Without a
// region, a picture or a positive picture size, it answers the whole square, which also avoids
// dividing by zero.
Rect SpriteRenderer::PictureUvBounds() const {
    const Rect whole{{0.0f, 0.0f}, {1.0f, 1.0f}};
    const Picture* p = HasRegion() ? Current() : nullptr;
    if (!p || p->size.x <= 0.0f || p->size.y <= 0.0f) return whole;
    const glm::vec2 s = p->size;
    // The region counts down from the top; UVs count up from the bottom.
    return {{region.x / s.x, 1.0f - (region.y + region.w) / s.y}, {(region.x + region.z) / s.x, 1.0f - region.y / s.y}};
}

Rect SpriteRenderer::UvBounds() const {
    const Picture* p = Current();
    if (!p) return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    return Within(DrawContext::UvOf(*p), PictureUvBounds());
}

glm::vec2 SpriteRenderer::DrawnSize() const {
    // One positive axis is enough for `size` to be taken as it stands, both axes included.
    if (size.x > 0.0f || size.y > 0.0f) return size;
    if (HasRegion()) return glm::vec2(region.z, region.w) / design::kPixelsPerUnit;
    const Picture* p = Current();
    return p ? p->size / design::kPixelsPerUnit : glm::vec2(0.0f);
}

SpriteRenderer::Mesh SpriteRenderer::GetMesh() const {
    return {Corners(LocalBounds()),
            Corners(Flipped(UvBounds(), flipX, flipY)),
            Corners(Flipped(PictureUvBounds(), flipX, flipY)),
            {0, 1, 2, 0, 2, 3}};
}

Rect SpriteRenderer::LocalBounds() const {
    const glm::vec2 s = DrawnSize();
    // A region ignores the picture's pivot, since that describes the whole picture. With size
    // (2,1) and pivot (0.5,0) the rectangle starts at (-1,0).
    const Picture* p = HasRegion() ? nullptr : Current();
    const glm::vec2 pivot = p ? p->pivot : glm::vec2(0.5f);
    return Rect::FromCorner(-pivot * s, s);
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Picture* p = Resolve(context);
    if (!p || !p->Ready()) return;
    const TextureId texture = context.TextureOf(*p);
    Renderer& renderer = context.GetRenderer();
    // Sliced mode falls back to a plain quad when the picture has no slices or a region is set.
    const bool sliced = drawMode == SpriteDrawMode::Sliced && p->Sliced() && !HasRegion();
    // A frame that is only counted still says where the quad lies, which decides the calls it may join; the
    // renderer leaves out the rest.
    const Rect rect = LocalBounds();
    const Rect uv = Flipped(UvBounds(), flipX, flipY);
    // Taken before StyleFor, so a plain sprite in a frame without vertices skips building a style.
    if (!sliced && !renderer.BuildsVertices() && CountsPlain(context)) {
        renderer.CountSprite(texture, blend, Mask(), context.BaseFeatures(), GetNode().WorldMatrix(), rect, uv,
                             p->uniform);
        return;
    }
    const DrawStyle style = StyleFor(context);
    if (sliced) {
        NineSliceDraw slice{.texture = texture, .world = GetNode().WorldMatrix(), .rect = rect, .uv = uv};
        // Borders are in design pixels; the texture holds the picture at the library's raster scale.
        const glm::vec2 rasterScale = p->size.x > 0 ? glm::vec2(p->pixelSize) / p->size : glm::vec2(1.0f);
        slice.border = p->SliceInPixels();
        // Only the horizontal raster scale is used, for both axes. At 100 design pixels a unit, a
        // picture rastered at twice its design size gives 1 / (2 * 100) = 0.005 units per texture
        // pixel, so a 20 pixel border is 0.1 units wide.
        slice.borderScale = 1.0f / (rasterScale.x * design::kPixelsPerUnit);
        slice.style = style;
        renderer.Draw(slice);
        return;
    }
    renderer.Draw(SpriteDraw{.texture = texture,
                             .world = GetNode().WorldMatrix(),
                             .rect = rect,
                             .uv = uv,
                             .style = style,
                             .opaque = p->opaque,
                             .uniform = p->uniform});
}

}  // namespace vr
