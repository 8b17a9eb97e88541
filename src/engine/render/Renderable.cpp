/*
 * Resolves what a draw needs (pictures, page textures, materials, clips, part looks) and turns a
 * renderer's fields into the style it is drawn with. StyleFor starts from the context's innermost
 * clip, lays the material and per-renderer values over it, then multiplies in the part tint and
 * group alpha. Clips and part looks are stacks whose entries already combine everything outside
 * them, so readers look only at the top and each push needs its pop. The base feature bits and the
 * found material are caches, refreshed when the clip or the address stamp changes.
 */
#include "engine/render/Renderable.h"

#include "engine/assets/PictureLibrary.h"
#include "engine/render/SpriteLook.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"

namespace vr {

VR_REGISTER_COMPONENT(SortingGroup)

DrawContext::DrawContext(Renderer& renderer, PictureLibrary* pictures, PageTextures* pictureTextures, PageSource pages,
                         float pixelScale)
    : renderer_(renderer),
      pictures_(pictures),
      pictureTextures_(pictureTextures),
      pages_(std::move(pages)),
      pixelScale_(pixelScale) {}

TextureId DrawContext::PageTexture(const void* owner, TextureKind kind, int page, const Bitmap& bitmap,
                                   uint64_t revision) {
    // Calling an empty std::function throws, so a context made without a page source answers with
    // a null texture instead.
    if (!pages_) return {};
    return pages_(owner, kind).Get(page, bitmap, revision);
}

const Picture* DrawContext::FindPicture(std::string_view address) const {
    if (!pictures_ || address.empty()) return nullptr;
    return pictures_->Find(address);
}

const Picture* DrawContext::FindPictureSized(std::string_view address) const {
    if (!pictures_ || address.empty()) return nullptr;
    return pictures_->FindSized(address);
}

TextureId DrawContext::TextureOf(const Picture& picture) const {
    if (!pictures_ || !pictureTextures_ || !picture.Ready()) return {};
    const auto& pages = pictures_->Pages();
    // The index is checked against the library's present page list before it is used; outside 0 to
    // size - 1 the picture gets no texture.
    if (picture.page < 0 || static_cast<size_t>(picture.page) >= pages.size()) return {};
    const AtlasPage& page = pages[static_cast<size_t>(picture.page)];
    // A page that has let go of its pixels can't be uploaded whole, so it goes through Patch with
    // its pieces; one that still has its bitmap goes through Get.
    TextureId texture = page.LetGo() ? pictureTextures_->Patch(picture.page, page.size, page.revision, page.letGoAt,
                                                               page.blankAtLetGo, page.pieces)
                                     : pictureTextures_->Get(picture.page, page.bitmap, page.revision, &page.changes);
    // A backdrop's page of its own goes to the device a band at a time, read again from the disk cache.
    if (texture.IsNull()) texture = pictures_->SendInBands(picture.page, *pictureTextures_);
    if (texture.IsNull() && pictures_->KeepPixels(picture.page))
        texture = pictureTextures_->Get(picture.page, page.bitmap, page.revision, &page.changes);
    // Once the device holds a page's pixels, the page need not keep its own copy. A frame whose changes wait, or a
    // renderer with no device, keeps them.
    const Textures& textures = renderer_.GetTextures();
    if (!textures.ContentDeferred() && textures.GpuName(texture) != 0) pictures_->NoteSent(picture.page);
    return texture;
}

MaterialPtr DrawContext::FindMaterial(std::string_view address) const {
    if (!materials_ || address.empty()) return nullptr;
    return materials_(address);
}

Rect DrawContext::UvOf(const Picture& picture) { return picture.uv; }

float DrawContext::GroupAlphaOf(const Node& node) const {
    return &node == alphaNode_ ? alpha_ : CanvasGroup::AlphaOf(node);
}

DrawStyle DrawContext::BaseStyle() const {
    DrawStyle style;
    if (!clips_.empty()) style.clip = clips_.back();
    return style;
}

// Worked out once per clip state, since counted draws may ask for it many times; PushClip and
// PopClip drop the cached value.
uint32_t DrawContext::BaseFeatures() const {
    if (!baseFeaturesKnown_) {
        baseFeatures_ = SpriteLook::FeaturesOf(BaseStyle());
        baseFeaturesKnown_ = true;
    }
    return baseFeatures_;
}

void DrawContext::PushPartLook(MaterialPtr material, Color tint) {
    // The new entry takes in the outer one before it is pushed: tints of 0.5 and 0.5 are stored as
    // 0.25, and a look without a material inherits the outer material.
    if (const PartLook* outer = CurrentPartLook()) {
        tint *= outer->tint;
        if (!material) material = outer->material;
    }
    partLooks_.push_back({std::move(material), tint});
}

void DrawContext::PopPartLook() {
    if (!partLooks_.empty()) partLooks_.pop_back();
}

void DrawContext::PushClip(const Rect& worldRect, glm::vec2 soft) {
    SoftClip clip{worldRect, soft};
    // Nested clips keep only what lies inside all of them.
    if (!clips_.empty()) {
        const SoftClip& outer = clips_.back();
        clip.rect = {glm::max(outer.rect.min, worldRect.min), glm::min(outer.rect.max, worldRect.max)};
        // Clips that don't meet would give an inverted rectangle: x 0..10 with 12..20 inside gives
        // min 12, max 10. Raising max to 12 leaves it empty instead.
        clip.rect.max = glm::max(clip.rect.max, clip.rect.min);
        clip.soft = glm::max(outer.soft, soft);
    }
    clips_.push_back(clip);
    baseFeaturesKnown_ = false;
}

void DrawContext::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    baseFeaturesKnown_ = false;
}

