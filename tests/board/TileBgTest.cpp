#include "board/grid/MeshCombine.h"
#include "board/grid/TileBg.h"
#include "board/grid/TileU.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vr {
namespace {

using P = TileBgPiece;

// A board drawn in text, row 0 first: '#' is a cell, anything else none; off the drawing there is none.
TileBg::HasCell Board(std::vector<std::string> rows) {
    return [rows = std::move(rows)](int index) {
        const int row = TileU::GetRow(index), col = TileU::GetCol(index);
        if (row < 0 || row >= static_cast<int>(rows.size())) return false;
        const std::string& line = rows[static_cast<size_t>(row)];
        return col >= 0 && col < static_cast<int>(line.size()) && line[static_cast<size_t>(col)] == '#';
    };
}

std::vector<P> Pieces(const TileBg::HasCell& board, int row, int col) {
    return TileBg::ChoosePieces(TileU::GetIndex(row, col), board);
}

TEST(TileBg, ALoneCellIsFramedOnEverySide) {
    const auto board = Board({"...", ".#.", "..."});
    EXPECT_EQ(Pieces(board, 1, 1), (std::vector<P>{P::Tile_Center, P::Tile_Corner_Outer1, P::Tile_Corner_Outer2,
                                                   P::Tile_Corner_Outer3, P::Tile_Corner_Outer4, P::Tile_Line_S1,
                                                   P::Tile_Line_S2, P::Tile_Line_S3, P::Tile_Line_S4}));
    // Its empty neighbours touch it only along one side each: none of them makes an inner corner.
    EXPECT_TRUE(Pieces(board, 0, 1).empty());
    EXPECT_TRUE(Pieces(board, 1, 0).empty());
}

TEST(TileBg, InsideAFullBoardOnlyTheCellShows) {
    const auto board = Board({"#########", "#########", "#########"});
    EXPECT_EQ(Pieces(board, 1, 4), std::vector<P>{P::Tile_Center});
}

TEST(TileBg, AHoleGetsInnerCornersWhereTwoCellsMeetIt) {
    const auto hole = Board({"###", "#.#", "###"});
    EXPECT_EQ(Pieces(hole, 1, 1), (std::vector<P>{P::Tile_Corner_Inter1, P::Tile_Corner_Inter2, P::Tile_Corner_Inter3,
                                                  P::Tile_Corner_Inter4}));
    // The cells around it draw their edges into it; the diagonal cells have nothing to draw.
    EXPECT_EQ(Pieces(hole, 0, 1), (std::vector<P>{P::Tile_Center, P::Tile_Line_L1, P::Tile_Line_S3}));
    EXPECT_EQ(Pieces(hole, 0, 0),
              (std::vector<P>{P::Tile_Center, P::Tile_Corner_Outer1, P::Tile_Line_M1R, P::Tile_Line_M4D}));

    const auto notch = Board({"#.#", "#.#", "###"});
    EXPECT_EQ(Pieces(notch, 1, 1), (std::vector<P>{P::Tile_Corner_Inter3, P::Tile_Corner_Inter4}));
    EXPECT_TRUE(Pieces(notch, 0, 1).empty());
}

TEST(TileBg, CellsTouchingOnlyAtACornerKeepShortEdgesAndNoOuterCorner) {
    const auto board = Board({"#..", ".#.", "..."});
    const auto pieces = Pieces(board, 1, 1);
    EXPECT_EQ(pieces,
              (std::vector<P>{P::Tile_Center, P::Tile_Corner_Outer2, P::Tile_Corner_Outer3, P::Tile_Corner_Outer4,
                              P::Tile_Line_S1, P::Tile_Line_S2, P::Tile_Line_S3, P::Tile_Line_S4}));
    // The two empty cells between them each round off one side of the pinch.
    EXPECT_EQ(Pieces(board, 0, 1), std::vector<P>{P::Tile_Corner_Inter4});
    EXPECT_EQ(Pieces(board, 1, 0), std::vector<P>{P::Tile_Corner_Inter2});
}

TEST(TileBg, TheTopRowRunsOnAcrossTheBoardAndRoundsItsEnds) {
    const auto board = Board({"#########", "#########"});
    for (int col = 1; col <= 7; ++col)
        EXPECT_EQ(Pieces(board, 0, col), (std::vector<P>{P::Tile_Center, P::Tile_Line_L1})) << col;
    EXPECT_EQ(Pieces(board, 0, 0),
              (std::vector<P>{P::Tile_Center, P::Tile_Corner_Outer1, P::Tile_Line_M1R, P::Tile_Line_M4D}));
    EXPECT_EQ(Pieces(board, 0, 8),
              (std::vector<P>{P::Tile_Center, P::Tile_Corner_Outer2, P::Tile_Line_M1L, P::Tile_Line_M2D}));
}

// The real template: where each piece stands on its cell and how big it is.
class TileBgTemplate : public ::testing::Test {
protected:
    TileBg& Template() {
        Node* node = app_.GetEngine().GetTemplates().InstantiateNow("Prefabs/Element/Tile/Total/TileBgNew", nullptr);
        EXPECT_NE(node, nullptr);
        return *node->Get<TileBg>();
    }
    test::TestApp app_;
};

TEST_F(TileBgTemplate, PiecesTileTheFrameOfABoardWithHolesExactlyOnce) {
    // A board with holes, a notch, an island and a pinch. Every point outside the cells and less than a frame's
    // width from them (measured square, as the frame runs) is covered by exactly one piece, and no other point is.
    const std::vector<std::string> rows = {"##.####", "#..#..#", "####.##", "..#####", ".#.#..#"};
    const auto board = Board(rows);
    const TileBg& bg = Template();
    constexpr float kTile = 1.16f, kHalf = kTile / 2, kFrame = 0.2f;
    struct Box {
        glm::vec2 min, max;
    };
    std::vector<Box> boxes;
    std::vector<glm::vec2> cells;
    for (int row = -1; row <= static_cast<int>(rows.size()); ++row)
        for (int col = -1; col <= static_cast<int>(rows[0].size()); ++col) {
            const int index = TileU::GetIndex(row, col);
            const glm::vec2 at{col * kTile, -row * kTile};
            if (board(index)) cells.push_back(at);
            for (P piece : TileBg::ChoosePieces(index, board)) {
                const SpriteRenderer* sprite = bg.PieceRenderer(piece);
                ASSERT_NE(sprite, nullptr) << EnumName(piece);
                const glm::vec2 centre = at + glm::vec2(sprite->GetNode().LocalPosition());
                const glm::vec2 half = sprite->DrawnSize() / 2.0f;
                boxes.push_back({centre - half, centre + half});
            }
        }
    int framed = 0;
    for (float y = kHalf + 0.31f; y > -5.5f * kTile; y -= 0.02f)
        for (float x = -kHalf - 0.31f; x < 7.5f * kTile; x += 0.02f) {
            float distance = 1e9f;
            for (glm::vec2 c : cells)
                distance = std::min(distance, std::max(std::abs(x - c.x), std::abs(y - c.y)) - kHalf);
            if (distance <= 0) continue;  // inside a cell, where its centre lies
            int covering = 0;
            for (const Box& b : boxes) covering += x > b.min.x && x < b.max.x && y > b.min.y && y < b.max.y ? 1 : 0;
            const int expected = distance < kFrame ? 1 : 0;
            framed += expected;
            ASSERT_EQ(covering, expected) << "at " << x << ", " << y;
        }
    EXPECT_GT(framed, 1000);
}

TEST_F(TileBgTemplate, TheCollectorMergesPlacedPiecesIntoOneMesh) {
    TileBg& bg = Template();
    Node& stamp = bg.GetNode();
    MeshCombine collector;
    const auto lone = Board({"...", ".#.", "..."});
    stamp.SetLocalPosition(glm::vec3(1.16f, -1.16f, 0.0f));
    bg.genTileBgAndBorder1(TileU::GetIndex(1, 1), &collector, lone);
    ASSERT_TRUE(collector.meshData);
    const MeshData& mesh = *collector.meshData;
    ASSERT_EQ(mesh.m_vertices.size(), 9u * 4u);
    ASSERT_EQ(mesh.m_uv.size(), mesh.m_vertices.size());
    ASSERT_EQ(mesh.m_triangles.size(), 9u * 6u);
    // Piece k's triangles point at its own four vertices.
    for (size_t t = 0; t < mesh.m_triangles.size(); ++t)
        EXPECT_EQ(mesh.m_triangles[t] / 4, static_cast<int>(t / 6)) << t;
    // The centre covers the cell where the stamp stands, and samples the cell's slot on the sheet.
    EXPECT_NEAR(mesh.m_vertices[0].x, 1.16f - 0.58f, 1e-5f);
    EXPECT_NEAR(mesh.m_vertices[0].y, -1.16f - 0.58f, 1e-5f);
    EXPECT_NEAR(mesh.m_vertices[2].x, 1.16f + 0.58f, 1e-5f);
    EXPECT_NEAR(mesh.m_uv[0].x, 8.0f / 372.0f, 1e-5f);
    EXPECT_NEAR(mesh.m_uv[2].y, 1.0f - 8.0f / 272.0f, 1e-5f);
    // The pieces were switched on in the stamp, so it can show a cell by itself.
    EXPECT_TRUE(bg.Tile_Line_S1.Get()->GetNode().ActiveSelf());
    EXPECT_FALSE(bg.Tile_Line_L1.Get()->GetNode().ActiveSelf());

    // A scaled stamp and a turned piece: scale then turn about the piece, then move.
    MeshCombine turned;
    stamp.SetLocalPosition(glm::vec3(0.0f));
    stamp.SetLocalScale(2.0f);
    SpriteRenderer& edge = *bg.Tile_Line_L1.Get();
    edge.GetNode().SetLocalRotation(90.0f);
    turned.SetData(stamp, edge);
    ASSERT_EQ(turned.meshData->m_vertices.size(), 4u);
    // The first corner (-0.58, -0.1) of the long top edge, doubled and turned a quarter, then moved to 2 x (0, 0.68).
    EXPECT_NEAR(turned.meshData->m_vertices[0].x, 0.2f, 1e-4f);
    EXPECT_NEAR(turned.meshData->m_vertices[0].y, 1.36f - 1.16f, 1e-4f);

    // A piece without a picture adds nothing.
    edge.picture.clear();
    edge.SetPicture(nullptr, "");
    turned.SetData(stamp, edge);
    EXPECT_EQ(turned.meshData->m_vertices.size(), 4u);

    // The grid object takes the mesh as it is, at the origin; Reset lets it go.
    Node& grid = app_.GetEngine().GetWorld().CreateNode("grid");
    grid.SetLocalPosition(glm::vec3(3.0f, 3.0f, 0.0f));
    collector.SetCombineMeshGrid("grid", &grid);
    auto* renderer = grid.Get<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->positions.size(), 36u);
    EXPECT_EQ(renderer->triangles.size(), 54u);
    EXPECT_EQ(grid.LocalPosition(), glm::vec3(0.0f));
    collector.Reset();
    EXPECT_FALSE(collector.meshData);
    EXPECT_TRUE(grid.Destroying());
}

TEST_F(TileBgTemplate, TheBoardGridGoesWithTheLevel) {
    World& world = app_.GetEngine().GetWorld();
    Node& controller = world.CreateNode("LevelLogic");
    auto& logic = controller.Add<LevelLogic>();
    world.CreateNode("TilePool").Add<TilePool>();
    logic.meshCombine = std::make_shared<MeshCombine>();
    logic.meshCombine->CombineMesh();
    ASSERT_TRUE(app_.FramesUntil([&] { return logic.meshCombine->Ready; }));
    Node* grid = logic.meshCombine->levelGrid.Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->Get<MeshRenderer>(), nullptr);
    auto collector = logic.meshCombine;
    world.Destroy(controller);
    app_.Frames(1);
    EXPECT_FALSE(collector->levelGrid.Get());
    EXPECT_FALSE(collector->meshData);
}

}  // namespace
}  // namespace vr
