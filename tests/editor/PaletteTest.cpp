#include "app/GameMgr.h"
#include "app/tables/ExcelFiles.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/LargeElementU.h"
#include "editor/panels/LEMainPanel.h"
#include "editor/panels/PaletteItems.h"
#include "editor/panels/SecondAreaLists.h"
#include "editor/panels/SecondAreaMoveTile.h"
#include "editor/panels/SecondAreaToolPanels.h"
#include "editor/panels/ThirdAreaPanels.h"
#include "elements/AreaConfigs.h"
#include "elements/layers/GlassPaper.h"
#include "engine/assets/Templates.h"
#include "engine/base/Enum.h"
#include "engine/render/Renderable.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace vr {
namespace {

// The editor scene on a new level, its palette started.
struct PaletteTest : ::testing::Test {
    test::TestApp app_;
    LEMgr* editor_ = nullptr;
    LEMainPanel* palette_ = nullptr;
    Node* scene_ = nullptr;

    PaletteTest() {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        EXPECT_TRUE(app_.FramesUntil([&loaded] { return loaded; }));
        GameMgr::SetLastSelectLevelId(4400);
        scene_ = app_.GetEngine().GetTemplates().InstantiateNow("scenes/LevelEditScene",
                                                                &app_.GetEngine().GetWorld().SceneRoot());
        EXPECT_NE(scene_, nullptr);
        EXPECT_TRUE(app_.FramesUntil([] { return LEMgr::Instance() && LEMgr::Instance()->levelConfig; }));
        app_.Frames(2);
        editor_ = LEMgr::Instance();
        Node* panel = editor_ ? editor_->mainPanel.Get() : nullptr;
        palette_ = panel ? panel->Get<LEMainPanel>() : nullptr;
    }

