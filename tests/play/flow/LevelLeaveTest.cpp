// Out of moves and giving up: the continue's price ladder, its one-time discount and the free continues of new
// players, each button saying what it costs; the banner that hands over to the offer; and the give-up that costs one
// life however often it is pressed.
#include "app/GameMgr.h"
#include "app/modules/StatisData.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/TimeU.h"
#include "engine/base/Enum.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/CoinStoreAlert.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/windows/BetweenBars.h"
#include "play/flow/windows/GameStartAlert.h"
#include "play/flow/windows/GiveUpAlert.h"
#include "play/flow/windows/OutOfStepAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/LevelScreen.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// "Play On" and "Free".
constexpr std::string_view kPlayOn = "1001012";
// Both constants are ids for TextU::GetText, so the expectations compare a label with the loaded
// wording and not with a literal.
constexpr std::string_view kFree = "2006101";

// Members are built in declaration order, so AlertMgr::Instance() is first asked for here while
// the TestApp already exists; keep app above mgr.
struct LevelLeaveTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();

    // Starts each test on a new attempt at level 40 with 20 moves. The counters behind
    // LevelSceneMgr's static accessors outlive a test, and the tests that expect exactly one
    // continue, or none, rely on this reset.
    void SetUp() override {
        LevelRewardConfig::Instance().ReloadConfig();
        auto level = std::make_shared<LevelConfig>();
        level->levelId = 40;
        level->stepLimit = 20;
        LevelSceneMgr::ResetLevelData(level);
    }

    // The words a button shows on one of its labels; "<hidden>" when that label is not on the screen.
    static std::string Words(const ButtonEx& button, std::string_view label) {
        // A missing node, a node without a Label and a node switched off through an ancestor all
        // end as "<hidden>", so a failed comparison prints that word instead of dereferencing
        // null.
        const Node* node = button.GetNode().Find(std::string(label));
        const Label* text = node ? node->Get<Label>() : nullptr;
        return text && node->ActiveInHierarchy() ? text->Text() : "<hidden>";
    }

    template <typename T>
    T* OpenNow(std::string_view path) {
        // A window asked for with ShowAlert need not be there in the same frame, so frames run
        // until the manager knows it. The wait's own result is dropped: if the window never comes,
        // the caller's check for null has to catch it.
        app.FramesUntil([&] { return mgr.GetAlert(std::string(path)) != nullptr; });
        return mgr.GetAlert<T>(std::string(path));
    }
};

TEST_F(LevelLeaveTest, EachContinueOfALevelCostsMoreUpToTheFifth) {
    // Level 40 lies past the last level with a discount, which the next test puts at 30, so the
    // plain ladder shows here whatever the player's coins.
    PlayerData::Instance().SetMaxUnlockLevelId(40);
    // The price is 900 plus 1000 for each continue already taken, and it stops at 4900: with 2
    // taken it is 2900, with 4 it is 4900, and 5 or 6 add nothing more.
    const int prices[] = {900, 1900, 2900, 3900, 4900, 4900, 4900};
    for (int taken = 0; taken < 7; ++taken) {
        SCOPED_TRACE(taken);
        LevelSceneMgr::coinAddStepCount() = taken;
        EXPECT_EQ(OutOfStepAlert::GetCoinContinuePrice_Discount(), prices[taken]);
    }
    // A continue for an ad counts towards the rung too.
    LevelSceneMgr::coinAddStepCount() = 0;
    // The rung is the sum of both counters: 0 bought plus 1 by advert gives rung 1, hence 1900.
    LevelSceneMgr::adAddStepCount() = 1;
    EXPECT_EQ(OutOfStepAlert::GetCoinContinuePrice_Discount(), 1900);
    // The picture's number runs one ahead of the continues taken: 1 gives picture 2. With none
    // taken there is no picture, and 7 still gives picture 6, the highest one.
    EXPECT_EQ(OutOfStepAlert::ContinueRewardPicture(0), "");
    EXPECT_EQ(OutOfStepAlert::ContinueRewardPicture(1), "CoinContinueReward2");
    EXPECT_EQ(OutOfStepAlert::ContinueRewardPicture(7), "CoinContinueReward6");
}

