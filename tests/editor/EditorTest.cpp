#include "board/grid/TileU.h"
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "editor/EditorScene.h"
#include "editor/EditorU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/LevelConfigEU.h"
#include "editor/authoring/AreaU.h"
#include "editor/authoring/LargeElementU.h"
#include "elements/AreaConfigs.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace vr {
namespace {

using EditorTest = EditorScene;

// A level with no file opens as the default board, which the editor makes when even the default file is missing,
// and writes back the same defaults.
TEST_F(EditorTest, ANewLevelIsTheDefaultBoardAndSavesAsOne) {
    LEMgr& editor = Open(4321);
    auto check = [](const LevelConfig& level) {
        EXPECT_EQ(level.mapRow, 11);
        EXPECT_EQ(level.mapCol, 9);
        EXPECT_EQ(level.stepLimit, 30);
        int random = 0, entrances = 0, normal = 0;
        for (int row = 0; row < 11; ++row)
            for (int col = 0; col < 9; ++col) {
                auto cell = level.GetElementConfig(row, col);
                auto tile = level.GetTileConfig(row, col);
                ASSERT_TRUE(cell && tile) << row << "," << col;
                random += cell->flexType == FlexElementType::Jewel_Random;
                entrances += tile->tileType == TileType::Enter;
                normal += tile->tileType == TileType::Normal;
                if (tile->tileType == TileType::Enter) {
                    EXPECT_EQ(row, 0);
                }
            }
        EXPECT_EQ(random, 99);
        EXPECT_EQ(entrances, 9);
        EXPECT_EQ(normal, 90);
        const auto& goals = level.levelTargetConfig->levelTargetList;
        ASSERT_GE(goals.size(), 1u);
        EXPECT_EQ(goals[0]->collectType, LevelCollectType::JewelRed);
        EXPECT_EQ(goals[0]->collectCount, 99);
        for (size_t i = 1; i < goals.size(); ++i) EXPECT_EQ(goals[i]->collectType, LevelCollectType::None);
        for (int colour = 1; colour <= 4; ++colour) EXPECT_EQ(*level.colorWeightDic.Find(colour), -1) << colour;
        EXPECT_EQ(*level.colorWeightDic.Find(5), 0);
    };
    check(*editor.levelConfig);
    ASSERT_TRUE(editor.SaveLevel());
    auto parsed = Json::Parse(Read(SavedFile(4321)));
    ASSERT_TRUE(parsed);
    check(*LevelConfig::LoadLevelConfig(*parsed.value, 4321));
    // Every cell of the grid is bound to its own tile.
    EXPECT_EQ(editor.mapGridItemDic.Size(), 99u);
}

// A board wider than nine columns binds each cell to a grid child of its own: with row x 9 + column the last
// column of a row would share the next row's first cell. It opens on its first screen, its first column where a
// board of one screen has it, where the grid grew from its middle and showed the middle of the board.
TEST_F(EditorTest, AWideBoardGivesEveryCellItsOwnGridCell) {
    LEMgr& editor = Open(4322);
    app_.Frames(2);
    const glm::vec3 firstCell = editor.mapGridItemDic.Find(0)->Get()->GetNode().WorldPosition();
    editor.editMapCol = 18;
    editor.resetLevelConfig();
    app_.Frames(2);
    EXPECT_NEAR(editor.mapGridItemDic.Find(0)->Get()->GetNode().WorldPosition().x, firstCell.x, 0.01f);
    EXPECT_NEAR(editor.mapGridItemDic.Find(0)->Get()->GetNode().WorldPosition().y, firstCell.y, 0.01f);
    editor.editMapCol = 10;
    editor.resetLevelConfig();
    ASSERT_EQ(editor.mapGridItemDic.Size(), 110u);
    std::set<const LEGridItem*> cells;
    for (const auto& [tile, cell] : editor.mapGridItemDic) {
        ASSERT_TRUE(cell.Get()) << tile;
        EXPECT_EQ(cell->tileIndex, tile);
        cells.insert(cell.Get());
    }
    EXPECT_EQ(cells.size(), 110u);
    EXPECT_NE(editor.mapGridItemDic.Find(TileU::GetIndex(0, 9))->Get(),
              editor.mapGridItemDic.Find(TileU::GetIndex(1, 0))->Get());
    EXPECT_EQ(EditorU::GridChildIndex(1, 0, 10), 10);

    // What the cells past the ninth column hold is saved and read back with them.
    editor.levelConfig->GetElementConfig(TileU::GetIndex(0, 9))->barrierType = BarrierElementType::WoodBox1;
    editor.levelConfig->GetElementConfig(TileU::GetIndex(1, 0))->flexType = FlexElementType::Jewel_Green;
    ASSERT_TRUE(editor.SaveLevel());
    editor.OpenLevel(4322);
    app_.Frames(2);
    ASSERT_EQ(editor.levelConfig->mapCol, 10);
    EXPECT_EQ(editor.levelConfig->GetElementConfig(TileU::GetIndex(0, 9))->barrierType, BarrierElementType::WoodBox1);
    EXPECT_EQ(editor.levelConfig->GetElementConfig(TileU::GetIndex(1, 0))->flexType, FlexElementType::Jewel_Green);
    EXPECT_EQ(editor.levelConfig->GetElementConfig(TileU::GetIndex(1, 9))->flexType, FlexElementType::Jewel_Random);
}

// A big board saved and opened again shows the borders between its screens, as it did when it was made.
TEST_F(EditorTest, ABigBoardOpenedAgainShowsItsScreensBorders) {
    LEMgr& editor = Open(4337);
    editor.editMapRow = 22;
    editor.resetLevelConfig();
    ASSERT_TRUE(editor.SaveLevel());
    editor.OpenLevel(4337);
    app_.Frames(5);
    ASSERT_EQ(editor.levelConfig->mapRow, 22);
    const auto& lines = editor.bigChessBoradLineObjList;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Ref<Node>& line) { return line.Get() != nullptr; }),
              9);
}

