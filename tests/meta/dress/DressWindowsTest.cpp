// The dress-up room and its windows: the task window's star flight and its guard against Back, the room's dress
// mode (a single outfit put on by itself, a review paid at once, a confirmed step paid once), the zoom a kind asks
// for, and the outfit choice with its special outfit paid in coins.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "backends/Backends.h"
#include "core/ObserverMgr.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressGuideAlert.h"
#include "meta/dress/scene/DressScene.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "meta/dress/select/DressSelectAlert.h"
#include "meta/dress/task/DressTaskAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"

#include <any>
#include <memory>
#include <vector>

namespace vr {
namespace {

// What the rest of the game hears from the dress-up windows.
struct Ears : Object {
    // Ids in the order they were announced, repeats included, so a test can compare the whole
    // sequence of tries.
    std::vector<int32_t> selected;
    // One confirmation as it was heard. An argument that is absent or of another type leaves its
    // default, and -1 keeps a missing index apart from the first choice, which is index 0.
    struct Confirm {
        DressStepPtr step;
        int32_t dressId = 0;
        int32_t index = -1;
    };
    std::vector<Confirm> confirmed;
    std::vector<std::vector<int32_t>> specialAsked;
    int closeTask = 0;
    int flightDone = 0;
    int reviews = 0;
    std::vector<DressStepPtr> entered;
    // The zoom messages in order, true for in and false for back out. A finished visit therefore
    // reads {true, false}, and an empty list means that this zoom was never asked for.
    std::vector<bool> head;
    std::vector<bool> hand;
    // What the main screen is told about its panels: true hides them and false brings them back.
    std::vector<bool> hideBtn;

    void Selected(int32_t id) { selected.push_back(id); }
    // The arguments come in the order step, outfit id, index. Each is looked at before it is used,
    // so a shorter message is still recorded and shows up as defaults in the comparison.
    void Confirmed(const EventArgs& args) {
        Confirm c;
        if (!args.empty()) c.step = DressSceneUI::StepOf(args[0]);
        if (const int32_t* id = EventArg<int32_t>(args, 1)) c.dressId = *id;
        if (const int32_t* index = EventArg<int32_t>(args, 2)) c.index = *index;
        confirmed.push_back(c);
    }
    // Keeps the int32_t arguments in their order and passes over others. A request for outfit
    // 206002 at 300 coins is recorded as {206002, 300}.
    void Special(const EventArgs& args) {
        std::vector<int32_t> values;
        for (size_t i = 0; i < args.size(); ++i)
            if (const int32_t* v = EventArg<int32_t>(args, i)) values.push_back(*v);
        specialAsked.push_back(values);
    }
    void CloseTask(const EventArgs&) { ++closeTask; }
    void FlightDone(const EventArgs&) { ++flightDone; }
    void Review(const EventArgs&) { ++reviews; }
    void Entered(const std::any& step) { entered.push_back(DressSceneUI::StepOf(step)); }
    void Head(bool in) { head.push_back(in); }
    void HideBtn(const EventArgs& args) {
        if (const bool* hide = EventArg<bool>(args, 0)) hideBtn.push_back(*hide);
    }
    void Hand(bool in) { hand.push_back(in); }

