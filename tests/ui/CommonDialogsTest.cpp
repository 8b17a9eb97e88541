// The shipped common dialogs and the plain text tips and loading screen, in a running game: the dialogs' own
// buttons, the two-button view's row, the picture toast, the guide layer's steps and close, the tip pool and the
// older loading screen's fades.
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "main/guide/GuideMgr.h"
#include "services/setting/SettingAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/dialogs/CommonView.h"
#include "ui/dialogs/HGGuideLayerAlert.h"
#include "ui/dialogs/Loading.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"
#include "ui/widgets/TipU.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "support/TestLog.h"
#include "support/Texts.h"

namespace vr {
namespace {

const std::string kHelpLayer = "Prefabs/UI/HelpScene/HGGuideLayerAlert";

// The app is declared before mgr because the reference is taken from AlertMgr::Instance(), which
// needs a running game. The app then lives for one test, and every window a test opens goes with
// it.
struct CommonDialogs : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();

    // Shows the window at path and runs frames until the manager knows it, since the template
    // arrives later than the call. The result of the wait is not checked here, so callers assert
    // the returned pointer before they use it.
    template <typename T>
    T* Open(const std::string& path) {
        mgr.ShowAlert(path);
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        app.Frames(1);  // its first frame: buttons bound
        return mgr.GetAlert<T>(path);
    }
    // Makes a bare node on the main UI canvas, outside any window, to stand for a piece of a
    // screen. The RectTransform gives it a size and place like other UI nodes.
    Node& ScreenNode(const std::string& name) {
        Node& node = app.GetEngine().GetWorld().CreateNode(name, &mgr.canvas_MainUI->GetNode());
        node.Add<RectTransform>();
        return node;
    }
    // Builds a template at once, without going through ShowAlert, so the node is there when the
    // call returns and no open animation or dim is asked for. Tests use it for prefabs that are
    // not windows and for a second copy of one that is.
    Node* Instantiate(std::string_view path) {
        return app.GetEngine().GetTemplates().InstantiateNow(path, &mgr.canvas_Alert1->GetNode());
    }
};

// Each button runs its own callback and not the other's, and either way the window has left the
// manager a frame later.
TEST_F(CommonDialogs, TheDialogsOwnButtonsCloseThemAndRunTheirCallbacks) {
    int sure = 0, closed = 0;
    auto* dialog = Open<CommonAlert>(std::string(CommonAlert::kPath));
    ASSERT_TRUE(dialog && dialog->closeBtn && dialog->sureBtn);
    // The fourth argument belongs to the sure button and the fifth to the close button.
    dialog->SetData(
        "", "", "", [&] { ++sure; }, [&] { ++closed; });
    dialog->sureBtn->Click();
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(closed, 0);
    app.Frames(1);
    EXPECT_FALSE(mgr.GetAlert(std::string(CommonAlert::kPath)));

    // A closed window is opened afresh, so the callbacks have to be set again. The counters carry
    // over: sure stays at 1 from the first round while closed goes from 0 to 1.
    dialog = Open<CommonAlert>(std::string(CommonAlert::kPath));
    dialog->SetData(
        "", "", "", [&] { ++sure; }, [&] { ++closed; });
    dialog->closeBtn->Click();
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(closed, 1);

    auto* leave = Open<LeaveGameAlert>(std::string(LeaveGameAlert::kPath));
    ASSERT_TRUE(leave && leave->closeBtn && leave->quitBtn);
    leave->closeBtn->Click();
    app.Frames(1);
    EXPECT_FALSE(mgr.GetAlert(std::string(LeaveGameAlert::kPath)));
}

// Two separate checks: a title bar that writes a looked-up text into its dialog's title label, and
// a back key that opens the leave dialog only while the story map guide is off.
TEST_F(CommonDialogs, ATitleBarTakesATextIdAndTheStoryMapGuideLocksTheBackKey) {
    auto* dialog = Open<CommonAlert>(std::string(CommonAlert::kPath));
    ASSERT_TRUE(dialog);
    auto* bar = dialog->rootObj->Find("BG/Title")->Get<AlertTitle>();
    ASSERT_TRUE(bar);
    bar->UpdateTitle_TextId("2003029");
    EXPECT_EQ(dialog->txtTitle->text, TextU::GetText("2003029"));
    dialog->OnCloseBtn();

    // Holds the key for one frame so that the press is seen, then releases it and allows 0.3 s for
    // the leave dialog to load. Without that wait the check for no dialog could pass merely
    // because it had not arrived yet.
    auto back = [&] {
        app.GetEngine().GetInput().InjectKey("Escape", true);
        app.Frames(1);
        app.GetEngine().GetInput().InjectKey("Escape", false);
        app.Seconds(0.3);
    };
    GuideMgr::SetStoryMapGuide(true);
    back();
    EXPECT_FALSE(mgr.GetAlert(std::string(LeaveGameAlert::kPath)));
    // The same key press is repeated with only the flag changed, which shows that the flag was
    // what held the dialog back.
    GuideMgr::SetStoryMapGuide(false);
    back();
    EXPECT_TRUE(mgr.GetAlert(std::string(LeaveGameAlert::kPath)));
}

// The lock on the back key is a count and not a flag: two waits make 2, and the key works again
// only at 0. With a flag, the first wait to end would free the key while the other still ran.
TEST_F(CommonDialogs, TheBackKeyWaitsUntilEveryNetworkWaitHasGone) {
    auto* first = Open<NetWaitingView>(std::string(NetWaitingView::kPath));
    ASSERT_TRUE(first);
    // A second copy made straight from the template, as it must add its own lock without being
    // opened through the manager.
    Node* second = Instantiate(NetWaitingView::kPath);
    ASSERT_TRUE(second);
    EXPECT_EQ(mgr.lockAlertCount, 2);
    auto back = [&] {
        app.GetEngine().GetInput().InjectKey("Escape", true);
        app.Frames(1);
        app.GetEngine().GetInput().InjectKey("Escape", false);
        app.Seconds(0.3);
    };
    first->OnCloseBtn();
    app.Frames(1);
    EXPECT_EQ(mgr.lockAlertCount, 1);
    back();
    EXPECT_FALSE(mgr.GetAlert(std::string(LeaveGameAlert::kPath)));
    // Switching the node off gives its lock back just as closing does, and within the call: the
    // count is read before another frame runs.
    second->SetActive(false);
    EXPECT_EQ(mgr.lockAlertCount, 0);
    back();
    EXPECT_TRUE(mgr.GetAlert(std::string(LeaveGameAlert::kPath)));
}

// Brackets the view's own timer, counted from when Open returns: still there at 2.15 s, gone by
// 2.35 s. The second half closes it by hand and then waits 2.5 s, past the point where the timer
// would have fired.
TEST_F(CommonDialogs, TheAwardViewClosesItselfOnceAfterItsTime) {
    const std::string path(LevelResultAwardView::kPath);
    ASSERT_TRUE(Open<LevelResultAwardView>(path));
    app.Seconds(2.15);
    EXPECT_TRUE(mgr.GetAlert(path));
    app.Seconds(0.2);
    EXPECT_FALSE(mgr.GetAlert(path));

    auto* early = Open<LevelResultAwardView>(path);
    ASSERT_TRUE(early);
    early->OnCloseBtn();
    app.Seconds(2.5);  // its call died with it: no second close
    EXPECT_FALSE(mgr.GetAlert(path));
}

// Covers the default button texts, the layout with one and with two buttons, and the order of
// closing and calling back.
TEST_F(CommonDialogs, TheTwoButtonViewCentresWhatItShowsAndClosesBeforeItsCallback) {
    const std::string path(CommonView::kPath);
    auto* view = Open<CommonView>(path);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->okBtnTxt->text, TextU::GetText(CommonView::kOkText));
    EXPECT_EQ(view->cancleBtnTxt->text, TextU::GetText(CommonView::kCancelText));
    // Starts as true so that the last check fails if the callback never runs, as well as if it
    // runs while the window is still registered.
    bool openAtOk = true;
    view->SetData("Sell the hat?", "It goes back to the shop.", true, false,
                  [&] { openAtOk = mgr.GetAlert(path) != nullptr; });
    EXPECT_EQ(view->tile->text, "Sell the hat?");
    EXPECT_FALSE(view->cancleBtn->ActiveSelf());
    // A lone button stands in the middle of the row, at x 0.
    EXPECT_NEAR(view->okBtn->LocalPosition().x, 0.0f, 1e-3f);

