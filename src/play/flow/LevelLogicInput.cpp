// Swap and tap input: the pointer over the board becomes a tap on a layer or a piece, a refused swap, or a swap that
// fires a combo, makes a match or swaps back.
#include "app/AudioMgr.h"
#include "board/grid/GroundU.h"
#include "board/grid/LevelMapU.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "elements/layers/AppendSpriteU.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CameraView.h"
#include "engine/scene/ComponentCast.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/specials/Combo.h"
#include "play/specials/ComboDetector.h"
#include "play/specials/SpecialPlane.h"
#include "play/specials/SpecialSprite.h"
#include "services/EventLogData.h"
#include "services/EventMgr.h"

#include <cmath>
#include <string>

namespace vr {
namespace {

constexpr std::string_view kRefusedSwapSound = "LevelScene/SFX_ExchangeNotEffect";
constexpr std::string_view kSwapGlintFolder = "Effects/Particle/Element/Terrain/";
constexpr std::string_view kSwapGlint = "Total/ElementExchangeLight";
// Shares of a cell: past this a release is no tap; a drag swaps between the two lengths, when it leans to one axis
// by at least the last.
constexpr float kPressMoved = 0.1f;
constexpr float kSwapMin = 0.25f;
constexpr float kSwapMax = 1.5f;
constexpr float kAxisLean = 0.01f;
// Sorting-order lift and scale pulse of the piece the player moves, and of the one it displaces.
constexpr int kMovedLayer = 400;
constexpr float kMovedScale = 1.2f;
constexpr float kDisplacedScale = 0.8f;
// A swap with a plane holds both cells' refill this much longer, for its take-off.
constexpr float kPlaneSwapHold = 0.4f;

// The newcomer funnel counts the first swap a player makes in each of the first two levels, once ever.
constexpr int32_t kFunnelSwapLevels = 2;

void RecordFirstSwap(const LevelConfig* level) {
    const int32_t levelId = level ? level->levelId : 0;
    if (levelId > kFunnelSwapLevels) return;
    EventLogData& log = EventLogData::Instance();
    if (levelId <= log.lastNewbieOptLevelId) return;
    log.lastNewbieOptLevelId = levelId;
    log.SaveData();
    EventMgr::FibEvent("NewbieRecord6", "total", "OptLevel" + std::to_string(levelId));
}

bool IsBlockedPiece(const ElementSprite& piece) {
    return piece.IsGuest() || piece.Kind().IsA(BarrierSprite::StaticKind()) ||
           piece.Kind().IsA(LargeSprite::StaticKind()) || piece.IsMoving() || piece.isExchanging || piece.Hp() <= 0 ||
           piece.LockCount() > 0;
}

// The cell takes no swap: it is locked, skyed, covered or surrounded, or a falling piece is on its way in.
bool IsBlockedTile(int tileIndex) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    return !tile || TileMgr::IsSCS(tileIndex) || tile->IsInDroping() || tile->IsStatus_Locked_Or_Skyed();
}

// What a tap on a cell whose piece cannot be picked up reaches: the sky, cover or surround over the piece, else the
// piece; on a cell without a piece, its flower floor.
ElementSprite* TopLayerOf(int tileIndex, ElementSprite* piece) {
    if (!piece) return GroundU::IsFlowerFloor(tileIndex) ? TileMgr::GetGround(tileIndex) : nullptr;
    const int own = piece->tileIndex;
    if (SkySprite* sky = TileMgr::GetSky(own)) return sky;
    if (CoverSprite* cover = TileMgr::GetCover(own)) return cover;
    if (SurroundSprite* surround = TileMgr::GetSurround(own)) return surround;
    return piece;
}

std::string_view NudgeState(DirectionType direction) {
    switch (direction) {
        case DirectionType::Up:
            return "MoveUp";
        case DirectionType::Down:
            return "MoveDown";
        case DirectionType::Left:
            return "MoveLeft";
        default:
            return "MoveRight";
    }
}

// The glint along the edge two swapped pieces share; it lies along a row's edge, so a pair in one row turns it.
void PlaySwapGlint(glm::vec3 firstAt, glm::vec3 secondAt, bool sameRow) {
    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->GetCommonParticlePool(kSwapGlintFolder, kSwapGlint) : nullptr;
    if (Node* glint = EffectPool::Spawn(pool, (firstAt + secondAt) * 0.5f))
        glint->SetLocalRotation(sameRow ? 90.0f : 0.0f);
}

}  // namespace