// A level file that holds no level, broken or not one at all, is never written over: the editor shows a new board
// and refuses to save it or to play it.
TEST_F(EditorTest, AnUnreadableLevelFileIsKeptAsItIs) {
    const char* const contents[] = {"{ \"stepLimit\": 12, \"mapRow\": ", "null", "[1, 2]"};
    int levelId = 4323;
    test::ExpectLoggedErrors({"读取关卡配置错误", "关卡文件无法读取"});
    for (const char* content : contents) {
        const auto file = SavedFile(++levelId);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        const std::string before = Read(file);
        LEMgr& editor = Open(levelId);
        EXPECT_TRUE(editor.isLevelFileUnreadable) << content;
        EXPECT_EQ(editor.levelConfig->levelTargetConfig->levelTargetList.at(0)->collectCount, 99) << content;
        EXPECT_FALSE(editor.SaveLevel()) << content;
        editor.OnPlayBtn();
        app_.Frames(10);
        EXPECT_FALSE(editor.isPlay) << content;
        EXPECT_EQ(Read(file), before) << content;
        app_.GetEngine().GetWorld().Destroy(editor.GetNode());
        app_.Frames(2);
    }
}

// Every shipped level, of both layouts, and the default level that stands in for a missing one, opens in the editor
// through the editor's own read and is saved back as the very text it was read from: opening the level, drawing its
// previews and saving it change nothing in it.
TEST_F(EditorTest, EveryShippedLevelOpensAndSavesBackAsItWas) {
    LEMgr& editor = Open(4330);
    const std::filesystem::path shipped =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / "levels";
    const auto saved = [this](int levelId) {
        return std::filesystem::path(app_.Folder().path()) / (LEMgr::LevelAddress(levelId) + ".json");
    };
    const auto openAndSave = [&](int levelId, const std::filesystem::path& source) {
        editor.OpenLevel(levelId);
        app_.Frames(2);
        ASSERT_TRUE(editor.levelConfig) << source;
        EXPECT_FALSE(editor.isLevelFileUnreadable) << source;
        ASSERT_TRUE(editor.SaveLevel()) << source;
        EXPECT_EQ(Read(saved(levelId)), Read(source)) << source;
    };
    int opened = 0;
    for (const auto& folder : {shipped, shipped / "Level_B"})
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().stem().string();
            if (entry.path().extension() != ".json" || name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const int levelId = std::stoi(name);
            // The editor reads a saved file before the packaged one: a level of either layout reaches it so.
            std::filesystem::create_directories(saved(levelId).parent_path());
            std::filesystem::copy_file(entry.path(), saved(levelId), std::filesystem::copy_options::overwrite_existing);
            openAndSave(levelId, entry.path());
            ++opened;
        }
    EXPECT_GE(opened, 1025);
    // A level with no file opens as the default level, and is saved as one under its own id.
    openAndSave(4331, shipped / "LevelDefault.json");
}