    // Each message is joined through the variant that fits its payload: an int, a bool, an object
    // or an argument array.
    Ears() {
        ObserverMgr::Add_Int("Dress_SelectDressId", this, &Ears::Selected);
        ObserverMgr::Add_WithArray("Dress_ConfirmDressId", this, &Ears::Confirmed);
        ObserverMgr::Add_WithArray("Dress_OpenSpecialDressAlert", this, &Ears::Special);
        ObserverMgr::Add_WithArray("Dress_CloseDressTaskAlert", this, &Ears::CloseTask);
        ObserverMgr::Add_WithArray("Dress_FlyCostStarFinish", this, &Ears::FlightDone);
        ObserverMgr::Add_WithArray("Dress_OpenDressReviewAlert", this, &Ears::Review);
        ObserverMgr::Add_Object("Dress_EnterDressMode", this, &Ears::Entered);
        ObserverMgr::Add_Bool("Dress_ScaleRoleHead", this, &Ears::Head);
        ObserverMgr::Add_Bool("Dress_ScaleRoleHand", this, &Ears::Hand);
        ObserverMgr::Add_WithArray("MainSceneUI_HideBtn", this, &Ears::HideBtn);
    }
    // Undoes the constructor's registrations one for one, so no handler is called on a listener
    // that has gone. A message added above needs its removal here.
    ~Ears() override {
        ObserverMgr::Remove_Int("Dress_SelectDressId", this, &Ears::Selected);
        ObserverMgr::Remove_WithArray("Dress_ConfirmDressId", this, &Ears::Confirmed);
        ObserverMgr::Remove_WithArray("Dress_OpenSpecialDressAlert", this, &Ears::Special);
        ObserverMgr::Remove_WithArray("Dress_CloseDressTaskAlert", this, &Ears::CloseTask);
        ObserverMgr::Remove_WithArray("Dress_FlyCostStarFinish", this, &Ears::FlightDone);
        ObserverMgr::Remove_WithArray("Dress_OpenDressReviewAlert", this, &Ears::Review);
        ObserverMgr::Remove_Object("Dress_EnterDressMode", this, &Ears::Entered);
        ObserverMgr::Remove_Bool("Dress_ScaleRoleHead", this, &Ears::Head);
        ObserverMgr::Remove_Bool("Dress_ScaleRoleHand", this, &Ears::Hand);
        ObserverMgr::Remove_WithArray("MainSceneUI_HideBtn", this, &Ears::HideBtn);
    }
};

// Builds a step without the design tables. The result is shared, so the chapter, the windows and
// the test can hold the same step and compare it by pointer.
DressStepPtr Step(int32_t stepId, std::vector<int32_t> dresses, int32_t cost, int32_t order = 1) {
    auto step = std::make_shared<DressStepConfig>();
    step->stepId = stepId;
    step->unlockOrderId = order;
    step->costStarCount = cost;
    step->dressIdList = std::move(dresses);
    return step;
}

// The order of the members matters: app is built first and destroyed last, so the alert manager is
// fetched with the game running, and ears leaves its messages while the game still stands.
struct DressWindows : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    Ears ears;
    DressChapterPtr chapter;

    void SetUp() override { test::LoadTables(app); }

    // Chapter `id` made of these steps, as the player's chapter.
    void UseChapter(int32_t id, std::vector<DressStepPtr> steps) {
        auto made = std::make_shared<DressChapterConfig>();
        made->chapterId = id;
        // The list and the dictionary take the same pointers, so a step reached by position and
        // one reached by id are one object.
        for (const DressStepPtr& step : steps) {
            made->stepConfigList.push_back(step);
            made->stepConfigDic.Set(step->stepId, step);
        }
        made->rewardStr = "2_100";
        // The chapter is in the dictionary before the player is moved to it, so the player's
        // chapter id never points at an entry that is still to be made.
        DressConfig::Instance().dressConfigDic.Set(id, made);
        PlayerData::Instance().SetDressChapterId(id);
        chapter = made;
    }
    int32_t Stars() const { return PlayerData::Instance().StarCount(); }
    void SetStars(int32_t n) { PlayerData::Instance().SetStarCount(n); }
    void SetCoins(int32_t n) { PlayerData::Instance().SetCoinCount(n); }