TEST_F(LevelLeaveTest, APlayerShortOfCoinsIsOfferedTheFirstContinueOnceAtADiscount) {
    struct Case {
        int coins, maxLevel, continuesEver, price;
    };
    // The price drops to a step below the full 900: 179 coins give 90, 180 give 180, and 899 still
    // give 450. It does not fall under 90, so a player with 50 coins is asked for more than they
    // have. 900 coins pay in full, and so does a player at level 31 or one who has continued
    // before.
    for (Case c :
         {Case{450, 30, 0, 450}, Case{100, 30, 0, 90}, Case{50, 30, 0, 90}, Case{179, 30, 0, 90}, Case{180, 30, 0, 180},
          Case{899, 30, 0, 450}, Case{900, 30, 0, 900}, Case{450, 31, 0, 900}, Case{450, 30, 1, 900}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins at level " << c.maxLevel);
        // Each case sets all three inputs, so none depends on the one before it; the rung stays at
        // 0 from SetUp, which keeps this the first continue of the level.
        PlayerData::Instance().SetCoinCount(c.coins);
        PlayerData::Instance().SetMaxUnlockLevelId(c.maxLevel);
        StatisData::Instance().totalLevelCoinContinueCount = c.continuesEver;
        EXPECT_EQ(OutOfStepAlert::GetCoinContinuePrice_Discount(), c.price);
    }
}

TEST_F(LevelLeaveTest, ANewPlayerContinuesForFreeAndTheBannerHandsOverToTheOffer) {
    PlayerData::Instance().SetMaxUnlockLevelId(8);
    PlayerData::Instance().SetCoinCount(0);
    // The statistic belongs to a singleton and may not start at zero, so the test measures the
    // rise and not the total.
    const int continues = StatisData::Instance().totalLevelCoinContinueCount;
    // Only the banner is asked for. The offer waited for below has to be opened by the banner
    // itself as it leaves.
    mgr.ShowAlert(std::string(OutOfStepTips::kPath), AlertOpenAnim::None, AlertDim::None);
    ASSERT_NE(OpenNow<OutOfStepTips>(OutOfStepTips::kPath), nullptr);
    app.Seconds(1.0);
    EXPECT_EQ(mgr.GetAlert(std::string(OutOfStepAlert::kPath)), nullptr) << "not before the banner has left";
    OutOfStepAlert* offer = OpenNow<OutOfStepAlert>(OutOfStepAlert::kPath);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(mgr.GetAlert(std::string(OutOfStepTips::kPath)), nullptr);
    // The two buttons take turns: at level 8 the free one stands in place of the one with a price.
    EXPECT_TRUE(offer->freeBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(offer->playBtn->GetNode().ActiveSelf());
    app.Seconds(0.5);
    EXPECT_EQ(Words(*offer->freeBtn, "Label"), TextU::GetText(kPlayOn));
    EXPECT_EQ(Words(*offer->freeBtn, "Free"), TextU::GetText(kFree))
        << "a free continue says so where the price would be";
    // A free continue is booked like a bought one: it gives 5 moves, moves the level up one rung
    // and raises the lifetime count, while the purse stays at 0.
    offer->OnCoinContinueBtn();
    EXPECT_EQ(LevelSceneMgr::extraStep(), 5);
    EXPECT_EQ(LevelSceneMgr::coinAddStepCount(), 1);
    EXPECT_EQ(StatisData::Instance().totalLevelCoinContinueCount, continues + 1);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 0);
}

// A purchase short of coins opens the coin store over the offer, which stays for when the player comes back.
TEST_F(LevelLeaveTest, ShortOfCoinsTheCoinStoreOpensOverTheOfferAndNothingIsSpent) {
    // At level 40 no discount applies, so 300 coins face the full 900 and the purchase must fail.
    PlayerData::Instance().SetMaxUnlockLevelId(40);
    PlayerData::Instance().SetCoinCount(300);
    mgr.ShowAlert(std::string(OutOfStepAlert::kPath), AlertOpenAnim::None, AlertDim::Own);
    OutOfStepAlert* offer = OpenNow<OutOfStepAlert>(OutOfStepAlert::kPath);
    ASSERT_NE(offer, nullptr);
    app.Seconds(0.5);
    EXPECT_EQ(Words(*offer->playBtn, "Label"), TextU::GetText(kPlayOn));
    EXPECT_EQ(Words(*offer->playBtn, "Price"), "900");
    // This is the same handler the free continue goes through. Here it has to turn to the store
    // before it books moves, rung or coins, which the last three expectations check.
    offer->OnCoinContinueBtn();
    app.Seconds(0.5);
    // Comparing with the earlier pointer shows that the offer is the same window, neither closed
    // nor opened afresh.
    EXPECT_EQ(mgr.GetAlert(std::string(OutOfStepAlert::kPath)), offer);
    EXPECT_TRUE(mgr.GetAlert(std::string(CoinStoreAlert::kPath)));
    EXPECT_TRUE(GameMgr::isLinkCointStore()) << "reached for want of coins";
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 300);
    EXPECT_EQ(LevelSceneMgr::extraStep(), 0);
    EXPECT_EQ(LevelSceneMgr::coinAddStepCount(), 0);
}