    Node& Find(std::string_view name) {
        Node* node = app_.GetEngine().GetWorld().SceneRoot().FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    Toggle& ToggleOf(Node& node) {
        Toggle* toggle = node.Get<Toggle>();
        EXPECT_NE(toggle, nullptr) << node.Name();
        return *toggle;
    }
    // Switches a toggle on as a press does, and lets the palette's frame run.
    void Choose(Node& node) {
        ToggleOf(node).SetIsOn(true);
        app_.Frames(1);
    }
    void ChooseFamily(std::string_view toggle) { Choose(Find(toggle)); }
    void ChooseEntry(std::string_view list, std::string_view entry) {
        Node* found = Find(list).Find(std::string("List/") + std::string(entry));
        ASSERT_NE(found, nullptr) << list << "/" << entry;
        Choose(*found);
    }
    Node& Panel(std::string_view name) {
        Node* panel = palette_ ? palette_->ThirdPanel(name) : nullptr;
        EXPECT_NE(panel, nullptr) << name;
        return *panel;
    }
    // The second-area panels shown now.
    std::set<std::string> ShownSecondPanels() {
        std::set<std::string> shown;
        for (const auto& child : Find("SecondArea").Children())
            if (child->ActiveSelf()) shown.insert(child->Name());
        return shown;
    }
    std::set<std::string> ShownThirdPanels() {
        std::set<std::string> shown;
        for (const auto& child : Find("ThirdArea").Children())
            if (child->ActiveSelf()) shown.insert(child->Name());
        return shown;
    }
};

// The editor opens on the terrain tool with its normal cells, and each family toggle shows its own panel alone.
TEST_F(PaletteTest, EachFamilyShowsItsOwnPanelAndRecordsItsTool) {
    ASSERT_TRUE(palette_);
    EXPECT_EQ(editor_->editFirstType, EditFirstType::Terrain);
    EXPECT_EQ(editor_->editSecondType_terrain, EditSecondTerrainType::Normal);
    EXPECT_EQ(ShownSecondPanels(), std::set<std::string>{"secondArea_TerrainPanel"});

    struct Case {
        std::string_view toggle;
        EditFirstType type;
        std::string_view panel;
    };
    const Case cases[] = {
        {"firstArea_ObstructToggle", EditFirstType::Obstruct, "secondArea_ObstructPanel"},
        {"firstArea_ProtalToggle", EditFirstType::Portal, "secondArea_PortalPanel"},
        {"firstArea_ConveyorToggle", EditFirstType::Conveyor, "secondArea_ConveyorPanel"},
        {"firstArea_BigChessboardConfigToggle", EditFirstType::BigChessboard, "secondArea_BigChessboardConfigPanel"},
        {"firstArea_ElementToggle", EditFirstType::Element, "secondArea_ElementPanel"},
        {"firstArea_BarrierToggle", EditFirstType::Barrier, "secondArea_BarrierPanel"},
        {"firstArea_LargeToggle", EditFirstType::Large, "secondArea_LargePanel"},
        {"firstArea_CommonDeletToggle", EditFirstType::Delete, ""},
        {"firstArea_GroundToggle", EditFirstType::Ground, "secondArea_GroundPanel"},
        {"firstArea_SurroundToggle", EditFirstType::Surround, "secondArea_SurroundPanel"},
        {"firstArea_CoverToggle", EditFirstType::Cover, "secondArea_CoverPanel"},
        {"firstArea_SkyToggle", EditFirstType::Sky, "secondArea_SkyPanel"},
        {"firstArea_AppendToggle", EditFirstType::Append, "secondArea_AppendPanel"},
        {"firstArea_TerrainToggle", EditFirstType::Terrain, "secondArea_TerrainPanel"},
    };
    for (const Case& c : cases) {
        ChooseFamily(c.toggle);
        EXPECT_EQ(editor_->editFirstType, c.type) << c.toggle;
        const std::set<std::string> expected =
            c.panel.empty() ? std::set<std::string>{} : std::set<std::string>{std::string(c.panel)};
        EXPECT_EQ(ShownSecondPanels(), expected) << c.toggle;
    }

    // The wall family starts on all four sides, whatever side was chosen before.
    ChooseFamily("firstArea_ObstructToggle");
    Choose(*Find("secondArea_ObstructPanel").Find("Up"));
    EXPECT_EQ(editor_->editSecondType_obstruct, EditSecondObstructType::Up);
    ChooseFamily("firstArea_TerrainToggle");
    ChooseFamily("firstArea_ObstructToggle");
    EXPECT_EQ(editor_->editSecondType_obstruct, EditSecondObstructType::All);
}

struct LayersHeard : Object {
    std::vector<int> layers;
    void On(int32_t layer) { layers.push_back(layer); }
};

// A layer button hides its layer and turns red; a second press shows it again, white, with the same payload.
TEST_F(PaletteTest, ALayerButtonFlipsItsLayerEachPress) {
    LayersHeard heard;
    ObserverMgr::Add_Int("LevelEditlayer_SetElelementVisible", &heard, &LayersHeard::On);
    Node& button = Find("coverLayerBtn");
    Label* label = button.Find("Label")->Get<Label>();
    ASSERT_TRUE(label);
    button.Get<Button>()->Click();
    EXPECT_FALSE(LESelection::isCoverLayerVisible);
    EXPECT_EQ(label->color, glm::vec4(1, 0, 0, 1));
    button.Get<Button>()->Click();
    EXPECT_TRUE(LESelection::isCoverLayerVisible);
    EXPECT_EQ(label->color, glm::vec4(1, 1, 1, 1));
    const int cover = static_cast<int>(EdityRefreshType::Cover);
    EXPECT_EQ(heard.layers, (std::vector<int>{cover, cover}));
    ObserverMgr::Remove_Int("LevelEditlayer_SetElelementVisible", &heard, &LayersHeard::On);
}

// The editor loaded again (the level switch does) shows every layer, as its grid and white buttons do, whatever was
// hidden on the last visit: a first press then hides the layer rather than showing it again.
TEST_F(PaletteTest, ALayerHiddenOnTheLastVisitShowsOnTheNext) {
    Find("skyLayerBtn").Get<Button>()->Click();
    Find("groundLayerBtn").Get<Button>()->Click();
    ASSERT_FALSE(LESelection::isSkyLayerVisible);
    World& world = app_.GetEngine().GetWorld();
    ASSERT_TRUE(scene_);
    world.Destroy(*scene_);
    ASSERT_TRUE(app_.FramesUntil([] { return LEMgr::Instance() == nullptr; }));
    ASSERT_TRUE(app_.GetEngine().GetTemplates().InstantiateNow("scenes/LevelEditScene", &world.SceneRoot()));
    ASSERT_TRUE(app_.FramesUntil([] { return LEMgr::Instance() && LEMgr::Instance()->levelConfig; }));
    app_.Frames(2);
    EXPECT_TRUE(LESelection::isSkyLayerVisible);
    EXPECT_TRUE(LESelection::isGroundLayerVisible);
    Find("skyLayerBtn").Get<Button>()->Click();
    EXPECT_FALSE(LESelection::isSkyLayerVisible);
}

// Each list holds its kinds in order, empty entries where they stand, each with a preview drawn.
TEST_F(PaletteTest, TheListsHoldTheirKindsWithPreviews) {
    struct Case {
        std::string_view family;
        std::string_view list;
        size_t entries;
        std::vector<size_t> empty;
    };
    const Case cases[] = {
        {"firstArea_ElementToggle", "secondArea_ElementPanel", 22, {13, 14, 21}},
        {"firstArea_BarrierToggle", "secondArea_BarrierPanel", 17, {11, 12, 16}},
        {"firstArea_LargeToggle", "secondArea_LargePanel", 18, {12, 13, 17}},
        {"firstArea_GroundToggle", "secondArea_GroundPanel", 7, {0, 4, 5}},
        {"firstArea_SurroundToggle", "secondArea_SurroundPanel", 3, {0, 1}},
        {"firstArea_CoverToggle", "secondArea_CoverPanel", 3, {0, 1}},
        {"firstArea_SkyToggle", "secondArea_SkyPanel", 7, {0, 5, 6}},
        {"firstArea_AppendToggle", "secondArea_AppendPanel", 2, {0}},
    };
    for (const Case& c : cases) {
        ChooseFamily(c.family);
        app_.Frames(2);
        auto* list = Find(c.list).Get<SecondAreaListPanel>();
        ASSERT_TRUE(list) << c.list;
        const auto& entries = list->Entries();
        ASSERT_EQ(entries.size(), c.entries) << c.list;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Node* entry = entries[i].Get();
            ASSERT_TRUE(entry);
            const bool empty = std::find(c.empty.begin(), c.empty.end(), i) != c.empty.end();
            EXPECT_EQ(entry->Name() == "None", empty) << c.list << " entry " << i << " " << entry->Name();
            // Something is drawn for every entry, the empty ones included.
            bool drawn = false;
            for (const Renderable* part : entry->Find("Root")->GetAllInChildren<Renderable>())
                drawn = drawn || part->WorldBounds().Size().x > 0.0f;
            EXPECT_TRUE(drawn) << c.list << " entry " << i << " " << entry->Name();
            // Every entry of a list keeps the list's box, whatever it draws.
            const glm::vec2 box = RectTransform::Of(*entries[i].Get()).WorldRect().Size();
            const glm::vec2 first = RectTransform::Of(*entries[0].Get()).WorldRect().Size();
            EXPECT_NEAR(box.x, first.x, 1e-3f) << c.list << " entry " << i << " " << entry->Name();
        }
    }
    // The special entry is the third main element.
    EXPECT_EQ(Find("secondArea_ElementPanel").Get<SecondAreaListPanel>()->Entries()[2]->Name(), "SpecialRow");
    // A blind is fitted by the cell its mask shows, not by its body, which runs the length of the longest strip:
    // its roller spans most of the entry.
    Node* blinds = Find("secondArea_SkyPanel").Find("List/Blinds");
    ASSERT_TRUE(blinds);
    Node* roller = blinds->FindDeep("Tube");
    ASSERT_TRUE(roller && roller->Get<Renderable>());
    EXPECT_GT(roller->Get<Renderable>()->WorldBounds().Size().x,
              0.5f * RectTransform::Of(*blinds).WorldRect().Size().x);
}

// A kind already on the board has its template loaded, so its entry's preview arrives while the list is being made,
// before its parts have drawn a frame: it is fitted to its entry all the same, as the others are.
TEST_F(PaletteTest, APreviewOfAKindOnTheBoardFitsItsEntry) {
    IncubatorU::Add(TileU::GetIndex(6, 5));
    GopherBoxU::Add(TileU::GetIndex(2, 5));
    app_.Frames(5);
    ChooseFamily("firstArea_LargeToggle");
    app_.Frames(3);
    for (const char* name : {"BirdNest", "GopherBox", "CakeBomb"}) {
        Node* entry = Find("secondArea_LargePanel").Find(std::string("List/") + name);
        ASSERT_TRUE(entry) << name;
        glm::vec2 low(1e9f), high(-1e9f);
        for (const Renderable* part : entry->Find("Root")->GetAllInChildren<Renderable>()) {
            const Rect bounds = part->WorldBounds();
            if (bounds.Size().x <= 0.0f || bounds.Size().y <= 0.0f) continue;
            low = glm::min(low, bounds.min);
            high = glm::max(high, bounds.max);
        }
        ASSERT_LT(low.x, high.x) << name << " draws nothing";
        const Rect box = RectTransform::Of(*entry).WorldRect();
        EXPECT_GE(low.x, box.min.x - 1e-3f) << name;
        EXPECT_LE(high.x, box.max.x + 1e-3f) << name;
        EXPECT_GE(low.y, box.min.y - 1e-3f) << name;
        EXPECT_LE(high.y, box.max.y + 1e-3f) << name;
    }
}

// Every entry of every list records the tool that its kind's row names, in the list's order; the empty entries of
// the large and sky lists record none, so their layer's tool stays as it was. Each entry is chosen over a tool that
// none of its list records.
TEST_F(PaletteTest, EveryEntryRecordsTheToolOfItsKind) {
    struct Case {
        std::string_view family;
        std::string_view list;
        std::function<void(LEMgr&)> clear;
        std::function<std::string(const LEMgr&)> tool;
        std::vector<std::string_view> tools;
    };
    const Case cases[] = {
        {"firstArea_ElementToggle",
         "secondArea_ElementPanel",
         [](LEMgr& e) { e.editSecondType_element = EditSecondElementType::Snow; },
         [](const LEMgr& e) { return EnumName(e.editSecondType_element); },
         {"Random",      "Jewel",       "Special",   "Rozuz", "Penguin",          "Diamand1", "Lamp", "ClockworkBox",
          "PhoneCall",   "RingBox",     "LeafSpawn", "Ghost", "NutFruit2",        "None",     "None", "Biscuit",
          "Candlestick", "CrossCarpet", "Locket",    "Coin",  "CottonCandyMaker", "None"}},
        {"firstArea_BarrierToggle",
         "secondArea_BarrierPanel",
         [](LEMgr& e) { e.editSecondType_barrier = EditSecondBarrierType::SmallFishTank; },
         [](const LEMgr& e) { return EnumName(e.editSecondType_barrier); },
         {"Random", "WoodBox", "PhotoSpawn", "ShoeBox", "StoneCat", "DiskRack", "ColorBox", "BedsideTable", "BowTie",
          "CandyJar", "PizzaSpawn", "None", "None", "VendingMachine", "TopHat", "PaintCan", "None"}},
        {"firstArea_LargeToggle",
         "secondArea_LargePanel",
         [](LEMgr& e) { e.editSecondType_large = EditSecondLargeType::PunchBox; },
         [](const LEMgr& e) { return EnumName(e.editSecondType_large); },
         {"TapeMeasure", "MilkBasket", "BalloonBox", "SnowMan", "SafeBox", "BigGummy", "MidCandy", "NeonLight", "TNT",
          "Incubator", "IceCrusher", "GopherBox", "PunchBox", "PunchBox", "StoneColumn", "Train", "ShootingTargetBox",
          "PunchBox"}},
        {"firstArea_GroundToggle",
         "secondArea_GroundPanel",
         [](LEMgr& e) { e.editSecondType_ground = EditSecondGroundType::Glass; },
         [](const LEMgr& e) { return EnumName(e.editSecondType_ground); },
         {"None", "Glass", "LuckyCloverLeaf", "Carpet", "None", "None", "Origami"}},
        {"firstArea_SurroundToggle",
         "secondArea_SurroundPanel",
         [](LEMgr& e) { e.editSecondType_surround = EditSecondSurroundType::IceCube; },
         [](const LEMgr& e) { return EnumName(e.editSecondType_surround); },
         {"None", "None", "IceCube"}},
        {"firstArea_CoverToggle",
         "secondArea_CoverPanel",
         [](LEMgr& e) { e.editSecondType_cover = EditSecondCoverType::TinCan; },
         [](const LEMgr& e) { return EnumName(e.editSecondType_cover); },
         {"None", "None", "ChainLock"}},
        {"firstArea_SkyToggle",
         "secondArea_SkyPanel",
         [](LEMgr& e) { e.editSecondType_sky = EditSecondSkyType::PuzzleMap; },
         [](const LEMgr& e) { return EnumName(e.editSecondType_sky); },
         {"PuzzleMap", "CottonCandy", "Blinds", "PuzzleMap", "PicnicCloth", "PuzzleMap", "PuzzleMap"}},
    };
    for (const Case& c : cases) {
        ChooseFamily(c.family);
        app_.Frames(2);
        const auto& entries = Find(c.list).Get<SecondAreaListPanel>()->Entries();
        ASSERT_EQ(entries.size(), c.tools.size()) << c.list;
        for (size_t i = 0; i < entries.size(); ++i) {
            // Each from another entry, so that its toggle turns on, and from a tool it does not record.
            ToggleOf(*entries[(i + 1) % entries.size()].Get()).SetIsOn(true);
            c.clear(*editor_);
            Choose(*entries[i].Get());
            EXPECT_EQ(c.tool(*editor_), c.tools[i]) << c.list << " entry " << i << " " << entries[i]->Name();
        }
    }
}

// Choosing an entry records its layer's tool and opens that tool's options; a list shown again re-opens them.
TEST_F(PaletteTest, AnEntryRecordsItsToolAndOpensItsOptions) {
    ChooseFamily("firstArea_LargeToggle");
    EXPECT_EQ(editor_->editSecondType_large, EditSecondLargeType::None);
    ChooseEntry("secondArea_LargePanel", "Train");
    EXPECT_EQ(editor_->editSecondType_large, EditSecondLargeType::Train);
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"ThirdAreaLargeTrain"});
    ChooseFamily("firstArea_BarrierToggle");
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{});
    ChooseEntry("secondArea_BarrierPanel", "ColorBoxBlue1");
    EXPECT_EQ(editor_->editSecondType_barrier, EditSecondBarrierType::ColorBox);
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"ThirdAreaBarrierColorBox"});
    // Every colour and strength of colour box stands for the colour-box tool, the red and yellow ones too.
    auto* colorBox = Find("secondArea_BarrierPanel").Find("List/ColorBoxBlue1")->Get<Element_Barrier>();
    ASSERT_TRUE(colorBox);
    for (BarrierElementType kind : {BarrierElementType::ColorBoxRed1, BarrierElementType::ColorBoxYellow3}) {
        ChooseEntry("secondArea_BarrierPanel", "WoodBox1");
        colorBox->SetTypeAndCreateSprite_Eidt(kind);
        ChooseEntry("secondArea_BarrierPanel", EnumName(kind));
        EXPECT_EQ(editor_->editSecondType_barrier, EditSecondBarrierType::ColorBox) << EnumName(kind);
        EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"ThirdAreaBarrierColorBox"}) << EnumName(kind);
    }
    ChooseEntry("secondArea_BarrierPanel", "FlowerSpawn");
    EXPECT_EQ(editor_->editSecondType_barrier, EditSecondBarrierType::TopHat);
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"ThirdAreaBarrierTopHat"});
    ChooseFamily("firstArea_LargeToggle");
    EXPECT_EQ(editor_->editSecondType_large, EditSecondLargeType::Train);
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"ThirdAreaLargeTrain"});
    // The barrier choice held meanwhile; the sky's empty entry records nothing.
    EXPECT_EQ(editor_->editSecondType_barrier, EditSecondBarrierType::TopHat);
    ChooseFamily("firstArea_SkyToggle");
    ChooseEntry("secondArea_SkyPanel", "Blinds");
    ChooseEntry("secondArea_SkyPanel", "None");
    EXPECT_EQ(editor_->editSecondType_sky, EditSecondSkyType::Blinds);
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{});

    ChooseFamily("firstArea_ElementToggle");
    ChooseEntry("secondArea_ElementPanel", "SpecialRow");
    EXPECT_EQ(editor_->editSecondType_element, EditSecondElementType::Special);
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"ThirdAreaElementSpecial"});
    ChooseEntry("secondArea_ElementPanel", "Jewel_Red");
    EXPECT_EQ(editor_->editSecondType_element, EditSecondElementType::Jewel);
    // The jewel's options start on any colour.
    EXPECT_EQ(editor_->editThirdType_jewel, EditThirdJewelType::Jewel_Random);
    ChooseFamily("firstArea_AppendToggle");
    ChooseEntry("secondArea_AppendPanel", "Bubble");
    EXPECT_EQ(editor_->currentSelect_appendType, AppendType::Bubble);
}

