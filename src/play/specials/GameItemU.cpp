/*
 * Handles the boosters a player uses on the board and the items placed when a level starts. For
 * the first, UseGameItem maps the pointer to a cell and can end in Activate, which applies the
 * booster, or in PutDown, which drops the selection; the glove first collects two neighbouring
 * cells in the shared GloveState, by two taps or one drag. For the second, the UseStartItem
 * coroutine has ChooseStartPieces pick the pieces to replace, and CreateStartItem turns a piece
 * into a special one. Streak items are handed to LevelSceneUI together with their pieces.
 */
#include "play/specials/GameItemU.h"

#include "app/AudioMgr.h"
#include "app/items/RewardConfig.h"
#include "board/grid/LevelMapU.h"
#include "board/grid/MapU.h"
#include "board/grid/SkyU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/RandomU.h"
#include "elements/main/Bird.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/main/FlexSprite.h"
#include "elements/main/JewelSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CameraView.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelBoosterButton.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/pools/EffectPool.h"
#include "play/specials/Booster.h"
#include "play/specials/SpecialSprite.h"

#include <algorithm>

namespace vr {

namespace {

constexpr std::string_view kFlyDown = "Prefabs/UI/LevelScene/Game/StartItemFlyDownAni";
constexpr std::string_view kAppearSound = "LevelScene/SFX_PropAppear_checkerboard";
constexpr float kAppearSoundAt = 0.15f;
constexpr float kConvertAt = 0.43f;
constexpr float kAfterMoveWait = 0.3f;
constexpr float kAfterNormalWait = 0.6f;
constexpr float kAfterStreakWait = 3.0f;

// Between calls picks holds no cell or one. The second is pushed just before Activate or PutDown,
// and both of these clear the list.
struct GloveState {
    std::vector<int> picks;
    std::vector<Ref<Node>> targetMarks;
    Ref<Node> selectMark;
    bool dragging = false;
};
GloveState& Glove() { return CoreState::Current().Store<GloveState>(); }

// The board cell under the pointer, and whether that is a cell of the level at all.
struct PointerCell {
    int tileIndex = -1;
    bool onBoard = false;
};
// Check onBoard before using tileIndex: when it is false, the index can be -1, out of the map, or
// a cell whose type is Empty.
PointerCell CellUnderPointer(glm::vec2 screen) {
    LevelLogic* logic = LevelLogic::Instance();
    Engine* engine = CoreState::Current().GetEngine();
    CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    if (!logic || !engine || !camera) return {};
    const glm::vec3 world(camera->ScreenToWorld(screen, engine->ScreenSize()), 0.0f);
    const int index = LevelMapU::GetTileIndexByWorldPos(world);
    if (index < 0 || TileU::IsOutOfMap911(index) || !logic->levelConfig) return {index, false};
    auto config = logic->levelConfig->GetTileConfig(index);
    return {index, config && config->tileType != TileType::Empty};
}

glm::vec3 ButtonPosition(const LevelBoosterButton& button) { return button.GetNode().WorldPosition(); }

// A Bird alone gives the hammer nothing to hit, but a Bird on attackable ground is accepted,
// because any one of the three conditions is enough.
bool HammerAccepts(int tileIndex) {
    if (!SkyU::IsTileLockCanUseHammer(tileIndex)) return false;
    Tile* tile = TileMgr::GetTile(tileIndex);
    ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr;
    const bool something =
        (piece && !IsA<Bird>(piece)) || TileMgr::IsGroundAttackable(tileIndex) || TileMgr::IsSCS(tileIndex);
    if (!something) return false;
    // The piece is non-null only if the tile is, so the tile needs no check of its own here. Even
    // with no sky on this cell, a large piece can be refused by isOtherAreaLockBySky.
    if (piece && !tile->skySprite.IsSet() && IsA<LargeSprite>(piece) &&
        static_cast<LargeSprite*>(piece)->isOtherAreaLockBySky(tileIndex))
        return false;
    return true;
}

}  // namespace

std::vector<int>& GameItemU::exchangeIndexList() { return Glove().picks; }
std::vector<Ref<Node>>& GameItemU::exchangeTargetEffectList() { return Glove().targetMarks; }
Ref<Node>& GameItemU::exchangeSelectEffect() { return Glove().selectMark; }
bool& GameItemU::isMapDraging() { return Glove().dragging; }

void GameItemU::ResetLevel() {
    HideItemExchangeEffect();
    exchangeIndexList().clear();
    isMapDraging() = false;
}

// --- The selected booster's input -----------------------------------------------------------------------------------

void GameItemU::UseGameItem(LevelBoosterButton& button) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    const Input& input = engine->GetInput();
    const glm::vec2 at = input.LastPointerPosition();
    bool released = false;
    // Only pointer 0 can end the drag; lifting a second finger changes nothing.
    for (const PointerEvent& event : input.Pointers())
        if (event.pointer == 0 && event.phase == PointerPhase::Up) released = true;

