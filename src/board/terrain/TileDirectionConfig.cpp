/*
 * Works out a direction of arrival and of departure for each cell on a designer's path. Each
 * accepted key cell makes genMoveDirection derive the whole path again from the key list. Writing
 * to the level and undoing it both go by the derived maps, so clearTileConfig has to run before
 * Reset or a new derivation drops the cells it should restore.
 */
#include "board/terrain/TileDirectionConfig.h"

#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"

namespace vr {
namespace {

// The cells from one key cell to the next in travel order, both included. Counted in steps, since two indices can
// name one cell.
std::vector<int> Run(int from, int to, DirectionType direction) {
    std::vector<int> cells{from};
    // A distance of 3 takes three steps and gives four cells, the start included.
    for (int n = TileU::GetDistance(from, to), cell = from; n > 0; --n) {
        cell = TileU::GetIndex_ByDirection(cell, direction);
        cells.push_back(cell);
    }
    return cells;
}

bool SameCell(int a, int b) { return TileU::GetRow(a) == TileU::GetRow(b) && TileU::GetCol(a) == TileU::GetCol(b); }

}  // namespace

void TileDirectionConfig::addKeyPoint(int tileIndex) {
    // Only the last key is compared, so a path may come back to an earlier cell and close a loop.
    if (!keyPointIndexs.empty() && keyPointIndexs.back() == tileIndex) return;
    keyPointIndexs.push_back(tileIndex);
    genMoveDirection();
}

int TileDirectionConfig::getFirstKeyPointIndex() const { return keyPointIndexs.empty() ? -1 : keyPointIndexs.front(); }

int TileDirectionConfig::getLastKeyPointIndex() const { return keyPointIndexs.empty() ? -1 : keyPointIndexs.back(); }

void TileDirectionConfig::genMoveDirection() {
    const auto& keys = keyPointIndexs;
    if (keys.size() < 2) return;
    index_MoveDirection1.Clear();
    index_MoveDirection2.Clear();
    allPointIndexs.clear();
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        DirectionType d = TileU::GetDirection4(keys[i], keys[i + 1]);
        // A pair of keys without a direction between them adds no cells; the runs on either side
        // of it are still derived.
        if (d == DirectionType::None) continue;
        auto run = Run(keys[i], keys[i + 1], d);
        // Both maps take the run's direction, and a later run overwrites an earlier one. Where a
        // path crosses itself, the cell therefore keeps the directions of the last run through it.
        for (int cell : run) {
            index_MoveDirection1.Set(cell, d);
            index_MoveDirection2.Set(cell, d);
        }
        // A turning key cell takes the incoming direction for arrival.
        if (i > 0) index_MoveDirection1.Set(keys[i], TileU::GetDirection4(keys[i - 1], keys[i]));
        // The run's last cell is left out because the next run starts with it. Runs 1, 2, 3 and 3,
        // 8, 13 give 1, 2, 3, 8, and the line after the loop adds 13.
        allPointIndexs.insert(allPointIndexs.end(), run.begin(), run.end() - 1);
    }
    // On a closed path the last key is the first cell again, which is already listed.
    if (!SameCell(keys.back(), keys.front())) allPointIndexs.push_back(keys.back());
}

void TileDirectionConfig::updateTileConfig(LevelConfig& level) const {
    for (const auto& [cell, arrival] : index_MoveDirection1) {
        const DirectionType* departure = index_MoveDirection2.Find(cell);
        auto tile = level.GetTileConfig(cell);
        if (!departure || !tile || tile->IsBareTile()) continue;
        // Arrival is the way of travel, not the side the piece comes from: where a path going
        // right turns down, the corner gets Right here and Down below.
        tile->moveFromDirection = arrival;
        tile->moveToDirection = *departure;
    }
}

void TileDirectionConfig::clearTileConfig(LevelConfig& level) const {
    for (const auto& [cell, arrival] : index_MoveDirection1) {
        auto tile = level.GetTileConfig(cell);
        if (!tile || tile->IsBareTile()) continue;
        // The cell gets the straight fall, not the directions it had before the path was written.
        tile->moveFromDirection = DirectionType::Down;
        tile->moveToDirection = DirectionType::Down;
    }
}

std::shared_ptr<TileDirectionConfig> TileDirectionConfig::Dcpy() const {
    auto copy = std::make_shared<TileDirectionConfig>();
    for (int key : keyPointIndexs) copy->addKeyPoint(key);
    return copy;
}

void TileDirectionConfig::Reset() {
    keyPointIndexs.clear();
    allPointIndexs.clear();
    index_MoveDirection1.Clear();
    index_MoveDirection2.Clear();
}

}  // namespace vr
