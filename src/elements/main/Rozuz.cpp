/*
 * Handles hits and goal counting for a piece of up to three layers. BeAttacked() lets the base
 * take the layer off and picks effects by what is left, while Collected() adds to the goal
 * directly and tells the panel to refresh.
 */
#include "elements/main/Rozuz.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(Rozuz)

VR_BOARD_KIND(FlexElementType::Rozuz1, FlexElementType::Rozuz3, .folder = "Rozuz/", .goal = LevelCollectType::Rozuz,
              .goalPicture = "Rozuz1", .palette = "Rozuz")

void Rozuz::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/SFX_Elements_DonutBreak"); }

void Rozuz::Preload() {
    Super::Preload();
    // Two are enough, because BeAttacked() plays no numbered effect while two or more layers
    // remain.
    PieceU::WarmNumberedFlexEffects(kTearParticle, 2);
    PieceU::WarmCommonEffect(kCollectParticle);
}

void Rozuz::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_DonutClick");
    if (ClipPlayer* shake = shakeAnimator.Get()) shake->Play("GoldCoinClickClip", {.normalizedTime = 0});
    AddOrder_ByClick(0.5f);
}

// A bouquet of three leaves 2 after the first hit, which plays the shared effect alone; the second
// leaves 1 and the third leaves 0, and each adds its petals. The checks must stay below the base
// call, since they read the lowered value.
void Rozuz::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    const glm::vec3 at = GetNode().WorldPosition();
    PieceU::ShowCommonEffect(kCollectParticle, at);
    // The last two wrappings tear with petals: 2 as the rose is laid bare, 1 as it goes.
    if (ShowHp() == 1) PieceU::ShowFlexEffect(kTearParticle, 2, at);
    if (ShowHp() == 0) PieceU::ShowFlexEffect(kTearParticle, 1, at);
}

void Rozuz::Collected() {
    const int index = LevelTargetUI::GetLevelTargetIndex(collectType);
    // The kind is not among the level's goals, so nothing is counted or refreshed.
    if (index == -1) return;
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    // Sent after the count is raised, so a listener that reads the count finds the new one.
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", index, false);
}

void Rozuz::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