    if (input.PointerDownThisFrame()) {
        isMapDraging() = true;
        const PointerCell cell = CellUnderPointer(at);
        if (!cell.onBoard) {
            if (!GuideMgr::IsInGuide()) PutDown();
        } else {
            int target = cell.tileIndex;
            ElementSprite* piece = TileMgr::GetElementSprite(target);
            // An ordinary piece is addressed by its own tileIndex, while a LargeSprite keeps the
            // pressed cell as the target. The guide check below uses the pressed cell in both
            // cases.
            if (piece && !IsA<LargeSprite>(piece)) target = piece->tileIndex;
            if (!GuideMgr::IsInTileInGuide(cell.tileIndex)) return;
            switch (button.itemId) {
                case kHammer:
                    if (!HammerAccepts(target)) return;
                    Activate(button, target);
                    break;
                case kArrow:
                case kCannon:
                    Activate(button, target);
                    break;
                case kGlove:
                    if (!PickForGlove(button, target)) return;
                    break;
                default:
                    break;
            }
        }
    }

    if (released) isMapDraging() = false;
    // While the pointer stays down with one cell picked, the glove follows it. Right after the
    // first pick the pointer is usually still on that cell, and DragGlove does nothing. If
    // Activate or PutDown ran above, the list is empty and this block is skipped.
    if (isMapDraging() && exchangeIndexList().size() == 1 && button.itemId == kGlove) {
        const PointerCell cell = CellUnderPointer(at);
        if (cell.onBoard)
            DragGlove(button, cell.tileIndex);
        else
            PutDown();
    }
}

// For the glove, tileIndex is the second pick and the booster is built from the whole pick list.
// Both cells must be in the list beforehand, and it may be cleared only after the booster has been
// built and started.
void GameItemU::Activate(LevelBoosterButton& button, int tileIndex) {
    std::shared_ptr<Booster> booster;
    switch (button.itemId) {
        case kHammer:
            booster = std::make_shared<HammerBooster>();
            break;
        case kArrow:
            booster = std::make_shared<HBooster>();
            break;
        case kCannon:
            booster = std::make_shared<VBooster>();
            break;
        default:
            booster = std::make_shared<ExchangeBooster>(exchangeIndexList());
            break;
    }
    booster->ActiveBooster(tileIndex, ButtonPosition(button));
    button.UseBooster();
    exchangeIndexList().clear();
    HideItemExchangeEffect();
    if (LevelLogic* logic = LevelLogic::Instance()) logic->IsUsingBooster(false);
    ObserverMgr::Notify("TileGuideOver");
}

// Ends the selection without calling UseBooster, which is what sets it apart from Activate.
void GameItemU::PutDown() {
    if (LevelLogic* logic = LevelLogic::Instance()) logic->IsUsingBooster(false);
    exchangeIndexList().clear();
    HideItemExchangeEffect();
}

// Both the flex type and the special type must agree, and a piece without one of them counts as
// None there. Two pieces with the same flexType and no special type are one kind; a null on either
// side gives false.
bool GameItemU::IsOneKind(const ElementSprite* a, const ElementSprite* b) {
    if (!a || !b) return false;
    const auto flexOf = [](const ElementSprite* e) {
        return IsA<FlexSprite>(e) ? static_cast<const FlexSprite*>(e)->flexType : FlexElementType::None;
    };
    const auto specialOf = [](const ElementSprite* e) {
        return IsA<SpecialSprite>(e) ? static_cast<const SpecialSprite*>(e)->specialType : SpecialElementType::None;
    };
    return flexOf(a) == flexOf(b) && specialOf(a) == specialOf(b);
}

// The first pick's piece while it may still be swapped; a pick gone stale is dropped with its marks.
static ElementSprite* FirstPick() {
    auto& picks = GameItemU::exchangeIndexList();
    if (picks.size() != 1) return nullptr;
    if (GameItemU::CheckItemExchangable(picks[0], true)) return TileMgr::GetElementSprite(picks[0]);
    picks.clear();
    GameItemU::HideItemExchangeEffect();
    return nullptr;
}