    view->SetData("Sell the hat?", "", true, true);
    EXPECT_TRUE(view->cancleBtn->ActiveSelf());
    // A sum of 0 means the two stand at equal distances either side of the centre, with OK on the
    // right. Places of 160 and -160 would pass: they add up to 0 and lie 320 apart.
    EXPECT_NEAR(view->okBtn->LocalPosition().x + view->cancleBtn->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_GT(view->okBtn->LocalPosition().x - view->cancleBtn->LocalPosition().x, 300.0f);

    view->SetData("", "", true, false, [&] { openAtOk = mgr.GetAlert(path) != nullptr; });
    view->OnOkClick();
    EXPECT_FALSE(openAtOk);
}

// Follows the toast from text to picture: the plate is hidden, the picture is loaded and shown at
// its own size, and then it rises, fades and closes the window.
TEST_F(CommonDialogs, ThePictureToastShowsTheLanguagesPictureAndClosesAfterItsFade) {
    mgr.ShowTipAlert("text first");
    auto* tip = mgr.GetAlert<TipAlert>(std::string(TipAlert::kPath));
    app.FramesUntil([&] { return (tip = mgr.GetAlert<TipAlert>(std::string(TipAlert::kPath))) != nullptr; });
    ASSERT_TRUE(tip);
    // The texts are loaded before resPath is read, since the picture's path depends on the
    // language.
    ASSERT_NO_FATAL_FAILURE(test::LoadTexts(app));
    EXPECT_EQ(tip->resPath(), "Languages/EN/EN_Tip");
    tip->TempShowImgTip(0, 200);
    EXPECT_FALSE(tip->toast->GetNode().ActiveSelf());
    Image& image = *tip->tipImg;
    EXPECT_EQ(tip->tipImgPath, "Languages/EN/EN_Tip");
    // The picture comes in later than the call, and the image is enabled only when it does, so the
    // timings below start from that frame.
    app.FramesUntil([&] { return image.Enabled(); });
    EXPECT_TRUE(image.Enabled());
    EXPECT_GT(RectTransform::Of(image.GetNode()).SizeDelta().x, 100.0f);  // its own size
    // Counted from the picture's appearance, alpha is still 1 at 0.45 s, has dropped below 1 at
    // 0.75 s, and the window is gone by 1.15 s.
    app.Seconds(0.45);
    EXPECT_NEAR(image.color.a, 1.0f, 1e-3f);  // the fade comes after the rise
    app.Seconds(0.3);
    EXPECT_LT(image.color.a, 1.0f);
    app.Seconds(0.4);
    EXPECT_FALSE(mgr.GetAlert(std::string(TipAlert::kPath)));
}

// The plate has to grow with its text in both directions, yet never become wider than 1080.
TEST_F(CommonDialogs, TheToastsPlateWrapsItsLinesAndStaysOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(test::LoadTexts(app));
    mgr.ShowTipAlert("Saved");
    TipAlert* tip = nullptr;
    ASSERT_TRUE(
        app.FramesUntil([&] { return (tip = mgr.GetAlert<TipAlert>(std::string(TipAlert::kPath))) != nullptr; }));
    auto plateSize = [&] { return RectTransform::Of(tip->plate->GetNode()).SizeDelta(); };
    const glm::vec2 oneWord = plateSize();
    const std::string twoLongLines =
        "A notice whose first line runs longer than the screen is wide, and then some more words\n"
        "and a second line beneath it that is just as long as the first, or longer still";
    // The toast is still open, so this call changes its text in place: tip stays valid, and the
    // plate has its new size before another frame runs.
    mgr.ShowTipAlert(twoLongLines);
    const glm::vec2 lines = plateSize();
    // The bounds hold the minimum x and y, then the maximum x and y, so z - x is the text's width
    // and w - y its height.
    const glm::vec4 text = tip->txtTip->Bounds();
    EXPECT_GT(lines.y, oneWord.y);
    EXPECT_GT(lines.x, text.z - text.x);
    EXPECT_GT(lines.y, text.w - text.y);
    EXPECT_LE(lines.x, 1080.0f);
    // Long lines must wrap and not be cut: every character still counts as visible.
    EXPECT_EQ(tip->txtTip->VisibleCharacterCount(), tip->txtTip->Length());
}

TEST_F(CommonDialogs, APictureForAToastThatHasGoneIsNotShown) {
    mgr.ShowTipAlert("x");
    TipAlert* tip = nullptr;
    app.FramesUntil([&] { return (tip = mgr.GetAlert<TipAlert>(std::string(TipAlert::kPath))) != nullptr; });
    ASSERT_TRUE(tip);
    // Switched off beforehand, so that the check below notices if a call with nullptr as its
    // second argument turns the image on.
    tip->tipImg->SetEnabled(false);
    tip->SetTipImg("Languages/EN/EN_Tip", nullptr);
    EXPECT_FALSE(tip->tipImg->Enabled());
}

// Every window closing at once (a scene switch) takes the toast too, and the frame after may be the one in which its
// motion ends: at every frame of the motion, closing all leaves nothing that closes it a second time.
TEST_F(CommonDialogs, AToastClosedWithEveryWindowIsClosedOnce) {
    const std::string path(TipAlert::kPath);
    // Counts the log lines that report a window closed when it was already destroyed; any such
    // line means a second close.
    const auto twice = [] {
        int count = 0;
        for (const std::string& line : test::LoggedMessages())
            if (line.find(BaseAlert::kAlreadyDestroyedLog) != std::string::npos) ++count;
        return count;
    };
    // Tries every frame from 0 to 66, because a clash between the motion's end and the closing of
    // all windows would show only at particular frames.
    for (int frames = 0; frames <= 66; ++frames) {
        mgr.ShowTipAlert("x");
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<TipAlert>(path) != nullptr; }));
        app.Frames(frames);
        mgr.CloseAllAlert();
        // Gives a close left over from the motion a few frames to run before the log is read.
        app.Frames(3);
        ASSERT_FALSE(mgr.GetAlert(path));
        EXPECT_EQ(twice(), 0) << "closed with every window " << frames << " frames after it opened";
    }
}

