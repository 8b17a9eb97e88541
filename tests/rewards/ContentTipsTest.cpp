// The tips windows show beside their buttons: which arrow shows and where the bubble sits for each side, how rewards
// fill the rows of a chest tip, how a tip pops in, hides itself and hides on a press elsewhere, and that a chest tip
// stays invisible until its icons are in.
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "rewards/OneRewardTip.h"
#include "rewards/tips/ContentBaseTip.h"
#include "rewards/tips/DoubleRewardContentTip.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "support/DesignTables.h"
#include "support/TestLog.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

constexpr std::string_view kBoxTip = "Prefabs/UI/MainScene/Reward/RewardBoxContentTip";
constexpr std::string_view kTextTip = "Prefabs/UI/MainScene/Reward/TxtContentTip";

struct ContentTips : testing::Test {
    test::TestApp app;

    void SetUp() override { test::LoadTables(app); }
    template <typename T>
    T* Make(std::string_view path) {
        Node* node = AddressU::GetTemplates().InstantiateNow(path, &AlertMgr::Instance()->canvas_Alert1->GetNode());
        return node ? node->Get<T>() : nullptr;
    }
    float Scale(const Component& tip) const { return tip.GetNode().LocalScale().x; }
    // A press and release at a corner of the screen, away from the tip.
    void PressElsewhere() {
        Input& input = app.GetEngine().GetInput();
        input.InjectPointer({PointerPhase::Down, {20, 20}, 0});
        app.Frames(1);
        input.InjectPointer({PointerPhase::Up, {20, 20}, 0});
        app.Frames(1);
    }
};

TEST_F(ContentTips, EachSideShowsItsArrowAndPutsTheBubbleBesideIt) {
    auto* tip = Make<TxtContentTip>(kTextTip);
    ASSERT_TRUE(tip);
    EXPECT_FLOAT_EQ(Scale(*tip), 0);  // every tip starts invisible
    struct Case {
        DirectionType direction;
        Ref<RectTransform> ContentBaseTip::*arrow;
        float x;
    };
    const Case cases[] = {{DirectionType::Up, &ContentBaseTip::downArrow, 0},
                          {DirectionType::Down, &ContentBaseTip::upArrow, 0},
                          {DirectionType::LeftUp, &ContentBaseTip::downArrow, -100},
                          {DirectionType::RightDown, &ContentBaseTip::upArrow, 100},
                          {DirectionType::Left, &ContentBaseTip::leftArrow, 3},
                          {DirectionType::Right, &ContentBaseTip::rightArrow, -3}};
    for (const Case& c : cases) {
        tip->Init(c.direction);
        int shown = 0;
        for (auto arrow : {&ContentBaseTip::downArrow, &ContentBaseTip::upArrow, &ContentBaseTip::leftArrow,
                           &ContentBaseTip::rightArrow})
            shown += (tip->*arrow)->GetNode().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << int(c.direction);
        EXPECT_TRUE((tip->*c.arrow)->GetNode().ActiveSelf()) << int(c.direction);
        EXPECT_FLOAT_EQ(tip->content->AnchoredPosition().x, c.x) << int(c.direction);
    }
    const float downY = tip->downArrow->AnchoredPosition().y;
    tip->Init(DirectionType::RightUp);
    EXPECT_FLOAT_EQ(tip->content->AnchoredPosition().y, downY + tip->OFFSET_X_BETWEEN_CONTENT_AND_ARROW);
    EXPECT_FLOAT_EQ(tip->downArrow->AnchoredPosition().x, 80);
    // None keeps the side chosen last.
    tip->Init(DirectionType::None);
    EXPECT_EQ(tip->directionType, DirectionType::RightUp);
    EXPECT_TRUE(tip->downArrow->GetNode().ActiveSelf());
}

TEST_F(ContentTips, RewardsFillOneRowUpToFourTwoRowsUpToTwelveAndRowsOfSixBeyond) {
    auto* tip = Make<RewardBoxContentTip>(kBoxTip);
    ASSERT_TRUE(tip);
    using P = std::pair<int32_t, bool>;
    auto places = [&](int32_t n) {
        std::vector<P> all;
        for (int32_t i = 0; i < n; ++i) {
            const auto place = tip->RowOf(i, n);
            all.emplace_back(place.row, place.plus);
        }
        return all;
    };
    EXPECT_EQ(places(4), (std::vector<P>{{0, true}, {0, true}, {0, true}, {0, false}}));
    EXPECT_EQ(places(5), (std::vector<P>{{0, true}, {0, true}, {0, false}, {1, true}, {1, false}}));
    const std::vector<P> twelve = places(12);
    EXPECT_EQ(twelve[5], P(0, false));
    EXPECT_EQ(twelve[6], P(1, true));
    const std::vector<P> thirteen = places(13);
    EXPECT_EQ(thirteen[5], P(0, false));
    EXPECT_EQ(thirteen[12], P(2, false));
    tip->rewardContainerArray.resize(2);
    test::ExpectLoggedErrors({"reward count too large"});
    EXPECT_EQ(tip->RowOf(12, 13).row, -1);
}

