/*
 * Gives the shared straight column its stone look: it overrides the base's hooks for dressing,
 * particles, clips and the final break, while the base decides when they run. Two head objects
 * take turns, the normal one and one for taps, and ShowClickHead switches between them before an
 * attack, tap or break clip plays. Finish hides the body, plays the head's break clip and leaves
 * the cell release and pool return to Destroyed_1 when that clip completes.
 */
#include "elements/obstacles/large/StoneColumn.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"

namespace vr {

VR_REGISTER_COMPONENT(StoneColumn)

VR_BOARD_KIND(LargeElementType::StoneColumn, LargeElementType::StoneColumn, .folder = "StoneColumn/",
              .goal = LevelCollectType::StoneColumn, .goalPicture = "Column", .unlockPicture = "Column",
              .palette = "StoneColumn")

namespace {

constexpr std::string_view kBottomBreak = "StoneColumn/StoneColumnBottomParticle_Break";
constexpr std::string_view kMidBreak = "StoneColumn/StoneColumnMidParticle_Break_";

std::string_view SideOf(DirectionType direction) {
    switch (direction) {
        case DirectionType::Up:
            return "up";
        case DirectionType::Down:
            return "down";
        case DirectionType::Left:
            return "left";
        case DirectionType::Right:
            return "right";
        // An empty side makes PlayBreakParticle skip the effect; its sound still plays.
        default:
            return {};
    }
}

}  // namespace

// InitView calls this before it works out and sets the body's start position, and it moves the
// body through slidingBody, so the body has to be chosen here.
void StoneColumn::DressHeadAndBody() {
    const bool mirrored = directionType == DirectionType::Right || directionType == DirectionType::Up;
    if (Node* head = headObj.Get()) head->SetLocalScale(glm::vec3(mirrored ? -1.0f : 1.0f, 1, 1));
    slidingBody = stoneBodyObj;
    Node* body = stoneBodyObj.Get();
    bodyRender = body ? body->GetInChildren<SpriteRenderer>(true) : nullptr;
}

void StoneColumn::Start() {
    Super::Start();
    ShowClickHead(false);
}

void StoneColumn::ShowClickHead(bool click) {
    if (ClipPlayer* shaking = headClickAnimator.Get()) shaking->GetNode().SetActive(click);
    if (ClipPlayer* head = headAnimation.Get()) head->GetNode().SetActive(!click);
}

void StoneColumn::PlayBreakParticle() {
    const std::string_view side = SideOf(directionType);
    if (!side.empty()) LargeKindU::ShowEffect(std::string(kMidBreak) + std::string(side), GetNode().WorldPosition());
    AudioMgr::PlaySound("LevelScene/Column_Crush");
}

void StoneColumn::PlayAttackAnimation() {
    ShowClickHead(false);
    if (ClipPlayer* head = headAnimation.Get()) head->Play("attack_head", {.normalizedTime = 0, .loop = false});
    PlayBodyState("ColumnAttackClip_body", "ColumnAttackClip_body_3X1");
}

void StoneColumn::StopAttackAnimation() {
    if (ClipPlayer* head = headAnimation.Get()) head->Queue("head_Idle", {.normalizedTime = 0, .loop = true});
    if (ClipPlayer* body = bodyAnimator.Get(); body && body->Enabled())
        body->Play("Column_Idle_body", {.normalizedTime = 0, .layer = 0});
}

void StoneColumn::PlayIdleAnimation() {
    if (ClipPlayer* head = headAnimation.Get()) head->Play("head_Idle", {.normalizedTime = 0, .layer = 0});
}

void StoneColumn::PlayClickAnimation() {
    ShowClickHead(true);
    if (ClipPlayer* shaking = headClickAnimator.Get())
        shaking->Play("ColumnCickShakeClip_head", {.normalizedTime = 0, .layer = 0});
    PlayBodyState("ColumnCickShakeClip_body", "ColumnCickShakeClip_body_3X1");
}

void StoneColumn::Finish() {
    if (Node* body = stoneBodyObj.Get()) body->SetActive(false);
    if (LevelLogic* logic = LevelLogic::Instance()) TileMgr::SetDropTime(headTileIndex, logic->passTime + kRefillDelay);
    // The break clip plays on the normal head, which a tap may have hidden.
    ShowClickHead(false);
    const int recycled = returnToPoolTimes;
    auto broken = [this, recycled] {
        // A count that has moved on means the object went back to the pool before the clip ended,
        // so this break belongs to an earlier use.
        if (returnToPoolTimes != recycled) return;
        LargeKindU::ShowEffect(kBottomBreak, GetNode().WorldPosition());
        Destroyed_1();
    };
    ClipPlayer* head = headAnimation.Get();
    // With no head there is no clip to complete, so the break runs at once; otherwise the column
    // would stay on its last cell, as its Destroyed does nothing.
    if (!head) {
        broken();
        return;
    }
    // A missing clip still completes, in the next frame.
    head->Play("break", {.normalizedTime = 0, .loop = false, .onComplete = OwnedCallback<>(*this, broken)});
}

void StoneColumn::Preload() {
    Super::Preload();
    // These names must match SideOf, or the effects warmed here are not the ones PlayBreakParticle
    // shows.
    for (std::string_view side : {"up", "down", "left", "right"})
        LargeKindU::WarmEffect(std::string(kMidBreak) + std::string(side));
    LargeKindU::WarmEffect(kBottomBreak);
}

}  // namespace vr
