/*
 * Walks the board and has the blankets, carpets, clouds and cabinets on it redraw themselves, and
 * answers which neighbours of a cell belong to its cabinet group. Each refresh reads one layer of
 * a tile (ground, element or sky) and casts it, so cells with other pieces are passed over. The
 * cabinet queries come in two forms: the play form checks the level's group list against the live
 * board, the _Edit form checks the editor's level against its own records. No state is kept here
 * between calls.
 */
#include "elements/ElementSpliceU.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/QMC.h"
#include "editor/LEMgr.h"
#include "elements/layers/Blanket.h"
#include "elements/layers/Carpet.h"
#include "elements/layers/Cloud.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "play/flow/LevelLogic.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

bool LevelRuns() { return LevelLogic::Instance() != nullptr; }

constexpr std::array kAround = {DirectionType::Up,       DirectionType::Down,     DirectionType::Left,
                                DirectionType::Right,    DirectionType::LeftUp,   DirectionType::RightUp,
                                DirectionType::LeftDown, DirectionType::RightDown};

void RefreshBlanketAt(const Tile* tile) {
    if (TileEx::IsNullOrBare(tile)) return;
    if (auto* blanket = As<Blanket>(tile->groundSprite.Get())) blanket->Refresh();
}

}  // namespace

void ElementSpliceU::RefreshAllGround() {
    if (!LevelRuns()) return;
    for (Tile* tile : TileMgr::TileList()) {
        if (!tile) continue;
        GroundSprite* ground = tile->groundSprite.Get();
        // The carpet cast is tried only when the blanket cast fails, since a tile has a single
        // ground sprite.
        if (auto* blanket = As<Blanket>(ground))
            blanket->Refresh();
        else if (auto* carpet = As<Carpet>(ground))
            carpet->RefreshTile();
    }
}

void ElementSpliceU::RefreshGlass(int tileIndex) {
    if (!LevelRuns()) return;
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (!tile) return;
    RefreshBlanketAt(tile);
    // A blanket's corners depend on the cells around it, diagonals included, so one change can
    // touch nine blankets.
    for (DirectionType direction : kAround) RefreshBlanketAt(TileMgr::GetTile_ByDirection(tile, direction));
}

void ElementSpliceU::RefreshAllKeyCabinet() {
    if (!LevelRuns()) return;
    auto& tiles = TileMgr::TileList();
    // The smaller of the two counts bounds the walk. The index is compared before it is lowered,
    // so the unsigned value is not used after wrapping: three tiles are visited as 2, 1, 0.
    for (size_t i = std::min(tiles.size(), static_cast<size_t>(QMC::kTileCount)); i-- > 0;)
        if (Tile* tile = tiles[i])
            if (auto* cabinet = As<DishRack>(tile->elementSprite.Get())) cabinet->Refresh();
}

// The group list alone is not enough: a listed cell whose cabinet has gone from the board answers
// false. An index of -1 or past the last group also answers false.
bool ElementSpliceU::CheckKeyCabinetOnTileIndex(int tileIndex, int groupIdx) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return false;
    const auto& groups = logic->levelConfig->diskRackList;
    if (groupIdx < 0 || groupIdx >= static_cast<int>(groups.size())) return false;
    const auto& group = groups[static_cast<size_t>(groupIdx)];
    if (std::ranges::find(group, tileIndex) == group.end()) return false;
    return As<DishRack>(TileMgr::GetElementSprite(tileIndex)) != nullptr;
}

// Old entries are dropped and every direction gets a value, false included. The map test comes
// first, so a neighbour outside the map is not looked up.
void ElementSpliceU::GetAroundHasKeyCabinet(int tileIndex, int groupIdx, OrderedMap<int, bool>& around) {
    around.Clear();
    for (DirectionType direction : kAround) {
        const int neighbour = TileU::GetIndex_ByDirection(tileIndex, direction);
        around.Set(static_cast<int>(direction),
                   TileU::IsInMap911(neighbour) && CheckKeyCabinetOnTileIndex(neighbour, groupIdx));
    }
}

bool ElementSpliceU::CheckKeyCabinetOnTileIndex_Edit(int tileIndex, int groupIdx) {
    LEMgr* editor = LEMgr::Instance();
    const LevelConfig* level = editor ? editor->levelConfig.get() : nullptr;
    if (!level) return false;
    const auto& groups = level->diskRackList;
    if (groupIdx < 0 || groupIdx >= static_cast<int>(groups.size())) return false;
    const auto& group = groups[static_cast<size_t>(groupIdx)];
    if (std::ranges::find(group, tileIndex) == group.end()) return false;
    // The edited cell shows the element its record names.
    const auto* record = level->elementConfigDic.Find(tileIndex);
    // A cell with no record, or with an empty one, counts as having no cabinet; barrierType is
    // read only after both tests.
    return record && *record && (*record)->barrierType == BarrierElementType::DiskRack;
}

void ElementSpliceU::GetAroundHasKeyCabinet_Edit(int tileIndex, int groupIdx, OrderedMap<int, bool>& around) {
    around.Clear();
    for (DirectionType direction : kAround) {
        const int neighbour = TileU::GetIndex_ByDirection(tileIndex, direction);
        around.Set(static_cast<int>(direction),
                   TileU::IsInMap911(neighbour) && CheckKeyCabinetOnTileIndex_Edit(neighbour, groupIdx));
    }
}

void ElementSpliceU::RefreshCloud() {
    if (!LevelRuns()) return;
    for (Tile* tile : TileMgr::TileList())
        if (tile)
            if (auto* cloud = As<Cloud>(tile->skySprite.Get())) cloud->RefreshTile();
}

}  // namespace vr
