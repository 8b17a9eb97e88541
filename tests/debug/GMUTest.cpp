/*
 * Runs command texts through GMU::ProcGmCustomCommand and checks what they do to the player's
 * records. A command is a list of entries split by commas, each a kind and its values joined by
 * underscores. A well-formed entry that makes no sense is ignored and the call still returns true,
 * while an entry without that form, or a failed save, refuses the whole command and changes
 * nothing. The fixture sets known coins, lives, stars and level, and the expected numbers are
 * worked out from those.
 */
#include "app/SaveFixture.h"

#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "app/tables/MetaTables.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "debug/GMU.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressLogic.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"

#include <fmt/format.h>

#include <string>

namespace vr {
namespace {

constexpr int64_t kDayMs = 86'400'000;

// Counts calls and ignores the arguments, because what matters is how often each bar is told.
struct BarWatch : Object {
    int coins = 0, lives = 0;
    void Coins(const EventArgs&) { ++coins; }
    void Lives(const EventArgs&) { ++lives; }
};

class GMUTest : public test::GameDataFixture {
protected:
    void SetUp() override {
        // The base has to set up the game's data first; the lines below write into it.
        GameDataFixture::SetUp();
        P().SetCoinCount(1000);
        P().SetLifeCount(3);
        P().SetStarCount(4);
        P().SetMaxUnlockLevelId(12);
    }
    PlayerData& P() { return PlayerData::Instance(); }
    int32_t Held(int32_t item) { return ItemData::Instance().GetItemInfo(item).itemCount; }
};

TEST_F(GMUTest, GrantsAndTakesByEntryInAnyCase) {
    struct Case {
        const char* command;
        int32_t coins, lives, stars;
    };
    // Starting from 1000 coins, 3 lives and 4 stars. In star_3_9 the extra 9 is ignored, giving 7.
    // In coin_-600,coin_100,coin_-600 the purse goes 400, 500, 0: each take is cut to what is
    // there at its turn, not to the total at the end. The lowest 32-bit number is among them
    // because its sign cannot be flipped in 32 bits.
    const Case cases[] = {
        {"coin_100", 1100, 3, 4},
        {"Coin_100", 1100, 3, 4},
        {"coin_-50", 950, 3, 4},
        {"coin_100,,life_2", 1100, 5, 4},
        {"0,coin_100", 1100, 3, 4},
        {"star_3_9", 1000, 3, 7},
        {"life_-2", 1000, 1, 4},
        {"gift_5", 1000, 3, 4},
        {"coin_ 7 ", 1007, 3, 4},
        {"coin_x", 1000, 3, 4},
        // A take past the purse takes what the purse holds by then, and no more: a debt shows on no screen.
        {"coin_-5000", 0, 3, 4},
        {"coin_-600,coin_-600", 0, 3, 4},
        {"coin_-600,coin_100,coin_-600", 0, 3, 4},
        {"coin_-2147483648", 0, 3, 4},
        {"star_-9", 1000, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each case starts from the same purse, so a row can be moved or added without touching
        // the others.
        P().SetCoinCount(1000);
        P().SetLifeCount(3);
        P().SetStarCount(4);
        // True even for gift_5 and coin_x: an unknown kind or an unreadable amount grants nothing
        // but is no error.
        EXPECT_TRUE(GMU::ProcGmCustomCommand(c.command));
        EXPECT_EQ(P().CoinCount(), c.coins);
        EXPECT_EQ(P().LifeCount(), c.lives);
        EXPECT_EQ(P().StarCount(), c.stars);
    }
    // An empty text and the 0 of an emptied queue have no underscore either, yet both are accepted
    // as nothing to do.
    for (const char* nothing : {"", "0"}) EXPECT_TRUE(GMU::ProcGmCustomCommand(nothing));
}

TEST_F(GMUTest, TheBarsHearOnceThatGrantsArrivedAndShowTheRealCoins) {
    BarWatch watch;
    ObserverMgr::Add_WithArray("Coin_ShowChange", &watch, &BarWatch::Coins);
    ObserverMgr::Add_WithArray("Life_ShowReward", &watch, &BarWatch::Lives);
    EXPECT_TRUE(GMU::ProcGmCustomCommand("coin_100,life_2"));
    EXPECT_EQ(watch.coins, 1);
    EXPECT_EQ(watch.lives, 1);
    EXPECT_EQ(GameMgr::currShowCoinCount(), 1100);
    // A command of no grant leaves the bars alone.
    EXPECT_TRUE(GMU::ProcGmCustomCommand("removead_clear"));
    // Still 1 from the command before.
    EXPECT_EQ(watch.coins, 1);
    // The watch lives on the stack, so it has to be taken off the list before the test returns.
    ObserverMgr::Remove_WithArray("Coin_ShowChange", &watch, &BarWatch::Coins);
    ObserverMgr::Remove_WithArray("Life_ShowReward", &watch, &BarWatch::Lives);
}

TEST_F(GMUTest, ItemsAreGrantedByIdAndClearedWhole) {
    EXPECT_TRUE(GMU::ProcGmCustomCommand("item_11_4"));
    EXPECT_EQ(Held(11), 4);
    EXPECT_TRUE(GMU::ProcGmCustomCommand("item_11"));
    EXPECT_EQ(Held(11), 4) << "a missing count grants nothing";
    // A clear takes the whole stock, here 4, and its word is read in any case.
    EXPECT_TRUE(GMU::ProcGmCustomCommand("item_11_CLEAR"));
    EXPECT_EQ(Held(11), 0);
    // The profile's coins are not in the inventory: their clear takes nothing.
    EXPECT_TRUE(GMU::ProcGmCustomCommand("item_2_clear"));
    EXPECT_EQ(P().CoinCount(), 1000);
}

TEST_F(GMUTest, TheAdRemovalRunsForDaysForEverOrNotAtAll) {
    // Read once for all rows: the ends are compared to the millisecond, so the test relies on the
    // clock standing still while the commands run.
    const int64_t now = TimeU::Now();
    struct Case {
        const char* command;
        int64_t end;
    };
    // The rows build on each other. After removead_7 the next three must leave its end as it is,
    // so 0, -3 and maybe are ignored; then the clear sets 0, and True gives 36,500 days, about a
    // hundred years.
    const Case cases[] = {
        {"removead_7", now + 7 * kDayMs},
        {"removead_0", now + 7 * kDayMs},
        {"removead_-3", now + 7 * kDayMs},
        {"removead_maybe", now + 7 * kDayMs},
        {"removead_CLEAR", 0},
        {"removead_True", now + 36'500 * kDayMs},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(GMU::ProcGmCustomCommand(c.command));
        EXPECT_EQ(P().RemoveAdByGMEndTime(), c.end) << c.command;
    }
}

// A malformed entry anywhere leaves the player as they were, the entries before it included: the command stays in
// the document and runs again once mended, so nothing of it may have been applied already.
TEST_F(GMUTest, AMalformedEntryAppliesNothing) {
    // An entry with no underscore is what counts as malformed, and the message names it.
    test::ExpectLoggedErrors({"bad GM Commands error!", "x GM Commands error!"});
    // Nothing is reset between the commands, since none of them may change anything. The bad entry
    // stands at the end or at the start, so checking each entry just before applying it would not
    // be enough.
    for (const char* command : {"coin_100,bad", "removead_true,coin_5,x", "level_50,x", "x,level_50"}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(GMU::ProcGmCustomCommand(command));
        EXPECT_EQ(P().CoinCount(), 1000);
        EXPECT_EQ(P().RemoveAdByGMEndTime(), 0);
        EXPECT_EQ(P().MaxUnlockLevelId(), 12);
        EXPECT_EQ(P().StarCount(), 4);
    }
}

TEST_F(GMUTest, ALevelBelowOneIsIgnoredAndTheStarsNeverGoBelowZero) {
    // Three chapters of 9 stars done, and a step of 3 of the fourth: 30 stars spent.
    std::string table;
    // The four rows differ only in their chapter id.
    for (int32_t id = 1; id <= 4; ++id)
        table += fmt::format("{}^202001_203001^1_1_2^3_2_4^^^2_100^101001^201001^204001^^^^^^^^^^^^\n", id);
    DressStepExcel::Instance().Read(std::string_view(table));
    // The chapter data is built from the table, so it has to be loaded again after the table is
    // read.
    DressConfig::ReloadConfig();
    // Standing at chapter 4 means that 1 to 3 are done, 27 stars; the step finished next adds 3.
    P().SetDressChapterId(4);
    DressLogic::FinishDressStep(1, 0);
    ASSERT_EQ(DressLogic::GetCostStarCount(), 30);

    EXPECT_TRUE(GMU::ProcGmCustomCommand("level_50"));
    EXPECT_EQ(P().MaxUnlockLevelId(), 50);
    // A level command also sets the stars to the level less the stars spent plus 1: 50 - 30 + 1 =
    // 21.
    EXPECT_EQ(P().StarCount(), 21);
    EXPECT_TRUE(GMU::ProcGmCustomCommand("level_10"));
    EXPECT_EQ(P().StarCount(), 0) << "10 - 30 + 1 is floored";
    for (const char* nonsense : {"level_0", "level_abc", "level_-4"}) {
        // Unusable levels are well formed, so the call succeeds and the player stays at level 10.
        EXPECT_TRUE(GMU::ProcGmCustomCommand(nonsense));
        EXPECT_EQ(P().MaxUnlockLevelId(), 10) << nonsense;
    }
}

TEST_F(GMUTest, ACommandThatCannotBeSavedIsRefusedWhole) {
    test::FullDisk disk;
    Reload();  // the store now writes through the filling disk
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    // The room is cut after the reload, so that the reload itself still works and the command's
    // save is the write that fails.
    disk.LeaveRoom(0);
    // False, as for a malformed entry. Neither the coins nor the ad removal may remain in memory,
    // or a later run of the same command would grant them twice.
    EXPECT_FALSE(GMU::ProcGmCustomCommand("coin_100,removead_true"));
    disk.LeaveRoom(-1);
    EXPECT_EQ(P().CoinCount(), 1000);
    EXPECT_EQ(P().RemoveAdByGMEndTime(), 0);
    Kill();  // the store closes before the disk it writes through
}

}  // namespace
}  // namespace vr
