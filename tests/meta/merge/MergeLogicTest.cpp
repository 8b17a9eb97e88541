/*
 * Checks the merge season's rules from opening to payout on a real save, using two small tables
 * written out here and a clock the tests move by hand. A season's number and window go into
 * OnlineConfigMgr, and Refresh passes the current time to MergeLogic, which brings the MergeData
 * record into line. Closing with CheckStatus(true) empties that record, so rewards are then paid
 * from the copies MergeLogic keeps in its preMerge fields. Payout tests take the coin count just
 * before the paying step and compare totals afterwards, and many end with a Reload to show that
 * the payment and its mark reached the disk.
 */
#include "app/SaveFixture.h"
#include "app/items/ItemData.h"
#include "app/items/OwedRewards.h"
#include "app/player/PlayerData.h"
#include "app/tables/MetaTables.h"
#include "core/TimeU.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "services/OnlineConfigMgr.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// Milliseconds, the unit of SetEpochMs and of the season's bounds.
constexpr int64_t kDay = 86'400'000;

// Pieces: 5 a chain piece, 13 a coin purse (10 coins), 17 a box (a row rocket), 11 the gown, 22 the big reward.
constexpr std::string_view kPieces =
    "5^Bow^1^0^Merge_Bow^13_1^10^1^60\n"
    "11^Gown^1^1^Merge_Gown^19_1^0^0^0\n"
    "13^CoinPouch^2^0^Merge_CoinPouch^2_10^0^0^0\n"
    "17^GiftTiny^3^0^Merge_GiftTiny^21_1^0^0^0\n"
    "22^BigReward^0^0^Merge_BigReward^2_1000^0^0^0\n";

// A chain of twelve gifts in GiftOrder (given out of order), paid at indexes 2 and 9; each free gift pays as many
// coins as its index plus one, and one row outside the chain.
std::string Gifts() {
    std::string rows;
    // The value is the gift's GiftOrder and the place is its row, so reading the rows unsorted
    // would put the paid gift first. For i = 0 the order is 3 and the index 2, giving
    // "1^1^2_3^^Chest^MergeGift1^3"; for i = 1 it is "2^1^2_1^^Chest^^1".
    const int order[12] = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int i = 0; i < 12; ++i) {
        const int index = order[i] - 1;
        const bool paid = index == 2 || index == 9;
        rows += fmt::format("{}^1^2_{}^^Chest^{}^{}\n", i + 1, index + 1, paid ? "MergeGift1" : "", order[i]);
    }
    // This row has gift type 2 and order 0; the chain must come out as twelve gifts without it.
    return rows + "13^2^2_999^^Chest^^0\n";
}

class MergeLogicTest : public test::GameDataFixture {
protected:
    // 1424 is the lowest level at which the module opens; the first test steps down to 1423 to
    // show the other side.
    void SetUp() override {
        GameDataFixture::SetUp();
        PlayerData::Instance().SetMaxUnlockLevelId(1424);
        // The shipped season: season 0, which a fresh record opens with its starting items.
        OpenSeason(0, kStart - kDay, kStart + 7 * kDay);
    }
    // The tables are read after the base load, so the expected sums rest on the rows above.
    void Load() override {
        GameDataFixture::Load();
        MergeItemExcel::Instance().Read(kPieces);
        EndlessGiftExcel::Instance().Read(Gifts());
    }
    // Changes the online settings only; callers follow it with Refresh to have the record take the
    // season up.
    static void OpenSeason(int32_t number, int64_t start, int64_t end) {
        OnlineConfigMgr& online = OnlineConfigMgr::Instance();
        online.MergeOpenNo = number;
        online.MergeOpenStartTime = start;
        online.MergeOpenEndTime = end;
        online.SaveData();
    }
    static MergeData& D() { return MergeData::Instance(); }
    static MergeLogic& L() { return MergeLogic::Instance(); }
    static int32_t Coins() { return PlayerData::Instance().CoinCount(); }
    static int64_t RocketEnd() { return ItemData::Instance().GetItemInfo(MergeLogic::kRocketItem).endlessEndTime; }
    void Refresh() { L().RefreshLogic(TimeU::Now()); }
    // The season running, then over, with this board and stock.
    void EndWith(int32_t items, std::string layout, std::string waiting) {
        // This first refresh opens the season and hands out its starting items, so the stock and
        // board must be set after it or they would be overwritten.
        Refresh();
        D().MergeItemNum = items;
        D().MergeShowScore = std::move(layout);
        D().MergeSaveID = std::move(waiting);
        D().SaveData();
        // One day past the end set in SetUp. The second refresh finds the season over but leaves
        // status at 1, the state from which a close or a new season pays out.
        clock.SetEpochMs(kStart + 8 * kDay);
        Refresh();
    }
};

