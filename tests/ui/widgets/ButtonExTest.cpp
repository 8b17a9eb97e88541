// The game's buttons and toggles under real pointer input: the press look, where a release sounds, clicks that need
// the release over the button, handing events on to a toggle, and the pointer listener's long press, cool-down and
// dropped clicks.
#include "engine/anim/Clip.h"
#include "engine/anim/Tweens.h"
#include "engine/widgets/UiFixture.h"
#include "support/TestLog.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/UIEventListener.h"

#include <algorithm>
#include <utility>

namespace vr::test {
namespace {

struct ButtonExTest : UiTest {
    int clicks = 0;

    // A 200 x 100 button at the canvas centre, made inactive so that the settings are in place when it wakes.
    ButtonEx& MakeButton(std::function<void(ButtonEx&)> configure = {}) {
        Node& node = Box(*canvas, "Btn", {0, 0}, {200, 100});
        node.SetActive(false);
        auto& button = node.Add<ButtonEx>();
        if (configure) configure(button);
        node.SetActive(true);
        button.AddListener(OwnedCallback<>(button, [this] { ++clicks; }));
        return button;
    }
    float ScaleOf(const Node& node) const { return node.LocalScale().x; }
};

TEST_F(ButtonExTest, APressShrinksItAndALetGoOutsideRestoresItWithoutAClick) {
    ButtonEx& button = MakeButton();
    Press({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(button.GetNode()), 0.95f);
    MoveTo({400, 600});
    Release({400, 600});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(button.GetNode()), 1.0f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.ReleaseSound(), ButtonEx::kClickSound);  // it sounds wherever the press ends
    Tap({20, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonExTest, ASwitchedOffButtonDoesNotShrinkButItsReleaseStillRestoresTheScale) {
    ButtonEx& button = MakeButton();
    button.SetInteractable(false);
    Press({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(button.GetNode()), 1.0f);
    button.GetNode().SetLocalScale(1.3f);  // moved by something else meanwhile
    Release({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(button.GetNode()), 1.0f);  // the scale it had when the press began
    EXPECT_EQ(clicks, 0);
}

// A window that grows its buttons in shrinks them to nothing before they wake: grown, such a button shrinks from its
// grown size while pressed, comes back to it and clicks, with or without a picture of its own.
TEST_F(ButtonExTest, AButtonGrownInFromNothingRestsAtItsGrownSize) {
    for (const bool withPicture : {false, true}) {
        Node* shrinking = nullptr;
        ButtonEx& button = MakeButton([&](ButtonEx& b) {
            shrinking = &b.GetNode();
            if (withPicture) {
                shrinking = &Box(b.GetNode(), "Pic", {0, 0}, {180, 90});
                b.img1 = shrinking->Get<Image>();
            }
            shrinking->SetLocalScale(0.0f);
        });
        shrinking->SetLocalScale(1.0f);  // the grow-in's tween is over
        Press({0, 0});
        Frame();
        EXPECT_FLOAT_EQ(ScaleOf(*shrinking), 0.95f) << withPicture;
        Release({0, 0});
        Frame();
        EXPECT_FLOAT_EQ(ScaleOf(*shrinking), 1.0f) << withPicture;
        EXPECT_EQ(clicks, 1) << withPicture;
        clicks = 0;
        world.DestroyImmediate(button.GetNode());
    }
}

// A press that begins while the window's grow-in is still running and ends after it leaves the button at the size
// the grow-in gave it, not at the size it was passing through as the press began; so does a toggle's.
TEST_F(ButtonExTest, APressDuringTheGrowInLeavesTheGrownSize) {
    Tweens tweens{world};
    ButtonEx& button = MakeButton([](ButtonEx& b) { b.GetNode().SetLocalScale(0.0f); });
    Node& toggleNode = Box(*canvas, "Tgl", {0, 400}, {200, 100});
    toggleNode.Add<ToggleEx>();
    for (const auto& [grown, at] : {std::pair{&button.GetNode(), glm::vec2(0, 0)}, {&toggleNode, {0, 400}}}) {
        grown->SetLocalScale(0.0f);
        tweens.Scale(grown, 1.0f, 0.3f);
        for (int i = 0; i < 6; ++i) Frame();
        ASSERT_GT(ScaleOf(*grown), 0.0f);
        ASSERT_LT(ScaleOf(*grown), 1.0f);
        Press(at);
        Frame();
        for (int i = 0; i < 30; ++i) Frame();  // the grow-in ends while it is held
        Release(at);
        Frame();
        EXPECT_FLOAT_EQ(ScaleOf(*grown), 1.0f) << grown->Name();
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonExTest, TheReleaseSoundFollowsTheButtonsSwitches) {
    struct Case {
        bool custom, close;
        std::string_view sound;
    };
    for (Case c : {Case{false, false, ButtonEx::kClickSound}, Case{false, true, ButtonEx::kCloseSound},
                   Case{true, false, ""}, Case{true, true, ""}}) {
        ButtonEx button;
        button.isPlayCustomAudio = c.custom;
        button.isPlayCloseAuido = c.close;
        EXPECT_EQ(button.ReleaseSound(), c.sound) << c.custom << c.close;
    }
}

TEST_F(ButtonExTest, WithAPictureSetOnlyThePictureShrinks) {
    Node* picture = nullptr;
    ButtonEx& button = MakeButton([&](ButtonEx& b) {
        picture = &Box(b.GetNode(), "Pic", {0, 0}, {180, 90});
        picture->SetLocalScale(0.5f);
        b.img1 = picture->Get<Image>();
    });
    Press({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(*picture), 0.5f * 0.95f);
    EXPECT_FLOAT_EQ(ScaleOf(button.GetNode()), 1.0f);
    Release({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(*picture), 0.5f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonExTest, AButtonWithAnAnimatorPlaysItsClipsInsteadOfShrinking) {
    ButtonEx& button = MakeButton([](ButtonEx& b) {
        auto& clips = b.GetNode().Add<ClipPlayer>();
        for (const char* name : {"Press", "Idle"})
            clips.AddClip(std::make_shared<Clip>(Clip{.name = name, .hash = ClipHash(name), .length = 1}));
    });
    Press({0, 0});
    Frame();
    EXPECT_EQ(button.btnAnimation->Current(), "Press");
    EXPECT_FLOAT_EQ(ScaleOf(button.GetNode()), 0.95f);  // the engine's pressed look still shows
    Release({0, 0});
    Frame();
    EXPECT_EQ(button.btnAnimation->Current(), "Idle");
}

TEST_F(ButtonExTest, AButtonHandsItsEventsToAToggleThatShrinksAndSwitches) {
    Node& toggleNode = Box(*canvas, "Toggle", {0, 400}, {100, 100});
    toggleNode.SetLocalScale(2.0f);
    auto& toggle = toggleNode.Add<ToggleEx>();
    MakeButton([&](ButtonEx& b) { b.clickAni = &toggle; });
    Press({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(toggleNode), 2.0f * 0.85f);
    Release({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(toggleNode), 2.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ButtonExTest, ATogglePressedDirectlyShrinksOnlyWhileItTakesInput) {
    Node& toggleNode = Box(*canvas, "Toggle", {0, 0}, {100, 100});
    auto& toggle = toggleNode.Add<ToggleEx>();
    Press({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(toggleNode), 0.85f);
    Release({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(toggleNode), 1.0f);
    toggle.SetInteractable(false);
    Press({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(toggleNode), 1.0f);
    Release({0, 0});
    Frame();
}

// --- The pointer listener -------------------------------------------------------------------------------------------

struct ListenerTest : UiTest {
    Node* node = nullptr;
    UIEventListener* listener = nullptr;
    int clicks = 0, longPresses = 0, downs = 0, ups = 0;

    void SetUp() override {
        UiTest::SetUp();
        BeginTestLog();
        node = &Box(*canvas, "Target", {0, 0}, {200, 200});
        listener = &UIEventListener::Get(*node);
        listener->onClick = UIEventListener::VoidDelegate([this](Node&) { ++clicks; });
        listener->onDown = UIEventListener::VoidDelegate([this](Node&) { ++downs; });
        listener->onUp = UIEventListener::VoidDelegate([this](Node&) { ++ups; });
    }
    void TearDown() override {
        EXPECT_EQ(EndTestLog(), "");
        UiTest::TearDown();
    }
    void CountLongPresses() {
        listener->onLongPress = UIEventListener::VoidDelegate([this](Node&) { ++longPresses; });
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    void Hold(double seconds) {
        Press({0, 0});
        Run(seconds);
        Release({0, 0});
        Frame();
    }
    bool Logged(std::string_view text) {
        auto messages = LoggedMessages();
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    }
};

TEST_F(ListenerTest, GetAddsOneListenerAndGivesItBackAfterwards) {
    EXPECT_EQ(&UIEventListener::Get(*node), listener);
    Tap({0, 0});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListenerTest, ALongPressRepeatsWhileHeldAndTheClickAfterItStillCounts) {
    CountLongPresses();
    Hold(0.45);
    EXPECT_EQ(longPresses, 1);  // 0.3 s, then one repeat
    EXPECT_EQ(clicks, 1);
    Hold(0.65);
    EXPECT_EQ(longPresses, 1 + 3);  // at 0.4, 0.5 and 0.6 s
    Hold(0.2);
    EXPECT_EQ(longPresses, 4);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ListenerTest, ALongPressCanSwallowTheClickThatFollows) {
    CountLongPresses();
    listener->breakClickAfterLongPress = true;
    Hold(0.45);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Logged(UIEventListener::kLongPressClickLog));
    Hold(0.1);  // a new press clears the mark
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListenerTest, AChangedHoldTimeDelaysTheFirstLongPress) {
    CountLongPresses();
    listener->ChangeLogPressTime(1.0f);
    Hold(1.05);
    EXPECT_EQ(longPresses, 0);
    Hold(1.15);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(ListenerTest, ClicksInsideTheCoolDownAreDropped) {
    listener->clickCd = 1;
    Tap({0, 0});
    Run(0.5);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    Run(0.6);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListenerTest, APressThatMovesGivesNoClickWhenMovesBreakClicks) {
    for (bool breaks : {false, true}) {
        clicks = 0;
        listener->breakClickWhileDrag = breaks;
        Press({0, 0});
        Frame();
        MoveTo({3, 2});  // under the drag threshold: the engine still clicks
        Frame();
        Release({3, 2});
        Frame();
        EXPECT_EQ(clicks, breaks ? 0 : 1) << breaks;
    }
}

TEST_F(ListenerTest, AListenerTakesDragsOnlyWhenItListensForThem) {
    Node& list = Box(*canvas, "List", {0, 0}, {600, 600});
    Log(list, kBeginDrag | kDrag | kEndDrag);
    node->SetParent(&list);
    DragPath({0, 0}, {0, 200});
    EXPECT_NE(std::find(log.begin(), log.end(), "List.BeginDrag"), log.end());
    log.clear();
    int drags = 0;
    listener->onDrag = UIEventListener::VoidDelegate([&drags](Node&) { ++drags; });
    DragPath({0, 0}, {0, 200});
    EXPECT_GT(drags, 0);
    EXPECT_EQ(std::find(log.begin(), log.end(), "List.BeginDrag"), log.end());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace vr::test