// A game that ends (a restart) while a toast is in motion takes the toast with it, once, also when the settings
// window that showed it closes it as both go.
TEST(CommonDialogsGone, AToastInMotionWhenTheGameEndsIsClosedOnce) {
    // Samples the motion at a few points only, as each round starts and ends a whole game.
    for (int frames : {1, 20, 40, 58}) {
        auto app = std::make_unique<test::TestApp>();
        AlertMgr& mgr = *AlertMgr::Instance();
        // The settings window shows its toasts and closes any left when it goes.
        mgr.ShowAlert(std::string(SettingAlert::kPath));
        ASSERT_TRUE(app->FramesUntil([&] { return mgr.GetAlert(std::string(SettingAlert::kPath)) != nullptr; }));
        mgr.ShowTipAlert("x");
        ASSERT_TRUE(app->FramesUntil([&] { return mgr.GetAlert<TipAlert>(std::string(TipAlert::kPath)) != nullptr; }));
        app->Frames(frames);
        // Ends the game with the toast and the settings window both open. mgr refers to an object
        // of this game, so nothing may use it after this.
        app.reset();
    }
    // Read after the last game has gone, so messages logged during the teardown itself are
    // included.
    for (const std::string& line : test::LoggedMessages())
        EXPECT_EQ(line.find(BaseAlert::kAlreadyDestroyedLog), std::string::npos) << line;
}

