/*
 * Supplies the behaviour that falling pieces share on top of ElementSprite. Waking fits the
 * animator with its event component, enabling clears what an earlier use left on the renderer, and
 * both play calls switch the animator back on before handing over to the base.
 */
#include "elements/main/FlexSprite.h"

#include "core/BoardKinds.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "ui/tween/SceneBits.h"

namespace vr {

VR_REGISTER_COMPONENT(FlexSprite)

VR_BOARD_KIND(FlexElementType::BubbleMachine_Red, FlexElementType::BubbleMachine_Random, .palette = "BubbleMachine")
VR_BOARD_KIND(FlexElementType::SnowIceCream, FlexElementType::SnowIceCream)
VR_BOARD_KIND(FlexElementType::Snow1, FlexElementType::Snow3, .palette = "Snow")

namespace {
// How long a tap lifts the piece.
constexpr float kClickRaiseSeconds = 0.5f;
}  // namespace

// The test is a range, so it holds only while the jewel colours stay contiguous in the enum, from
// red to pink.
bool FlexSprite::IsJewel(FlexElementType type) {
    return type >= FlexElementType::Jewel_Red && type <= FlexElementType::Jewel_Pink;
}

bool FlexSprite::IsPuzzle(FlexElementType type) {
    return type >= FlexElementType::Puzzle_Red && type <= FlexElementType::Puzzle_Pink;
}

void FlexSprite::Awake() {
    Super::Awake();
    // The end of an idle clip switches the animator off until the next play; touches find pieces by their cell.
    if (ClipPlayer* clips = animator.Get(); clips && !clips->GetNode().Get<AnimationEvent>())
        clips->GetNode().Add<AnimationEvent>();
}

// Running tweens are completed before the colour is reset. In the other order a finished fade
// could leave its end value, such as zero alpha, on a piece that is shown again.
void FlexSprite::OnEnable() {
    Super::OnEnable();
    if (SpriteRenderer* renderer = spriteRenderer.Get()) {
        if (Tweens* tweens = Tweens::Of(GetWorld())) tweens->CompleteTweensOf(*renderer);
        renderer->color = glm::vec4(1.0f);
    }
}

void FlexSprite::PlayAnimation(std::string_view name) {
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(true);
    Super::PlayAnimation(name);
}

void FlexSprite::PlayAnimation(uint32_t hash) {
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(true);
    Super::PlayAnimation(hash);
}

void FlexSprite::OnTouchClick() {
    Super::OnTouchClick();
    AddOrder_ByClick(kClickRaiseSeconds);
}

}  // namespace vr