// A save that fails, the disk full or the folder read-only, leaves the old file whole and says so in the editor;
// test play then stays in the editor. One that works replaces the file.
TEST_F(EditorTest, AFailedSaveLeavesTheOldFileWhole) {
    LEMgr& editor = Open(4324);
    ASSERT_TRUE(editor.SaveLevel());
    const std::string file = SavedFile(4324).string();
    const std::string before = Read(SavedFile(4324));
    LevelFileEnv& env = FileDBU::Env();
    FileSystem* real = env.files;
    test::ExpectLoggedErrors({"关卡保存失败"});
    for (FsCall failing : {FsCall::Write, FsCall::SyncFile, FsCall::Rename, FsCall::MakeFolders}) {
        // The memory disk holds what the real one holds, and fails the call.
        MemoryFileSystem disk;
        disk.MakeFolders(SavedFile(4324).parent_path().string());
        disk.WriteFile(file, before);
        disk.FailNext(failing, 1);
        env.files = &disk;
        editor.levelConfig->stepLimit = 17;
        EXPECT_FALSE(editor.SaveLevel()) << static_cast<int>(failing);
        EXPECT_EQ(disk.ReadFile(file).data.value_or(""), before) << static_cast<int>(failing);
        EXPECT_EQ(Tips().back(), "关卡保存失败！") << static_cast<int>(failing);
        disk.FailNext(failing, 1);
        editor.OnPlayBtn();
        app_.Frames(5);
        EXPECT_FALSE(editor.isPlay) << static_cast<int>(failing);
        EXPECT_EQ(disk.ReadFile(file).data.value_or(""), before) << static_cast<int>(failing);
        env.files = real;
    }
    ASSERT_TRUE(editor.SaveLevel());
    EXPECT_NE(Read(SavedFile(4324)), before);
}

// Test play stops at the first check that fails, with its tip, and neither saves nor plays: bears before rings,
// rings before the screens of a big board.
TEST_F(EditorTest, TestPlayStopsAtTheFirstFailingCheckWithItsTip) {
    struct Case {
        int bears, rings, rows;
        const char* tip;
    };
    const Case cases[] = {
        {1, 1, 22, "小熊数量不足！"},
        {0, 1, 22, "钻戒数量不足！"},
        {0, 0, 22, "大棋盘至少要配置两个棋屏！"},
    };
    int levelId = 4340;
    for (const Case& c : cases) {
        LEMgr& editor = Open(++levelId);
        editor.editMapRow = c.rows;
        editor.resetLevelConfig();
        editor.levelConfig->shoeBoxGenShoeCount = c.bears;
        editor.levelConfig->ringBoxGenRingCount = c.rings;
        editor.OnPlayBtn();
        app_.Frames(5);
        EXPECT_EQ(Tips().back(), c.tip);
        EXPECT_FALSE(editor.isPlay) << c.tip;
        EXPECT_FALSE(std::filesystem::exists(SavedFile(levelId))) << c.tip;
        app_.GetEngine().GetWorld().Destroy(editor.GetNode());
        app_.Frames(2);
    }
}