// The layer takes a button out of its bar, walks through two steps placed relative to it, and on
// the hide event returns it. The button must not move on screen at either change of parent.
TEST_F(CommonDialogs, TheGuideLayerLiftsTheButtonPopsItsBoxAndPutsTheButtonBack) {
    Node& bar = ScreenNode("Bar");
    bar.SetLocalPosition({100, -300, 0});
    Node& button = app.GetEngine().GetWorld().CreateNode("PlayBtn", &bar);
    button.Add<RectTransform>();
    button.SetLocalPosition({50, 20, 0});
    const glm::vec3 world = button.WorldPosition();

    auto* layer = Open<HGGuideLayerAlert>(kHelpLayer);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->arrowObject->ActiveSelf());
    EXPECT_FALSE(layer->guideFingerSke->GetNode().ActiveSelf());
    app.Seconds(0.3);  // the open animation has settled
    // The button and its parent are handed over before the first step starts, since that step
    // moves the button under the layer's root and the close needs the parent to return it to.
    layer->guideBtn = &button;
    layer->guideBtnOriginalParent = &bar;
    layer->InitStepOneView();
    EXPECT_EQ(button.Parent(), layer->rootObj.Get());
    EXPECT_NEAR(glm::distance(button.WorldPosition(), world), 0.0f, 1e-3f);
    // Taken after the lift, so p is measured in the layer's root, the same space as the box and
    // the arrow. For a p.y of -280 the box stands at 422 in step one and at -780 in step two.
    const glm::vec3 p = button.LocalPosition();
    EXPECT_NEAR(layer->contentBox->LocalPosition().y, p.y + 702, 1e-3f);
    EXPECT_NEAR(layer->arrowObject->LocalPosition().x, p.x, 1e-3f);
    EXPECT_TRUE(layer->arrowObject->ActiveSelf());
    EXPECT_EQ(layer->contentText->text, TextU::GetText(HGGuideLayerAlert::kStepOneText));
    EXPECT_EQ(layer->canvasGroup->alpha, 0.0f);
    // The box waits or grows slowly at first: still under 0.9 of its size at 0.3 s, and full size
    // and opaque by 0.8 s.
    app.Seconds(0.3);
    EXPECT_LT(layer->contentBox->LocalScale().x, 0.9f);
    app.Seconds(0.5);
    EXPECT_NEAR(layer->canvasGroup->alpha, 1.0f, 1e-3f);
    EXPECT_NEAR(layer->contentBox->LocalScale().x, 1.0f, 1e-3f);

    layer->InitStepTwoView();
    EXPECT_TRUE(layer->guideFingerSke->GetNode().ActiveSelf());
    EXPECT_FALSE(layer->arrowObject->ActiveSelf());
    EXPECT_NEAR(layer->contentBox->LocalPosition().y, p.y - 500, 1e-3f);
    Node& finger = layer->guideFingerSke->GetNode();
    // The finger must be the last child of its parent, wherever the template put it.
    EXPECT_EQ(finger.Parent()->Child(finger.Parent()->ChildCount() - 1), &finger);

    // The button is back in its bar as soon as the notification returns; the window itself leaves
    // the manager by the next frame.
    ObserverMgr::Notify_WithArray(HGGuideLayerAlert::kHideEvent);
    EXPECT_EQ(button.Parent(), &bar);
    EXPECT_NEAR(glm::distance(button.WorldPosition(), world), 0.0f, 1e-3f);
    app.Frames(1);
    EXPECT_FALSE(mgr.GetAlert(kHelpLayer));
}