// An option toggle chooses its value and keeps it when switched off; finishing a puzzle tells the grid each time.
TEST_F(PaletteTest, OptionTogglesChooseTheirValues) {
    struct PuzzleDone : Object {
        int count = 0;
        void On() { ++count; }
    } done;
    ObserverMgr::Add("LevelEditlayer_AddPuzzleDone", &done, &PuzzleDone::On);
    ChooseFamily("firstArea_BarrierToggle");
    ChooseEntry("secondArea_BarrierPanel", "WoodBox1");
    Node& woodBox = Panel("ThirdAreaBarrierWoodBox");
    ASSERT_EQ(woodBox.ChildCount(), 4u);
    Choose(*woodBox.Find("WoodBox4"));
    EXPECT_EQ(editor_->editThirdType_woodBox, EditThirdWoodBoxType::WoodBox4);
    ToggleOf(*woodBox.Find("WoodBox4")).SetIsOn(false);
    EXPECT_EQ(editor_->editThirdType_woodBox, EditThirdWoodBoxType::WoodBox4);

    ChooseFamily("firstArea_SkyToggle");
    ChooseEntry("secondArea_SkyPanel", "PuzzleMap");
    Node& puzzle = Panel("ThirdAreaSkyPuzzleMap");
    ASSERT_EQ(puzzle.ChildCount(), 10u);
    for (int press = 0; press < 2; ++press) {
        Choose(*puzzle.Find("Add"));
        Choose(*puzzle.Find("AddFinish"));
    }
    EXPECT_EQ(editor_->editThirdType_puzzleMap, EditThirdPuzzleType::AddFinish);
    EXPECT_EQ(done.count, 2);
    ObserverMgr::Remove("LevelEditlayer_AddPuzzleDone", &done, &PuzzleDone::On);

    // Every panel of the table is there with its toggles, hidden until its kind is chosen.
    for (const ThirdAreaOption& row : ThirdAreaOptions::Table()) {
        Node& panel = Panel(row.name);
        EXPECT_EQ(panel.ChildCount(), static_cast<size_t>(row.count)) << row.name;
    }
    EXPECT_EQ(ThirdAreaOptions::Table().size(), 45u);
}

