/*
 * Turns a world position into a cell index, and counts the empty lines at each border of the
 * running level. The four border counts share CountEmpty and differ only in the line they start
 * from, the way they step and whether they test rows or columns. Without a running level they give
 * 0.
 */
#include "board/grid/LevelMapU.h"

#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "play/flow/LevelLogic.h"

#include <cmath>

namespace vr {
namespace {

// The pointer is borrowed from LevelLogic, which keeps the level alive.
const LevelConfig* RunningLevel() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic ? logic->levelConfig.get() : nullptr;
}

// A cell without a record counts as empty, just like one marked Empty.
bool IsEmptyCell(const LevelConfig& level, int row, int col) {
    auto record = level.GetTileConfig(row, col);
    return !record || record->tileType == TileType::Empty;
}

bool IsEmptyRow(const LevelConfig& level, int row) {
    for (int col = 0; col < level.mapCol; ++col)
        if (!IsEmptyCell(level, row, col)) return false;
    return true;
}

bool IsEmptyCol(const LevelConfig& level, int col) {
    for (int row = 0; row < level.mapRow; ++row)
        if (!IsEmptyCell(level, row, col)) return false;
    return true;
}

// Lines counted from first toward last (either way) while empty.
template <typename IsEmpty>
int CountEmpty(int first, int step, int count, IsEmpty isEmpty) {
    int empty = 0;
    // The count is tested first, so isEmpty is never asked about a line past the far border. With
    // 9 rows of which 7 and 8 are empty, starting at 8 with step -1 gives 2.
    for (int line = first; empty < count && isEmpty(line); line += step) ++empty;
    return empty;
}

}  // namespace

int LevelMapU::GetTileIndexByWorldPos(glm::vec3 worldPos) {
    float size = QMC::kTileSizeX * ScreenU::GetPadMapScale();
    glm::vec3 first = MapU::GetTilePosition(0);
    // Half a cell leads from the first cell's centre to its edge. Floor keeps positions left of
    // the board off it: 0.6 cells left of that centre gives column -1, where truncation would give
    // 0.
    auto col = static_cast<int>(std::floor((worldPos.x - (first.x - size / 2)) / size));
    // Negated because rows grow downward while world y grows upward.
    auto row = static_cast<int>(std::floor(-(worldPos.y - (first.y + size / 2)) / size));
    return TileU::GetIndex(row, col);
}

std::shared_ptr<TileConfig> LevelMapU::getTileConfigByWorldPosition(glm::vec3 worldPos) {
    const LevelConfig* level = RunningLevel();
    return level ? level->GetTileConfig(GetTileIndexByWorldPos(worldPos)) : nullptr;
}

int LevelMapU::GetUpEmptyRow() {
    const LevelConfig* level = RunningLevel();
    if (!level) return 0;
    return CountEmpty(0, 1, level->mapRow, [&](int row) { return IsEmptyRow(*level, row); });
}

int LevelMapU::GetDownEmptyRow() {
    const LevelConfig* level = RunningLevel();
    if (!level) return 0;
    return CountEmpty(level->mapRow - 1, -1, level->mapRow, [&](int row) { return IsEmptyRow(*level, row); });
}

int LevelMapU::GetLeftEmptyCol() {
    const LevelConfig* level = RunningLevel();
    if (!level) return 0;
    return CountEmpty(0, 1, level->mapCol, [&](int col) { return IsEmptyCol(*level, col); });
}

int LevelMapU::GetRightEmptyCol() {
    const LevelConfig* level = RunningLevel();
    if (!level) return 0;
    return CountEmpty(level->mapCol - 1, -1, level->mapCol, [&](int col) { return IsEmptyCol(*level, col); });
}

}  // namespace vr