glm::vec3 LevelLogic::ScreenToBoard(glm::vec2 screen) const {
    Engine* engine = CoreState::Current().GetEngine();
    CameraView* camera = boardCamera.Get();
    if (!engine || !camera) return glm::vec3(0.0f);
    return glm::vec3(camera->ScreenToWorld(screen, engine->ScreenSize()), 0.0f);
}

void LevelLogic::TouchAtPosition(float x, float y) {
    // A press that lands on the interface is the interface's; a drag begun on the board may pass over it. A guide
    // step lies over the whole board, so while one is on screen the board takes the press itself. Only a finger's
    // press of this frame is asked about: the level tester presses the board by itself, and the finger's last press
    // (on the tester's own start button, say) has nothing to do with it.
    Engine* engine = CoreState::Current().GetEngine();
    if (mouseButtonDown && !_isUsingBooster && !GuideMgr::IsInGuide() && engine &&
        engine->Events().PointerDownThisFrame() && engine->Events().PointerBeganOverUi(0))
        return;
    if (isOpenSetting) return;
    const glm::vec2 screen{x, y};
    if (mouseButtonDown) PressOnBoard(screen);
    if (mouseButtonUp) {
        ReleaseOnBoard();
        return;
    }
    if (ElementSprite* selected = curSelectElementSprite.Get()) selected->PressHold();
    if (isMapDraging && curSelectElementSprite) DragOnBoard(screen);
}

void LevelLogic::UpdateHandleInput() {
    mouseButtonDown = false;
    mouseButtonUp = true;
    TouchAtPosition(0, 0);
}

bool LevelLogic::IsSelectable(const ElementSprite* piece, int tileIndex) const {
    return piece && !IsBlockedPiece(*piece) && !IsBlockedTile(tileIndex);
}

void LevelLogic::PressOnBoard(glm::vec2 screen) {
    lastTouchWorldPos = ScreenToBoard(screen);
    const int tileIndex = LevelMapU::GetTileIndexByWorldPos(lastTouchWorldPos);
    if (TileU::IsOutOfMap911(tileIndex)) return;
    isMapDraging = true;
    isPressMoved = false;
    ElementSprite* piece = TileMgr::GetElementSprite(tileIndex);
    if (!IsSelectable(piece, tileIndex)) {
        // A tap on whatever lies on top of the cell.
        if (ElementSprite* top = TopLayerOf(tileIndex, piece)) top->TouchClick(tileIndex);
        return;
    }
    if (!GuideMgr::IsInTileInGuide(tileIndex)) return;
    ElementSprite* previous = curSelectElementSprite.Get();
    if (previous && previous != piece) previous->pressCount = 0;
    piece->PressDown();
    curSelectElementSprite = piece;
}

void LevelLogic::ReleaseOnBoard() {
    isMapDraging = false;
    ElementSprite* piece = curSelectElementSprite.Get();
    if (!piece) return;
    if (gameStatus() == LevelGameStatus::Over || isPressMoved) {
        curSelectElementSprite = nullptr;
        return;
    }
    if (piece->isExchanging || piece->LockCount() > 0 || piece->IsMoving() || piece->Hp() <= 0) return;
    // A swap step wants a swap: a plain tap does nothing.
    if (GuideMgr::IsInSwapTileGuide()) {
        curSelectElementSprite = nullptr;
        return;
    }
    piece->PressUp(LevelMapU::GetTileIndexByWorldPos(lastTouchWorldPos));
    curSelectElementSprite = nullptr;
}

void LevelLogic::DropSelection() {
    curSelectElementSprite = nullptr;
    isMapDraging = false;
}

