/*
 * Picks the clip that tints a colour ball's line and stretches the line's node along x to reach
 * the target.
 */
#include "play/specials/ColorBombline.h"

#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(ColorBombline)

std::string_view ColorBombline::TriggerOf(FlexElementType flexType) {
    switch (static_cast<int>(flexType)) {
        case 1:
            return "1";
        case 2:
            return "2";
        case 4:
            return "4";
        case 5:
            return "5";
        default:
            return "3";
    }
}

void ColorBombline::ShowLight(FlexElementType flexType, float distance, bool /*isSpecial*/) {
    ClipPlayer* line = lineAni.Get();
    if (!line) return;
    // Without the clip the line is still stretched.
    if (const std::string_view clip = TriggerOf(flexType); line->HasClip(clip)) line->Play(clip, {.normalizedTime = 0});
    Node& node = line->GetNode();
    const Node* parent = node.Parent();
    const float parentScale = parent ? parent->LossyScale().x : 1.0f;
    // The parent's scale is divided out: for distance 9.1 and art length 4.55, a parent at scale 2
    // gives length 1. A zero divisor gives 0.
    const float length = parentScale != 0 && lineLen != 0 ? distance / parentScale / lineLen : 0.0f;
    node.SetLocalScale(glm::vec3(length, 1.2f, 1));
}

}  // namespace vr