// A level saved for test play that does not read back as a playable level (no moves) is not played: the editor
// says so and stays on the level as it is.
TEST_F(EditorTest, ALevelThatDoesNotReadBackStaysInTheEditor) {
    LEMgr& editor = Open(4338);
    editor.levelConfig->stepLimit = 0;
    test::ExpectLoggedErrors({"stepLimit", "关卡重新读取失败"});
    editor.OnPlayBtn();
    EXPECT_TRUE(app_.FramesUntil([] { return !Tips().empty() && Tips().back() == "关卡重新读取失败！"; }));
    EXPECT_FALSE(editor.isPlay);
    EXPECT_EQ(LEMgr::Instance(), &editor);
    EXPECT_EQ(editor.levelConfig->stepLimit, 0);
}

// The tools that paint by dragging, and the options that make them paint.
TEST_F(EditorTest, OnlyPaintingToolsPaintByDragging) {
    LEMgr& editor = Open(4325);
    struct Case {
        EditFirstType family;
        std::function<void(LEMgr&)> choose;
        bool drags;
    };
    const Case cases[] = {
        {EditFirstType::Element, [](LEMgr&) {}, true},
        {EditFirstType::Barrier, [](LEMgr&) {}, true},
        {EditFirstType::Terrain, [](LEMgr&) {}, false},
        {EditFirstType::Portal, [](LEMgr& e) { e.editSecondType_portal = EditSecondPortalType::Add; }, true},
        {EditFirstType::Portal, [](LEMgr& e) { e.editSecondType_portal = EditSecondPortalType::Delete; }, false},
        {EditFirstType::Large,
         [](LEMgr& e) {
             e.editSecondType_large = EditSecondLargeType::PunchBox;
             e.editThirdType_PunchBox = EditThirdPunchBoxType::PunchBox_Pink;
         },
         true},
        {EditFirstType::Large, [](LEMgr& e) { e.editThirdType_PunchBox = EditThirdPunchBoxType::Config; }, false},
        {EditFirstType::Large, [](LEMgr& e) { e.editThirdType_PunchBox = EditThirdPunchBoxType::Delete; }, false},
        {EditFirstType::Large,
         [](LEMgr& e) {
             e.editSecondType_large = EditSecondLargeType::Train;
             e.editThirdType_Train = EditThirdTrainType::Add;
         },
         true},
        {EditFirstType::Large, [](LEMgr& e) { e.editSecondType_large = EditSecondLargeType::SafeBox; }, false},
        {EditFirstType::Sky,
         [](LEMgr& e) {
             e.editSecondType_sky = EditSecondSkyType::CottonCandy;
             e.editThirdType_CottonCandy = EditThirdCottonCandyType::Delete;
         },
         true},
        {EditFirstType::Sky,
         [](LEMgr& e) {
             e.editSecondType_sky = EditSecondSkyType::PuzzleMap;
             e.editThirdType_puzzleMap = EditThirdPuzzleType::Delete;
         },
         false},
    };
    for (const Case& c : cases) {
        editor.editFirstType = c.family;
        c.choose(editor);
        EXPECT_EQ(EditorU::CheckGridCanDrag(), c.drags) << EnumName(c.family);
    }
}

