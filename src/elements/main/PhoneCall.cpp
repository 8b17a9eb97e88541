/*
 * Runs a two-state piece that can be hit while open and refuses hits while closed or turning.
 * ChangeStatus() starts a turn, Flip() plays it for half a second and then swaps isOpening, and
 * the attack checks read the same flags, so a phone is out of reach for the whole turn. A first
 * accepted hit sets beAtking, which ends the turning until OnEnable() resets the phone. Pictures
 * switch between the spine node and the tap node under spriteRoot, which are not shown together.
 */
#include "elements/main/PhoneCall.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogicU.h"
#include "play/pools/EffectPool.h"

#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(PhoneCall)

VR_BOARD_KIND(FlexElementType::PhoneCall_Open, FlexElementType::PhoneCall_Close, .folder = "PhoneCall/",
              .particleFolder = "PhoneCall/", .goal = LevelCollectType::PhoneCall, .goalPicture = "PhoneCall",
              .unlockPicture = "PhoneCall", .palette = "PhoneCall")

namespace {
constexpr int kFlipOrderLift = 400;

// Depth first, the node itself before its children; a node without a renderer is still searched
// below.
void GatherRenderers(Node& node, std::vector<Ref<Renderable>>& out) {
    if (auto* renderer = node.Get<Renderable>()) out.emplace_back(renderer);
    for (const auto& child : node.Children()) GatherRenderers(*child, out);
}

void ShowNode(Node* node, bool show) {
    if (node) node->SetActive(show);
}
}  // namespace

void PhoneCall::Awake() {
    Super::Awake();
    // Flip() overwrites isOpening during play, so the template's value is kept here, before the
    // first turn, for OnEnable() to restore.
    startsOpen_ = isOpening;
}

// Clears what an earlier use left behind. A stale beAtking would stop the phone from turning, and
// a stale changing would make it refuse hits and taps. isOpening must be restored before
// PlayIdleByType(), which picks its clip by it.
void PhoneCall::OnEnable() {
    Super::OnEnable();
    changing = false;
    isWaitDestroyed = false;
    beAtking = false;
    mustOpenAfterFlip_ = false;
    isOpening = startsOpen_;
    PlayIdleByType();
    // Emptied first, or a second enabling would list the same renderers twice and AddOrder() would
    // lift them double.
    renders.clear();
    if (Node* root = spriteRoot.Get()) GatherRenderers(*root, renders);
}

void PhoneCall::PlayIdleByType() {
    if (ClipPlayer* phone = spineAnimator.Get()) {
        phone->GetNode().SetActive(true);
        phone->Play(isOpening ? "idle2" : "idle1", {.normalizedTime = 0});
    }
    ShowNode(spriteRoot.Get(), false);
    ShowNode(spine.Get(), true);
}

// Reads isOpening as the state being left: an open phone plays "Close". Flip() must therefore call
// this before it swaps the flag.
void PhoneCall::PlayChangeStatusAni() {
    if (isWaitDestroyed) return;
    ShowNode(spriteRoot.Get(), false);
    ShowNode(spine.Get(), true);
    if (ClipPlayer* phone = spineAnimator.Get()) phone->Play(isOpening ? "Close" : "Open", {.normalizedTime = 0});
}

void PhoneCall::PlayClickAniByType() {
    ShowNode(spriteRoot.Get(), true);
    ShowNode(spine.Get(), false);
    ClipPlayer* shown = isOpening ? openClickAnimator.Get() : closeClickAnimator.Get();
    ClipPlayer* hidden = isOpening ? closeClickAnimator.Get() : openClickAnimator.Get();
    // The other state's wobble is switched off even when the wanted one is absent, so the wrong
    // state does not stay visible.
    if (hidden) hidden->GetNode().SetActive(false);
    if (!shown) return;
    shown->GetNode().SetActive(true);
    shown->Play(isOpening ? "PhoneCall_OpenClick" : "PhoneCall_CloseClick", {.normalizedTime = 0});
}

