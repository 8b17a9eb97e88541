// The end of a level: a win records the progress and the win counts and starts the bonus phase, whose moves become
// specials one after another; the level's stars come at once and its coins when the phase is over, once whichever
// way it ends; a level out of moves counts one loss however often it runs out again.
#include "app/GameMgr.h"
#include "app/items/OwedRewards.h"
#include "app/modules/StatisData.h"
#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "play/PlayBoard.h"
#include "play/SuperColorData.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/specials/SpecialSprite.h"
#include "support/LevelScreen.h"
#include "support/OnlineConfig.h"
#include "support/TestLog.h"

#include <limits>

namespace vr::test {
namespace {

struct FailCounter : Object {
    int calls = 0;
    void OnFailed(const EventArgs&) { ++calls; }
};

class LevelEndTest : public PlayBoardTest {
protected:
    // A level of the difficulty on a board of plain jewels, under the level screen, with the moves left.
    LevelLogic& Level(int difficulty, int movesLeft, int levelId = 25) {
        const std::vector<std::string_view> rows = {"RGBYP", "GBYPR", "BYPRG", "YPRGB"};
        LevelLogic& logic =
            Board(rows, "\"stepLimit\": 20, \"levelDifficultyType\": " + std::to_string(difficulty) + ",");
        logic.levelConfig->levelId = levelId;
        // The effects the level warms for the specials the bonus phase fires.
        for (std::string_view name :
             {"Total/SpecialRowColSpreadEffect", "Total/SpecialRowColStripeEffect", "Total/SpecialRowColStripe2Effect",
              "Total/SpecialRowColHitEffect", "Total/SpecialBombExplode_B"})
            effects_->SetSpecialParticlePool(name);
        LayLevelScreenOverBoard(app_, logic, movesLeft);
        return logic;
    }

    // The special takes the cell's place and the jewel it replaces goes back to its pool, as a merge does.
    ElementSprite* PutSpecial(int row, int col, SpecialElementType type) {
        ElementSprite* replaced = At(row, col);
        ElementSprite* special =
            logic_->CreateSpecialElementSprite(type, TileU::GetIndex(row, col), false, true, false, false);
        if (replaced) replaced->MarkDestryAndReturnPool();
        return special;
    }

    bool Win() {
        logic_->isCheckingToEndGame = false;
        logic_->gameStatus(LevelGameStatus::Over);
        logic_->overType = LevelGameOverType::Success;
        return LevelLogicU::CheckToEndGame();
    }