TEST_F(MergeLogicTest, ASeasonOpensAboveItsLevelWithFiveItemsAndAResetSeasonWithNone) {
    PlayerData::Instance().SetMaxUnlockLevelId(1423);
    Refresh();
    EXPECT_FALSE(L().IsModuleOpen());
    EXPECT_EQ(D().status, 0);

    PlayerData::Instance().SetMaxUnlockLevelId(1424);
    Refresh();
    EXPECT_TRUE(L().IsModuleOpen());
    EXPECT_EQ(D().status, 1);
    EXPECT_EQ(D().MergeItemNum, MergeLogic::kStartItems);
    EXPECT_EQ(D().endlessSaleState, 1);
    EXPECT_EQ(D().openNo, 0);

    // A higher season from its first instant: the record resets, but the window is open only after it.
    D().MergeItemNum = 0;
    // The start equals the present instant, which is enough for the reset but not for
    // IsModuleOpen, so a single Advance(1) flips the answer.
    OpenSeason(2, TimeU::Now(), kStart + 9 * kDay);
    Refresh();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().status, 1);
    EXPECT_EQ(D().MergeItemNum, 0) << "a reset season starts with no items";
    EXPECT_EQ(D().MergeShowLevel, 1);
    EXPECT_FALSE(L().IsModuleOpen());
    Advance(1);
    EXPECT_TRUE(L().IsModuleOpen());

    Reload();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().endTime, kStart + 9 * kDay);
}

TEST_F(MergeLogicTest, AWonLevelAddsItsItemsAndTheRedDotLooksPastThem) {
    Refresh();
    D().MergeItemNum = 0;
    L().AddMergeActivityItems(3);
    EXPECT_EQ(D().MergeItemNum, 3);
    EXPECT_EQ(L().levelMergeNum, 3);
    // All 3 items in stock are the 3 just won, so with those left out nothing remains to light the
    // dot.
    EXPECT_FALSE(L().CheckMergeRedPoint(true)) << "the items just won are shown arriving first";
    EXPECT_TRUE(L().CheckMergeRedPoint(false));

    D().MergeItemNum = 0;
    L().levelMergeNum = 0;
    struct Case {
        const char* layout;
        bool lit;
    };
    // With no stock, the board alone decides. Two equal pieces light the dot, even when one is in
    // a bubble ("5_" and a time), and so does a lone 11. Empty cells, three different pieces and
    // unreadable text do not, although "abc" appears twice.
    for (const Case& c : {Case{"", false}, Case{"0|0|0", false}, Case{"5|13|17", false}, Case{"0|11|0", true},
                          Case{"5|0|5_6389000000000000000", true}, Case{"abc|abc", false}, Case{"13|13", true}}) {
        D().MergeShowScore = c.layout;
        EXPECT_EQ(L().CheckMergeRedPoint(false), c.lit) << c.layout;
    }
}

TEST_F(MergeLogicTest, TheLastLayoutPaysItsRewardPiecesBubblesAndWaitingPieces) {
    // On the board 13 pays 2_10, the bubbled 5 pays 2_10 as well, 17 pays 21_1 and the bare 5
    // nothing.
    L().preMergeShowScore = "13|0|5_6389000000000000000|17|5";
    // Waiting entries are split by "|", with the pieces after the underscore separated by "," or
    // "+". The empty first entry is skipped, 3_13,13+17 pays 2_10, 2_10 and 21_1, and 7_5 pays
    // nothing.
    L().preMergeSaveID = "|3_13,13+17|7_5";
    EXPECT_EQ(L().GetPreMergeRewards(), "2_10|2_10|21_1|2_10|2_10|21_1|");

    // A piece the table does not know pays nothing and says so.
    L().preMergeSaveID.clear();
    L().preMergeShowScore = "99|13";
    test::BeginTestLog();
    EXPECT_EQ(L().GetPreMergeRewards(), "2_10|");
    test::ExpectLoggedErrors({"Merge piece 99"});
}

