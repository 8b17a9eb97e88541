// The level screen's settings and its end: the gear's panel holds the board while it is open, no longer opens with
// no moves left and puts its buttons away when folded; "tap to continue" over a won level hands out the rewards
// once, and the goal panel has become the coin counter. Extra moves count up one by one with their effects, and
// the screen wears the level's difficulty.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "engine/widgets/Canvas.h"
#include "play/PlayBoard.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "ui/AlertMgr.h"

namespace vr::test {
namespace {

class LevelScreenTest : public PlayBoardTest {
protected:
    LevelSceneUI& Screen(int movesLeft, int difficulty = 1) {
        const std::vector<std::string_view> rows = {"RGBYP", "GBYPR", "BYPRG", "YPRGB"};
        LevelLogic& logic =
            Board(rows, "\"stepLimit\": 20, \"levelDifficultyType\": " + std::to_string(difficulty) + ",");
        logic.isMapCreated = logic.isMapReady = logic.isMapPosReady = logic.isbigChessBoardReady = true;
        LevelSceneMgr::ResetLevelData(logic.levelConfig);
        LevelTargetMgr::ResetLevelData();
        LevelRewardConfig::Instance().ReloadConfig();
        AddressU::GetTemplates().InstantiateNow(std::string(AlertMgr::kLevelSceneUI),
                                                &Canvas::Screen(GetWorld()).GetNode());
        if (AlertMgr* alerts = AlertMgr::Instance()) GetWorld().Destroy(alerts->GetNode());
        app_.Frames(1);
        LevelSceneMgr::usedStep() = 20 - movesLeft;
        LevelSceneUI* screen = LevelSceneUI::Instance();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    bool ButtonsOut(const LevelSceneUI& screen) const {
        for (size_t i = 2; i < screen.animationOpenList.size(); ++i)
            if (!screen.animationOpenList[i]->GetNode().ActiveSelf()) return false;
        return true;
    }
};

TEST_F(LevelScreenTest, TheSettingsPanelHoldsTheBoardWhileOpenAndNoLongerOpensWithNoMovesLeft) {
    LevelSceneUI& screen = Screen(5);
    EXPECT_FALSE(ButtonsOut(screen)) << "folded, the buttons are put away and the board beneath takes presses";
    screen.OpenSettingButton();
    EXPECT_TRUE(logic_->isOpenSetting);
    EXPECT_FALSE(screen.isSettingOpen);
    app_.Seconds(0.5);
    EXPECT_TRUE(ButtonsOut(screen));
    EXPECT_FLOAT_EQ(screen.animationOpenList.back()->GetNode().LocalScale().x, 1.0f);
    // With the moves run out, a press still folds the panel, but none opens it again.
    LevelSceneMgr::usedStep() = 20;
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
    const int coins = player.CoinCount();
    LevelSceneUI& screen = Screen(5);
    logic_->levelConfig->levelId = 25;
    logic_->isCheckingToEndGame = false;
    logic_->gameStatus(LevelGameStatus::Over);
    logic_->overType = LevelGameOverType::Success;
    ASSERT_TRUE(LevelLogicU::CheckToEndGame());
    ObserverMgr::Notify("GameOver");
    GoalItem& counter = *screen.uiGoalItems[0];
    ASSERT_TRUE(counter.currentTarget);
    EXPECT_EQ(counter.currentTarget->collectType, LevelCollectType::Coin);
    EXPECT_EQ(screen.levelRewardCoin,
              LevelRewardConfig::Instance().GetLevelRewardVo(LevelDifficultyType::Normal)->BaseCoins);
    for (size_t i = 1; i < screen.uiGoalItems.size(); ++i) EXPECT_FALSE(screen.uiGoalItems[i]->GetNode().ActiveSelf());

    // The celebration brings the hint up by itself.
    app_.Seconds(1.5);
    EXPECT_TRUE(screen.tapToContinueButton->GetNode().ActiveSelf());
    EXPECT_TRUE(screen.tapToContinueTxt->GetNode().ActiveSelf());
    screen.TapToContinueButtonCallback();
    screen.TapToContinueButtonCallback();  // a second tap changes nothing
    app_.Seconds(0.5);                     // past a level-end advert, which the rewards do not wait for
    const int paid = player.CoinCount() - coins;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid, GameMgr::lastLevelHadGetCoinCount());
    EXPECT_EQ(screen.stepText->text, "0");
    EXPECT_EQ(counter.goalNum->text, GoalItem::CountText(LevelCollectType::Coin, paid));
    app_.Seconds(2);
    EXPECT_EQ(player.CoinCount(), coins + paid) << "the bonus phase's own end pays nothing more";
    EXPECT_FALSE(screen.tapToContinueButton->GetNode().ActiveSelf());
}

TEST_F(LevelScreenTest, ExtraMovesCountUpOneByOneAndTheLastBurstsThenTheCounterBreathes) {
    LevelSceneUI& screen = Screen(0);
    LevelSceneMgr::extraStep() = 3;
    screen.UpdateStep_AddExtra(3);
    Node& small = *screen.stepSmallEffect.Get();
    Node& big = *screen.stepBigEffect.Get();
    std::vector<std::string> shown;
    std::vector<bool> bursts;
    // Sample in the middle of each quarter second after the first.
    app_.Seconds(0.375);
    for (int i = 0; i < 3; ++i) {
        shown.push_back(screen.stepText->text);
        bursts.push_back(big.ActiveSelf());
        EXPECT_NE(small.ActiveSelf(), big.ActiveSelf()) << "one effect a number";
        app_.Seconds(0.25);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(bursts, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(small.ActiveSelf());
    EXPECT_FALSE(big.ActiveSelf());
    EXPECT_EQ(screen.stepAnimation->Current(), "DigitalBreathing");
}

TEST_F(LevelScreenTest, TheBarsTraysGearAndPlatesWearTheLevelsDifficulty) {
    LevelSceneUI& screen = Screen(10, 3);
    app_.Seconds(0.2);  // the pictures load
    ASSERT_EQ(screen.levelTypeChangeList.size(), LevelSceneUI::resNameList.size());
    for (size_t i = 0; i < screen.levelTypeChangeList.size(); ++i) {
        const std::string& picture = screen.levelTypeChangeList[i]->picture;
        EXPECT_NE(picture.find(LevelSceneUI::fileNameList[i] + "/" + LevelSceneUI::resNameList[i] + "SuperHard"),
                  std::string::npos)
            << picture;
    }
}

}  // namespace
}  // namespace vr::test