// Returns false when the press is refused, which leaves a valid first pick and its marks in place.
// A second press on the same cell, or on one that is not a neighbour, is refused this way.
bool GameItemU::PickForGlove(LevelBoosterButton& button, int tileIndex) {
    ElementSprite* first = FirstPick();
    if (!CheckItemExchangable(tileIndex, first == nullptr)) return false;
    if (first && !CheckItemExchange(first, tileIndex)) return false;
    exchangeIndexList().push_back(tileIndex);
    ElementSprite* piece = TileMgr::GetElementSprite(tileIndex);
    // The size after the push tells a first pick from a second. If FirstPick dropped a stale one,
    // this press counts as a new first pick.
    if (exchangeIndexList().size() == 1) {
        if (piece) ShowItemExchangeEffect(*piece);
        return true;
    }
    // Swapping two pieces of one kind would leave the board as it was, so PlayExchangeFalse is
    // called instead and UseBooster is not.
    if (IsOneKind(first, piece)) {
        ExchangeBooster::PlayExchangeFalse(exchangeIndexList()[0], tileIndex);
        PutDown();
        return true;
    }
    Activate(button, tileIndex);
    return true;
}

void GameItemU::DragGlove(LevelBoosterButton& button, int tileIndex) {
    // The list must hold exactly one pick on entry, as UseGameItem checks. The index is read first
    // because FirstPick may empty the list.
    const int from = exchangeIndexList()[0];
    ElementSprite* first = FirstPick();
    if (!first) return;
    if (tileIndex == from || !CheckItemExchangable(tileIndex, false) || !CheckItemExchange(first, tileIndex)) return;
    exchangeIndexList().push_back(tileIndex);
    if (IsOneKind(first, TileMgr::GetElementSprite(tileIndex))) {
        ExchangeBooster::PlayExchangeFalse(from, tileIndex);
        PutDown();
        return;
    }
    Activate(button, tileIndex);
}

// Tells whether the piece on a cell may take part in a swap, as first pick or as neighbour.
// Covers, surrounds, locks, sky, falling and moving rule it out, so a piece in the middle of
// another action is not grabbed.
bool GameItemU::CheckItemExchangable(int tileIndex, bool) {
    if (!GuideMgr::IsInTileInGuide(tileIndex)) return false;
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (!tile || tile->isTileBare || tile->IsInDroping()) return false;
    ElementSprite* piece = tile->elementSprite.Get();
    if (!piece || !piece->Excel_IsExchangeable()) return false;
    if (tile->coverSprite.IsSet() || tile->surroundSprite.IsSet() || tile->IsStatus_Locked_Or_Skyed()) return false;
    return IsA<FlexSprite>(piece) && piece->LockCount() == 0 && piece->Hp() != 0 && !piece->IsMoving() &&
           !piece->isExchanging;
}

// Judges position only. The state of the target cell is left to CheckItemExchangable, so callers
// need both checks.
bool GameItemU::CheckItemExchange(const ElementSprite* firstElement, int toTileIndex) {
    // Wooden walls stand on the board but stop nothing.
    return firstElement && firstElement->tileIndex != toTileIndex &&
           TileU::IsNear4(firstElement->tileIndex, toTileIndex);
}

void GameItemU::ShowItemExchangeEffect(const ElementSprite& element) {
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // Earlier marks go back first; overwriting the select mark's Ref would otherwise lose its node
    // without returning it to the pool.
    HideItemExchangeEffect();
    exchangeSelectEffect() = EffectPool::Spawn(effects->itemExchange_Select.Get(), element.GetNode().WorldPosition());
    for (int next : TileU::GetIndexList_Near4(element.tileIndex)) {
        Tile* tile = next == -1 ? nullptr : TileMgr::GetTile(next);
        if (!tile || tile->isTileBare || !CheckItemExchangable(next, false) || !CheckItemExchange(&element, next))
            continue;
        if (Node* mark = EffectPool::Spawn(effects->itemExchange_Target.Get(), MapU::GetTilePosition(next)))
            exchangeTargetEffectList().emplace_back(*mark);
    }
}

void GameItemU::HideItemExchangeEffect() {
    // The refs are dropped once their nodes are returned, so a repeated call cannot return the
    // same mark twice.
    ReturnToOwnPool(exchangeSelectEffect());
    exchangeSelectEffect() = nullptr;
    for (const Ref<Node>& mark : exchangeTargetEffectList()) ReturnToOwnPool(mark);
    exchangeTargetEffectList().clear();
}