TEST_F(EditorTest, AreaGoalsCountTheCellsTheyCanCover) {
    LEMgr& editor = Open(4326);
    EXPECT_EQ(LevelConfigEU::getGoalCount_Carpet(), 99);
    EXPECT_EQ(LevelConfigEU::getGoalCount_Blanket(), 0);
    auto cell = editor.levelConfig->GetElementConfig(TileU::GetIndex(3, 3));
    // A pizza oven on a carpet is taken off once.
    cell->groundType = GroundType::Carpet;
    cell->barrierType = BarrierElementType::PizzaSpawn2;
    editor.levelConfig->GetElementConfig(TileU::GetIndex(4, 4))->groundType = GroundType::Blanket3;
    editor.levelConfig->GetElementConfig(TileU::GetIndex(5, 5))->skyType = SkyType::Cloud;
    editor.levelConfig->GetTileConfig(TileU::GetIndex(6, 6))->tileType = TileType::Empty;
    EXPECT_EQ(LevelConfigEU::getGoalCount_Carpet(), 97);
    EXPECT_EQ(LevelConfigEU::getGoalCount_Blanket(), 1);
    EXPECT_EQ(LevelConfigEU::getGoalCount_CottonCandy(), 1);
    // A cell made without tile is neither a carpet cell nor an oven's: its old record is gone with its tile.
    editor.editFirstType = EditFirstType::Terrain;
    editor.editSecondType_terrain = EditSecondTerrainType::None;
    editor.mapGridItemDic.Find(TileU::GetIndex(3, 3))->Get()->OnClick();
    editor.mapGridItemDic.Find(TileU::GetIndex(4, 4))->Get()->OnClick();
    EXPECT_EQ(LevelConfigEU::getGoalCount_Carpet(), 96);
    EXPECT_EQ(LevelConfigEU::getGoalCount_Blanket(), 0);
    // Every cell of a board wider than nine columns counts, the tenth column's too.
    editor.editMapRow = 11;
    editor.editMapCol = 18;
    editor.resetLevelConfig();
    editor.levelConfig->GetElementConfig(TileU::GetIndex(2, 12))->skyType = SkyType::Cloud;
    EXPECT_EQ(LevelConfigEU::getGoalCount_Carpet(), 198);
    EXPECT_EQ(LevelConfigEU::getGoalCount_CottonCandy(), 1);
}

// A layer drawn again before its preview arrived shows one preview, the newest; a cleared layer shows none.
TEST_F(EditorTest, APreviewThatArrivesAfterANewerDrawIsDropped) {
    LEMgr& editor = Open(4327);
    const int tile = TileU::GetIndex(2, 2);
    LEGridItem& cell = *editor.mapGridItemDic.Find(tile)->Get();
    auto record = editor.levelConfig->GetElementConfig(tile);
    record->flexType = FlexElementType::Bird;
    cell.updateFlexLayer();
    record->flexType = FlexElementType::Ghost;
    cell.updateFlexLayer();
    cell.updateFlexLayer();
    app_.Frames(30);
    ASSERT_EQ(cell.elementTrans->Children().size(), 1u);
    EXPECT_EQ(cell.elementTrans->Children().front()->Name(), "Ghost");
    // The sky goes with the tile when the cell loses it.
    record->skyType = SkyType::Cloud;
    cell.updateSkyLayer();
    app_.Frames(30);
    EXPECT_EQ(cell.skyTrans->Children().size(), 1u);
    cell.SetGridNone();
    app_.Frames(30);
    EXPECT_TRUE(cell.skyTrans->Children().empty());
    EXPECT_TRUE(cell.elementTrans->Children().empty());
    EXPECT_EQ(editor.levelConfig->GetTileConfig(tile)->tileType, TileType::Empty);
}

// A layer switched off and on again brings back every preview it took: the incubators with the other obstacles on
// several cells, the puzzle maps with the other skies.
TEST_F(EditorTest, ALayerSwitchedBackOnShowsWhatItHid) {
    LEMgr& editor = Open(4335);
    IncubatorU::Add(TileU::GetIndex(3, 3));
    editor.levelConfig->puzzleMapCfgDic.Set(
        TileU::GetIndex(6, 1), std::make_shared<PuzzleMapConfig>(TileU::GetIndex(6, 1), TileU::GetIndex(7, 2)));
    PuzzleMapU::UpdateSprite_Edit();
    app_.Frames(5);
    const auto live = [](const std::vector<Ref<Node>>& previews) {
        return std::count_if(previews.begin(), previews.end(),
                             [](const Ref<Node>& preview) { return preview.Get() && !preview->Destroying(); });
    };
    ASSERT_EQ(live(editor.incubatorList), 1);
    ASSERT_EQ(live(editor.puzzleMapList), 1);
    const struct {
        bool& shown;
        EdityRefreshType layer;
        std::vector<Ref<Node>>& previews;
    } cases[] = {
        {LESelection::isFlexLayerVisible, EdityRefreshType::Flex, editor.incubatorList},
        {LESelection::isSkyLayerVisible, EdityRefreshType::Sky, editor.puzzleMapList},
    };
    for (const auto& c : cases) {
        for (bool shown : {false, true}) {
            c.shown = shown;
            ObserverMgr::Notify_Int("LevelEditlayer_SetElelementVisible", static_cast<int32_t>(c.layer));
            app_.Frames(5);
            EXPECT_EQ(live(c.previews), shown ? 1 : 0) << EnumName(c.layer) << " " << shown;
        }
    }
}