TEST_F(ContentTips, AChestTipOfFiveShowsRowsOfThreeAndTwoOnceLoadedAndAPressElsewhereHidesIt) {
    auto* tip = Make<RewardBoxContentTip>(kBoxTip);
    ASSERT_TRUE(tip);
    tip->Init(RewardConfigSet::Create("2_50|21_1|22_1|11_2|1_0_1800"), true, DirectionType::Up, nullptr);
    EXPECT_FLOAT_EQ(tip->m_canvasGroup->alpha, 0);
    ASSERT_TRUE(app.FramesUntil([&] { return tip->m_isPreloadEnd; }));
    EXPECT_FLOAT_EQ(tip->m_canvasGroup->alpha, 1);
    auto count = [](const Ref<RectTransform>& row, bool tips) {
        int n = 0;
        for (const auto& child : row->GetNode().Children())
            n += (child->Get<OneRewardTip>() != nullptr) == tips ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(tip->rewardContainerArray[0], true), 3);
    EXPECT_EQ(count(tip->rewardContainerArray[0], false), 2);  // plus signs between them
    EXPECT_EQ(count(tip->rewardContainerArray[1], true), 2);
    EXPECT_EQ(count(tip->rewardContainerArray[1], false), 1);
    EXPECT_FALSE(tip->rewardContainerArray[2]->GetNode().ActiveSelf());
    app.Seconds(0.3);
    EXPECT_NEAR(Scale(*tip), 1, 1e-3);
    // The same set again shows at once and builds nothing twice.
    tip->Hide(false);
    tip->Init(RewardConfigSet::Create("2_50|21_1|22_1|11_2|1_0_1800"), true, DirectionType::Up, nullptr);
    EXPECT_TRUE(tip->isOnShow);
    EXPECT_EQ(count(tip->rewardContainerArray[0], true), 3);
    app.Seconds(5);
    EXPECT_TRUE(tip->isOnShow);  // a tip shown with Show never hides by itself
    PressElsewhere();
    EXPECT_FALSE(tip->isOnShow);
    EXPECT_FLOAT_EQ(Scale(*tip), 0);  // at once, without the shrink
}

// Put away, at once or by its shrink, a tip takes no more presses: they reach what it was shown over. (Shrunk to
// nothing but still switched on, a tip without an arrow took every press on the screen.)
TEST_F(ContentTips, ATipPutAwayLeavesPressesToWhatItWasShownOver) {
    auto* tip = Make<RewardBoxContentTip>(kBoxTip);
    ASSERT_TRUE(tip);
    const EventSystem& events = app.GetEngine().Events();
    const glm::vec2 corner{20, 1900};
    for (const bool shrink : {false, true}) {
        SCOPED_TRACE(shrink);
        tip->Init(RewardConfigSet::Create("2_50|21_1"), true, DirectionType::None, nullptr);
        ASSERT_TRUE(app.FramesUntil([&] { return tip->m_isPreloadEnd; }));
        app.Seconds(0.3);
        tip->Hide(shrink);
        app.Seconds(0.3);
        EXPECT_EQ(events.Raycast(corner), nullptr);
    }
}

// A window holds its tip hidden until it is first wanted: showing it brings it up.
TEST_F(ContentTips, ATipHeldHiddenComesUpWhenShown) {
    auto* tip = Make<RewardBoxContentTip>(kBoxTip);
    ASSERT_TRUE(tip);
    tip->GetNode().SetActive(false);
    tip->Init(RewardConfigSet::Create("2_50|21_1"), true, DirectionType::Up, nullptr);
    ASSERT_TRUE(app.FramesUntil([&] { return tip->m_isPreloadEnd; }));
    EXPECT_TRUE(tip->isOnShow);
    EXPECT_TRUE(tip->GetNode().ActiveInHierarchy());
}

TEST_F(ContentTips, AnAutoShownTipHidesAfterThreeSecondsAndTogglingHidesAtOnce) {
    auto* tip = Make<TxtContentTip>(kTextTip);
    ASSERT_TRUE(tip);
    tip->Init("1002013", DirectionType::Up);
    EXPECT_TRUE(tip->descTxt->GetNode().ActiveSelf());
    tip->AutoShow(nullptr);
    app.Seconds(2.9);
    EXPECT_TRUE(tip->isOnShow);
    app.Seconds(0.2);
    EXPECT_FALSE(tip->isOnShow);
    app.Seconds(0.2);
    EXPECT_FLOAT_EQ(Scale(*tip), 0);
    tip->ToggleShow();
    EXPECT_TRUE(tip->isOnShow);
    app.Seconds(0.3);
    tip->ToggleShow();
    EXPECT_FALSE(tip->isOnShow);
    EXPECT_FLOAT_EQ(Scale(*tip), 0);
}

}  // namespace
}  // namespace vr
