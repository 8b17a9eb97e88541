#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::SetPicture(const Picture* p, std::string address) {
    resolved_ = p;
    picture = std::move(address);
    resolvedAddress_ = picture;
}

const Picture* SpriteRenderer::Resolve(DrawContext& context) {
    if (resolvedAddress_ != picture) {
        resolved_ = context.FindPicture(picture);
        resolvedAddress_ = picture;
    }
    return resolved_;
}

Rect SpriteRenderer::UvBounds() const {
    return resolved_ ? DrawContext::UvOf(*resolved_) : Rect{{0.0f, 0.0f}, {1.0f, 1.0f}};
}

glm::vec2 SpriteRenderer::DrawnSize() const {
    if (size.x > 0.0f || size.y > 0.0f) return size;
    return resolved_ ? resolved_->size / design::kPixelsPerUnit : glm::vec2(0.0f);
}

SpriteRenderer::Mesh SpriteRenderer::GetMesh() const {
    const Rect r = LocalBounds();
    Rect uv = UvBounds();
    if (flipX) std::swap(uv.min.x, uv.max.x);
    if (flipY) std::swap(uv.min.y, uv.max.y);
    return {{r.min, glm::vec2{r.min.x, r.max.y}, r.max, glm::vec2{r.max.x, r.min.y}},
            {uv.min, glm::vec2{uv.min.x, uv.max.y}, uv.max, glm::vec2{uv.max.x, uv.min.y}},
            {0, 1, 2, 0, 2, 3}};
}

Rect SpriteRenderer::LocalBounds() const {
    const glm::vec2 s = DrawnSize();
    const glm::vec2 pivot = resolved_ ? resolved_->pivot : glm::vec2(0.5f);
    return Rect::FromCorner(-pivot * s, s);
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Picture* p = Resolve(context);
    if (!p || !p->Ready()) return;
    const TextureId texture = context.TextureOf(*p);
    Rect rect = LocalBounds();
    Rect uv = DrawContext::UvOf(*p);
    if (flipX) std::swap(uv.min.x, uv.max.x);
    if (flipY) std::swap(uv.min.y, uv.max.y);
    const DrawStyle style = StyleFor(context);
    Renderer& renderer = context.GetRenderer();
    if (drawMode == SpriteDrawMode::Sliced && p->Sliced()) {
        NineSliceDraw slice{.texture = texture, .world = GetNode().WorldMatrix(), .rect = rect, .uv = uv};
        // Borders are in design pixels; the texture holds the picture at the library's raster scale.
        const glm::vec2 rasterScale = p->size.x > 0 ? glm::vec2(p->pixelSize) / p->size : glm::vec2(1.0f);
        slice.border = p->SliceInPixels();
        slice.borderScale = 1.0f / (rasterScale.x * design::kPixelsPerUnit);
        slice.style = style;
        renderer.Draw(slice);
        return;
    }
    renderer.Draw(
        SpriteDraw{.texture = texture, .world = GetNode().WorldMatrix(), .rect = rect, .uv = uv, .style = style});
}

}  // namespace vr
