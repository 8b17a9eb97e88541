/*
 * Works buttons, toggles, a slider and a scroll view with injected presses and drags, and checks
 * both their state and what their listeners hear. Each listener has an owner and is dropped with
 * it. Input acts in Frame(), while values set from code show at once. The scroll tests share a
 * fixture with a 2000 long list in an 800 high view, and run many frames of a sixtieth of a second
 * to let the motion settle.
 */
#include "UiFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace vr::test {
namespace {

using J = std::vector<std::string>;

TEST_F(UiTest, ButtonShrinksWhilePressedAndClicksOnlyWhenInteractable) {
    Node& node = Box(*canvas, "ok", {0, 0}, {200, 100});
    auto& button = node.Add<Button>();
    std::vector<std::string> sounds;
    events.SetSoundPlayer([&](std::string_view s) { sounds.emplace_back(s); });
    int clicks = 0;
    // The listener belongs to a node other than the button, so that it can be destroyed below
    // while the button lives on.
    Node& owner = world.CreateNode("owner");
    button.AddListener(OwnedCallback<>(owner, [&] { ++clicks; }));

    Press({0, 0});
    Frame();
    // Press and release take a frame each here, as the pressed look could not be seen between the
    // two halves of a Tap().
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.95f);
    Release({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, (J{"Common/SFX_ButtonClick"}));

    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    EXPECT_EQ(sounds.size(), 2u);  // a release sounds even so, as the kit's buttons do

    button.SetInteractable(true);
    // The button's own flag is true again, so it is the group on its node that stops this click.
    node.Add<CanvasGroup>().interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // Allowed again before the owner goes, so that the missing click below can be due to nothing
    // but the lost listener.
    node.Get<CanvasGroup>()->interactable = true;
    world.Destroy(owner);
    Frame();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);  // the listener went with its owner
}

