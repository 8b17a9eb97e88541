/*
 * Turns the few cells given for a large obstacle into its full footprint, which Contain then
 * searches. Blocks grow from a top-left anchor, lines run between two ends, and trains start with
 * one straight run that AppendLine extends.
 */
#include "elements/obstacles/LargeConfigs.h"

#include "board/grid/TileU.h"

#include <algorithm>

namespace vr {
namespace {

// The cells after from up to and including to, which share a row or a column. Counted in steps, not compared with
// to: two indices can name one cell.
void AppendRun(std::vector<int>& cells, int from, int to) {
    DirectionType step = TileU::GetDirection4(from, to);
    int cell = from;
    for (int n = TileU::GetDistance(from, to); n > 0; --n) {
        cell = TileU::GetIndex_ByDirection(cell, step);
        cells.push_back(cell);
    }
}

}  // namespace

bool LargeConfig::Contain(int tileIndex) const {
    return std::find(areaIndexList.begin(), areaIndexList.end(), tileIndex) != areaIndexList.end();
}

LargeBlockConfig::LargeBlockConfig(int anchor, int side) : tileIndex(anchor) {
    int row = TileU::GetRow(anchor), col = TileU::GetCol(anchor);
    // Side 2 at row 3, column 4 gives (3,4), (3,5), (4,4), (4,5).
    for (int r = row; r < row + side; ++r)
        for (int c = col; c < col + side; ++c) areaIndexList.push_back(TileU::GetIndex(r, c));
}

MidCandyConfig::MidCandyConfig(DirectionType direction, LargeElementType type, int tileIndex1, int tileIndex2)
    : tileIndex(tileIndex1), directionType(direction), largeType(type) {
    areaIndexList = {tileIndex1, tileIndex2};
}

LargeLineConfig::LargeLineConfig(int start, int end)
    : StartElementIndex(start), EndElementIndex(end), Direction(TileU::GetDirection4(start, end)) {
    TileU::GetIndexList_Between(start, end, areaIndexList);
    // Up and Left runs are turned round so that the list begins at the start cell.
    if (Direction == DirectionType::Up || Direction == DirectionType::Left)
        std::reverse(areaIndexList.begin(), areaIndexList.end());
}

std::string TapeMeasure2Config::GetPrefabNameByDirType() const {
    switch (Direction) {
        case DirectionType::Up:
            return "TapeMeasure2_Up";
        case DirectionType::Down:
            return "TapeMeasure2_Down";
        case DirectionType::Left:
            return "TapeMeasure2_Left";
        case DirectionType::Right:
            return "TapeMeasure2_Right";
        default:
            return {};
    }
}

TrainConfig::TrainConfig(int start, int end) : tileIndex(start) {
    // Both lists stay empty here, which is how AppendLine recognises a train without a rail.
    if (TileU::GetDirection4(start, end) == DirectionType::None) return;
    cornerIndexList = {start, end};
    areaIndexList.push_back(start);
    AppendRun(areaIndexList, start, end);
}

void TrainConfig::AppendLine(int end) {
    // A train whose first two cells were not in line has no rail to extend.
    if (cornerIndexList.size() < 2) return;
    // Copied before the corner list changes, because the new run still begins at the old last
    // corner.
    int last = cornerIndexList.back();
    DirectionType onward = TileU::GetDirection4(last, end);
    if (onward == DirectionType::None) return;
    // With corners (0,0) and (0,3), extending to (0,5) moves the last corner there and adds cells
    // (0,4) and (0,5). Extending to (2,3) adds a third corner and cells (1,3) and (2,3).
    if (TileU::GetDirection4(cornerIndexList[cornerIndexList.size() - 2], last) == onward)
        cornerIndexList.back() = end;
    else
        cornerIndexList.push_back(end);
    AppendRun(areaIndexList, last, end);
}

}  // namespace vr