TEST(ThirdAreaOptionsTest, CaptionsAreTheEditorsWords) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Delete", "删除"},
        {"PunchBox_Red", "红"},
        {"WoodBox3", "3级"},
        {"DeleltedDiamand", "删除"},
        {"ClockworkBox_SpecialBomb", "炸弹"},
        {"Umbrella6", "6格"},
        {"MiddleCanndy1", "竖"},
        {"MiddleCanndy2", "横"},
        {"TopHat", "帽子"},
        {"Vertical", "Vertical"},
    };
    for (const auto& [member, caption] : cases) EXPECT_EQ(ThirdAreaOptions::Caption(member), caption) << member;
}

// A share typed for one way of the big gummy's mid gummies is kept within 0 to 100, and the other makes up 100.
TEST_F(PaletteTest, BigGummySharesStayWithinAHundred) {
    ChooseFamily("firstArea_LargeToggle");
    ChooseEntry("secondArea_LargePanel", "BigCandy4");
    auto* gummy = Panel("ThirdAreaLargeBigGummy").Get<ThirdAreaLargeBigGummy>();
    ASSERT_TRUE(gummy && gummy->rate_V && gummy->rate_H);
    struct Case {
        bool upright;
        std::string typed;
        int v, h;
    };
    const Case cases[] = {{true, "130", 100, 0}, {true, "-20", 0, 100}, {false, "30", 70, 30}, {true, "x", 0, 100}};
    for (const Case& c : cases) {
        (c.upright ? gummy->rate_V : gummy->rate_H)->SetText(c.typed);
        EXPECT_EQ(editor_->EditGenMidGummyRate_V, c.v) << c.typed;
        EXPECT_EQ(editor_->EditGenMidGummyRate_H, c.h) << c.typed;
        EXPECT_EQ(gummy->rate_V->Text(), std::to_string(c.v));
        EXPECT_EQ(gummy->rate_H->Text(), std::to_string(c.h));
    }
}