    template <typename T>
    T* Open(std::function<void(T&)> init = {}, CanvasType canvas = CanvasType::Alert1) {
        // The callback writes to this local by reference, so Open has to wait for it here before
        // returning. It also runs init on the new window, which means a window that needs a step
        // or a price has it before the test looks at it.
        bool opened = false;
        // With no opening animation and no dim, the frames a test counts afterwards belong to the
        // window's own behaviour.
        mgr.ShowAlert_Canvas(std::string(T::kPath), canvas, AlertOpenAnim::None, AlertDim::None,
                             OpenedAs<T>(mgr, [&opened, init](T& window) {
                                 opened = true;
                                 if (init) init(window);
                             }));
        EXPECT_TRUE(app.FramesUntil([&] { return opened; }));
        app.Frames(2);
        return mgr.GetAlert<T>(std::string(T::kPath));
    }
    // A bare room stage: the scene component alone, with no window around it.
    DressScene& BareScene() {
        // The world owns the node, so the reference is good as long as the world is. This is
        // enough for tests of what the scene itself does on a message, such as taking the price of
        // a confirmed step.
        Node& node = app.GetEngine().GetWorld().CreateNode("Room");
        return node.Add<DressScene>();
    }
};

TEST_F(DressWindows, BackIsIgnoredWhileThePriceFliesAndTheTaskStartsAfterIt) {
    DressStepPtr face = Step(1, {101001}, 3);
    UseChapter(1, {face});
    SetStars(5);
    DressTaskAlert* window = Open<DressTaskAlert>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->rows.size(), 1u);
    DressTaskScrollItem* row = window->FirstRow().Get();
    ASSERT_NE(row, nullptr);

    row->OnClickDressBtn();
    app.Frames(1);
    // The price is not taken yet: the room takes it when the step is done.
    EXPECT_EQ(Stars(), 5);
    // The key is held for one frame and then released, which makes a whole press while the stars
    // are in the air. The disabled close button checked below is the other way out of the window.
    app.GetEngine().GetInput().InjectKey("Escape", true);
    app.Frames(1);
    app.GetEngine().GetInput().InjectKey("Escape", false);
    app.Frames(2);
    EXPECT_NE(mgr.GetAlert(std::string(DressTaskAlert::kPath)), nullptr) << "Back is ignored while the stars fly";
    EXPECT_FALSE(window->closeBtn->interactable);

    ASSERT_TRUE(app.FramesUntil([&] { return ears.flightDone > 0; }));
    EXPECT_EQ(ears.hideBtn, (std::vector<bool>{true}));
    EXPECT_EQ(ears.closeTask, 1);
    ASSERT_EQ(ears.entered.size(), 1u);
    // This compares pointers: the step that comes out of the message is the very one given to
    // UseChapter.
    EXPECT_EQ(ears.entered[0], face);
    EXPECT_EQ(Stars(), 5);
}

// The task window opened at the guide's first step shows the next step a moment later, pointing at its first row.
// Back or the close button pressed at any moment of that wait either closes the window before the step or leaves
// window and guide up together: never the guide alone over the main screen (a row lifted out of a window that went,
// or a dim with nothing to point at and Back ignored), and a step that was not shown is not recorded.
TEST_F(DressWindows, ClosingTheTaskWindowAsItsGuideComesNeverLeavesTheGuideAlone) {
    UseChapter(1, {Step(1, {101001}, 3)});
    SetStars(5);
    const std::string task(DressTaskAlert::kPath), guide(DressGuideAlert::kPath);
    // Presses Back for one frame. The release is seen in the frames the test runs next.
    const auto back = [this](DressTaskAlert&) {
        app.GetEngine().GetInput().InjectKey("Escape", true);
        app.Frames(1);
        app.GetEngine().GetInput().InjectKey("Escape", false);
    };
    // Presses at the button's place on the screen instead of calling its handler, so whatever lies
    // over the button at that moment takes the pointer, as it would for a player. A failed ASSERT
    // leaves just this lambda, not the test.
    const auto closeButton = [this](DressTaskAlert& window) {
        EventSystem* events = EventSystem::Current();
        ButtonEx* close = window.closeBtn.Get();
        ASSERT_TRUE(events && close);
        const std::optional<glm::vec2> at = events->ScreenPointOf(close->GetNode());
        ASSERT_TRUE(at);
        app.GetEngine().GetInput().InjectPointer({PointerPhase::Down, *at, 0});
        app.Frames(1);
        app.GetEngine().GetInput().InjectPointer({PointerPhase::Up, *at, 0});
    };
    for (const auto& [name, press] : {std::pair<const char*, std::function<void(DressTaskAlert&)>>{"Back", back},
                                      {"the close button", closeButton}}) {
        // Every delay from 0 to 24 frames is tried, 25 for each way of closing and 50 in all. Open
        // has already run two frames after the window came, so the presses fall from about 2 to 26
        // frames after it.
        for (int frames = 0; frames <= 24; ++frames) {
            SCOPED_TRACE(testing::Message() << name << " after " << frames << " frames");
            // A round in which the guide appears leaves Step2 behind, so the step is set back for
            // each round.
            DressData::Instance().guideStep = DressGuideStep::Step1;
            DressTaskAlert* window = Open<DressTaskAlert>();
            ASSERT_NE(window, nullptr);
            app.Frames(frames);
            // The pointer is good only while the window is up, so it is looked up again before the
            // press.
            if (mgr.GetAlert(task)) press(*window);
            app.Seconds(1);
            const bool taskShown = mgr.GetAlert(task) != nullptr;
            // Both windows are up or neither is, and the recorded step must agree with that: Step2
            // if they stayed, Step1 if the press came first.
            EXPECT_EQ(mgr.GetAlert(guide) != nullptr, taskShown);
            EXPECT_EQ(DressData::Instance().guideStep, taskShown ? DressGuideStep::Step2 : DressGuideStep::Step1);
            mgr.CloseAllAlert();
            app.Frames(2);
        }
    }
}

