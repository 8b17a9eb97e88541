/*
 * Shows a UIEnableMove panel in a running TestApp and reads its local height as time passes.
 * Panel() leaves the node inactive, so a test can set positions and switches first; activating the
 * node then starts the slide. On the level screen the panel also waits for flags on LevelLogic and
 * GameMgr, and reports its arrival back on the level.
 */
#include "ui/tween/UIEnableMove.h"

#include "app/GameMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

struct PanelSlide : testing::Test {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();

    // A panel from (0, -600) to (0, 0) in half a second, linear, added switched off so the test sets it up first.
    UIEnableMove& Panel(bool gameScene = false) {
        Node& node = world.CreateNode("panel");
        node.SetActive(false);
        auto& panel = node.Add<UIEnableMove>();
        panel.startPos = {0, -600, 0};
        panel.endPos = {0, 0, 0};
        panel.gameScene = gameScene;
        return panel;
    }
    LevelLogic& Level() { return world.CreateNode("level").Add<LevelLogic>(); }
    static float Y(const UIEnableMove& panel) { return panel.GetNode().LocalPosition().y; }
};

TEST_F(PanelSlide, SlidesInWhenShownAndOutAndBackOnRequest) {
    UIEnableMove& panel = Panel();
    panel.GetNode().SetActive(true);
    EXPECT_FLOAT_EQ(Y(panel), -600);
    app.Seconds(0.3);
    EXPECT_GT(Y(panel), -600);
    EXPECT_LT(Y(panel), 0);
    app.Seconds(0.4);
    EXPECT_FLOAT_EQ(Y(panel), 0);

    panel.MoveBack();
    app.Seconds(0.2);
    // About 0.4 of the way from 0 to -600, near -240, so a slide that begins again at -600 is
    // clearly below it two frames later.
    const float halfway = Y(panel);
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, -600);
    // Sliding in again starts from the start, not from where it sits.
    panel.MoveFront();
    app.Frames(2);
    EXPECT_LT(Y(panel), halfway);
    app.Seconds(0.6);
    EXPECT_FLOAT_EQ(Y(panel), 0);
}

TEST_F(PanelSlide, OnTheLevelScreenItArrivesOnceTheBoardIsReadyAndSaysSo) {
    LevelLogic& level = Level();
    UIEnableMove& panel = Panel(true);
    panel.GetNode().SetActive(true);
    // Twice the slide's length, so still being at -600 means waiting and not slowness.
    app.Seconds(1);
    EXPECT_FLOAT_EQ(Y(panel), -600);  // waits for the board
    level.isMapReady = true;
    GameMgr::isLaunchProgressFinish() = true;
    app.Seconds(0.25);
    EXPECT_GT(Y(panel), -600);
    // Half the slide has passed: the flag is set on arrival, not on departure.
    EXPECT_FALSE(level.isbigChessBoardReady);
    app.Seconds(0.5);
    EXPECT_FLOAT_EQ(Y(panel), 0);
    EXPECT_TRUE(level.isbigChessBoardReady);
}

TEST_F(PanelSlide, WithSlidingOffPanelsJumpAndTheBoardIsReadyAtOnce) {
    UIEnableMove::IsCloseMove() = true;
    LevelLogic& level = Level();
    level.isMapReady = true;
    GameMgr::isLaunchProgressFinish() = true;
    UIEnableMove& panel = Panel(true);
    panel.GetNode().SetActive(true);
    // No frame has run yet: activation itself places the panel at its end, while the ready flag is
    // checked after one frame.
    EXPECT_FLOAT_EQ(Y(panel), 0);
    app.Frames(1);
    EXPECT_TRUE(level.isbigChessBoardReady);
    panel.MoveBack();
    EXPECT_FLOAT_EQ(Y(panel), -600);
}

TEST_F(PanelSlide, AnEmptyEdgeShiftsTheEndWholeAndTheStartOnlyUpward) {
    UIEnableMove& panel = Panel();
    panel.startPos = {0, 0, 0};
    panel.endPos = {5, 5, 0};
    // The end takes the whole offset, (5, 5) + (1, 2) = (6, 7); the start takes its y alone, so
    // (0, 0) becomes (0, 2).
    panel.SetOffset({1, 2, 0});
    EXPECT_EQ(panel.startPos, glm::vec3(0, 2, 0));
    EXPECT_EQ(panel.endPos, glm::vec3(6, 7, 0));
    panel.ResetToEnd();
    EXPECT_EQ(panel.GetNode().LocalPosition(), glm::vec3(6, 7, 0));
    panel.ResetToStart();
    EXPECT_EQ(panel.GetNode().LocalPosition(), glm::vec3(0, 2, 0));
}

}  // namespace
}  // namespace vr
