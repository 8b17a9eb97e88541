// A level's board stands between the level screen's bars on every screen shape: the tallest board (11 rows) keeps
// its full scale where it fits, and on a 4:3 tablet, where the design width leaves too little height, it shrinks
// until its top and bottom rows lie inside the bars' anchors; the next scene starts from the screen's own scale.
#include "board/BoardFixture.h"
#include "board/grid/MapU.h"
#include "core/AddressU.h"
#include "core/BoardFit.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "engine/widgets/Canvas.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace vr {
namespace {

struct Screen {
    glm::ivec2 size;
    bool shrinks;
};

class BoardFitTest : public ::testing::TestWithParam<Screen> {};

TEST_P(BoardFitTest, TheTallestBoardStandsBetweenTheBars) {
    const Screen screen = GetParam();
    test::TestApp app(screen.size);
    ASSERT_NO_FATAL_FAILURE(test::LoadTables(app));
    World& world = app.GetEngine().GetWorld();
    Node& scene = world.CreateNode("LevelScene");
    auto& logic = scene.Add<LevelLogic>();
    logic.levelConfig = test::FullBoard();
    auto& pool = scene.AddChild("TilePool").Add<TilePool>();
    auto& effects = scene.AddChild("EffectPool").Add<EffectPool>();
    pool.Init();
    effects.Init();
    const float screenScale = ScreenU::GetPadMapScale();
    // The level screen lays itself out and asks for the board, as it does in the level scene.
    AddressU::GetTemplates().InstantiateNow(std::string(AlertMgr::kLevelSceneUI), &Canvas::Screen(world).GetNode());
    ASSERT_TRUE(app.FramesUntil([&] { return logic.isMapReady; }, std::chrono::seconds(30)));
    LevelSceneUI* ui = LevelSceneUI::Instance();
    ASSERT_NE(ui, nullptr);

    const float tile = QMC::kTileSizeY * ScreenU::GetPadMapScale();
    const float top = MapU::GetTilePosition(0, 0).y + tile / 2;
    const float bottom = MapU::GetTilePosition(QMC::kRowMax - 1, 0).y - tile / 2;
    const float middle = ui->GetMapCenterPoint().y;
    const float room = ui->GetBoardRoomHeight();
    constexpr float kSlack = 1e-3f;
    EXPECT_LE(top, middle + room / 2 + kSlack);
    EXPECT_GE(bottom, middle - room / 2 - kSlack);
    EXPECT_NEAR(pool.GetNode().LocalScale().x, ScreenU::GetPadMapScale(), 1e-6f) << "the pieces take the board's scale";
    if (screen.shrinks) {
        EXPECT_LT(BoardFit::Share(), 1.0f);
        EXPECT_NEAR(top - bottom, room, kSlack) << "shrunk no further than the room";
    } else {
        EXPECT_EQ(BoardFit::Share(), 1.0f);
        EXPECT_EQ(ScreenU::GetPadMapScale(), screenScale) << "a board that fits keeps the screen's scale";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardFitTest,
                         ::testing::Values(Screen{{1080, 1920}, false}, Screen{{1080, 2400}, false},
                                           Screen{{1536, 2048}, true}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
                         });

TEST(BoardFitShareTest, AShareIsKeptWithinItsRangeAndScalesTheBoard) {
    test::TestApp app({1080, 1920});
    const float full = ScreenU::GetPadMapScale();
    BoardFit::SetShare(0.5f);
    EXPECT_FLOAT_EQ(ScreenU::GetPadMapScale(), full * 0.5f);
    // A phone's cells sit unscaled until a share shrinks them too.
    World world;
    world.CreateNode("LevelLogic").Add<LevelLogic>().levelConfig = test::FullBoard();
    EXPECT_NEAR(MapU::GetTilePosition(0).x, -4.64f * 0.5f, 1e-4f);
    for (float odd : {0.0f, -1.0f, 3.0f}) {
        BoardFit::SetShare(odd);
        EXPECT_EQ(BoardFit::Share(), 1.0f) << odd;
    }
    EXPECT_FLOAT_EQ(ScreenU::GetPadMapScale(), full);
    EXPECT_EQ(BoardFit::ShareFor(10, 8), 0.8f);
    EXPECT_EQ(BoardFit::ShareFor(8, 10), 1.0f);
    EXPECT_EQ(BoardFit::ShareFor(8, 0), 1.0f) << "no room known: the board keeps its scale";
}

}  // namespace
}  // namespace vr