    int SpecialsOnBoard() const {
        int n = 0;
        for (int r = 0; r < logic_->levelConfig->mapRow; ++r)
            for (int c = 0; c < logic_->levelConfig->mapCol; ++c)
                if (ElementSprite* e = At(r, c); e && e->Kind().IsA(SpecialSprite::StaticKind())) ++n;
        return n;
    }
};

TEST_F(LevelEndTest, AWonNormalLevelGivesItsStarAtOnceAndItsCoinsWithTheBonusCascadesAtTheEnd) {
    PlayerData& player = PlayerData::Instance();
    player.SetMaxUnlockLevelId(25);
    const int stars = player.StarCount(), coins = player.CoinCount();
    LevelLogic& logic = Level(1, 7);
    PutSpecial(3, 0, SpecialElementType::SpecialBomb);
    PutSpecial(3, 4, SpecialElementType::SpecialRow);

    EXPECT_TRUE(Win());
    EXPECT_EQ(player.StarCount(), stars + 1);
    EXPECT_EQ(GameMgr::lastLevelHadGetCoinCount(), 10 + 2 + 7);
    EXPECT_EQ(player.CoinCount(), coins);
    EXPECT_EQ(player.MaxUnlockLevelId(), 26);
    EXPECT_TRUE(GameMgr::unlockedNextLevelId());
    EXPECT_EQ(GameMgr::autoStartLevelId(), 26);

    // The celebration plays over the board first; then the seven moves become specials 0.15 s apart.
    ASSERT_TRUE(app_.FramesUntil([&] { return logic.LevelDoneCongratulateEnd; }, std::chrono::seconds(5)));
    std::vector<Ref<ElementSprite>> seen;
    std::vector<double> grown;
    auto look = [&] {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                if (ElementSprite* e = At(r, c); e && e->Kind().IsA(SpecialSprite::StaticKind()) &&
                                                 std::ranges::find(seen, Ref<ElementSprite>(e)) == seen.end()) {
                    seen.emplace_back(e);
                    grown.push_back(GetWorld().Clock().time);
                }
    };
    look();
    grown.clear();
    for (int frame = 0; frame < 240 && grown.size() < 7; ++frame) {
        app_.Frames(1);
        look();
    }
    ASSERT_EQ(grown.size(), 7u);
    for (size_t i = 1; i < grown.size(); ++i) EXPECT_NEAR(grown[i] - grown[i - 1], 0.15, 1.5 / 60) << i;

    // Then every special fires and the rewards come once the board is quiet again (a moment later when an
    // interstitial is due first).
    ASSERT_TRUE(
        app_.FramesUntil([&] { return logic.isChessHided && player.CoinCount() != coins; }, std::chrono::seconds(20)));
    EXPECT_TRUE(logic.isNormalAwardTimeEnd);
    EXPECT_EQ(GameMgr::lastLevelHadGetCoinCount(), 19 + LevelSceneMgr::GetMoreExtraCoinCount());
    EXPECT_EQ(player.CoinCount(), coins + GameMgr::lastLevelHadGetCoinCount());
    EXPECT_EQ(player.StarCount(), stars + 1);
    EXPECT_EQ(SpecialsOnBoard(), 0);
}

TEST_F(LevelEndTest, TheBaseCoinsFollowTheDifficultyAndAnOlderLevelUnlocksNothing) {
    struct Case {
        int difficulty;
        int preview;
    };
    LevelLogic& logic = Level(1, 3, 12);
    for (Case c : {Case{1, 10 + 3}, Case{2, 50 + 3}, Case{3, 80 + 3}}) {
        SCOPED_TRACE(c.difficulty);
        PlayerData::Instance().SetMaxUnlockLevelId(40);
        GameMgr::autoStartLevelId() = 7;
        logic.levelConfig->levelDifficultyType = static_cast<LevelDifficultyType>(c.difficulty);
        EXPECT_TRUE(Win());
        EXPECT_EQ(GameMgr::lastLevelHadGetCoinCount(), c.preview);
        EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 40);
        EXPECT_FALSE(GameMgr::unlockedNextLevelId());
        EXPECT_EQ(GameMgr::autoStartLevelId(), 7);
    }
}

// Counts from a cloud document may stand at the top of their range: a coin level's star stops there.
TEST_F(LevelEndTest, ACoinLevelsStarStopsAtTheTopOfTheCount) {
    PlayerData& player = PlayerData::Instance();
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    player.SetStarCount(kTop);
    LevelLogicU::GetCoinLevelReward(LevelDifficultyType::Coin);
    EXPECT_EQ(GameMgr::mLastLevelWinStarCount(), 1);
    EXPECT_EQ(player.StarCount(), kTop);
}

TEST_F(LevelEndTest, TappingToSkipTheBonusGrantsTheRewardsExactlyOnce) {
    PlayerData& player = PlayerData::Instance();
    const int coins = player.CoinCount(), stars = player.StarCount();
    LevelLogic& logic = Level(1, 5);
    ASSERT_TRUE(Win());
    app_.Seconds(0.8);  // the first moves are turning
    // The tap: the phase stops and the hand-off runs at once; the phase's own end would ask for it again.
    ObserverMgr::Notify_WithArray("LevelLogic_StopBoundsTime");
    logic.CheckLevelReward();
    EXPECT_TRUE(logic.isChessHided);
    EXPECT_EQ(player.CoinCount(), coins + 10 + 5);
    logic.FinalAwardSpecialCandies();
    logic.CheckLevelReward();
    app_.Seconds(2);
    EXPECT_EQ(player.CoinCount(), coins + 10 + 5);
    EXPECT_EQ(player.StarCount(), stars + 1);
}

// The win owes what the end pays, in the win's own save: a game ended between them is paid by its next launch.
TEST_F(LevelEndTest, ACoinLevelOwesItsStarAndCoinsFromTheWinAndPaysThemOnceAtTheEnd) {
    PlayerData& player = PlayerData::Instance();
    player.SetMaxUnlockLevelId(25);
    const int coins = player.CoinCount(), stars = player.StarCount();
    LevelLogic& logic = Level(4, 2);
    for (int i = 0; i < 23; ++i) LevelSceneMgr::AddCollectCoinCount();
    ASSERT_TRUE(Win());
    EXPECT_EQ(player.MaxUnlockLevelId(), 26);
    // Nothing is shown yet, all of it is owed.
    EXPECT_EQ(player.StarCount(), stars);
    EXPECT_EQ(player.CoinCount(), coins);
    EXPECT_EQ(OwedRewards::Owed("LevelStar").rewardConfigList, RewardConfigSet::Create("3_1").rewardConfigList);
    EXPECT_EQ(OwedRewards::Owed("LevelCoins").rewardConfigList, RewardConfigSet::Create("2_23").rewardConfigList);

    ASSERT_TRUE(
        app_.FramesUntil([&] { return logic.isChessHided && player.CoinCount() != coins; }, std::chrono::seconds(20)));
    EXPECT_EQ(player.CoinCount(), coins + LevelSceneMgr::GetCollectCoinCount());
    EXPECT_EQ(player.StarCount(), stars + 1);
    EXPECT_FALSE(OwedRewards::IsOwed("LevelStar"));
    EXPECT_FALSE(OwedRewards::IsOwed("LevelCoins"));
    // A second hand-off pays nothing more.
    LevelLogicU::GetCoinLevelReward(LevelDifficultyType::Coin);
    EXPECT_EQ(player.CoinCount(), coins + LevelSceneMgr::GetCollectCoinCount());
    EXPECT_EQ(player.StarCount(), stars + 1);
}

TEST_F(LevelEndTest, TheStreakCountsTheWinsInARowUpToThree) {
    ASSERT_TRUE(test::AskOnlineConfig(app_));
    PlayerData::Instance().SetMaxUnlockLevelId(31);
    WinningStreakLogic::Instance().RefreshLogic(TimeU::Now());
    ASSERT_TRUE(WinningStreakLogic::Instance().IsModuleOpen());
    struct Case {
        int pre;
        int count;
        int preAfter;
    };
    Level(1, 0, 31);
    for (Case c : {Case{-1, 0, -1}, Case{0, 1, 0}, Case{1, 2, 1}, Case{2, 3, 2}, Case{3, 3, 3}, Case{7, 3, 3}}) {
        SCOPED_TRACE(c.pre);
        WinningStreakData& streak = WinningStreakData::Instance();
        streak.WinningStreakPreCount = c.pre;
        streak.WinningStreakCount = 0;
        Win();
        EXPECT_EQ(streak.WinningStreakCount, c.count);
        EXPECT_EQ(streak.WinningStreakPreCount, c.preAfter);
        PlayerData::Instance().SetMaxUnlockLevelId(31);
    }
}

TEST_F(LevelEndTest, AWinFillsTheSuperColourBarAndTheTenthTurnsItOn) {
    CDNMgr::SetDownloadFinish(HDModuleType::SuperColor, true);
    struct Case {
        int state;
        int record;
        int bar;
        int stateAfter;
    };
    Level(1, 0);
    for (Case c : {Case{1, 9, 10, 2}, Case{1, 4, 5, 1}, Case{2, 14, 15, 2}, Case{2, 3, 10, 2}, Case{0, 4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.record);
        SuperColorData& data = SuperColorData::Instance();
        data.SuperColorState = c.state;
        data.SuperColorRecordWinStreakCount = c.record;
        data.SuperColorWinStreakCount = 0;
        Win();
        EXPECT_EQ(data.SuperColorWinStreakCount, c.bar);
        EXPECT_EQ(data.SuperColorState, c.stateAfter);
    }
}

// A give-up hides the board and opens the retry; the last goal, still flying when the player gave up, lands after it.
TEST_F(LevelEndTest, AGoalThatLandsAfterTheLevelWasGivenUpDoesNotWinIt) {
    LevelLogic& logic = Level(1, 10);
    for (const auto& goal : logic.levelConfig->levelTargetConfig->levelTargetList)
        for (int i = 0; i < goal->collectCount; ++i) LevelTargetMgr::AddAlreadyCollectCount(goal->collectType);
    ASSERT_TRUE(LevelTargetMgr::IsAllLevelTargetFinish(false));
    logic.HideChess();
    ObserverMgr::Notify_WithArray(LevelSceneUI::kRefreshTargetEvent);
    EXPECT_EQ(logic.gameStatus(), LevelGameStatus::Start);
    EXPECT_NE(logic.overType, LevelGameOverType::Success);
}

TEST_F(LevelEndTest, ALevelOutOfMovesCountsOneLossHoweverOftenItRunsOut) {
    StatisData& statis = StatisData::Instance();
    const int losses = statis.todayLevelFailCount;
    LevelLogic& logic = Level(1, 0);
    FailCounter listener;
    ObserverMgr::Add_WithArray("LevelFailed", &listener, &FailCounter::OnFailed);
    logic.gameStatus(LevelGameStatus::Over);
    EXPECT_TRUE(LevelLogicU::CheckToEndGame());
    // Five more moves bought and spent, and out again.
    LevelSceneMgr::AddExtraStep(5);
    EXPECT_FALSE(logic.isCheckingToEndGame);
    EXPECT_FALSE(LevelLogicU::CheckToEndGame());  // moves left: nothing is decided
    LevelSceneMgr::CostStep(5);
    logic.gameStatus(LevelGameStatus::Over);
    EXPECT_TRUE(LevelLogicU::CheckToEndGame());
    ObserverMgr::Remove_WithArray("LevelFailed", &listener, &FailCounter::OnFailed);
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(statis.todayLevelFailCount, losses + 1);
}

}  // namespace
}  // namespace vr::test
