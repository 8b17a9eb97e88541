/*
 * Plays the penguin's and the ghost's clips, answers taps and hits, sends collected icons to the
 * goal panel and runs the ghost's climb. Both classes lean on the same free helpers and differ
 * mainly in clips, timings and the ghost's extra states. A tap or a landing interrupts the idle,
 * and one delayed call, held in currentIdleTween, brings it back. The climb is a routine that
 * first checks both cells, then trades the pieces in the board model, and only then starts the
 * visible moves.
 */
#include "elements/main/Bird.h"

#include "app/AudioMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/CosmeticRandom.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "engine/render/Renderable.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(Bird)
VR_REGISTER_COMPONENT(Ghost)

VR_BOARD_KIND(FlexElementType::Bird, FlexElementType::Bird, .folder = "Bird/", .goal = LevelCollectType::Bird,
              .goalPicture = "Penguin", .palette = "Penguin")
VR_BOARD_KIND(FlexElementType::Ghost, FlexElementType::Ghost, .folder = "Ghost/", .goal = LevelCollectType::Ghost,
              .goalPicture = "Ghost", .palette = "Ghost")

namespace {

constexpr float kClickRaiseSeconds = 0.5f;
// The planes weigh the piece's own cell below any cell they could want.
constexpr int kOwnCellWeight = -2;
constexpr int kMoveLift = 400;
constexpr int kFlyGoalOrder = 21000;
constexpr int kFlyGoalLayer = 13;
// Compared with a strict greater-than: a piece in column 5 passes false to the flight, one in
// column 6 passes true.
constexpr int kFlyLeftFromCol = 5;
// The penguin's icon starts at its feet.
const glm::vec3 kBirdIconOffset{0.18100013f, -0.6569996f, 0};
constexpr float kBirdDropEndIdle = 0.5f;
constexpr float kBirdClickIdle = 0.86f;
constexpr float kGhostMoveEndIdle = 0.766667f;
constexpr float kGhostClickIdle = 1.26f;
constexpr float kGhostIdleSpread = 0.5f;
constexpr float kGhostMoveEndFade = 0.05f;

// The handle is emptied even when the call has already run, so the owner can cancel at any time
// without checking first.
void CancelCall(Component& owner, CallId& call) {
    DelayedCalls& calls = owner.GetWorld().Calls();
    if (call && calls.IsPending(call)) calls.Cancel(call);
    call = {};
}

// An idle from a random point of its loop: 1 to 100 hundredths.
float RandomIdleStart() { return static_cast<float>(CosmeticRandom::Int(1, 100)) / 100.0f; }

// Hits leave no mark; the reservation that brought the hit is given back so the piece can fall again.
void TakeHit(ElementSprite& piece, int cell, bool attackGroundAndAppend) {
    // This sets the hit points rather than adding one, so several outstanding reservations are all
    // given back by the first hit that lands.
    piece.Hp(piece.ShowHp());
    if (attackGroundAndAppend) MapDestroyU::DestroyGroundElement(cell);
}

// Does nothing when the piece's kind has no place among the level targets, or when the pool or the
// level logic is absent. The piece itself is not moved; a pooled icon flies in its stead.
void FlyIcon(ElementSprite& piece, glm::vec3 offset) {
    const int index = LevelTargetUI::GetLevelTargetIndex(piece.collectType);
    if (index == -1) return;
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCollectTargetPool(piece.collectType) : nullptr;
    Node* icon = pool ? pool->ApplyObject(false) : nullptr;
    LevelLogic* logic = LevelLogic::Instance();
    if (!icon || !logic) return;
    icon->SetWorldPosition(piece.GetNode().WorldPosition() + offset);
    icon->SetLayer(kFlyGoalLayer);
    // A sorting group orders the icon as a whole, so the single renderer is used only when there
    // is no group.
    if (auto* group = icon->Get<SortingGroup>())
        group->sortingOrder = kFlyGoalOrder;
    else if (auto* renderer = icon->Get<Renderable>())
        renderer->sortingOrder = kFlyGoalOrder;
    // Switched on after place, layer and order are set, so the icon does not show for a moment
    // where it was last used.
    icon->SetActive(true);
    logic->MoveToUIGoalItem(icon, piece.collectType, index, piece.Col() > kFlyLeftFromCol, true);
}

// With a Weight of 3 and a TargetWeight of 5, this gives 8 while the kind is still needed and 3
// once it is not.
int BelowWeight(const ElementSprite& piece) {
    return piece.excel.Weight +
           (LevelTargetMgr::IsNeedCollect(piece.collectType, false) ? piece.excel.TargetWeight : 0);
}

// The start is a fraction of the clip, so 0.3 begins 30% of the way in. A piece without a clip
// player is skipped quietly.
void PlayFrom(ClipPlayer* clips, std::string_view clip, float normalizedTime) {
    if (!clips) return;
    clips->SetEnabled(true);
    clips->Play(clip, {.normalizedTime = normalizedTime});
}

}  // namespace

