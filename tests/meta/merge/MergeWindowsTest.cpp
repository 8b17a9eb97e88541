// The merge season's small windows on a headless game: the rules page's column and the timing of its panels, the
// count-down's time text and its closing after the season, the start window letting the pop-ups go on, and the new
// piece's page handing its picture on once.
#include "app/player/PlayerData.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "main/MainScene.h"
#include "main/MainSceneUI.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeHelpAlert.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeNewItem.h"
#include "meta/merge/MergeStartAlert.h"
#include "meta/merge/MergeView.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/PopUpQueue.h"
#include "support/TestApp.h"

namespace vr {
namespace {

// The design tables, a season running for a day past its guides, and its board opened and settled; null when the
// board never opened.
MergeView* OpenBoardOfARunningSeason(test::TestApp& app) {
    test::LoadDesignTables(app);
    MergeData& season = MergeData::Instance();
    season.status = 1;
    season.startTime = TimeU::Now() - 1000;
    season.endTime = TimeU::Now() + 86'400'000;
    season.guideStatus = 3;
    AlertMgr& mgr = *AlertMgr::Instance();
    mgr.ShowAlert(NameAlert::Alert_MergeView(), AlertOpenAnim::None, AlertDim::None, {}, MergeView::PreLoad());
    if (!app.FramesUntil([&] { return mgr.GetAlert<MergeView>(NameAlert::Alert_MergeView()) != nullptr; }))
        return nullptr;
    app.Frames(2);
    return mgr.GetAlert<MergeView>(NameAlert::Alert_MergeView());
}

TEST(MergeHelpAlertTest, TheColumnSpacesItsPanelsByTheScreensHeight) {
    const std::pair<float, float> cases[] = {{1600, 40}, {1920, 40}, {2160, 90}, {2040, 75}, {2400, 120}, {2800, 120}};
    for (const auto& [height, spacing] : cases)
        EXPECT_FLOAT_EQ(MergeHelpAlert::ColumnSpacing(height), spacing) << height;
}

TEST(MergeHelpAlertTest, ThePanelsWaitLongerBeforeTheThirdAndTheLast) {
    const std::vector<std::vector<double>> cases = {{0.1, 0.1, 0.3}, {0.1, 0.1, 0.3, 0.2}, {0.1, 0.2}};
    for (const std::vector<double>& waits : cases)
        for (size_t i = 0; i < waits.size(); ++i)
            EXPECT_NEAR(MergeHelpAlert::WaitBefore(i, waits.size()), waits[i], 1e-9) << i << " of " << waits.size();
}

TEST(MergeCountDownAlertTest, TheTimeReadsInHoursMinutesAndSeconds) {
    const std::pair<int64_t, const char*> cases[] = {{3'600'000, "01:00:00"},    {3'599'999, "00:59:59"},
                                                     {360'000'000, "100:00:00"}, {0, "00:00:00"},
                                                     {61'000, "00:01:01"},       {86'399'000, "23:59:59"}};
    for (const auto& [remain, text] : cases) EXPECT_EQ(MergeCountDownAlert::FormatRemain(remain), text) << remain;
}

// With the season over the count-down shows nothing left and goes a second later; a running one counts down.
TEST(MergeCountDownAlertTest, AfterTheSeasonItShowsNothingLeftAndClosesASecondLater) {
    test::TestApp app;
    test::LoadDesignTables(app);
    MergeData& season = MergeData::Instance();
    season.status = 1;
    season.startTime = TimeU::Now() - 2000;
    season.endTime = TimeU::Now() - 1000;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = "Prefabs_remote/UI/Merge/MergeCountDownAlert";
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None);
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeCountDownAlert>(path) != nullptr; }));
    MergeCountDownAlert& window = *mgr.GetAlert<MergeCountDownAlert>(path);
    EXPECT_FALSE(window.isCdStart);
    EXPECT_EQ(window.cdTxt1->Text() + ":" + window.cdTxt2->Text() + ":" + window.cdTxt3->Text(), "00:00:00");
    app.Seconds(0.5);
    EXPECT_NE(mgr.GetAlert(path), nullptr) << "still up half a second on";
    app.Seconds(1.0);
    EXPECT_EQ(mgr.GetAlert(path), nullptr);

    season.endTime = TimeU::Now() + 3'600'000 + 500;
    PlayerData::Instance().SetMaxUnlockLevelId(MergeLogic::kOpenAboveLevel + 1);
    ASSERT_TRUE(MergeLogic::Instance().IsModuleOpen());
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None);
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeCountDownAlert>(path) != nullptr; }));
    MergeCountDownAlert& running = *mgr.GetAlert<MergeCountDownAlert>(path);
    EXPECT_TRUE(running.isCdStart);
    EXPECT_EQ(running.cdTxt1->Text(), "01");
    app.Seconds(2.0);
    // The label moves once a whole second has gone since it last did.
    EXPECT_EQ(running.cdTxt1->Text() + ":" + running.cdTxt2->Text(), "00:59");
    EXPECT_TRUE(running.cdTxt3->Text() == "58" || running.cdTxt3->Text() == "59") << running.cdTxt3->Text();
}

