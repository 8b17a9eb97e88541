/*
 * Runs a two-hit box that opens on a special piece and then drops it onto the board in its own
 * place. The first hit starts AtkPlay(), which borrows a special from its pool;
 * ChangeStatus_Clockwork() may later close the box again, and ClosePlay() gives the special back.
 * The last hit leads through Destroyed(), DropSpecial() and LandSpecial(), where the special takes
 * over the cell and the box returns to its pool. The flags changing, beAtking and waitDestroyed
 * keep these timed stages from overlapping.
 */
#include "elements/main/SpecialBox.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfigU.h"
#include "board/level/SpecialBoxConfig.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "core/RandomU.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(SpecialBox)

VR_BOARD_KIND(FlexElementType::SpecialBox, FlexElementType::SpecialBox, .folder = "SpecialBox/",
              .particleFolder = "SpecialBox/", .unlockPicture = "SpecialBox", .palette = "ClockworkBox")
VR_BOARD_KIND(FlexElementType::SpecialBox_Row, FlexElementType::SpecialBox_Color, .folder = "SpecialBox/")

namespace {
// The shown special draws between the box's halves.
constexpr int kBetweenHalves = 61;
// Brought in front of the pieces as it falls out.
constexpr int kReleaseOrder = 3300;
constexpr int kCloseOrderLift = 400;
constexpr float kDropSeconds = 0.16666667f;
constexpr float kDropBelowCell = 0.09f;
constexpr float kSettleSeconds = 0.2f;
// The kinds of a fixed special are the special's value above this.
constexpr int kFixedKindBase = 290;

bool IsFixedKind(FlexElementType type) {
    return type >= FlexElementType::SpecialBox_Row && type <= FlexElementType::SpecialBox_Color;
}

}  // namespace

void SpecialBox::OnEnable() {
    Super::OnEnable();
    // Every box, whatever its row says, is two hits: open, then release.
    excel.Hp = kMaxHp;
    ShowHp(kMaxHp);
    Hp(kMaxHp);
    changing = false;
    beAtking = false;
    waitDestroyed = false;
    // Forgets the step of a hit from an earlier use, which could otherwise keep the box from
    // closing.
    atkedStep = -1;
    PlayIdleByType(kMaxHp);
}

void SpecialBox::PlayOnHalves(std::string_view front, std::string_view back) {
    if (ClipPlayer* half = spineAnimator_Front.Get()) half->Play(front, {.normalizedTime = 0});
    if (ClipPlayer* half = spineAnimator_Back.Get()) half->Play(back, {.normalizedTime = 0});
}

// The number is the hit points left: 2 is closed and 1 is open. Other values play nothing.
void SpecialBox::PlayIdleByType(int state) {
    if (state == 2) PlayOnHalves("idle2", "idle2");
    if (state == 1) PlayOnHalves("idle1", "idle1");
}

void SpecialBox::PlayClickAniByType() {
    if (ShowHp() == 2) PlayOnHalves("Click2", "Click2");
    if (ShowHp() == 1) PlayOnHalves("Click1", "Click1");
}

void SpecialBox::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) effects->SetFlexParticlePool(kLandParticle);
}

void SpecialBox::Init(int cell) {
    Super::Init(cell);
    // Fixed kinds need no config, because GetRandomType() answers for them before it looks at one.
    config = IsFixedKind(flexType) ? nullptr : LevelConfigU::GetClockworkConfig(cell);
}

bool SpecialBox::IsHp_CanBeAttack(bool isSide) const {
    // A box that is closing or releasing its special refuses hits. One that is still opening does
    // not, as beAtking is not asked here.
    return !waitDestroyed && !changing && Super::IsHp_CanBeAttack(isSide);
}

bool SpecialBox::IsShowHp_CanBeAttack() const { return !waitDestroyed && !changing && Super::IsShowHp_CanBeAttack(); }

void SpecialBox::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    if (IsShowHp_CanBeAttack()) Super::BeSideAttacked(atkedElementIndex, matchColorType);
}

void SpecialBox::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (!IsShowHp_CanBeAttack()) return;
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    // Remembers the step of this hit, so ChangeStatus_Clockwork() does not close the box within
    // the step that opened it.
    atkedStep = LevelSceneMgr::usedStep();
    // From 2 to 1 the box opens. From 1 to 0 no new special is fetched, since Destroyed() releases
    // the one already shown.
    if (ShowHp() > 0) StartRoutine(AtkPlay());
}