// A puzzle map left unfinished by a click with another tool gives up every cell picked for it, and each of them
// shows its sky gone, not only the cell clicked.
TEST_F(EditorTest, AnAbandonedPuzzleMapShowsEveryPickedCellWithoutItsSky) {
    LEMgr& editor = Open(4336);
    editor.editFirstType = EditFirstType::Sky;
    editor.editSecondType_sky = EditSecondSkyType::PuzzleMap;
    editor.editThirdType_puzzleMap = EditThirdPuzzleType::Add;
    const int picked[] = {TileU::GetIndex(1, 1), TileU::GetIndex(1, 2), TileU::GetIndex(8, 7)};
    for (int tile : picked) editor.mapGridItemDic.Find(tile)->Get()->OnClick();
    app_.Frames(5);
    const auto skies = [&editor](int tile) {
        const auto& shown = editor.mapGridItemDic.Find(tile)->Get()->skyTrans->Children();
        return std::count_if(shown.begin(), shown.end(), [](const auto& sky) { return !sky->Destroying(); });
    };
    for (int tile : picked) ASSERT_EQ(skies(tile), 1) << tile;
    editor.editFirstType = EditFirstType::Element;
    editor.editSecondType_element = EditSecondElementType::Random;
    editor.mapGridItemDic.Find(TileU::GetIndex(5, 5))->Get()->OnClick();
    app_.Frames(5);
    EXPECT_TRUE(editor.puzzleTmpIndexList.empty());
    for (int tile : picked) {
        EXPECT_EQ(editor.levelConfig->GetElementConfig(tile)->skyType, SkyType::None) << tile;
        EXPECT_EQ(skies(tile), 0) << tile;
    }
}

// The scene's level-wide buttons open their dialogs over the hidden palette, and repair puts a large element's
// stray mark right.
TEST_F(EditorTest, TheScenesButtonsOpenTheLevelWideDialogsAndRepairTheBoard) {
    LEMgr& editor = Open(4328);
    Node& palette = *editor.mainPanel;
    const struct {
        Ref<Button>& button;
        Ref<Node>& dialog;
        const char* close;
    } cases[] = {
        {editor.levelGoalConfigBtn, editor.levelGoalConfigPanel, "关闭关卡目标配置面板"},
        {editor.entranceChanceBtn, editor.entranceChanceConfigPanel, "关闭入口概率配置面板"},
        {editor.countControlConfigBtn, editor.countControlConfigPanel, "关闭数量控制配置面板"},
        {editor.moduleConfigBtn, editor.moduleConfigPanel, "关闭模块配置面板"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.button && c.dialog) << c.close;
        c.button->Click();
        app_.Frames(2);
        EXPECT_TRUE(c.dialog->ActiveSelf()) << c.close;
        EXPECT_FALSE(palette.ActiveSelf()) << c.close;
        ObserverMgr::Notify_WithArray(c.close);
        app_.Frames(2);
        EXPECT_FALSE(c.dialog->ActiveSelf()) << c.close;
        EXPECT_TRUE(palette.ActiveSelf()) << c.close;
    }

    const int tile = TileU::GetIndex(9, 0);
    editor.levelConfig->GetElementConfig(tile)->largeType = LargeElementType::IceCrusher;
    ASSERT_TRUE(editor.repairBtn);
    editor.repairBtn->Click();
    EXPECT_EQ(editor.levelConfig->GetElementConfig(tile)->largeType, LargeElementType::None);
}

