/*
 * Ties a bubble's life to an optional bound piece: on each update the bubble looks at that piece,
 * and once it is gone, off the board or out of hit points, the bubble pops itself and counts
 * towards its goal.
 */
#include "elements/layers/Bubble.h"

#include "core/BoardKinds.h"
#include "core/ObserverMgr.h"
#include "elements/layers/AppendSpriteU.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(Bubble)

VR_BOARD_KIND(AppendType::Bubble, AppendType::Bubble, .goal = LevelCollectType::Bubble, .goalPicture = "Bubble")

void Bubble::Destroyed() {
    MarkDestryAndReturnPool();
    AppendSpriteU::SetBubble(AppendSpriteU::GetTileIndex(this), nullptr);
    target = nullptr;
}

void Bubble::Update(float dt) {
    Super::Update(dt);
    // IsSet tells a bubble that was bound from one that was not; Get may still be null after it,
    // and that counts as the piece having gone.
    if (!target.IsSet()) return;
    ElementSprite* bound = target.Get();
    LevelLogic* logic = LevelLogic::Instance();
    if (!bound || (logic && !logic->ContainsElementSprite(bound)) || bound->Hp() == 0) DestroyImmediately();
}

void Bubble::DestroyImmediately() {
    Destroyed();
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", LevelTargetUI::GetLevelTargetIndex(collectType), false);
    TweenEx::PauseTweensU(&GetNode());
}

}  // namespace vr