// --- Level-start boosters -------------------------------------------------------------------------------------------

Routine GameItemU::UseStartItem() {
    // isGameStartItemReady is true while a guide holds the items back, false while they are
    // placed, and true again at the end. LevelLogic::Instance() is fetched anew after each wait
    // because the level may be gone by then.
    while (GuideMgr::IsInGuide()) {
        if (LevelLogic* logic = LevelLogic::Instance()) logic->isGameStartItemReady = true;
        co_await NextFrame();
    }
    if (LevelLogic* logic = LevelLogic::Instance()) logic->isGameStartItemReady = false;
    if (LevelSceneMgr::usedStep() > 0) co_await Seconds(kAfterMoveWait);
    auto calm = Until([] {
        // A missing LevelLogic also ends the wait; otherwise the coroutine would go on waiting for
        // a level that is gone.
        LevelLogic* logic = LevelLogic::Instance();
        return !logic || !logic->IsRepairingMap();
    });
    co_await calm;
    // False means nothing was placed, because the list is empty or the board has too few suitable
    // pieces; the ids then stay pending. Clearing comes before the wait, so ids that
    // UseStartItem_NormalOrKeep appends during it are kept.
    if (UseStartItem_Normal(LevelSceneMgr::usingGameStartItemIds())) {
        LevelSceneMgr::usingGameStartItemIds().clear();
        co_await Seconds(kAfterNormalWait);
    }
    if (UseStartItem_WinningStreak(LevelSceneMgr::winningStreakRewards())) {
        co_await Seconds(kAfterStreakWait);
        LevelSceneMgr::winningStreakRewards().clear();
    }
    if (LevelLogic* logic = LevelLogic::Instance()) logic->isGameStartItemReady = true;
}

// All or nothing: returns count different pieces or an empty vector. Cells outside
// GetSpecialMatchTiles are preferred and used up first. With count 3, five candidates and two of
// them preferred, the first two picks come from preferred and the third from the three candidates
// left. With only two candidates the result is empty.
std::vector<ElementSprite*> GameItemU::ChooseStartPieces(size_t count, bool streak) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || count == 0) return {};
    const std::vector<int> special = logic->GetSpecialMatchTiles();
    std::vector<ElementSprite*> candidates, preferred;
    for (int compact = 0; compact < QMC::kTileCount; ++compact) {
        const int index = TileU::GetIndex(compact / QMC::kColMax, compact % QMC::kColMax);
        Tile* tile = TileMgr::GetTile(index);
        ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr;
        if (!tile || tile->IsStatus_Locked_Or_Skyed() || !piece) continue;
        if (piece->IsGuest()) Log::Error("存在元素不在地图中 {0}", index);
        const bool candidate = streak ? IsA<FiveColorSprite>(piece) && !tile->IsSCS() && !piece->IsMoving() &&
                                            !piece->isExchanging && piece->Hp() != 0 && piece->LockCount() < 1
                                      : tile->isStatus_CanBeTargetForSpawn();
        if (!candidate) continue;
        candidates.push_back(piece);
        if (std::ranges::find(special, index) == special.end()) preferred.push_back(piece);
    }
    if (candidates.size() < count) return {};
    std::vector<ElementSprite*> chosen;
    for (size_t i = 0; i < count; ++i) {
        auto& from = preferred.empty() ? candidates : preferred;
        ElementSprite* piece = from[static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(from.size()) - 1))];
        chosen.push_back(piece);
        // Removing the piece from both lists stops it being chosen twice and keeps preferred a
        // subset of candidates. The candidates cannot run out, since there were at least count of
        // them at the start.
        std::erase(preferred, piece);
        std::erase(candidates, piece);
    }
    return chosen;
}