// The rules page holds taps off until its panels are in, and its closing shows the board again.
TEST(MergeHelpAlertTest, TapsWaitForThePanelsAndClosingGivesTheBoardBack) {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    MergeView* opened = OpenBoardOfARunningSeason(app);
    ASSERT_NE(opened, nullptr);
    MergeView& board = *opened;
    board.OnClickHelp();
    const std::string path = NameAlert::Alert_MergeHelpView();
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeHelpAlert>(path) != nullptr; }));
    MergeHelpAlert& help = *mgr.GetAlert<MergeHelpAlert>(path);
    EXPECT_EQ(help.mergeView.Get(), &board) << "the page knows the board that opened it";
    EXPECT_TRUE(help.mask->ActiveSelf());
    help.OnEscape();
    app.Frames(2);
    EXPECT_NE(mgr.GetAlert(path), nullptr) << "Back waits for the panels";
    app.Seconds(2.0);
    EXPECT_FALSE(help.mask->ActiveSelf());
    for (const Ref<Node>& panel : help.aniObjs) EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
    EXPECT_FALSE(board.rootObj->ActiveSelf()) << "the board hides behind its rules";
    help.OnEscape();
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) == nullptr; }));
    EXPECT_TRUE(board.rootObj->ActiveSelf()) << "and shows again when they close";
}

TEST(MergeViewTest, ClosedWithEveryWindowAtOnceTheBoardGivesTheMainScreenBack) {
    test::TestApp app;
    test::LoadDesignTables(app);
    MainScene& scene = app.GetEngine().GetWorld().SceneRoot().AddChild("MainScene").Add<MainScene>();
    ASSERT_TRUE(app.FramesUntil([&scene] { return scene.isReady; }, std::chrono::seconds(90)));
    ASSERT_TRUE(scene.mainSceneUI);
    MainSceneUI* screen = scene.mainSceneUI.Get();
    ASSERT_NE(OpenBoardOfARunningSeason(app), nullptr);
    ASSERT_FALSE(screen->rootObj->ActiveSelf()) << "the board hides the main screen";
    AlertMgr::Instance()->CloseAllAlert();
    app.Frames(2);
    EXPECT_EQ(AlertMgr::Instance()->GetAlert(NameAlert::Alert_MergeView()), nullptr);
    EXPECT_TRUE(screen->rootObj->ActiveSelf());
}

// The start window is one of the main screen's pop-ups: closed by its button or by Back, it lets the next one come.
TEST(MergeStartAlertTest, ClosedByItsButtonOrByBackItLetsThePopUpsGoOn) {
    test::TestApp app;
    test::LoadDesignTables(app);
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_MergeStart();
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "Back" : "close button");
        test::PopUpQueueWatch queue;
        mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::Own);
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeStartAlert>(path) != nullptr; }));
        MergeStartAlert& window = *mgr.GetAlert<MergeStartAlert>(path);
        if (back)
            window.OnEscape();
        else
            window.OnClose();
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) == nullptr; }));
        EXPECT_EQ(queue.resumed, 1);
    }
}

// The new piece's page: a tap before its banner is in does nothing; once it can close, a tap hands the board the
// picture once and closes.
TEST(MergeNewItemTest, ATapWaitsForThePresentationAndHandsThePictureOnOnce) {
    test::TestApp app;
    test::LoadDesignTables(app);
    MergeData::Instance().MergeShowLevel = 3;
    EXPECT_EQ(MergeNewItem::PictureFolder(), "NotAtlas/Merge_remote") << "no theme: the plain folder";
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_MergeNewItem();
    int handed = 0;
    Node* picture = nullptr;
    Object owner;
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::Own, OpenedAs<MergeNewItem>([&](MergeNewItem& page) {
                      page.SetData(11, OwnedCallback<Node*>(owner, [&](Node* shown) {
                                       ++handed;
                                       picture = shown;
                                   }));
                  }));
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeNewItem>(path) != nullptr; }));
    MergeNewItem& page = *mgr.GetAlert<MergeNewItem>(path);
    page.OnCloseBtn();
    app.Frames(2);
    EXPECT_EQ(handed, 0);
    EXPECT_NE(mgr.GetAlert(path), nullptr) << "too early to close";
    EXPECT_FALSE(page.newPageBtn->IsInteractable());
    app.Seconds(1.5);
    EXPECT_TRUE(page.canClose);
    EXPECT_TRUE(page.newPageBtn->IsInteractable());
    EXPECT_TRUE(page.newIcon->GetNode().ActiveSelf()) << "the piece's picture loaded";
    page.OnCloseBtn();
    page.OnCloseBtn();
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(picture, &page.newIcon->GetNode());
    EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) == nullptr; }));
}

// On a phone and on a 4:3 tablet the level bar stands above the board, and the board above the box button, which
// stands whole on the screen: on the tablet the bar lay over the board's top row and the button half below the foot.
TEST(MergeViewTest, TheBarTheBoardAndTheBoxButtonStandApartOnAPhoneAndATablet) {
    for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(1536, 2048)}) {
        test::TestApp app(screen);
        MergeView* opened = OpenBoardOfARunningSeason(app);
        ASSERT_NE(opened, nullptr);
        MergeView& board = *opened;
        const Rect bar = RectTransform::Of(board.contentRect->GetNode()).WorldRect();
        const Rect cells = RectTransform::Of(*board.itemPos).WorldRect();
        const Rect box = RectTransform::Of(*board.boxBtn).WorldRect();
        const Rect window = RectTransform::Of(board.GetNode()).WorldRect();
        EXPECT_GE(bar.min.y, cells.max.y) << screen.x << "x" << screen.y;
        EXPECT_GE(cells.min.y, box.max.y) << screen.x << "x" << screen.y;
        EXPECT_GE(box.min.y, window.min.y) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace vr