void PhoneCall::AddOrder(int order) {
    Super::AddOrder(order);
    // Orders move by a difference, not to a fixed value, so a lift must be matched by an equal
    // negative one.
    for (const Ref<Renderable>& renderer : renders)
        if (Renderable* live = renderer.Get()) live->sortingOrder += order;
}

void PhoneCall::PlaySound_BeAttacked() {
    if (Hp() < 1) AudioMgr::PlaySound("LevelScene/Ring_Box_Breaking");
}

void PhoneCall::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) effects->SetFlexParticlePool(kBreakParticle);
}

bool PhoneCall::IsHp_CanBeAttack(bool isSide) const {
    return isOpening && !changing && Super::IsHp_CanBeAttack(isSide);
}

bool PhoneCall::IsShowHp_CanBeAttack() const { return isOpening && !changing && Super::IsShowHp_CanBeAttack(); }

void PhoneCall::OnTouchClick() {
    if (changing) return;
    PlayClickAniByType();
    AudioMgr::PlaySound("LevelScene/Ring_Box_Click");
    AddOrder_ByClick(0.5f);
}

void PhoneCall::Destroyed() {
    isWaitDestroyed = true;
    if (ClipPlayer* phone = spineAnimator.Get()) phone->GetNode().SetActive(false);
    PieceU::ShowFlexEffect(kBreakParticle, PieceU::CellPosition(tileIndex));
    Super::Destroyed();
}

int PhoneCall::GetPlaneTargetWeight(int targetIndex) {
    // A weight of -1 is also given once the phone has been hit, though it is still open.
    if (!isOpening || changing || beAtking) return -1;
    return Super::GetPlaneTargetWeight(targetIndex);
}

void PhoneCall::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    if (IsShowHp_CanBeAttack()) Super::BeSideAttacked(atkedElementIndex, matchColorType);
}

void PhoneCall::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    if (!IsShowHp_CanBeAttack()) return;
    beAtking = true;
    // The cell is read before the base call, so the hold falls on the cell where the hit landed.
    // At a pass time of 10 seconds it stays closed until about 10.27.
    const int cell = tileIndex;
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    if (ShowHp() != 0) return;
    TileMgr::SetDropTime(cell, LevelLogicU::PassTime() + PieceU::kDropHoldSeconds);
}

// Locked, hit or spent phones do not turn. During a turn isOpening still holds the old state, so
// true there means the phone is closing, and a demand to be open is remembered for Flip() to
// answer.
void PhoneCall::ChangeStatus(bool isMustBeOpen) {
    if (LockCount() > 0 || beAtking || Hp() < 1) return;
    if (changing) {
        // A flip already under way is never doubled; one that hangs up when the phone must ring is answered after.
        if (isMustBeOpen && isOpening) mustOpenAfterFlip_ = true;
        return;
    }
    if (isOpening && isMustBeOpen) return;
    changing = true;
    // An open phone that must be open has already returned, so this is true for a closed phone and
    // false for an open one.
    const bool opening = !isOpening || isMustBeOpen;
    AudioMgr::PlaySound(opening ? "LevelScene/Ring_Box_Opening" : "LevelScene/Ring_Box_Closing");
    StartRoutine(Flip());
}

Routine PhoneCall::Flip() {
    AddOrder(kFlipOrderLift);
    PlayChangeStatusAni();
    co_await Seconds(kFlipSeconds);
    // Cleared before the follow-up below, because ChangeStatus() would otherwise take this
    // finished turn for a running one and start nothing.
    changing = false;
    isOpening = !isOpening;
    AddOrder(-kFlipOrderLift);
    // The exchange clears the request as it reads it, so one demand gives one extra turn.
    if (std::exchange(mustOpenAfterFlip_, false) && !isOpening) ChangeStatus(true);
}

void PhoneCall::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