int SpecialBox::GetRandomType() const {
    if (IsFixedKind(flexType)) return static_cast<int>(flexType) - kFixedKindBase;
    constexpr int kPlane = static_cast<int>(SpecialElementType::SpecialPlane);
    if (config && !config->genConfigs.empty()) {
        int total = 0;
        for (const auto& entry : config->genConfigs) total += entry.weights;
        // Without this, weights that add up to nothing would ask for a draw between 0 and -1.
        if (total == 0) return kPlane;
        int r = RandomU::RandomInt(0, total - 1);
        // Each entry owns a stretch as long as its weight. With weights 3, 1 and 2 a draw of 4
        // passes the first (4 - 3 = 1), passes the second (1 - 1 = 0) and falls to the third. A
        // weight of 0 is not picked.
        for (const auto& entry : config->genConfigs) {
            if (entry.weights > r) return static_cast<int>(entry.specialType);
            r -= entry.weights;
        }
        return kPlane;
    }
    // A box with no config, or with an empty one, draws from the range of special kinds without
    // weights.
    return RandomU::RandomInt(static_cast<int>(SpecialElementType::SpecialRow),
                              static_cast<int>(SpecialElementType::SpecialColor));
}

Routine SpecialBox::AtkPlay() {
    // Blocks taps and closing until the opening clip has run its time.
    beAtking = true;
    if (special) Log::Error("创建特消发现已存在错误！ {}", tileIndex);
    AudioMgr::PlaySound("LevelScene/MysteryBox_Open");
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetSpecialSpritePool(static_cast<SpecialElementType>(GetRandomType())) : nullptr;
    Node* shown = pool ? pool->ApplyObject(true) : nullptr;
    special = shown ? shown->Get<FlexSprite>() : nullptr;
    if (shown && content) {
        shown->SetParent(content.Get(), false);
        // The special comes from a pool and may carry an old transform, so it is reset to sit
        // exactly on the content node.
        shown->SetLocalScale(1.0f);
        shown->SetLocalPosition(glm::vec3(0.0f));
        shown->SetLocalRotation(0.0f);
        auto& group = shown->Add<SortingGroup>();
        group.sortingOrder = orderChanged + kBetweenHalves;
        // Kept so that AddOrder() lifts the special with the box and PutSpecialAway() or
        // LandSpecial() can remove the group again.
        render3 = &group;
    }
    PlayOnHalves("Open", "Open");
    co_await Seconds(kOpenSeconds);
    beAtking = false;
}

void SpecialBox::ChangeStatus_Clockwork() {
    if (Hp() < 1 || changing || LockCount() > 0 || beAtking || waitDestroyed || atkedStep == LevelSceneMgr::usedStep())
        return;
    // A box already at full hit points is closed and has nothing to undo.
    if (ShowHp() >= Excel_MaxHp()) return;
    // Both counts go from 1 back to 2, so the box needs two hits again.
    ShowHp(ShowHp() + 1);
    Hp(Hp() + 1);
    StartRoutine(ClosePlay());
}

Routine SpecialBox::ClosePlay() {
    // Set before the first wait, so hits, taps and a second closing are refused from the start.
    changing = true;
    AudioMgr::PlaySound("LevelScene/MysteryBox_Close");
    PlayOnHalves("back", "Close");
    AddOrder(kCloseOrderLift);
    After(kCloseSeconds, [this] { AddOrder(-kCloseOrderLift); });
    co_await Seconds(kCloseSeconds);
    // Waits for the halves to shut, or the special would vanish in plain view; changing is cleared
    // after it, so no hit can open the box while the old special is still held.
    PutSpecialAway();
    changing = false;
}

void SpecialBox::PutSpecialAway() {
    // The group sits on the special's own node. It goes first, so that the special returns to its
    // pool without it.
    if (SortingGroup* group = render3.Get()) GetWorld().Destroy(*group);
    render3 = nullptr;
    FlexSprite* shown = special.Get();
    // The reference is dropped before the node is handed back, so the box does not keep hold of a
    // piece that others may borrow.
    special = nullptr;
    if (!shown) return;
    ObjectPool* pool = nullptr;
    if (auto* marker = shown->GetNode().Get<PooledObject>()) pool = marker->pool.Get();
    if (!pool) {
        // A special with no pool to go back to is destroyed instead.
        GetWorld().Destroy(shown->GetNode());
        return;
    }
    shown->GetNode().SetParent(&pool->GetNode(), true);
    shown->GetNode().SetLocalScale(1.0f);
    pool->ReturnObject(shown->GetNode());
}

void SpecialBox::AddOrder(int order) {
    Super::AddOrder(order);
    if (Renderable* renderer = render1.Get()) renderer->sortingOrder += order;
    if (Renderable* renderer = render2.Get()) renderer->sortingOrder += order;
    if (SortingGroup* group = render3.Get()) group->sortingOrder += order;
}

void SpecialBox::OnTouchClick() {
    if (Hp() <= 0 || changing || beAtking) return;
    PlayClickAniByType();
    AudioMgr::PlaySound("LevelScene/MysteryBox_Click");
    AddOrder_ByClick(0.5f);
}