// Two screens side by side make an 11 x 18 board, each cell bound to its own tile; no screens changes nothing.
TEST_F(PaletteTest, TheBoardSizePanelMakesAWideBoard) {
    ChooseFamily("firstArea_BigChessboardConfigToggle");
    Choose(*Find("secondArea_BigChessboardConfigPanel").Find("Set"));
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"ThirdAreaBigChessboardSet"});
    auto* size = Panel("ThirdAreaBigChessboardSet").Get<ThirdAreaBigChessboardSet>();
    ASSERT_TRUE(size && size->rowInputField && size->colInputField);
    EXPECT_EQ(size->hChessScreenCount, 1);
    EXPECT_EQ(size->vChessScreenCount, 1);
    size->rowInputField->SetText("0");
    size->Ok();
    EXPECT_EQ(editor_->editMapCol, 9);
    size->rowInputField->SetText("2");
    size->Ok();
    app_.Frames(2);
    EXPECT_EQ(editor_->editMapRow, 11);
    EXPECT_EQ(editor_->editMapCol, 18);
    EXPECT_EQ(editor_->levelConfig->mapCol, 18);
    std::set<const LEGridItem*> cells;
    for (const auto& [tile, cell] : editor_->mapGridItemDic) {
        ASSERT_TRUE(cell.Get()) << tile;
        EXPECT_EQ(cell->tileIndex, tile);
        cells.insert(cell.Get());
    }
    EXPECT_EQ(cells.size(), 198u);
    Choose(*Find("secondArea_BigChessboardConfigPanel").Find("Add"));
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{});
}