// The level switch shows the next and previous buttons, its label red while they show, and the choice holds for
// the next editor scene.
TEST_F(EditorTest, TheLevelSwitchShowsTheNextAndPreviousButtonsAcrossScenes) {
    EditorPanelLeftDownUI& panel = *Open(4328).leftDownUIComp;
    ASSERT_TRUE(panel.debugShowLevelText && panel.debugEditNextLevelBtn && panel.debugEditLastLevelBtn);
    auto expectShown = [&](bool shown, const char* when) {
        EXPECT_EQ(panel.debugEditNextLevelBtn->GetNode().ActiveSelf(), shown) << when;
        EXPECT_EQ(panel.debugEditLastLevelBtn->GetNode().ActiveSelf(), shown) << when;
        EXPECT_EQ(panel.debugShowLevelText->color, shown ? glm::vec4(1, 0, 0, 1) : glm::vec4(1, 1, 1, 1)) << when;
    };
    expectShown(false, "at start");
    panel.debugShowLevelBtn->Click();
    expectShown(true, "switched on");
    panel.debugShowLevelBtn->Click();
    expectShown(false, "switched off");
    panel.debugShowLevelBtn->Click();
    app_.GetEngine().GetWorld().Destroy(LEMgr::Instance()->GetNode());
    app_.Frames(2);
    EditorPanelLeftDownUI& next = *Open(4329).leftDownUIComp;
    EXPECT_TRUE(next.debugEditNextLevelBtn->GetNode().ActiveSelf()) << "in the next scene";
    EXPECT_EQ(next.debugShowLevelText->color, glm::vec4(1, 0, 0, 1));
}

// The switch lasts a game: the next game, in the same process, starts with the buttons hidden.
TEST(EditorLevelSwitch, ANewGameStartsWithTheNextAndPreviousButtonsHidden) {
    {
        test::TestApp first({270, 480});
        EditorPanelLeftDownUI::isShowLevelBtn() = true;
    }
    test::TestApp second({270, 480});
    EXPECT_FALSE(EditorPanelLeftDownUI::isShowLevelBtn());
}

// A dialog's open event hides the palette and shows the dialog; the big-board goals stand in for the level goals.
TEST_F(EditorTest, DialogEventsShowTheirPanelsInPlaceOfThePalette) {
    LEMgr& editor = Open(4328);
    World& world = app_.GetEngine().GetWorld();
    Node& goals = world.CreateNode("LevelGoal", &editor.GetNode());
    Node& bigGoals = world.CreateNode("BigGoal", &editor.GetNode());
    goals.SetActive(false);
    bigGoals.SetActive(false);
    editor.levelGoalConfigPanel = Ref<Node>(goals);
    editor.bigChessBoardLevelGoalConfigPanel = Ref<Node>(bigGoals);
    Node& palette = *editor.mainPanel;
    ObserverMgr::Notify_WithArray("打开关卡目标配置面板");
    EXPECT_FALSE(palette.ActiveSelf());
    EXPECT_TRUE(goals.ActiveSelf());
    ObserverMgr::Notify_WithArray("打开大棋盘关卡目标配置面板");
    EXPECT_FALSE(goals.ActiveSelf());
    EXPECT_TRUE(bigGoals.ActiveSelf());
    ObserverMgr::Notify_WithArray("关闭大棋盘关卡目标配置面板");
    EXPECT_TRUE(goals.ActiveSelf());
    EXPECT_FALSE(palette.ActiveSelf());
    ObserverMgr::Notify_WithArray("关闭关卡目标配置面板");
    EXPECT_TRUE(palette.ActiveSelf());
    EXPECT_FALSE(goals.ActiveSelf());
    // A dialog the scene does not carry leaves the palette shown.
    editor.trainConfigPanel = {};
    ObserverMgr::Notify_WithArray("打开小火车配置面板");
    EXPECT_TRUE(palette.ActiveSelf());
}

}  // namespace
}  // namespace vr
