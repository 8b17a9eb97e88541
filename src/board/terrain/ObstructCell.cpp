/*
 * Turns the level's wall records into joints on the grid corners. CreateAll asks WallEnds for the
 * four cells around each end of a wall, places a pooled joint there and lets Init choose its
 * piece. Init goes through the whole wall list, not just the wall that led to the corner, so walls
 * that meet at a corner each place a joint there with the same set of arms. Obstruct works apart
 * from this: its planks are switched on one side at a time through Add.
 */
#include "board/terrain/ObstructCell.h"

#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "core/ObjectPool.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(ObstructCell)
VR_REGISTER_COMPONENT(Obstruct)
VR_REGISTER_COMPONENT(WoodObstruct)

namespace {

// A wall has no direction, so both orders count: a wall stored as 4, 3 joins cells 3 and 4 just as
// 3, 4 does.
bool Joins(const ObstructConfig& wall, int a, int b) {
    return (wall.tileIndex1 == a && wall.tileIndex2 == b) || (wall.tileIndex1 == b && wall.tileIndex2 == a);
}

int Near(int index, DirectionType direction) { return TileU::GetIndex_ByDirection(index, direction); }

}  // namespace

Node* ObstructCell::Piece(bool u, bool d, bool l, bool r) const {
    // Indexed by the arms as bits: up 1, down 2, left 4, right 8.
    const Ref<Node> ObstructCell::*pieces[16] = {nullptr,
                                                 &ObstructCell::up,
                                                 &ObstructCell::down,
                                                 &ObstructCell::up_down,
                                                 &ObstructCell::left,
                                                 &ObstructCell::up_left,
                                                 &ObstructCell::down_left,
                                                 &ObstructCell::up_down_left,
                                                 &ObstructCell::right,
                                                 &ObstructCell::up_right,
                                                 &ObstructCell::down_right,
                                                 &ObstructCell::up_down_right,
                                                 &ObstructCell::left_right,
                                                 &ObstructCell::up_left_right,
                                                 &ObstructCell::down_left_right,
                                                 &ObstructCell::up_down_left_right};
    // Up and right give 1 + 8 = 9, and entry 9 of the table is up_right. The table's order and
    // these bit values must change together.
    const int bits = (u ? 1 : 0) | (d ? 2 : 0) | (l ? 4 : 0) | (r ? 8 : 0);
    // Entry 0 is a null member pointer and must be tested before it is applied to the object.
    return pieces[bits] ? (this->*pieces[bits]).Get() : nullptr;
}

void ObstructCell::Init(int lefUp, int rightUp, int leftDown, int rightDown) {
    if (auto level = LevelConfigU::GetCurrentLevelConfig()) Init(*level, lefUp, rightUp, leftDown, rightDown);
}

void ObstructCell::Init(const LevelConfig& level, int lefUp, int rightUp, int leftDown, int rightDown) {
    bool u = false, d = false, l = false, r = false;
    for (const auto& wall : level.obstructConfigList) {
        if (!wall) continue;
        // An arm runs along the edge between two cells, so the up arm is the wall that parts the
        // two upper cells, and the left arm the one that parts the two left cells. An arm once
        // found stays found while the later walls are read.
        u = u || Joins(*wall, lefUp, rightUp);
        d = d || Joins(*wall, leftDown, rightDown);
        l = l || Joins(*wall, lefUp, leftDown);
        r = r || Joins(*wall, rightUp, rightDown);
    }
    if (Node* piece = Piece(u, d, l, r)) piece->SetActive(true);
}

std::vector<ObstructCell::Corner> ObstructCell::WallEnds(const ObstructConfig& wall) {
    using D = DirectionType;
    const int a = wall.tileIndex1, b = wall.tileIndex2;
    // Cells side by side are parted by an upright wall, whose ends are its top and its bottom. The
    // pair is the lower half of the top corner and the upper half of the bottom one.
    if (TileU::GetRow(a) == TileU::GetRow(b)) {
        // The stored order may be either way round, so the cell with the smaller column is taken
        // as the left one.
        const int l = TileU::GetCol(a) < TileU::GetCol(b) ? a : b, r = l == a ? b : a;
        return {{Near(l, D::Up), Near(r, D::Up), l, r}, {l, r, Near(l, D::Down), Near(r, D::Down)}};
    }
    // Cells one above the other are parted by a level wall, whose ends lie to the left and to the
    // right; the smaller row is the upper cell.
    if (TileU::GetCol(a) == TileU::GetCol(b)) {
        const int u = TileU::GetRow(a) < TileU::GetRow(b) ? a : b, d = u == a ? b : a;
        return {{Near(u, D::Left), u, Near(d, D::Left), d}, {u, Near(u, D::Right), d, Near(d, D::Right)}};
    }
    return {};
}

void ObstructCell::CreateAll() {
    auto level = LevelConfigU::GetCurrentLevelConfig();
    TilePool* pools = TilePool::Instance();
    if (!level || !pools) return;
    for (const auto& wall : level->obstructConfigList) {
        if (!wall) continue;
        for (const Corner& corner : WallEnds(*wall)) {
            ObjectPool* pool = pools->GetCommonPool(kPrefabFolder, kPrefabName);
            Node* joint = pool ? pool->ApplyObject() : nullptr;
            ObstructCell* cell = joint ? joint->Get<ObstructCell>() : nullptr;
            // A missing joint ends the whole run, since every later one would come from the same
            // pool and prefab.
            if (!cell) return;
            // The corner is the midpoint between two diagonal cells: centres at (0, 1) and (1, 0)
            // put the joint at (0.5, 0.5).
            joint->SetWorldPosition((MapU::GetTilePosition(corner.lefUp) + MapU::GetTilePosition(corner.rightDown)) /
                                    2.0f);
            cell->Init(*level, corner.lefUp, corner.rightUp, corner.leftDown, corner.rightDown);
        }
    }
}

void Obstruct::Add(DirectionType direction) {
    Ref<Node>* side = nullptr;
    switch (direction) {
        case DirectionType::Up:
            side = &up;
            break;
        case DirectionType::Down:
            side = &down;
            break;
        case DirectionType::Left:
            side = &left;
            break;
        case DirectionType::Right:
            side = &right;
            break;
        default:
            // Leaves before the pointer is used below, as no side has been picked.
            return;
    }
    if (Node* plank = side->Get()) plank->SetActive(true);
}

}  // namespace vr