TEST_F(LevelLeaveTest, GivingUpTwiceQuicklyTakesOneLifeAndOpensTheRetryWindow) {
    PlayerData& player = PlayerData::Instance();
    // An endless-life period would keep the count from falling, so it is ended before the lives
    // are set.
    player.SetLifeEndlessEndTime(0);
    player.SetLifeCount(5);
    // Recovery counts from this moment, so no life comes back during the test and hides the one
    // that is lost.
    player.SetLifeRecoverStartTime(TimeU::Now());
    const int fails = StatisData::Instance().totalLevelFailCount;
    GiveUpAlert::Open();
    GiveUpAlert* giveUp = OpenNow<GiveUpAlert>(GiveUpAlert::kPath);
    ASSERT_NE(giveUp, nullptr);
    // No frame passes between the two presses, so the second reaches a window that has had no time
    // to go. It must be ignored: the count goes from 5 to 4, not to 3.
    giveUp->OnExitButtonPressed();
    giveUp->OnExitButtonPressed();
    EXPECT_EQ(player.LifeCount(), 4);
    EXPECT_EQ(StatisData::Instance().totalLevelFailCount, fails) << "no move was made: no failure is counted";
    EXPECT_NE(OpenNow<GameStartAlert>(GameStartAlert::kPath), nullptr);
}

TEST_F(LevelLeaveTest, AFailureIsCountedOncePerAttempt) {
    const int fails = StatisData::Instance().todayLevelFailCount;
    // The return value tells whether this call did the counting. The first call of an attempt
    // returns true and adds one; a repeat returns false and leaves the count alone until
    // ResetLevelData begins another attempt.
    EXPECT_TRUE(LevelLeaveU::RecordLevelFail());
    EXPECT_FALSE(LevelLeaveU::RecordLevelFail());
    EXPECT_EQ(StatisData::Instance().todayLevelFailCount, fails + 1);
    LevelSceneMgr::ResetLevelData(LevelSceneMgr::levelConfig());  // the retry starts a new attempt
    EXPECT_TRUE(LevelLeaveU::RecordLevelFail());
}

TEST_F(LevelLeaveTest, TheWaitingWordsKeepOneSizeWhileTheirDotsCome) {
    PlayerData::Instance().SetMaxUnlockLevelId(40);
    mgr.ShowAlert(std::string(OutOfStepAlert::kPath), AlertOpenAnim::None, AlertDim::None);
    auto* offer = OpenNow<OutOfStepAlert>(OutOfStepAlert::kPath);
    ASSERT_TRUE(offer && offer->secondGrayAdTxt);
    Label& words = *offer->secondGrayAdTxt;
    // The label may stand in a branch that is switched off, so each ancestor up to the window's
    // own node, which is left as it is, is switched on to have the words laid out and their size
    // read.
    for (Node* shown = words.GetNode().Parent(); shown && shown != &offer->GetNode(); shown = shown->Parent())
        shown->SetActive(true);
    // A narrow button, so that the words must be fitted to it.
    RectTransform::Of(words.GetNode()).SetSizeDelta({160, 100});
    offer->UpdateSecondAdGrayBtnTxt();
    std::set<float> sizes;
    // Eight samples 0.2 s apart follow the dots for 1.6 s. The set keeps one entry per distinct
    // size, so a single change at any sample makes it larger than 1.
    for (int step = 0; step < 8; ++step) {
        app.Seconds(0.2);
        sizes.insert(words.ShownFontSize());
    }
    EXPECT_EQ(sizes.size(), 1u) << "the words change size as the dots come";
}