TEST_F(CommonDialogs, TheTipPoolShowsTenAtOnceInWhiteAndTakesThemBack) {
    Node* root = Instantiate("Prefabs/UI/Common/TipU");
    ASSERT_TRUE(root);
    app.Frames(1);
    TipU* tips = TipU::instance();
    ASSERT_TRUE(tips);
    // texts holds the idle labels only: a tip takes one out and its end puts it back.
    EXPECT_EQ(tips->texts.size(), 10u);
    // Eleven tips for ten labels: "Saved 0" to "Saved 9" empty the pool, and "Saved 10" is
    // dropped, neither queued nor put in place of an older one.
    for (int i = 0; i < 11; ++i) TipU::ShowTip("Saved " + std::to_string(i));
    EXPECT_TRUE(tips->texts.empty());
    int shown = 0;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (Node* child = root->Child(i); child->ActiveSelf()) {
            ++shown;
            EXPECT_EQ(child->Get<Label>()->color, glm::vec4(1, 1, 1, 1));
            EXPECT_NE(child->Get<Label>()->text, "Saved 10");
        }
    EXPECT_EQ(shown, 10);
    app.Seconds(2.1);
    EXPECT_EQ(tips->texts.size(), 10u);
    TipU::ShowTip("Red", 0.5f, glm::vec4(1, 0, 0, 1));
    // Halfway through its 0.5 s the tip should be somewhere between its start at 0 and 50. The
    // flag starts as false, so the check also fails if no tip is showing.
    app.Seconds(0.25);
    bool rising = false;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (Node* child = root->Child(i); child->ActiveSelf()) {
            rising = child->LocalPosition().y > 0 && child->LocalPosition().y < 50;
            EXPECT_EQ(child->Get<Label>()->color, glm::vec4(1, 0, 0, 1));
        }
    EXPECT_TRUE(rising);
    root->GetWorld().Destroy(*root);
    app.Frames(1);
    // The static instance has to be cleared when the pool goes, or the next ShowTip would reach a
    // destroyed object.
    EXPECT_EQ(TipU::instance(), nullptr);
    TipU::ShowTip("nobody listens");  // no pool: nothing, and no error
}

