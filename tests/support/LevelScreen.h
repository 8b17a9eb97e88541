// The level screen (its bars, goal panel and buttons) laid over a level's board as a level lays it: for tests of what
// stands on that screen and of the windows that open over it.
#pragma once
#include "app/text/LangMgr.h"
#include "board/BoardFixture.h"
#include "core/AddressU.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "ui/AlertMgr.h"
#include "ui/tween/UIEnableMove.h"
#include "ui/widgets/ScreenFitters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "support/Texts.h"

namespace vr::test {

// Lays the level screen on the screen's canvas for the level that `logic` plays, its moves, goals and rewards started
// afresh; null when the screen did not come up.
inline LevelSceneUI* LayLevelScreen(World& world, LevelLogic& logic) {
    LevelSceneMgr::ResetLevelData(logic.levelConfig);
    LevelTargetMgr::ResetLevelData();
    LevelRewardConfig::Instance().ReloadConfig();
    AddressU::GetTemplates().InstantiateNow(std::string(AlertMgr::kLevelSceneUI), &Canvas::Screen(world).GetNode());
    return LevelSceneUI::Instance();
}

// The level screen over a board that the test has put together itself, with `movesLeft` of its moves to go: the board
// counts as laid and placed, so the controller's frame runs, and the windows around a level are left out, since the
// screen is what such tests look at.
inline LevelSceneUI* LayLevelScreenOverBoard(TestApp& app, LevelLogic& logic, int movesLeft) {
    World& world = app.GetEngine().GetWorld();
    logic.isMapCreated = logic.isMapReady = logic.isMapPosReady = logic.isbigChessBoardReady = true;
    LayLevelScreen(world, logic);
    if (AlertMgr* alerts = AlertMgr::Instance()) world.Destroy(alerts->GetNode());
    app.Frames(1);
    LevelSceneMgr::usedStep() = logic.levelConfig->stepLimit - movesLeft;
    return LevelSceneUI::Instance();
}

// The level's bars where they stand once they have slid in, in world units: the top bar's velvet ends at its box's
// foot, the booster bar's band starts at its top.
struct BarsAtRest {
    float topFoot = 0;
    float bottomTop = 0;
};

inline BarsAtRest BarsOnceIn(LevelSceneUI& ui) {
    for (UIEnableMove* move : {ui.topMove.Get(), ui.bottomMove.Get()})
        if (move) move->ResetToEnd();
    return {RectTransform::Of(*ui.topHub).WorldRect().min.y,
            RectTransform::Of(*ui.bottomHub->Find("Band")).WorldRect().max.y};
}

// A level of the whole 11 x 9 board in a game of the screen's size, opened as a level opens: the design tables, the
// font and the texts (in `language` when one is given) loaded, the level's controller building its board from its
// pools, and the level screen over it once the board is ready. Open under ASSERT_NO_FATAL_FAILURE.
struct LevelOnScreen {
    explicit LevelOnScreen(glm::ivec2 size) : app(size) {}

    void Open(std::optional<LangType> language = std::nullopt) {
        ASSERT_NO_FATAL_FAILURE(LoadTables(app));
        ASSERT_NO_FATAL_FAILURE(LoadTexts(app));
        if (language) {
            LangMgr::SetCurrentLangType(*language);
            ASSERT_TRUE(
                app.FramesUntil([&] { return LangMgr::isLanguageReady() && LangMgr::CurrentLangType() == *language; }));
        }
        World& world = app.GetEngine().GetWorld();
        Node& scene = world.CreateNode("LevelScene");
        logic = &scene.Add<LevelLogic>();
        logic->levelConfig = FullBoard();
        // The board's camera, as the level scene has it, for what asks where the board stands on the screen.
        Node& camera = scene.AddChild("Camera");
        logic->boardCamera = &camera.Add<CameraView>();
        camera.Add<FitCamera>();
        scene.AddChild("TilePool").Add<TilePool>().Init();
        scene.AddChild("EffectPool").Add<EffectPool>().Init();
        LayLevelScreen(world, *logic);
        ASSERT_TRUE(app.FramesUntil([&] { return logic->isMapReady; }, std::chrono::seconds(30)));
        ui = LevelSceneUI::Instance();
        ASSERT_NE(ui, nullptr);
    }

    TestApp app;
    LevelLogic* logic = nullptr;
    LevelSceneUI* ui = nullptr;
};

}  // namespace vr::test