TEST_F(MergeLogicTest, TheGiftChainRepeatsItsTailFromTheLastPaidGift) {
    L().CheckMergeEndlessGiftActivity();
    ASSERT_EQ(L().mergeEndlessGiftVos.size(), 12u);
    EXPECT_EQ(L().mergeEndlessGiftFirstIdx, 2);
    EXPECT_EQ(L().mergeEndlessGiftLastIdx, 9);
    // Past the end, the index is 9 + (position - 9) % 3, as the tail holds gifts 9, 10 and 11:
    // position 13 gives 10, and 30 gives 9 + 21 % 3 = 9.
    for (auto [position, index] :
         std::vector<std::pair<int, int>>{{0, 0}, {11, 11}, {12, 9}, {13, 10}, {14, 11}, {15, 9}, {30, 9}}) {
        ASSERT_NE(L().GiftAt(position), nullptr);
        EXPECT_EQ(L().GiftAt(position), L().mergeEndlessGiftVos[index].get()) << position;
    }
    EXPECT_EQ(L().GiftAt(-1), nullptr);
}

TEST_F(MergeLogicTest, LeftOverFreeGiftsPayOnlyPastTheFirstPaidOneAndOnce) {
    Refresh();
    const int32_t coins = Coins();
    // Index 2 is the first paid gift itself; standing on it does not count as being past it.
    D().MergeEndlessGiftCount = 2;
    EXPECT_FALSE(L().GetMergeUnClaimEndlessGifts()) << "not past the first paid gift";
    EXPECT_EQ(Coins(), coins);

    // Positions 5 to 8 are free (6 + 7 + 8 + 9 coins), 9 is paid.
    D().MergeEndlessGiftCount = 5;
    EXPECT_TRUE(L().GetMergeUnClaimEndlessGifts());
    EXPECT_EQ(Coins(), coins + 30);
    // The count returns to 0 along with the payment, which is what makes the second call below
    // refuse.
    EXPECT_EQ(D().MergeEndlessGiftCount, 0);
    Reload();
    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_EQ(D().MergeEndlessGiftCount, 0);
    EXPECT_FALSE(L().GetMergeUnClaimEndlessGifts());
}

TEST_F(MergeLogicTest, ClosingAnEndedSeasonPaysBoardThenRocketTimeByItemsLeftOnce) {
    struct Case {
        int32_t items;
        int64_t seconds;
    };
    for (const Case& c : {Case{100, 900}, Case{150, 1800}, Case{201, 3600}}) {
        SCOPED_TRACE(c.items);
        // Each case winds the record and the clock back so that EndWith can open season 0 afresh.
        D().status = 0;
        D().openNo = 0;
        clock.SetEpochMs(kStart);
        EndWith(c.items, "13|0|17", "");
        EXPECT_EQ(D().status, 1) << "over, not yet closed";
        EXPECT_EQ(L().preMergeItemNum, c.items);
        const int32_t coins = Coins();
        // Clears the rocket time won in the previous case, so the end time checked below comes
        // from this case alone.
        ItemData::Instance().GetItemInfo(MergeLogic::kRocketItem).endlessEndTime = 0;

        L().CheckStatus(true);
        EXPECT_EQ(D().status, 0);
        EXPECT_EQ(D().endTime, -1);
        EXPECT_EQ(D().MergeItemNum, 0);
        EXPECT_TRUE(D().MergeShowScore.empty());

        bool shown = false;
        // The callback has already run when the call returns, as the next line checks without
        // passing any frames.
        EXPECT_TRUE(L().ShowPreMergeRewards(OwnedCallback<>([&shown] { shown = true; })));
        EXPECT_TRUE(shown);
        EXPECT_EQ(Coins(), coins + 10);
        EXPECT_TRUE(L().ShowPreMergeBoxRewards());
        EXPECT_EQ(RocketEnd(), TimeU::Now() + c.seconds * 1000);

        // Both debts are settled, so asking again pays nothing; the clock stands still, which
        // keeps the rocket's end time comparable.
        EXPECT_FALSE(L().ShowPreMergeRewards());
        EXPECT_FALSE(L().ShowPreMergeBoxRewards());
        EXPECT_EQ(Coins(), coins + 10);
        EXPECT_EQ(RocketEnd(), TimeU::Now() + c.seconds * 1000);
    }
}

