#include "engine/render/Image.h"

#include <limits>
#include <utility>

#include "engine/render/Picture.h"
#include "engine/render/PictureLookup.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

namespace vr {

VR_REGISTER_COMPONENT(Image)
VR_REGISTER_COMPONENT(RawImage)

void Image::SetPicture(const Picture* p, std::string address) {
    resolved_ = p;
    picture = std::move(address);
    resolvedStamp_ = picture.Stamp();
}

const Picture* Image::Resolve(DrawContext& context) {
    return LookUpPicture(picture, {resolved_, resolvedStamp_}, context);
}

const Picture* Image::Current() const { return LookUpPicture(picture, {resolved_, resolvedStamp_}); }

void Image::SetNativeSize() {
    const Picture* p = Current();
    if (!p) return;
    if (auto* rect = Get<RectTransform>())
        rect->SetSize(p->size);
    else
        size = p->size;
}

namespace {

// The size an image shows at: its box's, else its own, else its picture's (looked up only then).
template <typename PictureOf>
glm::vec2 SizeShown(const RectTransform* rect, glm::vec2 size, PictureOf&& picture) {
    const glm::vec2 box = rect ? rect->Size() : size;
    if (box.x > 0.0f || box.y > 0.0f) return box;
    const Picture* p = picture();
    return p ? p->size : glm::vec2(0.0f);
}

}  // namespace

glm::vec2 Image::DrawnSize() const {
    return SizeShown(Get<RectTransform>(), size, [this] { return Current(); });
}

Rect Image::AspectKept(const Rect& box, const Picture& p) const {
    if (!preserveAspect || p.size.x <= 0 || p.size.y <= 0) return box;
    const float k = std::min(box.Size().x / p.size.x, box.Size().y / p.size.y);
    return Rect::FromCenter(box.Center(), p.size * k);
}

Rect Image::LocalBounds() const {
    // Raycasts ask this of every image under the pointer: the box is looked up once.
    const RectTransform* rect = Get<RectTransform>();
    const glm::vec2 s = SizeShown(rect, size, [this] { return Current(); });
    return Rect::FromCorner(-(rect ? rect->Pivot() : pivot) * s, s);
}

namespace {

// Whether the node's rectangle lies wholly outside the clip in force, as a scroll list's rows far from its viewport
// do: the clip covers none of its pixels, so it would draw nothing and only stand between the draws around it.
bool OutsideClip(const DrawContext& context, const glm::mat4& world, const Rect& local) {
    const Rect clip = context.BaseStyle().clip.rect;
    const glm::vec2 corners[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec2& corner : corners) {
        const glm::vec2 placed(world * glm::vec4(corner, 0.0f, 1.0f));
        low = glm::min(low, placed);
        high = glm::max(high, placed);
    }
    return high.x < clip.min.x || high.y < clip.min.y || low.x > clip.max.x || low.y > clip.max.y;
}

}  // namespace

bool Image::Invisible(const DrawContext& context) const {
    // The plain look multiplies the whole colour by the tint's alpha, which packs to zero below half a step of its
    // byte. Such a draw (a button's clear hit area, in #ffffff00, or a window faded out) shows nothing, and would only
    // stand between the draws around it, which could then not join one call.
    constexpr float kNoAlpha = 0.5f / 255.0f;
    return CountsPlain(context) && color.a * context.GroupAlphaOf(GetNode()) < kNoAlpha;
}

const Picture* Image::LastPicture() const {
    return resolved_ && resolved_->Ready() && resolvedStamp_ == picture.Stamp() ? resolved_ : nullptr;
}

bool Image::Hides(const DrawContext& context, const Rect& view) const {
    // A byte of alpha that packs to full.
    constexpr float kWhole = 254.5f / 255.0f;
    if (type == ImageType::Filled || preserveAspect || blend != BlendMode::Normal || !CountsPlain(context) ||
        color.a * context.GroupAlphaOf(GetNode()) < kWhole)
        return false;
    // Turned or sheared, its rectangle is no longer the box around its corners.
    const glm::mat4& world = GetNode().WorldMatrix();
    if (world[0][1] != 0.0f || world[1][0] != 0.0f) return false;
    const Rect local = LocalBounds();
    const glm::vec2 a(world * glm::vec4(local.min, 0.0f, 1.0f));
    const glm::vec2 b(world * glm::vec4(local.max, 0.0f, 1.0f));
    const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
    if (low.x > view.min.x || low.y > view.min.y || high.x < view.max.x || high.y < view.max.y) return false;
    if (picture.empty()) return true;
    // A picture that this frame shows for the first time is found now, as its draw would find it: what it covers
    // then goes unsent in its first frame too (a backdrop coming in over the room), not only from its second on. One
    // left undrawn until it shows is not drawn for the question (the room's backdrop under the launch story): it may
    // be covered itself, and its drawing is kept out of the start-up.
    const Picture* p = LastPicture();
    if (!p) p = context.FindPictureSized(picture);
    return p && p->Ready() && p->opaque && !(type == ImageType::Sliced && p->Sliced() && !fillCenter);
}

void Image::Draw(DrawContext& context) {
    const Picture* p = Resolve(context);
    if (!picture.empty() && (!p || !p->Ready())) return;
    Rect rect = LocalBounds();
    if (rect.Size().x <= 0.0f || rect.Size().y <= 0.0f) return;
    if (Invisible(context) || OutsideClip(context, GetNode().WorldMatrix(), rect)) return;
    Renderer& renderer = context.GetRenderer();
    const bool sliced = p && type == ImageType::Sliced && p->Sliced();
    // A frame that is only counted draws the same way: where the quad lies decides the calls it may join, and the
    // renderer leaves out the rest. In the plain look it needs no more than that and the batch's state.
    if (!sliced && type != ImageType::Filled && !renderer.BuildsVertices() && CountsPlain(context)) {
        renderer.CountSprite(p ? context.TextureOf(*p) : TextureId{}, blend, Mask(), context.BaseFeatures(),
                             GetNode().WorldMatrix(), p ? AspectKept(rect, *p) : rect,
                             p ? DrawContext::UvOf(*p) : SpriteDraw{}.uv, p && p->uniform);
        return;
    }
    DrawStyle style = StyleFor(context);
    if (!p) {
        renderer.Draw(SpriteDraw{.world = GetNode().WorldMatrix(), .rect = rect, .style = style});
        return;
    }
    const TextureId texture = context.TextureOf(*p);
    const Rect uv = DrawContext::UvOf(*p);
    if (sliced) {
        NineSliceDraw slice{.texture = texture, .world = GetNode().WorldMatrix(), .rect = rect, .uv = uv};
        const float rasterScale = p->size.x > 0 ? static_cast<float>(p->pixelSize.x) / p->size.x : 1.0f;
        slice.border = p->SliceInPixels();
        slice.borderScale = 1.0f / rasterScale;
        slice.fillCenter = fillCenter;
        slice.style = style;
        renderer.Draw(slice);
        return;
    }
    rect = AspectKept(rect, *p);
    if (type == ImageType::Filled) {
        style.fill.method = fillMethod;
        style.fill.space = FillSpace::Local;
        style.fill.amount = std::clamp(fillAmount, 0.0f, 1.0f);
        style.fill.origin = fillOrigin;
        style.fill.clockwise = fillClockwise;
    }
    renderer.Draw(SpriteDraw{.texture = texture,
                             .world = GetNode().WorldMatrix(),
                             .rect = rect,
                             .uv = uv,
                             .style = style,
                             .opaque = p->opaque,
                             .uniform = p->uniform});
}

void RawImage::Draw(DrawContext& context) {
    if (texture.IsNull()) return;
    context.GetRenderer().Draw(SpriteDraw{.texture = texture,
                                          .world = GetNode().WorldMatrix(),
                                          .rect = LocalBounds(),
                                          .uv = {{uvRect.x, uvRect.y}, {uvRect.z, uvRect.w}},
                                          .style = StyleFor(context)});
}

}  // namespace vr