// --- Penguin --------------------------------------------------------------------------------------------------------

void Bird::OnEnable() {
    Super::OnEnable();
    // Pieces go back to a pool and are enabled again, so the state of the previous use is reset
    // here.
    isWaitinCollect = false;
    currentIdleTween = {};
    PlayFrom(animator.Get(), "idle", RandomIdleStart());
}

// The pending call goes first, or it would cut the newer clip short. A landing at 0 s books the
// idle for 0.5 s; a tap at 0.3 s drops that and books it for 0.3 + 0.86 = 1.16 s.
void Bird::RestartIdle(float delay) {
    CancelCall(*this, currentIdleTween);
    currentIdleTween = After(delay, [this] {
        currentIdleTween = {};
        // The flag is read when the call runs, not when it is booked, so a penguin that starts
        // leaving meanwhile is still left alone. The random start keeps penguins that landed
        // together out of step.
        if (!isWaitinCollect) PlayFrom(animator.Get(), "idle", CosmeticRandom::Float(0, 0.3f));
    });
}

void Bird::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_PenguinClick");
    PlayFrom(animator.Get(), "Click", 0);
    AddOrder_ByClick(kClickRaiseSeconds);
    RestartIdle(kBirdClickIdle);
}

int Bird::GetPlaneTargetWeight(int) { return kOwnCellWeight; }

int Bird::GetPlaneTargetWeightForNextDown(int) { return BelowWeight(*this); }

void Bird::BeAttacked(int atkedElementIndex, float, bool attackGroundAndAppend, bool) {
    // An index of -1 names no cell, so the piece's own cell is used for the ground.
    TakeHit(*this, atkedElementIndex == -1 ? tileIndex : atkedElementIndex, attackGroundAndAppend);
}

void Bird::Collected() { FlyIcon(*this, kBirdIconOffset); }

void Bird::MoveBegin() { PlayFrom(animator.Get(), "DropBegin", 0); }

void Bird::PlayMoveEndAnim() {
    PlayFrom(animator.Get(), "DropEnd", 0);
    RestartIdle(kBirdDropEndIdle);
}

void Bird::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

// --- Ghost ----------------------------------------------------------------------------------------------------------

void Ghost::OnEnable() {
    Super::OnEnable();
    // These flags are cleared before the idle is asked for, since playRandomIdleAnimation returns
    // early on them. A movingUp left set would also stop CheckMovingUp from starting a climb.
    isWaitingCollect = false;
    movingUp = false;
    liftedForMove_ = false;
    currentIdleTween = {};
    playRandomIdleAnimation();
}

void Ghost::playRandomIdleAnimation() {
    // Nothing is booked for later when this refuses; the end of the move books its own idle.
    if (isWaitingCollect || movingUp || isDropMoving) return;
    PlayFrom(animator.Get(), "idle", RandomIdleStart());
}

void Ghost::CanelIdleTween() { CancelCall(*this, currentIdleTween); }

void Ghost::RestartIdle(float delay) {
    CanelIdleTween();
    // After a tap the idle returns between 1.26 and 1.76 s later.
    currentIdleTween = After(delay + CosmeticRandom::Float(0, kGhostIdleSpread), [this] {
        currentIdleTween = {};
        playRandomIdleAnimation();
    });
}