bool GameItemU::UseStartItem_Normal(const std::vector<int>& itemList) {
    const std::vector<ElementSprite*> pieces = ChooseStartPieces(itemList.size(), false);
    if (pieces.empty()) return false;
    LevelLogic* logic = LevelLogic::Instance();
    EffectPool* effects = EffectPool::Instance();
    for (size_t i = 0; i < pieces.size(); ++i) {
        ElementSprite* piece = pieces[i];
        const int itemId = itemList[i];
        const int cell = piece->tileIndex;
        // The lock reserves the cell until the second delayed call below. That call unlocks it
        // even when the chosen piece is gone, since the cell would otherwise stay locked.
        if (Tile* tile = TileMgr::GetTile(cell)) tile->LockTile(TileLockType::CreatElement);
        if (Node* parent = piece->GetNode().Parent(); parent && logic) {
            const glm::vec3 local = piece->GetNode().LocalPosition() - glm::vec3(0, QMC::kTileSizeY * 0.5f, 0);
            Ref<Node> root = effects ? &effects->GetNode() : nullptr;
            AssetUEx::Instantiate(*logic, kFlyDown, parent,
                                  InstanceCallback(*logic, [local, root](const std::string&, Node* drop) {
                                      if (!drop) return;
                                      drop->SetLocalPosition(local);
                                      if (Node* under = root.Get()) drop->SetParent(under, true);
                                  }));
        }
        Ref<ElementSprite> ref = piece;
        // Pieces are pooled, so the Ref may lead to an object that has since been reused. If the
        // count has moved on by conversion time, say from 3 to 4, this is no longer the chosen
        // piece and it is left alone.
        const int times = piece->returnToPoolTimes;
        Node* owner = logic ? &logic->GetNode() : nullptr;
        DelayCallU::DelayCall(owner, kAppearSoundAt, [] { AudioMgr::PlaySound(kAppearSound, 1); });
        DelayCallU::DelayCall(owner, kConvertAt, [ref, times, itemId, cell] {
            ElementSprite* p = ref.Get();
            if (p && p->returnToPoolTimes == times) CreateStartItem(p, itemId, false, false, -1);
            if (Tile* tile = TileMgr::GetTile(cell)) tile->UnlockTile(TileLockType::CreatElement);
        });
    }
    return true;
}

// An empty list counts as success. A failed attempt has placed nothing, so the whole list can be
// appended without duplicates. Do not pass the pending list itself, because inserting a vector's
// own range into it is undefined.
bool GameItemU::UseStartItem_NormalOrKeep(const std::vector<int>& itemList) {
    if (itemList.empty() || UseStartItem_Normal(itemList)) return true;
    auto& pending = LevelSceneMgr::usingGameStartItemIds();
    pending.insert(pending.end(), itemList.begin(), itemList.end());
    return false;
}

bool GameItemU::UseStartItem_WinningStreak(const std::vector<RewardConfig>& rewards) {
    std::vector<int> items;
    // Each reward becomes one entry per unit: one id with a count of 2 and another with 1 give
    // three items, which need three pieces.
    for (const RewardConfig& reward : rewards)
        for (int n = 0; n < reward.rewardCount; ++n) items.push_back(reward.itemId);
    const std::vector<ElementSprite*> pieces = ChooseStartPieces(items.size(), true);
    if (pieces.empty()) return false;
    if (LevelSceneUI* screen = LevelSceneUI::Instance()) {
        std::vector<Ref<ElementSprite>> refs(pieces.begin(), pieces.end());
        screen->ShowWinningStreakBooster(items, refs);
    }
    return true;
}

// rowAndCol matters only for the rocket: 0 gives a row, a positive value a column, and a negative
// one a random choice. isStreak only suppresses the start effect.
void GameItemU::CreateStartItem(ElementSprite* elementSprite, int itemId, bool isGen, bool isStreak, int rowAndCol) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!elementSprite || !logic) return;
    if (!isStreak)
        if (EffectPool* effects = EffectPool::Instance())
            EffectPool::Spawn(effects->boosterStartEffect.Get(), elementSprite->GetNode().WorldPosition());
    SpecialElementType type = SpecialElementType::None;
    switch (itemId) {
        case kStartRocket:
            if (rowAndCol >= 0)
                type = rowAndCol == 0 ? SpecialElementType::SpecialRow : SpecialElementType::SpecialCol;
            else
                type = RandomU::RandomBool() ? SpecialElementType::SpecialCol : SpecialElementType::SpecialRow;
            break;
        case kStartBomb:
            type = SpecialElementType::SpecialBomb;
            break;
        case kStartColor:
            type = SpecialElementType::SpecialColor;
            break;
        case kStartPlane:
            type = SpecialElementType::SpecialPlane;
            break;
        default:
            return;
    }
    // Read before the explosion, after which the piece's own tileIndex can no longer be relied on.
    const int cell = elementSprite->tileIndex;
    logic->ExplodeTileNonRecursive(elementSprite, false, true);
    // The special piece is created only if the explosion emptied the cell. If a piece is still
    // there, nothing is created and the old one is marked for return to its pool.
    if (!TileMgr::GetElementSprite(cell))
        logic->CreateSpecialElementSprite(type, cell, false, true, false, isGen);
    else
        elementSprite->MarkDestryAndReturnPool();
}

}  // namespace vr