// Over the level screen the level's windows stand between the bars, where they rest once they have slid in: the
// title banner below the top bar, the foot (or, while a season runs without the ticket, the ticket's offer under the
// out-of-moves window) above the booster bar. A 4:3 tablet draws them smaller for that; a phone has the room and
// keeps them as drawn.
VR_ENUM(LevelWindowShown, int32_t, OutOfMoves = 0, OutOfMovesWithTheTicket = 1, GiveUp = 2)

class LevelWindowFitTest : public ::testing::TestWithParam<std::tuple<glm::ivec2, LevelWindowShown>> {};

TEST_P(LevelWindowFitTest, TheWindowAndWhatHangsUnderItStandBetweenTheBars) {
    const auto [size, shown] = GetParam();
    const bool ticket = shown == LevelWindowShown::OutOfMovesWithTheTicket;
    // LevelOnScreen brings its own TestApp, which is why this fixture has no app member; the app
    // is borrowed from it below.
    test::LevelOnScreen level(size);
    ASSERT_NO_FATAL_FAILURE(level.Open());
    test::TestApp& app = level.app;
    // The season is set before the window is asked for, so the window finds it running, or not,
    // when it opens.
    BattlePassData::Instance().status = ticket ? BattlePassData::kRunning : BattlePassData::kNoSeason;
    BattlePassLogic::Instance().isBpTicketActivated = false;

    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path{shown == LevelWindowShown::GiveUp ? GiveUpAlert::kPath : OutOfStepAlert::kPath};
    mgr.ShowAlert(path, AlertOpenAnim::Play, AlertDim::Own);
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; }));
    BaseAlert* window = mgr.GetAlert(path);
    ASSERT_NE(window, nullptr);
    // Null unless the ticket's offer is expected; the foot further down then falls back to the
    // window's own frame.
    Node* holder = ticket ? mgr.GetAlert<OutOfStepAlert>(path)->battlePassRoot.Get() : nullptr;
    if (ticket) {
        // The offer arrives under its holder some frames after the window itself. Measuring before
        // that would take the rect of an empty holder.
        ASSERT_TRUE(app.FramesUntil([&] { return holder->ChildCount() > 0; })) << "the offer came in";
    }
    // The window was opened with its animation, so its rects mean something only once it has come
    // to rest.
    app.Seconds(1.0);
    const auto [topBar, bottomBar] = test::BarsOnceIn(*level.ui);
    Node& root = *window->rootObj;
    const Rect frame = RectTransform::Of(root).WorldRect();
    // The overhang is in the window's own units while the frame is in world units, so it is
    // multiplied by the window's world scale; on a tablet the banner shrinks with the window.
    const float bannerTop = frame.max.y + kWindowBannerOverhang * root.LossyScale().y;
    const float foot = holder ? RectTransform::Of(*holder).WorldRect().min.y : frame.min.y;
    EXPECT_LE(bannerTop, topBar);
    EXPECT_GE(foot, bottomBar);
    // Compares height to width with 1920 to 1080 in whole numbers. 1080x1920 gives 2073600 on both
    // sides and counts as a phone; 1536x2048 gives 2211840 against 2949120 and does not.
    if (size.y * 1080 >= size.x * 1920) {
        EXPECT_EQ(root.LocalScale().y, 1.0f) << "a phone keeps it as drawn";
    }
    // The season data is a singleton and outlives this test, so a running season must not be left
    // for the next one.
    BattlePassData::Instance().status = BattlePassData::kNoSeason;
}

// Three screens by three windows make nine runs.
INSTANTIATE_TEST_SUITE_P(
    Screens, LevelWindowFitTest,
    ::testing::Combine(::testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1080, 2400), glm::ivec2(1536, 2048)),
                       ::testing::Values(LevelWindowShown::OutOfMoves, LevelWindowShown::OutOfMovesWithTheTicket,
                                         LevelWindowShown::GiveUp)),
    [](const auto& info) {
        // Test names must be unique and may hold only letters, digits and underscores, so the size
        // is joined with an "x", as in GiveUp1536x2048.
        const glm::ivec2 screen = std::get<0>(info.param);
        return EnumName(std::get<1>(info.param)) + std::to_string(screen.x) + "x" + std::to_string(screen.y);
    });

}  // namespace
}  // namespace vr
