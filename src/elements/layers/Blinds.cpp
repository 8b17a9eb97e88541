/*
 * Opens a strip of covered cells one at a time from its far end, drawn as a blind that rolls up.
 * Attacked changes the board at once, while the slide, the match check and the departure follow in
 * timed callbacks. Because the blind is pooled, callbacks that touch it compare returnToPoolTimes
 * with the value captured when they were scheduled, and do nothing if it has since gone back.
 */
#include "elements/layers/Blinds.h"

#include "app/AudioMgr.h"
#include "board/grid/SkyU.h"
#include "core/BoardKinds.h"
#include "core/DirectionTurn.h"
#include "core/QMC.h"
#include "elements/ElementSpriteU.h"
#include "engine/anim/Clip.h"
#include "engine/render/Masks.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(Blinds)

VR_BOARD_KIND(SkyType::Blinds, SkyType::Blinds, .folder = "Blinds/", .unlockPicture = "Blinds", .palette = "Blinds")

namespace {

constexpr std::string_view kActive = "active";
constexpr float kEditLight = 0.5f;

void SetActive(const Ref<Node>& node, bool active) {
    if (Node* n = node.Get()) n->SetActive(active);
}

}  // namespace

// Works out as (kBodyCells - coveredCells) * kTileSizeY, so a strip shorter than kBodyCells starts
// already raised, and with no cell left the body stands kBodyCells cells up.
float Blinds::BodyY(int coveredCells) {
    // All kBodyCells covered, the body hangs from the start cell; each opened cell raises it one cell.
    return static_cast<float>(coveredCells - 1) * -QMC::kTileSizeY + (kBodyCells - 1) * QMC::kTileSizeY;
}

void Blinds::OnEnable() {
    Super::OnEnable();
    // Init appends to this list, so a reused blind would keep its old cells without the clearing.
    // OnEnable has to run before Init for the same reason.
    areaElementIndexList.clear();
    SetActive(mainBodyObj, true);
    if (ClipPlayer* rope = ropeAnimator.Get()) {
        rope->GetNode().SetActive(true);
        rope->SetupPose();
    }
    if (ClipPlayer* roller = topAnimator.Get()) roller->SetupPose();
}

void Blinds::Init(const std::shared_ptr<BlindsConfig>& config) {
    if (!config) return;
    areaElementIndexList.insert(areaElementIndexList.end(), config->areaIndexList.begin(), config->areaIndexList.end());
    const int cells = static_cast<int>(areaElementIndexList.size());
    Hp(cells);
    ShowHp(cells);
    // The blind is drawn rolling down.
    if (DirectionTurn::IsStraight(config->Direction))
        GetNode().SetLocalRotation(DirectionTurn::Degrees(DirectionType::Down, config->Direction));
    // The mask stands over the whole strip, from the start cell's outer edge to the end cell's.
    if (SpriteMask* mask = bodyMask.Get()) {
        // With the pivot at the top and the node half a cell up, a strip of 3 reaches from +0.5 to
        // -2.5 cells, covering the centres 0, -1 and -2.
        mask->size = {QMC::kTileSizeX, static_cast<float>(cells) * QMC::kTileSizeY};
        mask->pivot = {0.5f, 1.0f};
        mask->GetNode().SetLocalPosition(glm::vec3(0, QMC::kTileSizeY / 2, 0));
    }
    UpdatePostion(true);
}

void Blinds::UpdatePostion(bool force) {
    Node* body = mainBodyObj.Get();
    if (!body) return;
    const glm::vec3 to(0, BodyY(static_cast<int>(areaElementIndexList.size())), 0);
    if (force) {
        // A slide still running would pull the body away from the position set here.
        TweenEx::KillTweensU(body);
        body->SetLocalPosition(to);
        return;
    }
    TweenEx::LocalMoveToU(body, to, kSlideSeconds);
}

void Blinds::Attacked() {
    LockCount(LockCount() - 1);
    PlaySound_BeAttacked();
    // A hit that leaves locks opens nothing: from 2 locks the first hit leaves 1 and the second
    // opens a cell. Once the count is at zero or below, each further hit opens another.
    if (LockCount() > 0 || areaElementIndexList.empty()) return;
    if (ClipPlayer* rope = ropeAnimator.Get()) rope->Play(kActive, {.normalizedTime = 0, .layer = 0});
    PlayAnimationFromStart(ClipHash(kActive));
    ShowHp(static_cast<int>(areaElementIndexList.size()) - 1);
    // The last cell in the list opens first: 10, 11, 12 open as 12, 11, 10.
    const int opened = areaElementIndexList.back();
    ElementSpriteU::CancleHiddenTile(opened);
    areaElementIndexList.pop_back();
    SkyU::RemoveBlinds(opened);
    // Captured by value, because another hit during the delay may shorten the list before the
    // callback runs.
    const bool wasLast = areaElementIndexList.empty();
    const int life = returnToPoolTimes;
    After(kOpenDelay, [this, life, wasLast] {
        if (returnToPoolTimes == life) AfterOpening(wasLast);
    });
}

void Blinds::AfterOpening(bool wasLast) {
    UpdatePostion(false);
    const int life = returnToPoolTimes;
    // Needs no life check, since it captures nothing of the blind and only sets a level-wide flag.
    After(kMatchCheckDelay, [] { LevelLogic::isNeedCheckMatch() = true; });
    if (!wasLast) return;
    if (ClipPlayer* rope = ropeAnimator.Get()) rope->GetNode().SetActive(false);
    // The body is hidden only after its slide is over; this timer and the one for leaving both
    // start now.
    After(kSlideSeconds, [this, life] {
        if (returnToPoolTimes != life) return;
        if (ClipPlayer* roller = topAnimator.Get()) roller->Play(kActive);
        SetActive(mainBodyObj, false);
    });
    After(kLeaveDelay, [this, life] {
        if (returnToPoolTimes == life) MarkDestryAndReturnPool();
    });
}

void Blinds::PlaySound_BeAttacked() {
    // Attacked calls this before lowering ShowHp, so 1 here means the last cell is still covered.
    AudioMgr::PlaySound(ShowHp() > 1 ? "LevelScene/Blinds_Crush" : "LevelScene/Blinds_Wood_Break");
}

void Blinds::OnTouchClick() { AudioMgr::PlaySound("LevelScene/Blinds_Click"); }

void Blinds::SetEditShow() {
    Node* body = mainBodyObj.Get();
    if (!body) return;
    if (auto* look = body->GetInChildren<Renderable>(true)) look->Properties().SetFloat("_Light", kEditLight);
    TweenEx::KillTweensU(body);
    // The editor shortens the body by scale instead of sliding it: half of kBodyCells covered
    // gives half the height.
    body->SetLocalScale(glm::vec3(1, static_cast<float>(ShowHp()) / kBodyCells, 1));
    body->SetLocalPosition(glm::vec3(0, 0, 0));
}

}  // namespace vr
