/*
 * Checks how a time left is turned into text, and the two countdown labels and the clock hand that
 * are driven by it. Ends are given in milliseconds from TimeU::Now(), and the app's frames or
 * seconds move time on. Setting an end writes the label at once, which lets many checks read it
 * before a frame runs. The two countdowns differ at the end: one calls its finish callback on
 * every frame, the other once.
 */
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/TimeLabels.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

// Pins the values on both sides of each change of form. Smaller units are dropped, not rounded:
// 7384 s is 2 h 3 min 4 s and shows "2h 3m", and 176399 s is one second short of 2 days 1 hour, so
// it shows "2days". Hours in the first style run past 24.
TEST(TimeShowU, FormatsEachStyle) {
    struct Case {
        int64_t seconds;
        ShowTimeStyle style;
        const char* text;
    };
    const Case cases[] = {
        {59, ShowTimeStyle::Style1, "00:59"},          {3'600, ShowTimeStyle::Style1, "01:00:00"},
        {360'000, ShowTimeStyle::Style1, "100:00:00"}, {3'599, ShowTimeStyle::Style2, "59:59"},
        {3'600, ShowTimeStyle::Style2, "1h 0m"},       {7'384, ShowTimeStyle::Style2, "2h 3m"},
        {86'399, ShowTimeStyle::Style3, "23:59:59"},   {86'400, ShowTimeStyle::Style3, "1day"},
        {90'000, ShowTimeStyle::Style3, "1d 1h"},      {172'800, ShowTimeStyle::Style3, "2days"},
        {176'399, ShowTimeStyle::Style3, "2days"},     {5, ShowTimeStyle::None, "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeShowU::GetTime(c.seconds, c.style), c.text) << c.seconds;
}

struct TimeLabels : testing::Test {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    Label& MakeLabel(float fontSize = 50) {
        Node& node = world.CreateNode("time");
        auto& label = node.Add<Label>();
        label.fontSize = fontSize;
        return label;
    }
};

TEST_F(TimeLabels, CountdownRoundsSecondsButNeverDays) {
    struct Case {
        int64_t leftMs;
        int32_t overShowDay;
        const char* text;
    };
    // Seconds round to the nearest, with a half going up: 1499 ms shows 1 and 1500 ms shows 2. The
    // day test uses the time before rounding: 86399600 ms rounds to a full day of seconds but is
    // still under one day, so it shows 24:00:00.
    const Case cases[] = {{1'499, 0, "00:01"},        {1'500, 0, "00:02"},         {59'500, 0, "01:00"},
                          {3'599'500, 0, "01:00:00"}, {86'399'600, 1, "24:00:00"}, {2 * 86'400'000 + 5, 1, "02 days"}};
    for (const auto& c : cases) {
        Label& label = MakeLabel();
        auto& countdown = label.GetNode().Add<Text_TimeCountdown>();
        countdown.overShowDay = c.overShowDay;
        countdown.SetEndTime(TimeU::Now() + c.leftMs);
        EXPECT_EQ(label.Text(), c.text) << c.leftMs;
    }
}

TEST_F(TimeLabels, CountdownWithoutShortModeKeepsZeroHoursAndFinishesEveryFrame) {
    Label& label = MakeLabel();
    auto& countdown = label.GetNode().Add<Text_TimeCountdown>();
    countdown.shortMode = false;
    int finished = 0;
    // The zero hours stay because short mode is off; with it on, two seconds would read 00:02.
    countdown.SetEndTime(TimeU::Now() + 2'000, [&](const std::any&) { ++finished; });
    EXPECT_EQ(label.Text(), "00:00:02");
    app.Seconds(2.5);
    EXPECT_TRUE(countdown.IsReachEndTime());
    // How many frames have passed since the end depends on the frame length, so only the growth
    // over the next three frames is checked exactly.
    int atEnd = finished;
    EXPECT_GE(atEnd, 1);
    app.Frames(3);
    EXPECT_EQ(finished, atEnd + 3);  // it keeps reporting until a new end is set
}

TEST_F(TimeLabels, HoursShrinkTheFontAndTheFinishFiresOnce) {
    Label& label = MakeLabel(50);
    auto& timer = label.GetNode().Add<Text_Time>();
    int finished = 0, updates = 0;
    timer.SetEndTime(
        TimeU::Now() + 5'400'000, [&] { ++finished; }, [&] { ++updates; });
    EXPECT_EQ(label.Text(), "01:30:00");
    EXPECT_FLOAT_EQ(label.fontSize, 35);  // 0.7 of 50
    // Under an hour the text loses its hours, and the font must return to the original 50, not to
    // a share of the shrunken 35.
    timer.SetEndTime(TimeU::Now() + 3'599'000, [&] { ++finished; });
    EXPECT_EQ(label.Text(), "59:59");
    EXPECT_FLOAT_EQ(label.fontSize, 50);
    timer.SetEndTime(TimeU::Now() + 2'000, [&] { ++finished; });
    // 0.9 s are left, and the label shows that as one second.
    app.Seconds(1.1);
    EXPECT_EQ(label.Text(), "00:01");
    app.Seconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label.Text(), "00:01");  // it keeps its last text at the end
    app.Seconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimeLabels, APastEndShowsZeroAndKeepsTheRunningEnd) {
    Label& label = MakeLabel();
    auto& timer = label.GetNode().Add<Text_Time>();
    int finished = 0;
    const int64_t end = TimeU::Now() + 10'000;
    timer.SetEndTime(end, [&] { ++finished; });
    // An end already past only writes the zero text. The earlier end and its callback stay in
    // force, which the last check of this test proves once the ten seconds are over.
    timer.SetEndTime(TimeU::Now() - 1);
    EXPECT_EQ(label.Text(), "00:00");
    EXPECT_EQ(timer.endTime, end);

    int reports = 0;
    timer.SetEndTime_AllowOverTime(TimeU::Now() - 1, [&] { ++reports; });
    // A second call in the same frame does not report again; after one frame has run, a past end
    // reports anew.
    timer.SetEndTime_AllowOverTime(TimeU::Now() - 1, [&] { ++reports; });
    EXPECT_EQ(reports, 1);
    app.Frames(1);
    timer.SetEndTime_AllowOverTime(TimeU::Now() - 1, [&] { ++reports; });
    EXPECT_EQ(reports, 2);
    app.Seconds(11);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimeLabels, DayStyleKeepsTheLeftEdgeStillWithinAMinute) {
    Node& parent = world.CreateNode("box");
    parent.Add<RectTransform>().SetSize({600, 80});
    Node& node = world.CreateNode("time", &parent);
    node.Add<RectTransform>().SetSize({600, 80});
    auto& label = node.Add<Label>();
    auto& timer = node.Add<Text_Time>();
    timer.showTimeType = ShowTimeStyle::Style3;
    timer.AutoParentRect = true;
    // Half a second under an hour. The text is aligned left in its 600 wide box and the box is
    // moved by half the spare width, so it looks centred while its left edge stays put as the
    // digits change.
    timer.SetEndTime(TimeU::Now() + 3'600'000 - 500);
    EXPECT_EQ(label.align, TextAlign::Left);
    const float x = node.Get<RectTransform>()->AnchoredPosition().x;
    EXPECT_NEAR(x, (600 - label.PreferredWidth()) / 2, 0.5f);
    app.Seconds(1);
    // The digits have changed, yet the position must be exactly the one from before and not one
    // worked out from the new width.
    EXPECT_FLOAT_EQ(node.Get<RectTransform>()->AnchoredPosition().x, x);
    // At two days the label goes back to plain centring, and the earlier shift must be undone.
    timer.SetEndTime(TimeU::Now() + 2 * 86'400'000LL);
    EXPECT_EQ(label.align, TextAlign::Center);
    EXPECT_EQ(node.Get<RectTransform>()->AnchoredPosition(), glm::vec2(0));
}

TEST_F(TimeLabels, ClockHandTicksAQuarterTurnEachSecond) {
    app.GetEngine().VirtualClock()->SetEpochMs(1'700'000'000'000);  // a whole second, quarter 0
    Node& clock = world.CreateNode("clock");
    Node& hand = world.CreateNode("hand", &clock);
    Label& label = MakeLabel();
    auto& timer = label.GetNode().Add<Text_Time>();
    auto& ctrl = clock.Add<ClockCtrl>();
    ctrl.m_textTime = timer;
    ctrl.m_pointer = hand;
    timer.SetEndTime(TimeU::Now() + 10'000);
    // Both readings are taken half a second into a second, well away from the moment when the hand
    // moves.
    app.Seconds(0.5);
    const float first = hand.LocalEuler().z;
    app.Seconds(1);
    const float second = hand.LocalEuler().z;
    // The hand turns toward negative z. Adding 720 keeps the sum positive whether the angle is
    // given as -90 or 270: from 0, both come out as 90.
    float turned = std::fmod(first - second + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 90, 0.01f);
}

}  // namespace
}  // namespace vr