TEST_F(DressWindows, TooFewStarsOpenTheStarShortageWindowAndStartNothing) {
    UseChapter(1, {Step(1, {101001}, 3)});
    SetStars(2);
    DressTaskAlert* window = Open<DressTaskAlert>();
    ASSERT_NE(window, nullptr);
    window->FirstRow()->OnClickDressBtn();
    // Long enough for a flight started by mistake to show itself. The price is 3 and the player
    // has 2 stars, so no flight may end, no step may begin and the close button must stay usable.
    app.Seconds(2);
    EXPECT_EQ(ears.flightDone, 0);
    EXPECT_TRUE(ears.entered.empty());
    EXPECT_TRUE(window->closeBtn->interactable);
    EXPECT_TRUE(ears.hideBtn.empty()) << "the main screen keeps its panels";
    EXPECT_NE(mgr.GetAlert(std::string(DressTaskAlert::kGetStarAlertPath)), nullptr);
    EXPECT_EQ(Stars(), 2);
}

TEST_F(DressWindows, AConfirmedStepIsPaidOnceHoweverOftenItIsConfirmed) {
    DressStepPtr shoe = Step(1, {206001, 206002, 206003}, 4);
    // The second step stays undone, so finishing the shoes does not finish the chapter.
    UseChapter(5, {shoe, Step(2, {207001}, 2, 2)});
    SetStars(10);
    BareScene();
    ObserverMgr::Notify_WithArray("Dress_ConfirmDressId", shoe, 206003, 2);
    // The same confirmation again before a frame has run. The price is taken once, 10 - 4 = 6;
    // paying twice would leave 2, and the step id would be listed twice.
    ObserverMgr::Notify_WithArray("Dress_ConfirmDressId", shoe, 206003, 2);
    app.Frames(1);
    EXPECT_EQ(Stars(), 6);
    EXPECT_EQ(DressData::Instance().finishedStepIdList, (std::vector<int32_t>{1}));
    auto events = app.Get().Services().Analytics().Events();
    int k2 = 0;
    // The counted choice is chapter, kind and choice from 1, so index 2 in chapter 5 reads
    // 5_Shoe_3. It too must appear once for the two confirmations.
    for (const Json& e : events)
        if (e["event"].Text() == "Dress" && e["params"]["k2"].Text() == "5_Shoe_3") ++k2;
    EXPECT_EQ(k2, 1);
}

