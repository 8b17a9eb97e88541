/*
 * Checks a progress bar whose fill width and "value/maximum" text follow SetProgress, at once or
 * over time. SetUp wires a 500-wide bar to its fill and label, so a width is simply value /
 * maximum x 500. SetData must come first, since it gives the maximum that later values are
 * measured against. SetProgress returns the time the change will take, which the tests compare
 * before letting frames run.
 */
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/RichTextEx.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

struct Progress : testing::Test {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    ProgressEx* bar = nullptr;
    Label* rate = nullptr;
    RectTransform* fill = nullptr;

    void SetUp() override {
        Node& root = world.CreateNode("bar");
        root.Add<RectTransform>().SetSize({500, 40});
        Node& fillNode = world.CreateNode("fill", &root);
        fill = &fillNode.Add<RectTransform>();
        fill->SetSize({0, 30});
        Node& text = world.CreateNode("rate", &root);
        text.Add<RectTransform>().SetSize({200, 40});
        rate = &text.Add<Label>();
        auto& rich = text.Add<RichTextEx>();
        bar = &root.Add<ProgressEx>();
        bar->fillBg = *root.Get<RectTransform>();
        bar->progress = *fill;
        bar->rateText = rich;
        bar->fillMinWidth = 18;
        // The component was active as soon as it was added, before its fields were set, so it is
        // turned off and on to start with them in place.
        root.SetActive(false);
        root.SetActive(true);  // takes the background's width as it is shown
    }
    float FillWidth() const { return fill->SizeDelta().x; }
};

TEST_F(Progress, AGrowingBarCountsUpOverAtLeastHalfASecond) {
    bar->SetData(3, 10);
    EXPECT_EQ(rate->Text(), "3/10");
    EXPECT_FLOAT_EQ(FillWidth(), 150);
    EXPECT_FLOAT_EQ(bar->SetProgress(8), 0.5f);  // 5 x 0.58 / 10 is shorter than the least
    // The value is final at once; the text and the fill catch up over the next frames.
    EXPECT_EQ(bar->curValue, 8);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 30; ++frame) {
        app.Frames(1);
        if (seen.empty() || seen.back() != rate->Text()) seen.push_back(rate->Text());
    }
    EXPECT_EQ(seen.front(), "4/10");
    EXPECT_EQ(seen.back(), "8/10");
    // Shows that the text counts through values between 4 and 8 instead of jumping.
    EXPECT_GE(seen.size(), 3u);
    EXPECT_FLOAT_EQ(FillWidth(), 400);

    // Nothing runs on a fall, yet the time passed in is returned.
    EXPECT_FLOAT_EQ(bar->SetProgress(2, true, 0.7f), 0.7f);  // going down jumps
    EXPECT_EQ(rate->Text(), "2/10");
    EXPECT_FLOAT_EQ(FillWidth(), 100);
    EXPECT_FLOAT_EQ(bar->SetProgress(2, 1.0f), 0.0f);
}

TEST_F(Progress, ANewValueStopsTheFillOfTheOldOne) {
    bar->SetData(0, 10);
    bar->SetProgress(9, 1.0f);
    app.Frames(6);
    bar->SetProgress(1, true);  // at once, while the first fill still runs
    app.Seconds(1.5);
    EXPECT_EQ(rate->Text(), "1/10");
    EXPECT_FLOAT_EQ(FillWidth(), 50);
}

TEST_F(Progress, TimedFillShowsTheNumbersOnceNearItsEnd) {
    bar->SetData(0, 10);
    EXPECT_FLOAT_EQ(bar->SetProgress(15, 1, 0.5f), 1.0f);  // clamped to the maximum
    // The fill takes 1 second after a wait of 0.5, so it ends at 1.5. At 1.3 the text must still
    // be the old one.
    app.Seconds(1.3);
    EXPECT_EQ(rate->Text(), "0/10");
    app.Seconds(0.2);
    EXPECT_EQ(rate->Text(), "10/10");
    EXPECT_FLOAT_EQ(FillWidth(), 500);
}

TEST_F(Progress, SmallFillsKeepTheirLeastWidthAndNoMaximumShowsEmpty) {
    bar->SetData(0, 250);
    bar->SetProgress(1, false);  // 2 wide by the numbers
    EXPECT_FLOAT_EQ(FillWidth(), 18);
    // The least width of 18 applies to values above zero; zero itself is drawn as no fill.
    bar->SetProgress(0, false);
    EXPECT_FLOAT_EQ(FillWidth(), 0);

    // With a maximum of 0 the ratio would be 5 / 0; the bar stays empty and reports no running
    // time.
    bar->SetData(0, 0);
    bar->SetProgress(5, true);
    EXPECT_FLOAT_EQ(FillWidth(), 0);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 0);
    EXPECT_FLOAT_EQ(bar->SetProgress(5, 1.0f), 0.0f);
}

}  // namespace
}  // namespace vr
