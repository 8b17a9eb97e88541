/*
 * Builds the background and border of one board position out of ready-made pieces. The eight
 * neighbours are looked up first, and from them ChoosePieces picks a centre with its edges and
 * outer corners for a cell, or just inner corners for a gap. genTileBgAndBorder1 then switches on
 * the renderers of those pieces and, given a collector, passes them to it for merging. Whether a
 * position has a cell is asked through a function, so the choice can run against the running level
 * or against another layout.
 */
#include "board/grid/TileBg.h"

#include "board/grid/MeshCombine.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(TileBg)

namespace {

using P = TileBgPiece;

// What lies around a cell, by compass point.
struct Around {
    // Look fills these by position and all are bool, so a changed order here would mix up the
    // directions without a compile error.
    bool ul, u, ur, l, r, dl, d, dr;
};

Around Look(int tileIndex, const TileBg::HasCell& hasCell) {
    auto at = [&](DirectionType direction) { return hasCell(TileU::GetIndex_ByDirection(tileIndex, direction)); };
    return {at(DirectionType::LeftUp), at(DirectionType::Up),       at(DirectionType::RightUp),
            at(DirectionType::Left),   at(DirectionType::Right),    at(DirectionType::LeftDown),
            at(DirectionType::Down),   at(DirectionType::RightDown)};
}

// An edge runs on toward one of its ends when the side neighbour at that end has a cell and the diagonal beyond it
// has none, so that it meets that neighbour's own edge.
P Edge(bool firstEnd, bool secondEnd, P both, P first, P second, P neither) {
    if (firstEnd && secondEnd) return both;
    if (firstEnd) return first;
    if (secondEnd) return second;
    return neither;
}

void AddCellPieces(const Around& a, std::vector<P>& pieces) {
    // The pieces reach the merged mesh in list order, which puts the centre's triangles ahead of
    // its border's.
    pieces.push_back(P::Tile_Center);
    // An outer corner needs both sides and the diagonal empty. With just the diagonal filled, the
    // two gaps beside it supply inner corners instead.
    if (!a.u && !a.l && !a.ul) pieces.push_back(P::Tile_Corner_Outer1);
    if (!a.u && !a.r && !a.ur) pieces.push_back(P::Tile_Corner_Outer2);
    if (!a.r && !a.d && !a.dr) pieces.push_back(P::Tile_Corner_Outer3);
    if (!a.l && !a.d && !a.dl) pieces.push_back(P::Tile_Corner_Outer4);
    // With a cell to the left, none at the upper left and none to the right, the top edge is
    // Tile_Line_M1L. If the upper left has a cell too, it is Tile_Line_S1, and the gap above adds
    // Tile_Corner_Inter4 where the borders meet.
    if (!a.u)
        pieces.push_back(
            Edge(!a.ul && a.l, !a.ur && a.r, P::Tile_Line_L1, P::Tile_Line_M1L, P::Tile_Line_M1R, P::Tile_Line_S1));
    if (!a.r)
        pieces.push_back(
            Edge(!a.ur && a.u, !a.dr && a.d, P::Tile_Line_L2, P::Tile_Line_M2U, P::Tile_Line_M2D, P::Tile_Line_S2));
    if (!a.d)
        pieces.push_back(
            Edge(!a.dl && a.l, !a.dr && a.r, P::Tile_Line_L3, P::Tile_Line_M3L, P::Tile_Line_M3R, P::Tile_Line_S3));
    if (!a.l)
        pieces.push_back(
            Edge(!a.ul && a.u, !a.dl && a.d, P::Tile_Line_L4, P::Tile_Line_M4U, P::Tile_Line_M4D, P::Tile_Line_S4));
}

// For a position without a cell: each pair of adjoining sides that have cells rounds off one
// corner. A gap with cells on all four sides gets four corners, one with a single neighbour gets
// none.
void AddInnerCorners(const Around& a, std::vector<P>& pieces) {
    if (a.u && a.l) pieces.push_back(P::Tile_Corner_Inter1);
    if (a.u && a.r) pieces.push_back(P::Tile_Corner_Inter2);
    if (a.r && a.d) pieces.push_back(P::Tile_Corner_Inter3);
    if (a.l && a.d) pieces.push_back(P::Tile_Corner_Inter4);
}

// The fields in the order of the pieces' numbers.
constexpr std::array<Ref<SpriteRenderer> TileBg::*, 25> kFields = {
    &TileBg::Tile_Center,        &TileBg::Tile_Corner_Outer1, &TileBg::Tile_Corner_Outer2, &TileBg::Tile_Corner_Outer3,
    &TileBg::Tile_Corner_Outer4, &TileBg::Tile_Corner_Inter1, &TileBg::Tile_Corner_Inter2, &TileBg::Tile_Corner_Inter3,
    &TileBg::Tile_Corner_Inter4, &TileBg::Tile_Line_L1,       &TileBg::Tile_Line_S1,       &TileBg::Tile_Line_M1L,
    &TileBg::Tile_Line_M1R,      &TileBg::Tile_Line_L2,       &TileBg::Tile_Line_S2,       &TileBg::Tile_Line_M2U,
    &TileBg::Tile_Line_M2D,      &TileBg::Tile_Line_L3,       &TileBg::Tile_Line_S3,       &TileBg::Tile_Line_M3L,
    &TileBg::Tile_Line_M3R,      &TileBg::Tile_Line_L4,       &TileBg::Tile_Line_S4,       &TileBg::Tile_Line_M4U,
    &TileBg::Tile_Line_M4D,
};

}  // namespace