TEST_F(DressWindows, ASingleOutfitGoesOnByItselfAfterTheZoom) {
    DressStepPtr lipstick = Step(1, {107001}, 2);
    UseChapter(2, {lipstick});
    SetStars(5);
    DressSceneUI* room = Open<DressSceneUI>({}, CanvasType::DressUI);
    ASSERT_NE(room, nullptr);
    ObserverMgr::Notify_Object("Dress_EnterDressMode", lipstick);
    // The zoom is asked for inside the message itself, before any frame runs. The outfit follows
    // later: nothing is confirmed at 1.2 s, and at 1.4 s it has been selected, confirmed and paid,
    // 5 - 2 = 3.
    EXPECT_EQ(ears.head, (std::vector<bool>{true}));
    EXPECT_TRUE(ears.hand.empty());
    app.Seconds(1.2);
    EXPECT_TRUE(ears.confirmed.empty());
    app.Seconds(0.2);
    EXPECT_EQ(ears.selected, (std::vector<int32_t>{107001}));
    ASSERT_EQ(ears.confirmed.size(), 1u);
    EXPECT_EQ(ears.confirmed[0].dressId, 107001);
    EXPECT_EQ(ears.confirmed[0].index, 0);
    EXPECT_EQ(Stars(), 3);
    auto events = app.Get().Services().Analytics().Events();
    for (const Json& e : events)
        EXPECT_NE(e["params"]["k2"].Text(), "2_Lipstick_1") << "one outfit, no choice to count";

    // No line to say: dress mode ends with the effect, and the main screen gets its panels back.
    for (int i = 0; i < 40 && GameMgr::isInDressMode(); ++i) app.Seconds(0.25);
    ASSERT_FALSE(GameMgr::isInDressMode()) << "still dressing 10 s after the outfit went on";
    EXPECT_EQ(ears.head, (std::vector<bool>{true, false}));
    // There is no true before the false because dress mode was entered by the message here,
    // without the task window that hides the panels.
    EXPECT_EQ(ears.hideBtn, (std::vector<bool>{false}));
}

TEST_F(DressWindows, TheZoomFollowsTheKind) {
    UseChapter(2, {Step(1, {207001}, 0), Step(2, {206001}, 0)});
    DressSceneUI* room = Open<DressSceneUI>({}, CanvasType::DressUI);
    ASSERT_NE(room, nullptr);
    ObserverMgr::Notify_Object("Dress_EnterDressMode", chapter->stepConfigList[0]);
    EXPECT_EQ(ears.hand, (std::vector<bool>{true}));
    ObserverMgr::Notify("Dress_ExitDressMode");
    EXPECT_EQ(ears.hand, (std::vector<bool>{true, false}));
    ObserverMgr::Notify_Object("Dress_EnterDressMode", chapter->stepConfigList[1]);
    ObserverMgr::Notify("Dress_ExitDressMode");
    // The count is still the two entries of the step before, so neither entering nor leaving the
    // shoe step sent a hand zoom.
    EXPECT_EQ(ears.hand.size(), 2u) << "shoes zoom to nothing";
    EXPECT_TRUE(ears.head.empty());
}

TEST_F(DressWindows, AReviewIsRecordedAndPaidAtOnce) {
    DressStepPtr review = Step(1, {199001}, 5);
    UseChapter(3, {review});
    SetStars(5);
    DressSceneUI* room = Open<DressSceneUI>({}, CanvasType::DressUI);
    ASSERT_NE(room, nullptr);
    ObserverMgr::Notify_Object("Dress_EnterDressMode", review);
    // No frame has run since the message: the review is opened, the 5 stars are taken and the step
    // is recorded within the call. Dress mode itself stays on.
    EXPECT_EQ(ears.reviews, 1);
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(DressData::Instance().finishedStepIdList, (std::vector<int32_t>{1}));
    for (const std::string& held : room->HeldAddresses())
        EXPECT_FALSE(held.starts_with("Effects/Particle/UI/Dress/")) << "a review has no effect of its own: " << held;
    EXPECT_TRUE(GameMgr::isInDressMode()) << "the review window ends it";
}