int SpecialBox::GetPlaneTargetWeight(int targetIndex) {
    if (Hp() < 1) return -1;
    return Super::GetPlaneTargetWeight(targetIndex);
}

void SpecialBox::Destroyed() {
    FlexSprite* shown = special.Get();
    if (!shown) {
        // No special came out of the pool: the box simply leaves.
        Super::Destroyed();
        return;
    }
    waitDestroyed = true;
    PlayOnHalves("Disappear", "Disappear");
    // Marks the special as moving until the settle tween in LandSpecial() ends.
    shown->IsMoving(true);
    AudioMgr::PreLoadSound("LevelScene/MysteryBox_Disappear2");
    AudioMgr::PreLoadSound("LevelScene/MysteryBox_Land");
    // The timers below fire later. The count taken now is compared again in DropSpecial() and
    // LandSpecial(), which stop if the box has gone through the pool meanwhile.
    const int recycled = returnToPoolTimes;
    // The timers run on the special, not on the box, so they reach the box through a reference
    // that is checked when they fire.
    Ref<SpecialBox> self(this);
    shown->After(kReleaseSoundAt, [] { AudioMgr::PlaySound("LevelScene/MysteryBox_Disappear2"); });
    shown->After(kReleaseForwardAt, [self] {
        if (SpecialBox* box = self.Get())
            if (SortingGroup* group = box->render3.Get()) group->sortingOrder = kReleaseOrder;
    });
    shown->After(kReleaseDropAt, [self, recycled] {
        if (SpecialBox* box = self.Get()) box->DropSpecial(recycled);
    });
    AddOrder_ByAtk(kReleaseHoldSeconds);
    // Keeps falling pieces out of the cell while the release plays.
    TileMgr::SetDropTime(tileIndex, LevelLogicU::PassTime() + kReleaseHoldSeconds);
}

void SpecialBox::DropSpecial(int recycled) {
    FlexSprite* shown = special.Get();
    if (returnToPoolTimes != recycled || !shown) return;
    Node& node = shown->GetNode();
    // Taken out of the box with its world position kept, so the special no longer follows the box
    // and starts its fall where it is seen.
    if (auto* marker = node.Get<PooledObject>(); marker && marker->pool) node.SetParent(&marker->pool->GetNode(), true);
    const glm::vec3 cell = PieceU::CellPosition(tileIndex);
    if (Tweens* tweens = Tweens::Of(GetWorld())) {
        tweens->Scale(&node, 1.0f, kDropSeconds);
        // Falls slightly past the cell, by 0.09; LandSpecial() then eases it up to the exact
        // place.
        Tween drop = tweens->Move(&node, cell - glm::vec3(0, kDropBelowCell, 0), kDropSeconds);
        if (!dropCurve.Empty()) drop.SetEase(dropCurve);
        drop.OnComplete(*this, [this, recycled] { LandSpecial(recycled); });
    }
    if (LevelLogic* logic = LevelLogic::Instance()) {
        // The box gives up the cell and its count before the special is entered. A guest skips
        // both, but its special is still placed in the cell.
        if (!IsGuest()) {
            logic->SetElementSprite(tileIndex, nullptr, false);
            logic->CountControl_Sub(*this);
        }
        // The special must know its cell before the board lists it there.
        shown->tileIndex = tileIndex;
        logic->SetElementSprite(tileIndex, shown, false);
    }
    waitDestroyed = false;
}

void SpecialBox::LandSpecial(int recycled) {
    if (returnToPoolTimes != recycled) return;
    const glm::vec3 cell = PieceU::CellPosition(tileIndex);
    PieceU::ShowFlexEffect(kLandParticle, cell);
    AudioMgr::PlaySound("LevelScene/MysteryBox_Land");
    if (FlexSprite* shown = special.Get()) {
        // The settle tween outlasts the box's hold on the special, so it carries its own reference
        // and does not use the box.
        Ref<FlexSprite> landed(shown);
        if (Tweens* tweens = Tweens::Of(GetWorld()))
            tweens->Move(&shown->GetNode(), cell, kSettleSeconds).SetEase(Ease::InOutSine).OnComplete(*shown, [landed] {
                if (FlexSprite* piece = landed.Get()) piece->IsMoving(false);
            });
    }
    CancleAddOrder_ByAtk();
    if (SortingGroup* group = render3.Get()) GetWorld().Destroy(*group);
    render3 = nullptr;
    // The special now belongs to the board. Let go here, it is not taken for a leftover when the
    // box is used again.
    special = nullptr;
    // Put back to the closed look before the return to the pool, which comes last because the
    // steps above still use the box.
    PlayIdleByType(kMaxHp);
    MarkDestryAndReturnPool();
}

void SpecialBox::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