// The terrain row: one option panel at a time, the group list picks the group to add to, and the options of the
// magic box and of gravity paths start on down and add and come back as they were left.
// Every option panel opens showing the option its tool holds, whether or not its toggle is what chose it.
TEST_F(PaletteTest, EachOptionPanelOpensOnTheOptionItsToolHolds) {
    for (const ThirdAreaOption& row : ThirdAreaOptions::Table()) {
        palette_->SetThirdPanelShown(row.name, true);
        app_.Frames(1);
        Node& panel = Panel(row.name);
        const int holds = row.read(*editor_);
        ASSERT_EQ(panel.ChildCount(), static_cast<size_t>(row.count)) << row.name;
        for (int i = 0; i < row.count; ++i)
            EXPECT_EQ(ToggleOf(*panel.Children()[static_cast<size_t>(i)]).IsOn(), i == holds) << row.name << " " << i;
        palette_->SetThirdPanelShown(row.name, false);
    }
    // The panels written by hand open on adding, as their tools do; the wall row on all four sides.
    for (std::string_view name :
         {"ThirdAreaGroundOrigami", "ThirdAreaGroundPhoto", "ThirdAreaLargeBalloonBox", "ThirdAreaLargeNeonLight"}) {
        palette_->SetThirdPanelShown(name, true);
        app_.Frames(1);
        EXPECT_TRUE(ToggleOf(*Panel(name).Find("Add")).IsOn()) << name;
        palette_->SetThirdPanelShown(name, false);
    }
    ChooseFamily("firstArea_ObstructToggle");
    EXPECT_EQ(editor_->editSecondType_obstruct, EditSecondObstructType::All);
    EXPECT_TRUE(ToggleOf(*Find("secondArea_ObstructPanel").Find("All")).IsOn());
}

