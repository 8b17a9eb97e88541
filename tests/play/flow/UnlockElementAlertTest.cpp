// The new-element window: where its picture comes from, its staged reveal, and its close, which the back key may
// make at once and which hands the level its start boosters a moment later.
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/tables/ExcelFiles.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "core/ObserverMgr.h"
#include "debug/DebugData.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "play/flow/LevelScene.h"
#include "play/flow/windows/BetweenBars.h"
#include "play/flow/windows/UnlockElementAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LevelScreen.h"
#include "support/TestApp.h"

namespace vr {
namespace {

ElementGuideVo Row(int level, std::string picture, int big = 0) {
    ElementGuideVo vo;
    vo.LV = level;
    vo.ElementName = 2006016;
    vo.ElementUnlock = 2007016;
    vo.ElementIntroduction = 2008016;
    vo.ElementPicture = std::move(picture);
    vo.IsBigElement = big;
    return vo;
}

struct UnlockElementAlertTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path{UnlockElementAlert::kPath};

    UnlockElementAlertTest() {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        app.FramesUntil([&] { return loaded; });
        FontMgr::Instance().Init();
        LangMgr::Init();
        app.FramesUntil([] { return LangMgr::isLanguageReady() && FontMgr::Instance().IsDefaultFontReady; });
    }
    UnlockElementAlert& Open(const ElementGuideVo& vo) {
        mgr.ShowAlert(path, AlertOpenAnim::Play, AlertDim::None,
                      OpenedAs<UnlockElementAlert>([vo](UnlockElementAlert& w) { w.CreateWithCfg(vo); }),
                      UnlockElementAlert::PreLoad(vo));
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        auto* window = mgr.GetAlert<UnlockElementAlert>(path);
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

TEST_F(UnlockElementAlertTest, PicturesOfLaterLevelsAreDownloadedAndTheWoodColumnWasRedrawn) {
    EXPECT_EQ(UnlockElementAlert::PictureFolder(Row(100, "2009016")), "NotAtlas/UnlockElement");
    EXPECT_EQ(UnlockElementAlert::PictureFolder(Row(101, "2009016")), "NotAtlas/UnlockElement_remote");
    EXPECT_EQ(UnlockElementAlert::PictureName(Row(4, "2009016")), "IceCube") << "the text names the picture";
    EXPECT_EQ(UnlockElementAlert::PictureName(Row(4, "WoodColumn")), "WoodColumn_New");
}

TEST_F(UnlockElementAlertTest, TheRevealShowsEachPartAndOnlyThenTheCloseControl) {
    UnlockElementAlert& window = Open(Row(4, "2009016"));
    app.Frames(2);
    EXPECT_EQ(window.eleNameText->text, "Ice Cube");
    EXPECT_FALSE(window.closeBtn->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(window.eleDescTextBg->GetNode().LocalScale().x, 0.0f);
    EXPECT_FALSE(window.bigParticle->ActiveSelf());
    app.Seconds(1.5);
    EXPECT_TRUE(window.closeBtn->GetNode().ActiveSelf());
    EXPECT_TRUE(window.smallParticle->ActiveSelf()) << "a one-cell element";
    EXPECT_FLOAT_EQ(window.elementImg->GetNode().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(window.eleDescTextBg->GetNode().LocalScale().x, 1.0f);
    EXPECT_LE(window.eleNameText->GetNode().LocalScale().x, 1.0f);
}

TEST_F(UnlockElementAlertTest, ALargeElementLowersItsDescriptionAndShowsTheBigSparkles) {
    const float plainY = [&] {
        UnlockElementAlert& plain = Open(Row(4, "2009016"));
        const float y = plain.eleDescTextBg->GetNode().LocalPosition().y;
        plain.BaseAlert::OnCloseBtn();
        app.Frames(3);
        return y;
    }();
    UnlockElementAlert& big = Open(Row(45, "2009005", 1));
    EXPECT_FLOAT_EQ(big.eleDescTextBg->GetNode().LocalPosition().y, plainY - UnlockElementAlert::kBigElementDrop);
    app.Seconds(1.5);
    EXPECT_TRUE(big.bigParticle->ActiveSelf());
    EXPECT_FALSE(big.smallParticle->ActiveSelf());
}

// Once it has all shown, a tap anywhere closes the window, on the card too: a tap on its ribbon, picture, name or
// description reaches the close button under them (a 4:3 tablet draws the card over the screen's middle).
TEST_F(UnlockElementAlertTest, ATapOnAnyPartOfTheCardReachesTheCloseButton) {
    UnlockElementAlert& window = Open(Row(4, "2009016"));
    app.Seconds(1.5);
    const EventSystem& events = app.GetEngine().Events();
    for (const char* part : {"Root/Ribbon", "Root/Picture", "Root/Name", "Root/DescBg", "Root/TapText"}) {
        Node* node = window.GetNode().Find(part);
        ASSERT_NE(node, nullptr) << part;
        const Node* top = events.Raycast(Canvas::WorldToScreen(RectTransform::Of(*node).WorldRect().Center()));
        EXPECT_EQ(top ? top->Name() : "", "CloseBtn") << part;
    }
}

TEST_F(UnlockElementAlertTest, TheBackKeyDuringTheRevealClosesOnceAfterTheDimFades) {
    UnlockElementAlert& window = Open(Row(4, "2009016"));
    app.Seconds(0.2);
    Ref<UnlockElementAlert> open(&window);
    window.OnEscape();
    window.OnEscape();  // a second press changes nothing
    app.Seconds(0.1);
    EXPECT_TRUE(open) << "the dim fades first";
    EXPECT_FALSE(window.closeBtn->GetNode().ActiveSelf()) << "the reveal stopped";
    app.Seconds(0.3);
    EXPECT_FALSE(open);
}

// Only the newest level introduces its element, unless a release tester has the second table's levels introduce
// theirs every time; a level that table does not list never does.
TEST_F(UnlockElementAlertTest, TheReleaseTestCanHaveEveryLevelOfTheSecondTableIntroduceItsElement) {
    PlayerData::Instance().SetMaxUnlockLevelId(50);
    struct Case {
        bool releaseTest;
        int32_t force;
        int32_t level;
        bool shown;
    };
    const Case cases[] = {
        {false, 0, 45, false}, {false, 1, 45, false}, {true, 0, 45, false},
        {true, 1, 45, true},   {true, 1, 4, true},    {true, 2, 46, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "release test " << c.releaseTest << ", force " << c.force << ", level "
                                        << c.level);
        PrefsDB::SetIsReleaseTestOpen(c.releaseTest);
        DebugData::Instance().ForeceOpen_ReleaseGuide = c.force;
        const std::optional<ElementGuideVo> row = LevelScene::NewElementGuide(c.level);
        ASSERT_EQ(row.has_value(), c.shown);
        EXPECT_EQ(row.value_or(ElementGuideVo{}).LV, c.shown ? c.level : ElementGuideVo{}.LV);
    }
    PrefsDB::SetIsReleaseTestOpen(false);
}

// Over the level screen the window's ribbon stays below the top bar and its tap line above the booster bar, where
// the bars stand once they have slid in: a 4:3 tablet draws it tight and as large as the room between the bars
// allows, a phone as it is drawn. A big element's card stands lower, and the tap line below it, never under it. An
// unlock line too long for the ribbon ("Novità: Macchina dello zucchero filato!") takes two lines at a title's size,
// inside the ribbon, which grows up to hold them and still stands below the top bar.
struct FitCase {
    glm::ivec2 screen;
    bool big = false;
    bool longLine = false;
};
class UnlockElementFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(UnlockElementFitTest, TheRibbonAndTheTapLineStandBetweenTheBars) {
    constexpr float kRibbonY = 520;
    const auto [size, big, longLine] = GetParam();
    test::LevelOnScreen level(size);
    ASSERT_NO_FATAL_FAILURE(level.Open(longLine ? std::optional(LangType::IT) : std::nullopt));
    test::TestApp& app = level.app;

    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path{UnlockElementAlert::kPath};
    ElementGuideVo vo = Row(4, "2009016", big ? 1 : 0);
    // The candy floss maker's unlock line, in Italian the longest of them in any language.
    constexpr int32_t kLongUnlockLine = 2007013;
    if (longLine) vo.ElementUnlock = kLongUnlockLine;
    mgr.ShowAlert(path, AlertOpenAnim::Play, AlertDim::None,
                  OpenedAs<UnlockElementAlert>([vo](UnlockElementAlert& w) { w.CreateWithCfg(vo); }),
                  UnlockElementAlert::PreLoad(vo));
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; }));
    app.Seconds(1.5);
    auto* window = mgr.GetAlert<UnlockElementAlert>(path);
    ASSERT_NE(window, nullptr);
    const auto [topBar, bottomBar] = test::BarsOnceIn(*level.ui);
    Node& ribbon = *window->desc1Text->GetNode().Parent();
    const float ribbonTop = RectTransform::Of(ribbon).WorldRect().max.y;
    const float tapFoot = RectTransform::Of(window->tapToContinueTxt->GetNode()).WorldRect().min.y;
    EXPECT_LE(ribbonTop, topBar);
    EXPECT_GE(tapFoot, bottomBar);
    const float cardFoot = RectTransform::Of(window->eleDescTextBg->GetNode()).WorldRect().min.y;
    const Rect tap = RectTransform::Of(window->tapToContinueTxt->GetNode()).WorldRect();
    EXPECT_GE(cardFoot, tap.max.y);
    // The tap line stands on the board's cells or under its frame, never along the frame's foot.
    const std::optional<FrameFoot> foot = BoardFrameFoot(window->GetNode());
    ASSERT_TRUE(foot.has_value());
    const Node& canvas = *window->GetNode().Parent();
    const float onCanvasFoot = canvas.WorldToLocal(glm::vec3(0.0f, tap.min.y, 0.0f)).y;
    const float onCanvasTop = canvas.WorldToLocal(glm::vec3(0.0f, tap.max.y, 0.0f)).y;
    EXPECT_TRUE(onCanvasFoot >= foot->cells || onCanvasTop <= foot->rim)
        << "tap line " << onCanvasTop << ".." << onCanvasFoot << ", frame's foot " << foot->cells << ".." << foot->rim;
    if (longLine) {
        const Label& line = *window->desc1Text;
        EXPECT_EQ(line.LineCount(), 2);
        EXPECT_GE(line.ShownFontSize(), UnlockElementAlert::kLeastOneLineTitleSize);
        const Rect lines = RectTransform::Of(line.GetNode()).WorldRect();
        const Rect band = RectTransform::Of(ribbon).WorldRect();
        EXPECT_GT(lines.min.y, band.min.y);
        EXPECT_LT(lines.max.y, band.max.y);
        // The letters, outline and all, stand on the ribbon's blush band (rows 22 to 94 of its picture's 128), clear
        // of the gold trim above and below it: they ran onto the lower trim.
        const float row = band.Size().y / 128.0f;
        const glm::vec4 ink = line.Bounds();
        EXPECT_GT(line.GetNode().LocalToWorld({0.0f, ink.y, 0.0f}).y, band.max.y - (94 * row));
        EXPECT_LT(line.GetNode().LocalToWorld({0.0f, ink.w, 0.0f}).y, band.max.y - (22 * row));
    }
    if (size.y * 1080 < size.x * 1920) {
        // Lower than as drawn, where a ribbon of two lines stands half its second line higher.
        const float drawnY = kRibbonY + (longLine ? UnlockElementAlert::kRibbonSecondLine / 2 : 0.0f);
        EXPECT_LT(ribbon.LocalPosition().y, drawnY) << "drawn tight";
        // Centred between the top bar and the board's full-height frame, whose foot stands just above the booster
        // bar, and no smaller than that room: a narrow gap above the ribbon and the same below the tap line, down to
        // the cells' foot.
        const float cellsFoot = canvas.LocalToWorld(glm::vec3(0.0f, foot->cells, 0.0f)).y;
        const float room = topBar - cellsFoot;
        EXPECT_NEAR(topBar - ribbonTop, tapFoot - cellsFoot, room * 0.005f);
        EXPECT_LT(topBar - ribbonTop, room * 0.02f);
    } else if (!big && !longLine) {
        EXPECT_EQ(ribbon.LocalPosition().y, kRibbonY) << "a phone keeps the drawn layout";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, UnlockElementFitTest,
                         ::testing::Values(FitCase{{1080, 1920}}, FitCase{{1080, 2400}}, FitCase{{1536, 2048}},
                                           FitCase{{1080, 1920}, true}, FitCase{{1080, 2400}, true},
                                           FitCase{{1536, 2048}, true}, FitCase{{1080, 1920}, false, true},
                                           FitCase{{1080, 2400}, false, true}, FitCase{{1536, 2048}, false, true}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             const glm::ivec2 screen = info.param.screen;
                             return std::to_string(screen.x) + "x" + std::to_string(screen.y) +
                                    (info.param.big ? "Big" : "") + (info.param.longLine ? "LongLine" : "");
                         });

}  // namespace
}  // namespace vr
