/*
 * Masks what is drawn between a node's Push and its Pop: one kind hands the renderer a picture's
 * shape, the other hands the draw context a world rectangle. Pop names no mask, so the calls must
 * pair up and nest.
 */
#include "engine/render/Masks.h"

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureLookup.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

namespace vr {

VR_REGISTER_COMPONENT(SpriteMask)
VR_REGISTER_COMPONENT(RectMask)

void SpriteMask::Push(DrawContext& context) {
    // The returned picture is dropped; the code below reads resolved_ instead.
    LookUpPicture(picture, {resolved_, resolvedStamp_}, context);
    MaskShape shape;
    shape.world = GetNode().WorldMatrix();
    shape.alphaCutoff = alphaCutoff;
    glm::vec2 s = size;
    glm::vec2 p = pivot;
    if (resolved_ && resolved_->Ready()) {
        shape.texture = context.TextureOf(*resolved_);
        shape.uv = DrawContext::UvOf(*resolved_);
        // Only a size of exactly zero on both axes takes the picture's own, turned from design
        // pixels into world units.
        if (s == glm::vec2(0.0f)) s = resolved_->size / design::kPixelsPerUnit;
        p = resolved_->pivot;
    } else if (!picture.empty()) {
        // A picture that cannot be drawn masks everything out, as a freed one does.
        shape.texture = TextureId{0xFFFFFFFFu, 0};
    }
    shape.rect = Rect::FromCorner(-p * s, s);
    context.GetRenderer().PushMask(shape);
}

void SpriteMask::Pop(DrawContext& context) { context.GetRenderer().PopMask(); }

Rect RectMask::WorldRect() const {
    const RectTransform* box = Get<RectTransform>();
    const Rect local = box ? box->LocalRect() : Rect::FromCorner(-pivot * size, size);
    const glm::mat4& world = GetNode().WorldMatrix();
    const glm::vec2 a = glm::vec2(world * glm::vec4(local.min, 0.0f, 1.0f));
    const glm::vec2 b = glm::vec2(world * glm::vec4(local.max, 0.0f, 1.0f));
    // A negative scale swaps the corners: x from 0 to 10 at scale -1 gives 0 and -10, sorted here
    // to -10 and 0.
    return {glm::min(a, b), glm::max(a, b)};
}

void RectMask::Push(DrawContext& context) {
    const glm::vec3 scale = GetNode().LossyScale();
    // Softness follows the node's scale without its sign, so 4 at scale -0.5 becomes 2.
    context.PushClip(WorldRect(), softness * glm::abs(glm::vec2(scale)));
}

void RectMask::Pop(DrawContext& context) { context.PopClip(); }

}  // namespace vr