// Tips raised 0.3 s apart must not overlap, although each starts while the one before is still
// moving.
TEST_F(CommonDialogs, ATipRaisedWhileAnotherRisesStandsALineBelowIt) {
    Node* root = Instantiate("Prefabs/UI/Common/TipU");
    ASSERT_TRUE(root);
    app.Frames(1);
    // Looks only at active children, so an idle label is never taken for a showing one; null means
    // the words are not on screen.
    auto shownAs = [&](const std::string& words) -> Node* {
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (Node* child = root->Child(i); child->ActiveSelf() && child->Get<Label>()->text == words) return child;
        return nullptr;
    };
    TipU::ShowTip("first");
    app.Seconds(0.3);
    TipU::ShowTip("second");
    app.Seconds(0.3);
    TipU::ShowTip("third");
    // At this point the tips are 1.1, 0.8 and 0.5 s old, so all three are still showing and can be
    // compared.
    app.Seconds(0.5);
    Node* first = shownAs("first");
    Node* second = shownAs("second");
    Node* third = shownAs("third");
    ASSERT_TRUE(first && second && third);
    const float line = first->Get<RectTransform>()->SizeDelta().y;
    // Neighbours stand at least one label height apart, with half a unit allowed for rounding.
    EXPECT_GE(first->LocalPosition().y - second->LocalPosition().y, line - 0.5f);
    EXPECT_GE(second->LocalPosition().y - third->LocalPosition().y, line - 0.5f);
    // Once they are gone a tip rises from the middle again.
    app.Seconds(2.5);
    TipU::ShowTip("alone");
    app.Seconds(0.5);
    ASSERT_TRUE(shownAs("alone"));
    EXPECT_GT(shownAs("alone")->LocalPosition().y, 0.0f);
    root->GetWorld().Destroy(*root);
    app.Frames(1);
}

// The screen hides itself after its first frame and stays reachable through Instance(), so showing
// it means switching the same node on again.
TEST_F(CommonDialogs, TheOlderLoadingScreenFadesInAndOutOnce) {
    Node* root = Instantiate("Prefabs/UI/Common/Loading");
    ASSERT_TRUE(root);
    app.Frames(1);
    Loading* loading = Loading::Instance();
    ASSERT_TRUE(loading);
    EXPECT_FALSE(root->ActiveSelf());  // hidden until asked
    loading->ShowLoading();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(loading->loadingTxt->text, TextU::GetText(Loading::kLoadingText));
    EXPECT_EQ(loading->canvasGroup->alpha, 0.0f);
    app.Seconds(0.35);
    EXPECT_NEAR(loading->canvasGroup->alpha, 1.0f, 1e-3f);
    EXPECT_NEAR(loading->loadingTxt->outlineColor.a, 1.0f, 1e-3f);
    EXPECT_NEAR(loading->fishRoot->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(loading->loadingTxt->GetNode().LocalPosition().y, -77.0f, 1e-3f);
    loading->HideLoading();
    app.Seconds(0.15);
    // Asked again 0.15 s into the fade. The node must be off 0.35 s after the first call; a fade
    // begun anew here would have had only 0.2 s.
    loading->HideLoading();  // already going: nothing restarts
    app.Seconds(0.2);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_NEAR(loading->loadingTxt->outlineColor.a, 0.0f, 1e-3f);
}

// An end already past leaves the button's words alone; an end ahead swaps them for the time row
// and passes that end on to the countdown.
TEST_F(CommonDialogs, AButtonCountdownReplacesItsLabelOnlyForAnEndStillAhead) {
    Node& button = ScreenNode("TimedBtn");
    // Kept inactive while its parts are put together, so that it becomes active only once both
    // labels are set.
    button.SetActive(false);
    auto& ex = button.Add<ButtonEx>();
    Node& words = app.GetEngine().GetWorld().CreateNode("Words", &button);
    ex.text1 = &words.Add<Label>();
    Node& timeRow = app.GetEngine().GetWorld().CreateNode("TimeRow", &button);
    timeRow.SetActive(false);
    Node& time = app.GetEngine().GetWorld().CreateNode("Time", &timeRow);
    ex.textTime = &time.Add<Label>();
    auto& countdown = time.Add<Text_TimeCountdown>();
    button.SetActive(true);

    ex.SetTimeCountdown(TimeU::Now() - 1000);
    EXPECT_TRUE(words.ActiveSelf());
    EXPECT_FALSE(timeRow.ActiveSelf());
    // Kept in a variable because the clock moves on: a second reading of Now() could differ from
    // the end that was passed in.
    const int64_t end = TimeU::Now() + 90'000;
    ex.SetTimeCountdown(end);
    EXPECT_FALSE(words.ActiveSelf());
    EXPECT_TRUE(timeRow.ActiveSelf());
    EXPECT_EQ(countdown.endTime, end);
}

}  // namespace
}  // namespace vr