void LevelLogic::DragOnBoard(glm::vec2 screen) {
    ElementSprite* first = curSelectElementSprite.Get();
    if (gameStatus() == LevelGameStatus::Over || !first) {
        DropSelection();
        return;
    }
    const float tile = ScreenU::PadScaledTileSizeX();
    const glm::vec3 at = ScreenToBoard(screen);
    const float dx = at.x - lastTouchWorldPos.x, dy = at.y - lastTouchWorldPos.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 > (kPressMoved * tile) * (kPressMoved * tile)) isPressMoved = true;
    const float low = kSwapMin * tile, high = kSwapMax * tile;
    if (d2 <= low * low || d2 >= high * high) return;
    if (std::fabs(std::fabs(dx) - std::fabs(dy)) < tile * kAxisLean) return;
    const int firstTile = first->tileIndex;
    if (IsBlockedPiece(*first) || IsBlockedTile(firstTile)) {
        DropSelection();
        return;
    }
    DirectionType direction = std::fabs(dx) > std::fabs(dy) ? (dx > 0 ? DirectionType::Right : DirectionType::Left)
                                                            : (dy > 0 ? DirectionType::Up : DirectionType::Down);
    TrySwap(first, firstTile, direction);
}

void LevelLogic::TrySwap(ElementSprite* first, int firstTile, DirectionType direction) {
    const int secondTile = TileU::GetIndex_ByDirection(firstTile, direction);
    auto secondConfig = TileU::IsInMap911(secondTile) && levelConfig ? levelConfig->GetTileConfig(secondTile) : nullptr;
    if (!secondConfig || secondConfig->tileType == TileType::Empty) {
        DropSelection();
        return;
    }
    ElementSprite* second = TileMgr::GetElementSprite(secondTile);
    const bool refused = !first->Excel_IsExchangeable() || IsBlockedTile(secondTile) ||
                         (second && (second->IsMoving() || second->isExchanging || second->Hp() <= 0 ||
                                     second->LockCount() > 0 || !second->Excel_IsExchangeable()));
    if (refused) {
        AudioMgr::PlaySound(kRefusedSwapSound, 1);
        first->PlayAnimation(NudgeState(direction));
        if (second) second->PlayFakeMoveAnimation();
        DropSelection();
        return;
    }
    // A guide step lets the player swap only onto the cells it shows; the drag goes on, to turn the right way.
    if (!GuideMgr::IsInTileInGuide(secondTile)) return;
    if (std::shared_ptr<Combo> combo = ComboDetector::GetCombo(first, second)) {
        SwapIntoCombo(combo, first, firstTile, second, secondTile);
        DropSelection();
        return;
    }
    const bool kept = TryExchangeAndFindMatch(first, secondTile, true);
    // A match over carpet spreads it: the piece now on the second cell stands on carpet, or the first piece left
    // carpet behind for the piece that came into its cell.
    const bool isCanSpreadCarpet = kept && (CanCreateCarpet(TileMgr::GetTile(secondTile), true) ||
                                            (second && CanCreateCarpet(TileMgr::GetTile(firstTile), true)));
    const float now = TimeU::GameSeconds();
    const float closedFor = kept ? QMC::ExchangeTime : 2 * QMC::ExchangeTime;
    TileMgr::SetDropTime(firstTile, now + closedFor);
    TileMgr::SetDropTime(secondTile, now + closedFor);
    if (kept) {
        lastSelectedTile1 = first;
        lastSelectedTile2 = second;
        PerformCostStep();
        OperateAftPerformCostLife();
        ShouldMoveConveyor = true;
    }
    AnimateSwap(first, firstTile, second, secondTile, kept, isCanSpreadCarpet);
    DropSelection();
    isExchangeElement = true;
    After(QMC::ExchangeTime, [this] { isExchangeElement = false; });
    RecordFirstSwap(levelConfig.get());
}