TEST_F(DressWindows, TheSpecialChoiceIsPaidInCoinsBeforeItIsTaken) {
    DressStepPtr shoes = Step(1, {206001, 206002, 206003}, 3);
    // The cast gives write access to the same step, not to a copy, so shoes carries the special
    // choice too. Writing is allowed because Step made the object non-const.
    auto special = std::const_pointer_cast<DressStepConfig>(shoes);
    // The special choice is counted from 1: number 2 is outfit 206002, which is confirmed as index
    // 1 further down.
    special->specialOptNo = 2;
    special->specialOptCost = 300;
    UseChapter(4, {shoes});
    SetCoins(300);
    DressSelectAlert* choice = Open<DressSelectAlert>([shoes](DressSelectAlert& w) { w.Init(shoes); });
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->okBtn->GetNode().ActiveSelf()) << "OK waits for a choice";

    for (int32_t i = 0; i < 3; ++i) {
        (i == 0 ? choice->OnClickSelect1Btn() : i == 1 ? choice->OnClickSelect2Btn() : choice->OnClickSelect3Btn());
    }
    EXPECT_EQ(ears.selected, (std::vector<int32_t>{206001, 206002, 206003}));
    // The last try was the third outfit, so the special one is chosen again before OK. OK then
    // asks for its price and confirms nothing.
    choice->OnClickSelect2Btn();
    EXPECT_TRUE(choice->okBtn->GetNode().ActiveSelf());
    choice->OnClickOkBtn();
    ASSERT_EQ(ears.specialAsked.size(), 1u);
    EXPECT_EQ(ears.specialAsked[0], (std::vector<int32_t>{206002, 300}));
    EXPECT_TRUE(ears.confirmed.empty()) << "nothing is taken before it is paid for";

    // The test opens the price window itself, with the outfit and price that were just asked for.
    SpecialDressAlert* price = Open<SpecialDressAlert>([](SpecialDressAlert& w) { w.Init(206002, 300); });
    ASSERT_NE(price, nullptr);
    // A coin short, in an install without the coin store: nothing is paid or taken, and the price stays up.
    SetCoins(299);
    price->OnClickCoinBtn();
    app.Frames(2);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 299);
    EXPECT_TRUE(ears.confirmed.empty());
    EXPECT_EQ(mgr.GetAlert(std::string(SpecialDressAlert::kPath)), price);
    SetCoins(300);
    price->OnClickCoinBtn();
    app.Frames(1);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 0);
    ASSERT_EQ(ears.confirmed.size(), 1u);
    EXPECT_EQ(ears.confirmed[0].dressId, 206002);
    // The price window was given an outfit id and a price but no index, yet the confirmation
    // carries the outfit's place in the step's list, 1 for 206002.
    EXPECT_EQ(ears.confirmed[0].index, 1);
    // The choice window reacts to the confirmation made by the price window: its OK button goes at
    // once, and the window itself is gone within 0.6 s.
    EXPECT_FALSE(choice->okBtn->GetNode().ActiveSelf());
    app.Seconds(0.6);
    EXPECT_EQ(mgr.GetAlert(std::string(DressSelectAlert::kPath)), nullptr);
}

TEST_F(DressWindows, AnOrdinaryChoiceIsTakenWithOk) {
    DressStepPtr hair = Step(1, {201001, 201002, 201003}, 3);
    UseChapter(2, {hair});
    DressSelectAlert* choice = Open<DressSelectAlert>([hair](DressSelectAlert& w) { w.Init(hair); });
    ASSERT_NE(choice, nullptr);
    choice->OnClickSelect3Btn();
    choice->OnClickOkBtn();
    // A second OK straight after the first, while the window may still be up, must not confirm
    // again.
    choice->OnClickOkBtn();
    ASSERT_EQ(ears.confirmed.size(), 1u);
    EXPECT_EQ(ears.confirmed[0].index, 2);
    EXPECT_TRUE(ears.specialAsked.empty());
}

}  // namespace
}  // namespace vr