// Every button of the editor's scene and dialogs shows its words whole inside its face, at the size they are given:
// the kit's label margins, made for its own 130-high buttons, left an 80-high button's words no room at all.
TEST_F(PaletteTest, EveryEditorButtonShowsItsWordsWhole) {
    ASSERT_TRUE(scene_);
    size_t buttons = 0;
    for (const Button* button : scene_->GetAllInChildren<Button>(true)) {
        const Node* caption = button->GetNode().Find("Label");
        const Label* label = caption ? caption->Get<Label>() : nullptr;
        if (!label || label->Text().empty()) continue;
        ++buttons;
        EXPECT_TRUE(label->Layout().Fits()) << button->GetNode().Name() << " " << label->Text();
        EXPECT_EQ(label->ShownFontSize(), label->fontSize) << button->GetNode().Name() << " " << label->Text();
    }
    EXPECT_GT(buttons, 50u);
}

// On a tablet's screen, shorter than a phone's for its width, the grid, the lower-left panel and the palette still
// stand one above the other without covering each other, as on a phone.
TEST_F(PaletteTest, OnATabletTheGridAndThePanelsStayApart) {
    Window* window = app_.GetEngine().GetWindow();
    ASSERT_TRUE(window);
    for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(1536, 2048)}) {
        window->Resize(screen);
        app_.Frames(2);
        const Rect grid = RectTransform::Of(Find("MapArea")).WorldRect();
        const Rect lowerLeft = RectTransform::Of(Find("LeftDownPanel")).WorldRect();
        const Rect palette = RectTransform::Of(Find("MainPanel")).WorldRect();
        EXPECT_GE(grid.min.y, lowerLeft.max.y) << screen.x << "x" << screen.y;
        EXPECT_GE(lowerLeft.min.y, palette.max.y) << screen.x << "x" << screen.y;
    }
    window->Resize({1080, 1920});
}

// Each photo size offered is named by the cells a photo of that size covers, across by down as it stands upright.
TEST_F(PaletteTest, ThePhotoSizesAreNamedByTheCellsTheyCover) {
    ChooseFamily("firstArea_GroundToggle");
    palette_->SetThirdPanelShown("ThirdAreaGroundPhoto", true);
    app_.Frames(1);
    auto* photo = Panel("ThirdAreaGroundPhoto").Get<ThirdAreaGroundPhoto>();
    ASSERT_TRUE(photo && photo->sizeDropDown);
    Dropdown& sizes = *photo->sizeDropDown.Get();
    const std::vector<std::string> options = sizes.Options();
    ASSERT_EQ(options.size(), 3u);
    // From the last, so that each choice is a change that the panel hears.
    for (int i = static_cast<int>(options.size()) - 1; i >= 0; --i) {
        sizes.SetValue(i);
        const GlassPaperConfig upright{GlassPaperU::GetPhotoType_Edit(editor_->editZhaoPianType),
                                       DirectionType::Vertical};
        int across = 0, down = 0;
        for (int tile : GlassPaperU::GetPhotoAreaIndex(upright, TileU::GetIndex(0, 0))) {
            across = std::max(across, TileU::GetCol(tile) + 1);
            down = std::max(down, TileU::GetRow(tile) + 1);
        }
        EXPECT_EQ(options[static_cast<size_t>(i)], std::to_string(across) + "x" + std::to_string(down)) << i;
    }
}