void LevelLogic::SwapIntoCombo(const std::shared_ptr<Combo>& combo, ElementSprite* first, int firstTile,
                               ElementSprite* second, int secondTile) {
    auto* firstSpecial = As<SpecialSprite>(first);
    auto* secondSpecial = As<SpecialSprite>(second);
    if (firstSpecial) firstSpecial->OtherActiveSpecial();
    if (secondSpecial) secondSpecial->OtherActiveSpecial();

    // The pair trades cells in the model at once; the pieces get there in the swap.
    Bubble* bubble1 = AppendSpriteU::GetBubble(firstTile);
    Bubble* bubble2 = AppendSpriteU::GetBubble(secondTile);
    AppendSpriteU::SetBubble(firstTile, bubble2);
    AppendSpriteU::SetBubble(secondTile, bubble1);
    SetElementSprite(firstTile, nullptr);
    SetElementSprite(secondTile, first);
    first->changeWithElementIndex = firstTile;
    first->tileIndex = secondTile;
    if (second) {
        SetElementSprite(firstTile, second);
        second->changeWithElementIndex = secondTile;
        second->tileIndex = firstTile;
    }
    combo->PlayExchangeSoundByType();

    const bool plane = IsA<SpecialPlane>(first) || IsA<SpecialPlane>(second);
    const float heldUntil = TimeU::GameSeconds() + QMC::ExchangeTime + (plane ? kPlaneSwapHold : 0.0f);
    TileMgr::SetDropTime(firstTile, heldUntil);
    TileMgr::SetDropTime(secondTile, heldUntil);
    ObserverMgr::Notify("TileGuideOver");
    const bool ballWithPiece = dynamic_cast<ColorAndJewelCombo*>(combo.get()) != nullptr;
    if (ballWithPiece) combo->PreActiveSpecial(false, secondTile);

    combo->ExchangeSpecial(first, first, second, firstTile, secondTile, bubble1, bubble2, [combo, secondTile] {
        combo->PreActiveSpecial(false, secondTile);
        LevelLogic* logic = LevelLogic::Instance();
        if (logic) logic->CheckMatchAndClear(true, true, false);
        combo->ActiveSpecial(false, secondTile);
        // The neon lights look at their colours once the pair has fired.
        if (logic) logic->OperateAftPerformCostLife();
    });
    lastSelectedTile1 = first;
    lastSelectedTile2 = second;
    PerformCostStep();
    ShouldMoveConveyor = true;
    isExchangeElement = true;
    After(QMC::ExchangeTime, [this] { isExchangeElement = false; });
    RecordFirstSwap(levelConfig.get());
}

void LevelLogic::AnimateSwap(ElementSprite* first, int firstTile, ElementSprite* second, int secondTile, bool kept,
                             bool isCanSpreadCarpet) {
    Tweens* tweens = AddressU::GetTweens();
    if (!tweens) return;
    const float time = QMC::ExchangeTime;
    const glm::vec3 firstAt = MapU::GetTilePosition(firstTile), secondAt = MapU::GetTilePosition(secondTile);
    AppendSpriteU::ExchangeBubble(firstTile, secondTile, kept);
    Ref<ElementSprite> a = first, b = second;
    if (second) {
        PlaySwapGlint(firstAt, secondAt, TileU::GetRow(firstTile) == TileU::GetRow(secondTile));
        second->ShowSwapScale(true, 0, kDisplacedScale, time);
        tweens->Move(&second->GetNode(), firstAt, time);
    }
    first->ShowSwapScale(true, kMovedLayer, kMovedScale, time);
    if (kept) {
        tweens->Move(&first->GetNode(), secondAt, time).OnComplete(*this, [this, a, b, isCanSpreadCarpet] {
            if (ElementSprite* moved = b.Get()) moved->ShowSwapScale(false, 0, 1, 0);
            if (ElementSprite* mover = a.Get()) mover->ShowSwapScale(false, -kMovedLayer, 1, 0);
            CheckMatchAndClear(true, true, isCanSpreadCarpet);
            ObserverMgr::Notify("TileGuideOver");
        });
        return;
    }
    tweens->Move(&first->GetNode(), secondAt, time).OnComplete(*this, [a, b, firstAt, secondAt, time] {
        Tweens* back = AddressU::GetTweens();
        AudioMgr::PlaySound(kRefusedSwapSound, 1);
        if (ElementSprite* moved = b.Get()) {
            back->Move(&moved->GetNode(), secondAt, time);
            moved->ShowSwapScale(false, kMovedLayer, 1, 0);
        }
        ElementSprite* mover = a.Get();
        if (!mover) return;
        mover->ShowSwapScale(false, -kMovedLayer, 1, 0);
        back->Move(&mover->GetNode(), firstAt, time).OnComplete([b] {
            if (ElementSprite* moved = b.Get()) moved->AddOrder(-kMovedLayer);
        });
    });
}

}  // namespace vr