// A button woken at nothing (a window grows it in) and grown since shrinks from its grown size and comes back to it;
// the look leaves the size alone while the button is not pressed, whatever else changes its look.
TEST_F(UiTest, AButtonGrownInShrinksFromItsGrownSize) {
    Node& node = Box(*canvas, "ok", {0, 0}, {200, 100});
    // Must come before the button is added: the button has to wake at scale 0.
    node.SetLocalScale(0.0f);
    auto& button = node.Add<Button>();
    node.SetLocalScale(0.5f);
    // Both calls change the look of a button that is not pressed, and neither may touch the 0.5.
    button.SetInteractable(false);
    button.SetInteractable(true);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.5f);
    node.SetLocalScale(1.0f);
    Press({0, 0});
    Frame();
    // 0.95 of the present 1.0. Had the button kept the scale it woke with, the press would shrink
    // it to 0.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.95f);
    Release({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
}

TEST_F(UiTest, ToggleGroupReportsTheOldOffBeforeTheNewOn) {
    Node& holder = canvas->AddChild("tabs");
    auto& group = holder.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Node& n = Box(holder, "t" + std::to_string(i), {i * 200.0f, 0}, {100, 100});
        auto& t = n.Add<Toggle>();
        t.SetGroup(&group);
        t.AddListener(
            OwnedCallback<bool>(t, [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); }));
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    // Turning on the third turns off the first, and that "0-" is told before the "2+".
    EXPECT_EQ(log, (J{"0+", "0-", "2+"}));
    log.clear();
    toggles[2]->SetIsOn(true);  // no change, no call
    Tap({400, 0});              // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(log.empty());
    // The silence covers the toggle that is turned off in exchange as well: the third goes off
    // untold.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[2]->IsOn());

    // Now a tap on the toggle that is on, the second at x = 200, turns it off with none taking its
    // place.
    group.allowSwitchOff = true;
    Tap({200, 0});
    EXPECT_EQ(log, (J{"1-"}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiTest, SliderFollowsThePointerAndClampsCodeSets) {
    Node& node = Box(*canvas, "volume", {0, 0}, {400, 40});
    auto& slider = node.Add<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.AddListener(OwnedCallback<float>(slider, [&](float v) { seen.push_back(v); }));
    DragPath({-190, 0}, {100, 0});
    // The box runs from -200 to 200, so x = 100 is 300 / 400 of the way: 7.5, made whole as 8.
    EXPECT_FLOAT_EQ(slider.Value(), 8);  // (100 + 200) / 400 of 10, rounded up
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_FLOAT_EQ(seen.back(), 10);
    // The last value heard is still the 10 from the clamped 42, since this set is silent.
    slider.SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(seen.back(), 10);
}

struct ScrollTest : UiTest {
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<Node*> rows;
    // A 600 x 800 viewport over 20 rows of 100, the content's top at the viewport's top.
    void SetUp() override {
        UiTest::SetUp();
        Node& root = Box(*canvas, "Scroll View", {0, 0}, {600, 800});
        view = &root.Add<ScrollView>();
        Node& viewport = root.AddChild("Viewport");
        viewport.Add<RectTransform>().Stretch();
        Node& c = viewport.AddChild("Content");
        content = &c.Add<RectTransform>();
        // Hung from the viewport's top edge with the pivot at its own top, so the anchored y is
        // how far the list has scrolled: 0 at the top, 2000 - 800 = 1200 at the bottom. The width
        // follows the viewport's.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 20; ++i)
            rows.push_back(&Box(c, "row" + std::to_string(i), {0, -50.0f - 100.0f * i}, {600, 100}));
        // Box() leaves a row anchored to its parent's centre. Hung from the top edge instead, row
        // i has its centre 50 + 100 x i below the content's top.
        for (Node* r : rows) r->Get<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
        for (int i = 0; i < 20; ++i) rows[i]->Get<RectTransform>()->SetAnchoredPosition({0, -50.0f - 100.0f * i});
        world.Tick(0.0f);
    }
    float Y() const { return content->AnchoredPosition().y; }
    void Run(float seconds) {
        // Whole frames until the time is used up: 0.3 seconds is about 18 of them.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
};

TEST_F(ScrollTest, ContentIsTheFirstChildOfTheFirstChildAndPositionIsOneAtTheTop) {
    EXPECT_EQ(view->Content(), content);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    view->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 1200.0f, 0.01f);
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 600.0f, 0.01f);
    // Rows clipped away by the viewport cannot be pressed.
    EXPECT_EQ(TopAt({0, 350}), "row6");
    EXPECT_EQ(TopAt({0, 450}), "");
}

TEST_F(ScrollTest, AFlungListGlidesSlowsAndStops) {
    Press({0, 0});
    Frame();
    for (int i = 1; i <= 6; ++i) {
        // 40 pixels in each sixtieth of a second is 2400 a second, well over the 1000 asked for
        // after the release.
        MoveTo({0, 40.0f * i});
        Frame();
    }
    // Released where the last move ended, so the release adds no travel of its own.
    Release({0, 240});
    Frame();
    const float released = Y();
    EXPECT_GT(view->Velocity().y, 1000.0f);
    Run(0.3f);
    EXPECT_GT(Y(), released + 100.0f);
    Run(5.0f);
    // The speed must reach exactly zero, not just a small value; the equal positions below depend
    // on it.
    EXPECT_EQ(view->Velocity(), glm::vec2(0.0f));
    const float stopped = Y();
    Run(0.5f);
    EXPECT_EQ(Y(), stopped);
    EXPECT_LE(Y(), 1200.0f + 0.01f);  // the bottom end holds
}

TEST_F(ScrollTest, OverscrollGivesWayAndSpringsBack) {
    // Dragged 300 past the top, the content moves less than the pointer.
    DragPath({0, 0}, {0, -300});
    // The content follows the pointer past the end, but by less than its 300.
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -300.0f);
    Run(1.0f);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);

    // Put 50 past the bottom end, it comes back.
    content->SetAnchoredPosition({0, 1250});
    // Overscroll is the way back to the nearest end: 1200 - 1250 = -50.
    EXPECT_NEAR(view->Overscroll().y, -50.0f, 0.01f);
    // No pointer touches the list here, so the spring must also work on a position set from code.
    Run(1.0f);
    EXPECT_NEAR(Y(), 1200.0f, 0.5f);
    EXPECT_EQ(view->Velocity(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace vr::test
