// The board's background under the pieces: the cell squares and the frame that follows the outline of the cells in
// use. One template carries every piece a cell's background can need; for each cell the board construction moves it
// onto the cell, and TileBg picks the pieces from which neighbours have a cell and hands them to the collector, which
// merges the whole board into one mesh.
#pragma once
#include "engine/base/Enum.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace vr {

class MeshCombine;

// One piece of a cell's background. Outer corners and edges lie on a cell; inner corners on a cell without cell, in
// the corner where two cells meet it. Corners count 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left; edges 1
// top, 2 right, 3 bottom, 4 left, each long (running on at both ends), short, or running on at one end.
VR_ENUM(TileBgPiece, int32_t, Tile_Center = 0, Tile_Corner_Outer1 = 1, Tile_Corner_Outer2 = 2, Tile_Corner_Outer3 = 3,
        Tile_Corner_Outer4 = 4, Tile_Corner_Inter1 = 5, Tile_Corner_Inter2 = 6, Tile_Corner_Inter3 = 7,
        Tile_Corner_Inter4 = 8, Tile_Line_L1 = 9, Tile_Line_S1 = 10, Tile_Line_M1L = 11, Tile_Line_M1R = 12,
        Tile_Line_L2 = 13, Tile_Line_S2 = 14, Tile_Line_M2U = 15, Tile_Line_M2D = 16, Tile_Line_L3 = 17,
        Tile_Line_S3 = 18, Tile_Line_M3L = 19, Tile_Line_M3R = 20, Tile_Line_L4 = 21, Tile_Line_S4 = 22,
        Tile_Line_M4U = 23, Tile_Line_M4D = 24)

class TileBg : public Component {
    VR_COMPONENT(TileBg, Component)
public:
    Ref<SpriteRenderer> Tile_Center;
    Ref<SpriteRenderer> Tile_Corner_Outer1, Tile_Corner_Outer2, Tile_Corner_Outer3, Tile_Corner_Outer4;
    Ref<SpriteRenderer> Tile_Corner_Inter1, Tile_Corner_Inter2, Tile_Corner_Inter3, Tile_Corner_Inter4;
    Ref<SpriteRenderer> Tile_Line_L1, Tile_Line_S1, Tile_Line_M1L, Tile_Line_M1R;
    Ref<SpriteRenderer> Tile_Line_L2, Tile_Line_S2, Tile_Line_M2U, Tile_Line_M2D;
    Ref<SpriteRenderer> Tile_Line_L3, Tile_Line_S3, Tile_Line_M3L, Tile_Line_M3R;
    Ref<SpriteRenderer> Tile_Line_L4, Tile_Line_S4, Tile_Line_M4U, Tile_Line_M4D;
    VR_FIELDS(Tile_Center, Tile_Corner_Outer1, Tile_Corner_Outer2, Tile_Corner_Outer3, Tile_Corner_Outer4,
              Tile_Corner_Inter1, Tile_Corner_Inter2, Tile_Corner_Inter3, Tile_Corner_Inter4, Tile_Line_L1,
              Tile_Line_S1, Tile_Line_M1L, Tile_Line_M1R, Tile_Line_L2, Tile_Line_S2, Tile_Line_M2U, Tile_Line_M2D,
              Tile_Line_L3, Tile_Line_S3, Tile_Line_M3L, Tile_Line_M3R, Tile_Line_L4, Tile_Line_S4, Tile_Line_M4U,
              Tile_Line_M4D)

public:
    // Whether a tile index has a cell of the board; off-board indices have none.
    using HasCell = std::function<bool(int tileIndex)>;

    // The pieces of one cell, in the order they are drawn: on a cell the centre, its outer corners and its edges;
    // on a cell without cell only the inner corners its neighbours make.
    static std::vector<TileBgPiece> ChoosePieces(int tileIndex, const HasCell& hasCell);
    // Whether the running level has a cell at the index: a record that is not bare, and no moving grid starting
    // there.
    static bool HasCellInRunningLevel(int tileIndex);

    // Switches the cell's pieces on in the template (the centre off on a cell without cell) and, given a collector,
    // appends each to it placed as the template stands.
    void genTileBgAndBorder1(int tileIndex, MeshCombine* meshCombine);
    // The same against any board, for the level screen's tools and tests.
    void genTileBgAndBorder1(int tileIndex, MeshCombine* meshCombine, const HasCell& hasCell);

    SpriteRenderer* PieceRenderer(TileBgPiece piece) const;
};

}  // namespace vr