TEST_F(PaletteTest, TerrainToolsOpenTheirOptions) {
    Node& terrain = Find("secondArea_TerrainPanel");
    Choose(*terrain.Find("Entrance"));
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"thirdAreaTerrainEntrancePanel"});
    Choose(*terrain.Find("MagicBox"));
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"thirdAreaTerrainMagicBoxPanel"});
    EXPECT_EQ(editor_->editThirdType_magicBox, MagicBoxU::EditThirdMagicBoxType::Down);
    Choose(*terrain.Find("Direction"));
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{"thirdAreaTerrainDirectPanel"});
    EXPECT_EQ(editor_->editThirdType_terrainDirection, EditThirdTerrainDirectionType::Add);
    Choose(*Find("thirdAreaTerrainDirectPanel").Find("Left"));
    ChooseFamily("firstArea_ElementToggle");
    EXPECT_EQ(ShownThirdPanels(), std::set<std::string>{});
    ChooseFamily("firstArea_TerrainToggle");
    EXPECT_EQ(editor_->editSecondType_terrain, EditSecondTerrainType::Direction);
    EXPECT_TRUE(ToggleOf(*Find("thirdAreaTerrainDirectPanel").Find("Left")).IsOn());
    EXPECT_EQ(editor_->editThirdType_terrainDirection, EditThirdTerrainDirectionType::Left);

    terrain.Find("addGroupDropdown")->Get<Dropdown>()->SetValue(3);
    EXPECT_EQ(editor_->editSecondType_terrain, EditSecondTerrainType::AddGroup);
    EXPECT_EQ(editor_->entranceShowGroupId, 3);
}

// The moving-tile panel, which no family shows: handed a path, it marks the steps after the tile's own cell and
// shows its timing; back and forth is a path that does not loop; saving reads what the inputs hold.
TEST_F(PaletteTest, TheMovingTilePanelSetsUpAPath) {
    Node& panelNode = Find("secondArea_MoveTilePanel");
    panelNode.SetActive(true);
    app_.Frames(1);
    auto* panel = panelNode.Get<SecondAreaMoveTile>();
    ASSERT_TRUE(panel && panel->PingPong && panel->interValTime && panel->configPanel);
    EXPECT_EQ(editor_->common, Common::Add);

    Node& marks = app_.GetEngine().GetWorld().CreateNode("Marks");
    for (int i = 0; i < 4; ++i) marks.AddChild("Mark").SetActive(false);
    auto path = std::make_shared<MoveGridValue>();
    path->loop = true;
    path->interValTime = 0.0424f;
    path->path = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
    ObserverMgr::Notify_WithArray("EditorConfigMoveGird", path, Ref<Node>(marks));
    EXPECT_TRUE(panel->configPanel->ActiveSelf());
    EXPECT_EQ(panel->interValTime->Text(), "0.0424");
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(marks.Child(i)->ActiveSelf()) << i;
        const Ref<LEGridItem>* cell = editor_->mapGridItemDic.Find(TileU::GetIndex(3, i + 1));
        ASSERT_TRUE(cell && cell->Get());
        EXPECT_EQ(marks.Child(i)->WorldPosition(), cell->Get()->GetNode().WorldPosition());
    }
    EXPECT_TRUE(panel->PingPong->IsOn() == !path->loop);
    panel->PingPong->SetIsOn(true);
    EXPECT_FALSE(path->loop);
    panel->PingPong->SetIsOn(false);
    EXPECT_TRUE(path->loop);

    panel->interValTime->SetText("");
    panel->stepCount->SetText("7");
    panel->btn->Click();
    EXPECT_EQ(path->interValTime, 0.0f);
    EXPECT_EQ(path->stepCount, 7);
    EXPECT_EQ(editor_->common, Common::Config);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(marks.Child(i)->ActiveSelf()) << i;
    // Shown again, the panel starts in add mode whatever it was left in.
    panelNode.SetActive(false);
    panelNode.SetActive(true);
    EXPECT_EQ(editor_->common, Common::Add);
}

// A count item types into the record of its cell; the dye bottle's colours follow the drop-down's own order.
TEST_F(PaletteTest, ACountItemTypesIntoItsCellsRecord) {
    Node& node = app_.GetEngine().GetWorld().CreateNode("DyeBottle");
    node.SetActive(false);
    auto& item = node.Add<DyeBottleItem>();
    Node& input = node.AddChild("Input");
    item.inputField = Ref<TextInput>(input.Add<TextInput>());
    Node& colours = node.AddChild("Colours");
    auto& dropdown = colours.Add<Dropdown>();
    dropdown.items = "无|黄|蓝|绿|粉|红";
    item.color = Ref<Dropdown>(dropdown);
    node.SetActive(true);
    app_.Frames(1);
    item.Init(TileU::GetIndex(2, 2));
    item.inputField->SetText("12");
    dropdown.SetValue(2);
    auto cell = editor_->levelConfig->GetElementConfig(TileU::GetIndex(2, 2));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->dyeBottleCount, 12);
    EXPECT_EQ(cell->collectCount, 0);
    EXPECT_EQ(cell->dyeBottleType, FlexElementType::Jewel_Blue);
    EXPECT_EQ(DyeBottleItem::PositionOf(FlexElementType::Jewel_Red), 5);
}

}  // namespace
}  // namespace vr