Rect Renderable::WorldBounds() const {
    const Rect local = LocalBounds();
    const glm::mat4& world = GetNode().WorldMatrix();
    const glm::vec2 corners[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    Rect out;
    // All four corners are placed because a turned rectangle reaches past its min and max: a unit
    // square at 45 degrees needs a box about 1.41 wide. The first corner starts the box, so the
    // origin isn't drawn in.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = glm::vec2(world * glm::vec4(corners[i], 0.0f, 1.0f));
        out = i == 0 ? Rect{p, p} : Rect{glm::min(out.min, p), glm::max(out.max, p)};
    }
    return out;
}

void Renderable::SetMaterial(MaterialPtr value) {
    material = value ? value->Name() : std::string();
    // Taking the stamp after the address is written makes DrawnMaterial see no change, so it keeps
    // this material rather than looking the name up.
    materialStamp_ = material.Stamp();
    material_ = std::move(value);
}

MaskMode Renderable::Mask() const {
    return maskInteraction == MaskInteraction::VisibleOutside ? MaskMode::Outside
           : maskInteraction == MaskInteraction::None         ? MaskMode::Ignore
                                                              : MaskMode::Inside;
}

// The reference may point into the part look stack, so it must not be held across a push or pop.
const MaterialPtr& Renderable::DrawnMaterial(const DrawContext& context) const {
    if (materialStamp_ != material.Stamp()) {
        material_ = context.FindMaterial(material);
        materialStamp_ = material.Stamp();
    }
    const DrawContext::PartLook* part = context.CurrentPartLook();
    return part && part->material ? part->material : material_;
}

bool Renderable::CountsPlain(const DrawContext& context) const {
    return !DrawnMaterial(context) && properties_.Empty();
}

DrawStyle Renderable::StyleFor(const DrawContext& context) const {
    DrawStyle style = context.BaseStyle();
    style.tint = color;
    style.blend = blend;
    style.mask = Mask();
    const MaterialPtr& drawn = DrawnMaterial(context);
    const DrawContext::PartLook* part = context.CurrentPartLook();
    if (drawn)
        drawn->ApplyTo(style, &context, &properties_);
    else
        properties_.ApplyTo(style, &context);
    // Multiplied after the shader values are laid on, so the part's tint acts on whatever tint
    // they left.
    if (part) style.tint *= part->tint;
    // Scaling must follow ApplyTo, which fills these in design pixels: at 0.01 units per pixel, a
    // radius of 20 becomes 0.2.
    const float perPixel = LocalUnitsPerDesignPixel();
    style.shader.hole.radius *= perPixel;
    style.shader.glow.width *= perPixel;
    style.transparency *= context.GroupAlphaOf(GetNode());
    return style;
}

}  // namespace vr