void Ghost::PlayAttackAnimation() { PlayFrom(animator.Get(), "WaitingMove", 0); }

void Ghost::playJumpAnimation() {
    PlayFrom(animator.Get(), "Click", 0);
    AddOrder_ByClick(kClickRaiseSeconds);
}

void Ghost::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_PenguinClick");
    playJumpAnimation();
    RestartIdle(kGhostClickIdle);
}

int Ghost::GetPlaneTargetWeight(int) { return kOwnCellWeight; }

int Ghost::GetPlaneTargetWeightForNextDown(int) { return BelowWeight(*this); }

void Ghost::BeAttacked(int atkedElementIndex, float, bool attackGroundAndAppend, bool) {
    TakeHit(*this, atkedElementIndex == -1 ? tileIndex : atkedElementIndex, attackGroundAndAppend);
    PlayAttackAnimation();
}

void Ghost::Collected() { FlyIcon(*this, glm::vec3(0.0f)); }

void Ghost::LiftForMove(bool lift) {
    // A repeated request changes nothing. In a climb, MoveBegin adds 400, PlayMoveEndAnim takes it
    // off, and the last call in MoveUp then finds nothing to undo.
    if (lift == liftedForMove_) return;
    liftedForMove_ = lift;
    AddOrder(lift ? kMoveLift : -kMoveLift);
}

void Ghost::MoveBegin() {
    LiftForMove(true);
    PlayFrom(animator.Get(), "active", 0);
}

void Ghost::PlayMoveEndAnim() {
    LiftForMove(false);
    if (ClipPlayer* clips = animator.Get()) {
        clips->SetEnabled(true);
        clips->CrossFade("MoveEnd", kGhostMoveEndFade);
    }
    CanelIdleTween();
    // Unlike RestartIdle, this plays the idle from its first frame and does not go through the
    // checks of playRandomIdleAnimation.
    currentIdleTween = After(kGhostMoveEndIdle + CosmeticRandom::Float(0, kGhostIdleSpread), [this] {
        currentIdleTween = {};
        PlayFrom(animator.Get(), "idle", 0);
    });
}

void Ghost::CheckMovingUp() {
    if (!movingUp) StartRoutine(MoveUp());
}

// Each check comes before the first change, so a refused climb leaves both cells and movingUp as
// they were and can be tried again after a later move.
Routine Ghost::MoveUp() {
    const int from = tileIndex;
    // Row 0 has no row above it to climb to.
    if (TileU::GetRow(from) <= 0) co_return;
    const int to = TileU::GetIndex(TileU::GetRow(from) - 1, TileU::GetCol(from));
    Tile* a = TileMgr::GetTile(from);
    Tile* b = TileMgr::GetTile(to);
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !a || !b || a->isTileBare || b->isTileBare || !TileEx::IsStatus_CanExch(a) ||
        !TileEx::IsStatus_CanExch(b))
        co_return;
    ElementSprite* above = b->elementSprite.Get();
    // An empty cell above is fine: the ghost then climbs alone. Another ghost there refuses, as
    // two stacked ghosts would only trade places with each other.
    if (above && (!above->IsStatus_CanExchange() || above->Kind().IsA(Ghost::StaticKind()))) co_return;
    tileIndex = to;
    if (above) above->tileIndex = from;
    movingUp = true;
    // The two trade cells in the board model, the climb marking the board changed.
    logic->SetElementSprite(from, nullptr, false);
    logic->SetElementSprite(to, this, false);
    logic->SetElementSprite(from, above, false);
    // Both pieces get the same scale, so they pass each other at a matching pace.
    ChangeSpeedWhileMoveUp(kClimbSpeedScale);
    if (above) above->ChangeSpeedWhileMoveUp(kClimbSpeedScale);
    logic->MoveElementToNextTile(this, a, b, false);
    if (above) logic->MoveElementToNextTile(above, b, a, false);
    // A fixed wait, not a signal of arrival. Until it ends, movingUp keeps a second climb and the
    // random idle from starting.
    co_await Seconds(kClimbSeconds);
    // The climb ends where it began in the sorting order, however the move's own end went.
    LiftForMove(false);
    movingUp = false;
}

void Ghost::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
