// The level screen's settings and its end: the gear's panel holds the board while it is open, no longer opens with
// no moves left and puts its buttons away when folded; "tap to continue" over a won level hands out the rewards
// once, and the goal panel has become the coin counter; every goal fits the goal panel. Extra moves count up one by one
// with their effects, and the screen wears the level's difficulty.
#include "app/GameMgr.h"
#include "app/items/RewardConfig.h"
#include "app/player/PlayerData.h"
#include "board/grid/TileU.h"
#include "core/ObserverMgr.h"
#include "debug/VideoMakeData.h"
#include "engine/widgets/RectTransform.h"
#include "play/PlayBoard.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/pools/EffectPool.h"
#include "play/specials/GameItemU.h"
#include "support/LevelScreen.h"
#include "ui/tween/TweenKinds.h"

#include <algorithm>

namespace vr::test {
namespace {

class LevelScreenTest : public PlayBoardTest {
protected:
    // goals > 0 gives the level that many goals of distinct jewels.
    LevelSceneUI& Screen(int movesLeft, int difficulty = 1, int goals = 0) {
        // No jewel equals its neighbour in the same row or column, so nothing lies matched at the
        // start and the board stays as laid until a test acts.
        const std::vector<std::string_view> rows = {"RGBYP", "GBYPR", "BYPRG", "YPRGB"};
        // The limit is 20 moves for every test here; movesLeft goes to the screen's set-up below
        // and does not change the limit.
        LevelLogic& logic =
            Board(rows, "\"stepLimit\": 20, \"levelDifficultyType\": " + std::to_string(difficulty) + ",");
        if (goals > 0) {
            // The goals are replaced before the screen is laid over the board, so its goal slots
            // are filled from this list and not from the board's own goals.
            auto& list = logic.levelConfig->levelTargetConfig->levelTargetList;
            list.clear();
            for (int i = 0; i < goals; ++i) {
                auto goal = std::make_shared<LevelTarget>();
                goal->targetType = LevelTargetType::Collect;
                // Takes the values that follow JewelRed, so the goals are distinct only while the
                // jewels stay next to each other in the enum. Four goals use JewelRed to JewelRed
                // + 3.
                goal->collectType = static_cast<LevelCollectType>(static_cast<int>(LevelCollectType::JewelRed) + i);
                goal->collectCount = 10;
                list.push_back(goal);
            }
        }
        LevelSceneUI* screen = LayLevelScreenOverBoard(app_, logic, movesLeft);
        // A fatal ASSERT can be used only in a function returning void, so a missing screen is
        // reported with EXPECT here.
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    bool ButtonsOut(const LevelSceneUI& screen) const {
        // The first two entries of the list are not counted as buttons. One inactive entry after
        // them is enough to answer false, so a half-folded panel does not count as out.
        for (size_t i = 2; i < screen.animationOpenList.size(); ++i)
            if (!screen.animationOpenList[i]->GetNode().ActiveSelf()) return false;
        return true;
    }
};

TEST_F(LevelScreenTest, TheSettingsPanelHoldsTheBoardWhileOpenAndNoLongerOpensWithNoMovesLeft) {
    LevelSceneUI& screen = Screen(5);
    // Checked before the first press, so the screen has to start with the buttons switched off,
    // not merely moved out of view.
    EXPECT_FALSE(ButtonsOut(screen)) << "folded, the buttons are put away and the board beneath takes presses";
    screen.OpenSettingButton();
    EXPECT_TRUE(logic_->isOpenSetting);
    // This flag runs opposite to the logic's isOpenSetting: it is false while the panel stands
    // open and true once folded, as the last line of the test shows.
    EXPECT_FALSE(screen.isSettingOpen);
    app_.Seconds(0.5);
    EXPECT_TRUE(ButtonsOut(screen));
    // The last button at full scale shows that the unfolding has finished, not only begun.
    EXPECT_FLOAT_EQ(screen.animationOpenList.back()->GetNode().LocalScale().x, 1.0f);
    // With the moves run out, a press still folds the panel, but none opens it again.
    LevelSceneMgr::usedStep() = 20;
    // 20 moves used of a limit of 20 leave none. The logic's flag drops with the press itself, but
    // the buttons go only after the folding has played, hence the wait before they are checked.
    screen.OpenSettingButton();
    EXPECT_FALSE(logic_->isOpenSetting);
    app_.Seconds(0.5);
    EXPECT_FALSE(ButtonsOut(screen));
    screen.OpenSettingButton();
    EXPECT_FALSE(logic_->isOpenSetting);
    EXPECT_TRUE(screen.isSettingOpen);
}

TEST_F(LevelScreenTest, TapToContinueHandsOutTheRewardsOnceAndTheGoalPanelCountsTheCoins) {
    PlayerData& player = PlayerData::Instance();
    player.SetMaxUnlockLevelId(25);
    // The purse may not start empty, so what the win pays is measured as a difference from here.
    const int coins = player.CoinCount();
    LevelSceneUI& screen = Screen(5);
    logic_->levelConfig->levelId = 25;
    logic_->isCheckingToEndGame = false;
    // The win is staged without playing: the status and the kind of ending are set first, because
    // CheckToEndGame judges by the state it finds. GameOver is then sent by hand, and the screen
    // must answer within that call, as the counter is read with no frame in between.
    logic_->gameStatus(LevelGameStatus::Over);
    logic_->overType = LevelGameOverType::Success;
    ASSERT_TRUE(LevelLogicU::CheckToEndGame());
    ObserverMgr::Notify("GameOver");
    GoalItem& counter = *screen.uiGoalItems[0];
    ASSERT_TRUE(counter.currentTarget);
    EXPECT_EQ(counter.currentTarget->collectType, LevelCollectType::Coin);
    // Screen() was called with its default difficulty of 1, the Normal level, so the counter
    // starts from that difficulty's base coins.
    EXPECT_EQ(screen.levelRewardCoin,
              LevelRewardConfig::Instance().GetLevelRewardVo(LevelDifficultyType::Normal)->BaseCoins);
    // Slot 0 has become the coin counter; the other slots must go, or old goals would stand beside
    // the coins.
    for (size_t i = 1; i < screen.uiGoalItems.size(); ++i) EXPECT_FALSE(screen.uiGoalItems[i]->GetNode().ActiveSelf());

    // The celebration brings the hint up by itself.
    app_.Seconds(1.5);
    EXPECT_TRUE(screen.tapToContinueButton->GetNode().ActiveSelf());
    EXPECT_TRUE(screen.tapToContinueTxt->GetNode().ActiveSelf());
    // Both taps fall in one frame, before anything the first one started can hide the button.
    screen.TapToContinueButtonCallback();
    screen.TapToContinueButtonCallback();  // a second tap changes nothing
    app_.Seconds(0.5);                     // past a level-end advert, which the rewards do not wait for
    const int paid = player.CoinCount() - coins;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid, GameMgr::lastLevelHadGetCoinCount());
    // Five moves were left when the level was won. The skip must settle them at once, so the
    // counter reads 0 and the coin counter already shows the full sum.
    EXPECT_EQ(screen.stepText->text, "0");
    EXPECT_EQ(counter.goalNum->text, GoalItem::CountText(LevelCollectType::Coin, paid));
    app_.Seconds(2);
    EXPECT_EQ(player.CoinCount(), coins + paid) << "the bonus phase's own end pays nothing more";
    EXPECT_FALSE(screen.tapToContinueButton->GetNode().ActiveSelf());
}

// The part of a count's box that its text covers.
Rect InkOf(const Label& label) {
    // The box is usually larger than its words, so comparing whole boxes would report overlaps
    // that nobody sees. This returns only the text's own area, in world units.
    const auto& transform = RectTransform::Of(label.GetNode());
    const Rect box = transform.WorldRect();
    // The preferred sizes are in the label's own units. With a box 100 wide locally and 200 in the
    // world the factor is 2, and words 30 wide cover 60. The same factor serves the height, so the
    // label must be scaled evenly.
    const float toWorld = box.Size().x / transform.LocalRect().Size().x;
    // Words larger than their box are cut to it, so the result never reaches outside the box.
    const glm::vec2 size = glm::min(glm::vec2(label.PreferredWidth(), label.PreferredHeight()) * toWorld, box.Size());
    // Left-aligned text starts at the box's edge; other alignments are treated as centred. The
    // height is centred in either case.
    const float left = label.align == TextAlign::Left ? box.min.x : box.Center().x - size.x / 2;
    return {{left, box.Center().y - size.y / 2}, {left + size.x, box.Center().y + size.y / 2}};
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so two rects that only share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(LevelScreenTest, NoGoalCountCoversAnotherGoalsIconAndTheCoinCounterHasItsCountUnderTheIcon) {
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        LevelSceneUI& screen = Screen(10, 1, n);
        std::vector<Rect> icons, counts;
        for (int i = 0; i < n; ++i) {
            GoalItem& slot = *screen.uiGoalItems[static_cast<size_t>(i)];
            // The icon as drawn, at the goal's scale.
            const Rect box = RectTransform::Of(slot.goalIcon->GetNode()).WorldRect();
            // The box is drawn in around its centre by the content's scale. At a scale of 0.8 a
            // box 100 wide loses 10 on each side and leaves 80.
            const glm::vec2 shrink = box.Size() * (1.0f - slot.content->LocalScale().x) / 2.0f;
            icons.push_back({box.min + shrink, box.max - shrink});
            counts.push_back(InkOf(*slot.goalNum));
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // A count may lie over its own icon; only other goals' icons matter. With four
                // goals that leaves 12 pairs.
                if (i == j) continue;
                EXPECT_FALSE(Overlap(counts[static_cast<size_t>(i)], icons[static_cast<size_t>(j)]))
                    << "count " << i << " over icon " << j;
            }
        }
        // The ending turns the first slot into the coin counter, whose layout differs from a
        // goal's: the count must now stand lower than the icon.
        ObserverMgr::Notify("GameOver");
        GoalItem& counter = *screen.uiGoalItems[0];
        EXPECT_LT(counter.goalNum->GetNode().LocalPosition().y, counter.content->LocalPosition().y)
            << "the coin counter's count stands under its coin again";
        // Screen and board are both taken away and a frame is run, so the next round's Screen()
        // does not build beside the old ones.
        GetWorld().Destroy(screen.GetNode());
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
}

bool Inside(const Rect& inner, const Rect& outer) {
    // An inner edge that lies exactly on the outer one still counts as inside.
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

TEST_F(LevelScreenTest, EveryGoalsIconAndCountLieInsideTheGoalPanel) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        LevelSceneUI& screen = Screen(10, 1, n);
        // Read again in each round, since the panel belongs to a screen that is built anew for
        // each number of goals.
        const Rect panel = RectTransform::Of(*screen.uiGoalTran).WorldRect();
        for (int i = 0; i < n; ++i) {
            GoalItem& slot = *screen.uiGoalItems[static_cast<size_t>(i)];
            const Rect box = RectTransform::Of(slot.goalIcon->GetNode()).WorldRect();
            const glm::vec2 shrink = box.Size() * (1.0f - slot.content->LocalScale().x) / 2.0f;
            EXPECT_TRUE(Inside({box.min + shrink, box.max - shrink}, panel)) << "icon " << i;
            EXPECT_TRUE(Inside(InkOf(*slot.goalNum), panel)) << "count " << i;
        }
        GetWorld().Destroy(screen.GetNode());
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
}

TEST_F(LevelScreenTest, TheVideoSwitchesLeaveOutTheBarsAndTheTapHintAndFlyPinkJewels) {
    VideoMakeData& video = VideoMakeData::Instance();
    // Set before Screen(), because the bars are checked right after the screen is laid, with no
    // frame in between.
    video.showTopUI = video.showBottomUI = video.showTapContinue = false;
    PlayerData::Instance().SetMaxUnlockLevelId(25);
    LevelSceneUI& screen = Screen(5);
    EXPECT_FALSE(screen.topHub->ActiveSelf());
    EXPECT_FALSE(screen.bottomHub->ActiveSelf());
    EXPECT_FALSE(screen.setting->ActiveSelf()) << "the gear goes with the bar it stands on";
    screen.ShowTapToContinueText();
    EXPECT_TRUE(screen.tapToContinueButton->GetNode().ActiveSelf()) << "a tap still skips";
    // The words can be hidden by a node above them, so the check takes in the ancestors, while the
    // button that catches the tap has to be active itself.
    EXPECT_FALSE(screen.tapToContinueTxt->GetNode().ActiveInHierarchy());

    auto pink = std::make_shared<LevelTarget>();
    pink->targetType = LevelTargetType::Collect;
    pink->collectType = LevelCollectType::JewelPink;
    pink->collectCount = 5;
    // Pink becomes the level's only goal. That separates the two reasons for not flying: pink is
    // held back by the switch alone, red because it is no goal, even with the switch on.
    logic_->levelConfig->levelTargetConfig->levelTargetList = {pink};
    EXPECT_FALSE(LevelTargetUI::IsNeedFlyTopUI(LevelCollectType::JewelPink, false));
    // The switch is read at the time of the question, so turning it on works without building the
    // screen again.
    video.flyPurpleJewel = true;
    EXPECT_TRUE(LevelTargetUI::IsNeedFlyTopUI(LevelCollectType::JewelPink, false));
    EXPECT_FALSE(LevelTargetUI::IsNeedFlyTopUI(LevelCollectType::JewelRed, false)) << "not a goal";
}

TEST_F(LevelScreenTest, ExtraMovesCountUpOneByOneAndTheLastBurstsThenTheCounterBreathes) {
    LevelSceneUI& screen = Screen(0);
    // The moves are booked first; the call below then only plays the counter up to them, from 0 to
    // 3.
    LevelSceneMgr::extraStep() = 3;
    screen.UpdateStep_AddExtra(3);
    Node& small = *screen.stepSmallEffect.Get();
    Node& big = *screen.stepBigEffect.Get();
    std::vector<std::string> shown;
    std::vector<bool> bursts;
    // Sample in the middle of each quarter second after the first.
    app_.Seconds(0.375);
    // The samples fall at 0.375, 0.625 and 0.875 s, each halfway through the quarter second of one
    // number, so a frame more or less does not change what is read.
    for (int i = 0; i < 3; ++i) {
        shown.push_back(screen.stepText->text);
        bursts.push_back(big.ActiveSelf());
        // Two bools that differ mean that exactly one effect is on: the small one for the numbers
        // on the way, the big one for the last.
        EXPECT_NE(small.ActiveSelf(), big.ActiveSelf()) << "one effect a number";
        app_.Seconds(0.25);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(bursts, (std::vector<bool>{false, false, true}));
    // The loop ends at 1.125 s, after the last number's quarter second, so both effects must be
    // gone and the idle animation back.
    EXPECT_FALSE(small.ActiveSelf());
    EXPECT_FALSE(big.ActiveSelf());
    EXPECT_EQ(screen.stepAnimation->Current(), "DigitalBreathing");
}

TEST_F(LevelScreenTest, TheBarsTraysGearAndPlatesWearTheLevelsDifficulty) {
    LevelSceneUI& screen = Screen(10, 3);
    app_.Seconds(0.2);  // the pictures load
    // Fatal, because the loop walks the lists side by side by index and a shorter name list would
    // be read past its end.
    ASSERT_EQ(screen.levelTypeChangeList.size(), LevelSceneUI::resNameList.size());
    for (size_t i = 0; i < screen.levelTypeChangeList.size(); ++i) {
        const std::string& picture = screen.levelTypeChangeList[i]->picture;
        // Difficulty 3 gives the ending "SuperHard". The name is searched for inside the path, so
        // a folder in front or an extension behind does not matter.
        EXPECT_NE(picture.find(LevelSceneUI::fileNameList[i] + "/" + LevelSceneUI::resNameList[i] + "SuperHard"),
                  std::string::npos)
            << picture;
    }
}

TEST_F(LevelScreenTest, FlyingCoinsTurnAtTheirOwnPaceAndCoinsSentTogetherTurnOutOfStep) {
    LevelSceneUI& screen = Screen(0);
    // The flying coins come from the effect pools, so these must be filled before a flight is
    // asked for.
    effects_->Init();
    ASSERT_TRUE(app_.FramesUntil([this] { return effects_->IsAllPoolInited(); }));
    // A bonus coin, then two coins of a coin level broken in one frame.
    screen.ShowAnimation(glm::vec3(0.0f), 0);
    // No frame runs between these two calls, which is what makes the coins count as sent together.
    screen.ShowAnimationCoinLv(TileU::GetIndex(1, 1));
    screen.ShowAnimationCoinLv(TileU::GetIndex(1, 2));
    std::vector<float> delays;
    for (auto* turn : effects_->GetNode().GetAllInChildren<ui::TweenScale>(false)) {
        const Node* coin = turn->GetNode().Parent();
        // The pools hold other effects with scale tweens of their own. Only a tween on a node
        // named "Obj" directly under a RewardGold node is a coin's turn.
        if (turn->GetNode().Name() != "Obj" || !coin || coin->Name().find("RewardGold") == std::string::npos) continue;
        EXPECT_FLOAT_EQ(turn->duration, 0.25f) << "the coin's turn keeps its pace over a flight of any length";
        delays.push_back(turn->delay);
    }
    // The order of the children says nothing about the order of the flights, so the delays are
    // sorted before comparing.
    std::ranges::sort(delays);
    // The bonus coin and the first level coin start turning at once; the second level coin waits a
    // thirtieth of a second. The count of three also shows that each call sent one coin.
    EXPECT_EQ(delays, (std::vector<float>{0.0f, 0.0f, 1.0f / 30.0f}));
}

// The streak's boosters at the start of a level, by how many the stage gives: one has no layout of its own, and
// four fill the largest box.
class StreakFlyInTest : public LevelScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(StreakFlyInTest, EveryStreakBoosterFliesOutOfTheBoxAndBecomesItsSpecial) {
    const int boosters = GetParam();
    Screen(20);
    app_.Seconds(0.2);
    // A single reward entry carries the whole count, so its number and not the list's length
    // decides how many boosters fly.
    ASSERT_TRUE(GameItemU::UseStartItem_WinningStreak({RewardConfig(22, boosters)}));
    app_.Seconds(3.0);
    int specials = 0;
    // Picture() shows a special as '?', and the board was laid with plain letters only. Each '?'
    // therefore stands for a booster that landed, and two landing on one cell would leave the
    // count short.
    for (const std::string& row : Picture()) specials += static_cast<int>(std::ranges::count(row, '?'));
    EXPECT_EQ(specials, boosters);
}

INSTANTIATE_TEST_SUITE_P(Boosters, StreakFlyInTest, ::testing::Values(1, 2, 4));

}  // namespace
}  // namespace vr::test