TEST_F(MergeLogicTest, AClosedSeasonStillPaysOnceWhenTheGameEndsBeforeShowingIt) {
    EndWith(150, "13|17", "2_13");
    const int32_t coins = Coins();
    L().CheckStatus(true);
    Reload();
    EXPECT_EQ(D().status, 0);
    // Two debts outlive the reload: the board's rewards, 10 coins from the board's 13 and 10 from
    // the waiting one, and the rocket time for 150 items.
    EXPECT_EQ(OwedRewards::PayLeftOver().size(), 2u);
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(RocketEnd(), TimeU::Now() + 1800 * 1000);
    Reload();
    EXPECT_TRUE(OwedRewards::PayLeftOver().empty());
    EXPECT_FALSE(L().ShowPreMergeRewards());
    EXPECT_EQ(Coins(), coins + 20);
}

TEST_F(MergeLogicTest, ANewSeasonPaysTheUnclosedBoardStockAndFreeGiftsBeforeItsReset) {
    EndWith(150, "13|0|17", "");
    D().MergeEndlessGiftCount = 5;
    D().SaveData();
    const int32_t coins = Coins();
    // The new season began one millisecond before the clock's present time, while the old one is
    // over but was never closed. One refresh must therefore pay 10 coins for the board, 30 for
    // free gifts 5 to 8 and 1800 seconds of rocket time, then reset.
    OpenSeason(2, kStart + 8 * kDay - 1, kStart + 15 * kDay);
    Refresh();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().MergeItemNum, 0);
    EXPECT_TRUE(D().MergeShowScore.empty());
    EXPECT_EQ(D().MergeEndlessGiftCount, 0);
    EXPECT_EQ(Coins(), coins + 10 + 30);
    EXPECT_EQ(RocketEnd(), TimeU::Now() + 1800 * 1000);

    Reload();
    Refresh();
    L().CheckStatus(true);
    EXPECT_FALSE(L().ShowPreMergeRewards());
    EXPECT_FALSE(L().ShowPreMergeBoxRewards());
    EXPECT_EQ(Coins(), coins + 40);
}

// A quit after the board's close, before its last stage showed the free gifts: the close's debts are paid at the
// next launch, and the gifts by the next season, before its reset.
TEST_F(MergeLogicTest, FreeGiftsAQuitLeftAfterTheCloseArePaidByTheNextSeason) {
    EndWith(0, "13", "");
    D().MergeEndlessGiftCount = 5;
    D().SaveData();
    // The close settles the board but leaves the gift count at 5, as the check after the reload
    // shows.
    L().CheckStatus(true);
    Reload();
    // Paid before the coins are counted, so the board's 10 coins stay out of the 30 expected from
    // the gifts.
    OwedRewards::PayLeftOver();
    const int32_t coins = Coins();
    EXPECT_EQ(D().status, 0);
    EXPECT_EQ(D().MergeEndlessGiftCount, 5);

    OpenSeason(2, kStart + 8 * kDay - 1, kStart + 15 * kDay);
    Refresh();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().MergeEndlessGiftCount, 0);
    EXPECT_EQ(Coins(), coins + 30) << "positions 5 to 8: 6 + 7 + 8 + 9 coins";
    Reload();
    Refresh();
    EXPECT_EQ(Coins(), coins + 30);
}

TEST_F(MergeLogicTest, TheBigRewardIsGrantedWithItsMarkOnce) {
    Refresh();
    const int32_t coins = Coins();
    const auto granted = L().GetBigReward();
    ASSERT_TRUE(granted.has_value());
    EXPECT_EQ(Coins(), coins + 1000);
    // The reload shows that the coins and the mark were both saved, and the mark then refuses a
    // second grant.
    Reload();
    EXPECT_TRUE(D().MergeGetBigReward);
    EXPECT_FALSE(L().GetBigReward().has_value());
    EXPECT_EQ(Coins(), coins + 1000);
}

TEST_F(MergeLogicTest, TheDayResetClearsTheDaysCountsAndAnAbsurdSeasonIsRefused) {
    Refresh();
    D().SetMergeAdDailyTimes(5);
    D().todayOpenAlertCount = 3;
    // The next day, still well inside season 0, so only the daily counts may change.
    clock.SetEpochMs(kStart + kDay + kMinute);
    Refresh();
    EXPECT_EQ(D().MergeAdDailyTimes(), 0);
    EXPECT_EQ(D().todayOpenAlertCount, 0);

    test::BeginTestLog();
    // This season ends two days before it starts. Its number is higher than the record's, yet
    // season 0 and its five items must stay untouched.
    OpenSeason(3, kStart + 2 * kDay, kStart);
    Refresh();
    test::ExpectLoggedErrors({"refused"});
    EXPECT_EQ(D().openNo, 0);
    EXPECT_EQ(D().MergeItemNum, MergeLogic::kStartItems);
}

}  // namespace
}  // namespace vr
