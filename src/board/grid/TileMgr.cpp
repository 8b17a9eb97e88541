/*
 * Builds the board of the running level, answers lookups on it and counts the changes that the
 * refill watches for. Init creates a cell for each place, fills the compact list, the index map
 * and the drop order with pointers to the cells, then links neighbours and portals; Destroy
 * empties it all. The relative-direction lookups turn a direction by the cell's fall, and the
 * diagonal fill test walks up the fall path with them. The data lives in stores of the current
 * CoreState.
 */
#include "board/grid/TileMgr.h"

#include "board/grid/CellChanges.h"
#include "board/grid/Tile.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/ObstructConfig.h"
#include "board/terrain/PortalConfig.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "debug/DebugMgr.h"
#include "elements/layers/ChainLock.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/main/FlexSprite.h"
#include "elements/obstacles/barriers/CandySpawn.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "elements/obstacles/barriers/DrawerSpawner.h"
#include "elements/obstacles/barriers/PhotoSpawn.h"
#include "elements/obstacles/barriers/SodaSpawn.h"
#include "elements/obstacles/barriers/TopHat.h"
#include "elements/obstacles/large/Column.h"
#include "elements/obstacles/large/IceCrusher.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"

#include <algorithm>

namespace vr {
namespace {

// Owns the cells; tileDic, tileDropList and the lists in TileMgrCells hold plain pointers to them.
// Whoever replaces or clears cells must do the same to those, or they point at freed cells.
struct TileMgrState {
    std::vector<std::unique_ptr<Tile>> cells;
    OrderedMap<int, Tile*> tileDic;
    std::vector<Tile*> tileDropList;
    Ref<LevelLogic> levelLogic;
    std::shared_ptr<LevelConfig> levelConfig;
    uint64_t revision = 0;
    CellChanges changes;
};

// Inline: the cell lookups behind every GetTile ask for it.
[[gnu::always_inline]] inline TileMgrState& State() { return CoreState::Current().Store<TileMgrState>(); }

// A piece of the kind or of one derived from it.
bool IsKind(const Component* element, const ComponentKind& kind) { return element && element->Kind().IsA(kind); }

// The cell's link field for one of the eight directions (callers check the direction first).
template <typename T>
auto& Link(T& tile, DirectionType direction) {
    // RightDown is served by the default, so an unchecked None would read or overwrite
    // rightDownTile without any sign.
    switch (direction) {
        case DirectionType::Up:
            return tile.upTile;
        case DirectionType::Down:
            return tile.downTile;
        case DirectionType::Left:
            return tile.leftTile;
        case DirectionType::Right:
            return tile.rightTile;
        case DirectionType::LeftUp:
            return tile.leftUpTile;
        case DirectionType::RightUp:
            return tile.rightUpTile;
        case DirectionType::LeftDown:
            return tile.leftDownTile;
        default:
            return tile.rightDownTile;
    }
}

bool IsLinkDirection(DirectionType direction) {
    auto value = static_cast<int>(direction);
    return value >= static_cast<int>(DirectionType::Up) && value <= static_cast<int>(DirectionType::RightDown);
}

// The record of a cell that the level does not describe: a cell that does not exist for play.
std::shared_ptr<TileConfig> BareRecord(int tileIndex) {
    auto record = std::make_shared<TileConfig>();
    record->tileIndex = tileIndex;
    record->tileType = TileType::Empty;
    return record;
}

// Needs tileDic to hold the whole board already, because the result of Find is dereferenced
// untested. The cell at row 4, column 3 sets its own upTile and the downTile of row 3; its own
// downTile is set when row 5 has its turn.
void LinkNeighbours(const std::vector<Tile*>& dropList) {
    // Each cell links itself to the cells above and to its right, both ways; that covers every pair once.
    static constexpr std::pair<DirectionType, DirectionType> kLinks[] = {
        {DirectionType::Up, DirectionType::Down},
        {DirectionType::Right, DirectionType::Left},
        {DirectionType::RightUp, DirectionType::LeftDown},
        {DirectionType::RightDown, DirectionType::LeftUp},
    };
    auto& dic = TileMgr::TileDic();
    for (Tile* tile : dropList)
        for (auto [direction, opposite] : kLinks) {
            int neighbourIndex = TileU::GetIndex_ByDirection(tile->tileIndex, direction);
            if (!TileU::IsInMap911(neighbourIndex)) continue;
            Tile* neighbour = *dic.Find(neighbourIndex);
            Link(*tile, direction) = neighbour;
            Link(*neighbour, opposite) = tile;
        }
}

// A cell can be the exit of one pair and the entrance of another, as the two roles use separate
// fields.
void LinkPortals(const LevelConfig& level) {
    for (const auto& portal : level.portalConfigList) {
        Tile* enter = TileMgr::GetTile(portal->enterElementIndex);
        Tile* exit = TileMgr::GetTile(portal->exitElementIndex);
        if (!enter || !exit) {
            Log::Error("portal {} -> {} has an end off the board; the pair is left out", portal->enterElementIndex,
                       portal->exitElementIndex);
            continue;
        }
        enter->portalExitTile = exit;
        enter->isPortalEnter = true;
        exit->portalEnterTile = enter;
        exit->isPortalExit = true;
    }
}

// Whether a piece resting on the cell above lets the walk up the fall path go on.
bool ElementLetsWalkOn(const ElementSprite& element) {
    // Asked first, so a piece that can drop lets the walk on whatever its hit points. A
    // destroyable piece at 0 also passes, unless it is one of the spawners below.
    if (element.Excel_IsDropable()) return true;
    if (!element.Excel_IsCanDestroy()) return false;
    if (element.Hp() > 0) return false;
    // A spawner at 0 hit points stays on the board: a key cabinet or collector for good, and a thrower (top hat,
    // bedside table, pizza oven) while it throws and once it has closed. Were the walk to go on past a closed
    // thrower, the cells under it would wait for a fall that never comes and never be filled from the side.
    for (const ComponentKind* kind : {&DishRack::StaticKind(), &CandySpawn::StaticKind(), &PhotoSpawn::StaticKind(),
                                      &SodaSpawn::StaticKind(), &TopHat::StaticKind(), &DrawerSpawner::StaticKind()})
        if (element.Kind().IsA(*kind)) return false;
    return true;
}

}  // namespace

OrderedMap<int, Tile*>& TileMgr::TileDic() { return State().tileDic; }
std::vector<Tile*>& TileMgr::TileDropList() { return State().tileDropList; }
LevelLogic* TileMgr::levelLogic() { return State().levelLogic.Get(); }
std::shared_ptr<LevelConfig> TileMgr::levelConfig() { return State().levelConfig; }

uint64_t TileMgr::Revision() { return State().revision; }
// A change not tied to one cell: boardAt takes the new count, so from 41 both revision and boardAt
// become 42, and boardCount tells how many such changes there were.
void TileMgr::NoteChange() {
    auto& state = State();
    state.changes.boardAt = ++state.revision;
    ++state.changes.boardCount;
}

const CellChanges& CellChanges::Current() { return State().changes; }

void NoteCellChange(const Tile& tile) {
    auto& state = State();
    state.changes.Name(CellChanges::Compact(tile), ++state.revision);
}

// Picks the narrowest record that covers the change: the element's own cell when it is the
// resident there, no cell for a flex guest, and otherwise the whole board.
void NoteElementChange(const ElementSprite& element) {
    auto& state = State();
    // A piece on several cells may stay on some of them as a guest.
    if (IsKind(&element, LargeSprite::StaticKind())) {
        TileMgr::NoteChange();
        return;
    }
    const Tile* own = TileMgr::GetTile(element.tileIndex);
    if (own && own->elementSprite.Id() == element.Id()) {
        state.changes.Name(CellChanges::Compact(*own), ++state.revision);
    } else if (element.IsGuest() && element.Kind().IsA(FlexSprite::StaticKind())) {
        ++state.revision;
    } else {
        TileMgr::NoteChange();
        return;
    }
    // Reached only by the two narrow cases above: a second cell with the same resident would be
    // missed by their record.
    if constexpr (DebugMgr::IsDevMode()) {
        for (const Tile* tile : TileMgr::TileList())
            if (tile && tile != own && tile->elementSprite.Id() == element.Id())
                Log::Error(
                    "TileMgr: element {} of cell {} is also the main element of cell {}, which a change to it "
                    "did not name: the refill may keep findings there that no longer hold",
                    element.GetNode().Name(), element.tileIndex, tile->tileIndex);
    }
}
void TileMgr::RestoreRevision(uint64_t revision) { State().revision = revision; }

void TileMgr::Init() {
    auto& state = State();
    // Moved before the level is looked up, so findings kept from an earlier board lapse even if
    // the build stops at a missing level.
    NoteChange();
    LevelLogic* logic = LevelLogic::Instance();
    state.levelLogic = logic;
    state.levelConfig = logic ? logic->levelConfig : nullptr;
    if (!state.levelConfig) {
        Log::Error("the board cannot be built without a running level");
        return;
    }
    // Each Tile sits behind its own unique_ptr, so the raw pointers given to the lists stay good
    // while this vector grows and is moved.
    std::vector<std::unique_ptr<Tile>> cells;
    std::vector<Tile*> tileList(QMC::kTileCount, nullptr);
    std::vector<Tile*> dropList;
    dropList.reserve(QMC::kTileCount);
    int withoutRecord = 0;
    // This nesting makes the drop order. With 11 rows and 9 columns the first cell is row 10,
    // column 0 at compact place 10 * 9 + 0 = 90, the next is row 9, column 0 at 81.
    for (int col = 0; col < QMC::kColMax; ++col)
        for (int row = QMC::kRowMax - 1; row >= 0; --row) {
            int tileIndex = TileU::GetIndex(row, col);
            auto record = state.levelConfig->GetTileConfig(tileIndex);
            if (!record) {
                record = BareRecord(tileIndex);
                // A level smaller than the board leaves the cells outside its rectangle out by design; only a
                // cell inside it without a record is a broken level.
                if (row < state.levelConfig->mapRow && col < state.levelConfig->mapCol) ++withoutRecord;
            }
            auto& tile = cells.emplace_back(std::make_unique<Tile>(row, col, tileIndex, std::move(record)));
            dropList.push_back(tile.get());
            tileList[static_cast<size_t>(TileU::GetSmallIndex(row, col))] = tile.get();
            state.tileDic.Set(tileIndex, tile.get());
        }
    if (withoutRecord > 0)
        Log::Warn("level {}: {} cells of its board have no record and are left out", state.levelConfig->levelId,
                  withoutRecord);
    // On a rebuild this frees the earlier cells, so the compact lists and the drop list have to be
    // replaced before a cell is looked up again; tileDic already points at the new ones.
    state.cells = std::move(cells);
    auto& board = CoreState::Current().Store<TileMgrCells>();
    // Copied before tileList is moved from, which would leave nothing to copy. Both hold
    // kTileCount places, so the copy fits exactly.
    std::ranges::copy(tileList, board.at.begin());
    board.list = std::move(tileList);
    state.tileDropList = std::move(dropList);
    // Linking comes last: neighbours are found through tileDic, and portals through GetTile, which
    // reads the fixed array filled above.
    LinkNeighbours(state.tileDropList);
    LinkPortals(*state.levelConfig);
}

// The pointers go before the cells they refer to. The count moves on and is not reset, so a value
// remembered from this board does not pass for one of the next.
void TileMgr::Destroy() {
    auto& state = State();
    NoteChange();
    state.tileDropList.clear();
    auto& board = CoreState::Current().Store<TileMgrCells>();
    board.list.clear();
    board.at.fill(nullptr);
    state.tileDic.Clear();
    state.cells.clear();
    state.levelLogic = nullptr;
    state.levelConfig = nullptr;
}

Tile* TileMgr::GetTile_ByDirection(const Tile* tile, DirectionType directionType) {
    if (!tile || !IsLinkDirection(directionType)) return nullptr;
    return Link(*tile, directionType);
}

// A cell has one fall direction for pieces coming in (moveDirection1) and one for pieces going out
// (moveDirection2), and they differ at a bend. Upward directions turn by the first, downward ones
// by the second. With Down in and Right out, relative Up is upTile, while relative Down is turned
// to Right and gives rightTile.
Tile* TileMgr::GetTile_ByRelativeDirection_WithoutPortal(const Tile* tile, DirectionType directionType) {
    if (!tile) return nullptr;
    DirectionType governing;
    switch (directionType) {
        case DirectionType::Up:
        case DirectionType::LeftUp:
        case DirectionType::RightUp:
            governing = tile->moveDirection1;
            break;
        case DirectionType::Down:
        case DirectionType::LeftDown:
        case DirectionType::RightDown:
            governing = tile->moveDirection2;
            break;
        case DirectionType::Left:
        case DirectionType::Right:
            // At a bend the two falls disagree on which side is left, so there is no sideways
            // neighbour.
            if (tile->moveDirection1 != tile->moveDirection2) return nullptr;
            governing = tile->moveDirection1;
            break;
        default:
            return nullptr;
    }
    // Most cells fall down, and a turn by the downward fall is no turn at all.
    if (governing == DirectionType::Down) return Link(*tile, directionType);
    return GetTile_ByDirection(tile, DirectionU::RotateByFall(directionType, governing));
}

// The portal is asked before the link, so it takes precedence over the adjoining cell. Diagonal
// and sideways directions do not go through portals.
Tile* TileMgr::GetTile_ByRelativeDirection_WithPortal(const Tile* tile, DirectionType directionType) {
    if (!tile) return nullptr;
    if (directionType == DirectionType::Up && tile->isPortalExit) return tile->portalEnterTile;
    if (directionType == DirectionType::Down && tile->isPortalEnter) return tile->portalExitTile;
    return GetTile_ByRelativeDirection_WithoutPortal(tile, directionType);
}

// Not a plain read: a Column or IceCrusher keeps the index of the latest lookup, so another lookup
// through a different cell replaces it. Read tileIndexWhenGet before asking for the same element
// again.
ElementSprite* TileMgr::GetElementSprite(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
    if (!element) return nullptr;
    if (IsKind(element, Column::StaticKind()))
        static_cast<Column*>(element)->tileIndexWhenGet = tileIndex;
    else if (IsKind(element, IceCrusher::StaticKind()))
        static_cast<IceCrusher*>(element)->tileIndexWhenGet = tileIndex;
    return element;
}

ElementSprite* TileMgr::GetElementSprite(int row, int col) { return GetElementSprite(TileU::GetIndex(row, col)); }

bool TileMgr::IsSkyed(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile && tile->IsSkyed();
}

bool TileMgr::IsCovered(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile && tile->IsCovered();
}

bool TileMgr::IsSurround(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile && tile->IsSurround();
}

bool TileMgr::IsGround(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile && tile->IsGround();
}

bool TileMgr::IsSCS(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile && tile->IsSCS();
}

bool TileMgr::IsSkyed_CanNotDrop(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    if (!tile || tile->isTileBare) return false;
    SkySprite* sky = tile->skySprite.Get();
    return sky && !IsKind(sky, Cloud::StaticKind());
}

SkySprite* TileMgr::GetSky(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile ? tile->skySprite.Get() : nullptr;
}

CoverSprite* TileMgr::GetCover(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile ? tile->coverSprite.Get() : nullptr;
}

SurroundSprite* TileMgr::GetSurround(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile ? tile->surroundSprite.Get() : nullptr;
}

GroundSprite* TileMgr::GetGround(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    return tile ? tile->groundSprite.Get() : nullptr;
}

void TileMgr::AddSurround(int tileIndex, SurroundSprite* surround) {
    GetTile(tileIndex)->surroundSprite = surround;
    NoteChange();
}

void TileMgr::RemoveSurround(int tileIndex) {
    GetTile(tileIndex)->surroundSprite = nullptr;
    NoteChange();
}

void TileMgr::AddChainLock(int tileIndex, ChainLock* chainLock) {
    GetTile(tileIndex)->coverSprite = chainLock;
    NoteChange();
}

void TileMgr::RemoveChainLock(int tileIndex) {
    Tile* tile = GetTile(tileIndex);
    if (!IsKind(tile->coverSprite.Get(), ChainLock::StaticKind())) return;
    tile->coverSprite = nullptr;
    NoteChange();
}

bool TileMgr::IsGroundAttackable(int tileIndex) {
    GroundSprite* ground = GetGround(tileIndex);
    return ground && ground->IsAttackable();
}

// Both cells must exist, since neither is tested. A bend with Down in and Right out feeds a cell
// whose moveDirection1 is Right, not one whose moveDirection1 is Down.
bool TileMgr::CheckMoveDirection(const Tile* tile1, const Tile* tile2) {
    return tile1->moveDirection2 == tile2->moveDirection1;
}

bool TileMgr::IsCanBeFill(const Tile* fromTile, const Tile* tile) {
    if (!tile || tile->isTileBare) return false;
    // A resting resident is by far the most common answer, so it is asked first; the tests have no effects and
    // must all pass, so their order does not change the answer.
    if (tile->elementSprite.IsSet()) {
        const ElementSprite* element = tile->elementSprite.Get();
        // A resident that is already moving does not hold the cell. A reference that is set but
        // yields no element still does.
        if (!element || !element->isDropMoving) return false;
    }
    if (tile->fillingElement.IsAlive() || tile->AimingByElement.IsAlive()) return false;
    // A piece passing through blocks the cell except when its tileIndex is that of fromTile. With
    // a null fromTile any passing piece blocks.
    if (const ElementSprite* passing = tile->passingElement.Get())
        if (!fromTile || passing->tileIndex != fromTile->tileIndex) return false;
    return TileEx::IsStatus_CanDrop(tile);
}

// The walk up the fall path comes last because it costs the most. The cell's own isTileEnter is
// asked here because that walk starts at the cell above.
bool TileMgr::IsCanBeObliqueFill(const Tile* fromTile, const Tile* tile) {
    return IsCanBeFill(fromTile, tile) && !tile->isTileEnter && !CheckDeepUpEnterCanGen(tile);
}

bool TileMgr::CheckDeepUpEnterCanGen(const Tile* tile) {
    // Each step depends only on the cell reached, so a walk longer than the board has cells has come round in a
    // circle and will never reach an entrance.
    const Tile* current = tile;
    // For a cell at row 5 in a plain downward fall, with an empty row 4 and an unblocked entrance
    // at row 3, the first step moves to row 4 and the second finds the entrance.
    for (int step = 0; current && step < QMC::kTileCount; ++step) {
        const Tile* above = GetTile_ByRelativeDirection_WithPortal(current, DirectionType::Up);
        if (!above || above->isTileBare || !CheckMoveDirection(above, current)) return false;
        if (WoodObstructU::CheckObstructBetweenTwoIndex(current->tileIndex, above->tileIndex)) return false;
        if (!above->IsLayerEffect_CanDrop()) return false;
        if (above->elementSprite.IsSet()) {
            const ElementSprite* element = above->elementSprite.Get();
            if (element && !ElementLetsWalkOn(*element)) return false;
        }
        // Asked last, so an entrance counts only if its own layers and resident let pieces
        // through.
        if (above->isTileEnter) return true;
        current = above;
    }
    return false;
}

void TileMgr::EndBirthRun(Tile& tile) {
    if (tile.birthQueueIndex == 0) return;
    tile.birthQueueIndex = 0;
    NoteCellChange(tile);
}

// A time no later than the recorded one is ignored: with 1.5 recorded, 1.2 and 1.5 change nothing
// and are not noted, while 1.8 is stored.
void TileMgr::SetDropTime(int tileIndex, float time) {
    Tile* tile = GetTile(tileIndex);
    if (!tile || tile->isTileBare || time <= tile->recordDropTime) return;
    tile->recordDropTime = time;
    NoteCellChange(*tile);
}

std::vector<int> TileMgr::GetScopeListToGenGround(int conterElementIndex, int rowScope, int colScope) {
    std::vector<int> list;
    if (!LevelLogic::Instance()) return list;
    int centreRow = TileU::GetRow(conterElementIndex);
    int centreCol = TileU::GetCol(conterElementIndex);
    // An extent n reaches (n - 1) / 2 cells before the centre and n / 2 after it, so an even one
    // has its extra cell below or to the right. With colScope 4 around row 5 this gives rows 4 to
    // 7; 1 and 0 both give the centre row alone.
    for (int row = centreRow - (colScope - 1) / 2; row <= centreRow + colScope / 2; ++row)
        for (int col = centreCol - (rowScope - 1) / 2; col <= centreCol + rowScope / 2; ++col) {
            if (!TileU::IsInMap911(row, col)) continue;
            int tileIndex = TileU::GetIndex(row, col);
            Tile* tile = GetTile(tileIndex);
            if (TileEx::IsNullOrBare(tile)) continue;
            const ElementSprite* element = tile->elementSprite.Get();
            // Leaves out cells held by something that can neither be destroyed nor drop; a cell
            // without a main element stays in.
            if (element && !element->Excel_IsCanDestroy() && !element->Excel_IsDropable()) continue;
            list.push_back(tileIndex);
        }
    return list;
}

bool TileMgr::IsHaveElementKindInMap(const ComponentKind& kind) {
    const auto& tiles = TileList();
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        const Tile* tile = *it;
        if (TileEx::IsNullOrBare(tile)) continue;
        if (IsKind(tile->elementSprite.Get(), kind)) return true;
    }
    return false;
}

}  // namespace vr