std::vector<TileBgPiece> TileBg::ChoosePieces(int tileIndex, const HasCell& hasCell) {
    const Around around = Look(tileIndex, hasCell);
    std::vector<P> pieces;
    if (hasCell(tileIndex))
        AddCellPieces(around, pieces);
    else
        AddInnerCorners(around, pieces);
    return pieces;
}

bool TileBg::HasCellInRunningLevel(int tileIndex) {
    LevelLogic* logic = LevelLogic::Instance();
    const LevelConfig* level = logic ? logic->levelConfig.get() : nullptr;
    if (!level) return false;
    auto config = level->GetTileConfig(tileIndex);
    // A position that IsHaveMoveGrid reports counts as a gap, so its neighbours draw their borders
    // against it.
    return config && !config->IsBareTile() && !logic->IsHaveMoveGrid(tileIndex);
}

SpriteRenderer* TileBg::PieceRenderer(TileBgPiece piece) const {
    const auto slot = static_cast<size_t>(piece);
    // The cast turns a negative number into a huge one, so this one comparison covers both ends of
    // the table.
    return slot < kFields.size() ? (this->*kFields[slot]).Get() : nullptr;
}

void TileBg::genTileBgAndBorder1(int tileIndex, MeshCombine* meshCombine) {
    genTileBgAndBorder1(tileIndex, meshCombine, &TileBg::HasCellInRunningLevel);
}

void TileBg::genTileBgAndBorder1(int tileIndex, MeshCombine* meshCombine, const HasCell& hasCell) {
    // Only the centre is switched off here. The other pieces not chosen keep the state they
    // already had, so they must start out inactive.
    if (!hasCell(tileIndex))
        if (SpriteRenderer* centre = PieceRenderer(P::Tile_Center)) centre->GetNode().SetActive(false);
    for (TileBgPiece piece : ChoosePieces(tileIndex, hasCell)) {
        SpriteRenderer* renderer = PieceRenderer(piece);
        if (!renderer) continue;
        renderer->GetNode().SetActive(true);
        // SetData applies this node's placement and the piece's own and nothing between, so the
        // pieces have to be direct children of this node.
        if (meshCombine) meshCombine->SetData(GetNode(), *renderer);
    }
}

}  // namespace vr
