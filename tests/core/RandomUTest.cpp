/*
 * Checks the seeded random helpers: integer and float ranges, shuffles, weighted picks, the
 * fixed-seed generator and the separate cosmetic sequence. The fixture installs a core state with
 * a fixed seed, and RandomU, the pickers and CosmeticRandom draw from whichever state is
 * installed. Tests that need the sequence to start over install another state with the same seed.
 * Because the seeds are fixed, the statistical checks give the same result on every run.
 */
#include "core/RandomU.h"

#include "core/CosmeticRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vr {
namespace {

class RandomUTest : public ::testing::Test {
protected:
    ManualClock clock;
    CoreState state{clock, clock, 42};
    // Members are built in order and destroyed in reverse, so this must follow state: the
    // installation ends before the state it refers to is gone.
    ScopedCoreState installed{state};
};

TEST_F(RandomUTest, IntegerRangesIncludeBothEnds) {
    std::set<int> seen;
    // With 100 possible values, 2000 draws miss a given end with a chance of about 2 in a billion.
    for (int i = 0; i < 2000; ++i) seen.insert(RandomU::RandomInt(99));
    EXPECT_TRUE(seen.contains(0) && seen.contains(99));
    EXPECT_EQ(*seen.rbegin(), 99);
    EXPECT_EQ(RandomU::RandomInt(5, 5), 5);
    // The inclusive range holds max - min + 1 values: 0 for (5, 4), which still answers with the
    // lower bound, but -1 for (5, 3), which throws. The range (0, 2147483647) would hold
    // 2147483648, one more than an int can count, and throws too.
    EXPECT_EQ(RandomU::RandomInt(5, 4), 5);
    EXPECT_EQ(RandomU::RandomInt(0), 0);
    EXPECT_EQ(RandomU::RandomInt(-1), 0);
    EXPECT_THROW(RandomU::RandomInt(-2), std::out_of_range);
    EXPECT_THROW(RandomU::RandomInt(5, 3), std::out_of_range);
    EXPECT_THROW(RandomU::RandomInt(0, 2147483647), std::out_of_range);
    for (int i = 0; i < 100; ++i) {
        // The upper bound is left out here, unlike RandomInt(99), which can return 99.
        EXPECT_LT(RandomU::RandomLong(10), 10);
        float f = RandomU::RandomFloat(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
    }
}

TEST_F(RandomUTest, TheSameSeedGivesTheSameGame) {
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(RandomU::RandomInt(1000));
    // The fixture's state has already moved on by ten draws, so a fresh one is needed to start the
    // sequence again.
    CoreState again{clock, clock, 42};
    ScopedCoreState use{again};
    std::vector<int> second;
    for (int i = 0; i < 10; ++i) second.push_back(RandomU::RandomInt(1000));
    EXPECT_EQ(first, second);
}

TEST_F(RandomUTest, ShuffleAndRandomOrders) {
    std::vector<int> empty, one{7};
    RandomU::Shuffle(empty);
    RandomU::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    Random r1(9), r2(9);
    RandomU::Shuffle(a, r1);
    RandomU::Shuffle(b, r2);
    EXPECT_EQ(a, b);
    // Sorting back to 1 to 8 proves that the shuffle neither lost nor repeated an element.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    int firstZero = 0;
    for (int i = 0; i < 1000; ++i) {
        auto order = RandomU::GetIndexRandomNum(0, 2);
        ASSERT_EQ(order.size(), 2u);
        ASSERT_EQ(order[0] + order[1], 1);
        firstZero += order[0] == 0;
    }
    // A fair order gives 500 with a standard deviation of about 16, so 80 leaves five deviations
    // of room.
    EXPECT_NEAR(firstZero, 500, 80);
    EXPECT_TRUE(RandomU::GetIndexRandomNum(5, 5).empty());
    // An end below the start is not treated as empty: (3, 0) yields three zeros.
    EXPECT_EQ(RandomU::GetIndexRandomNum(3, 0), (std::vector<int>{0, 0, 0}));
    auto range = RandomU::GetIndexRandomNum(10, 20);
    std::sort(range.begin(), range.end());
    EXPECT_EQ(range.front(), 10);
    EXPECT_EQ(range.back(), 19);
}

TEST(FixSeedRandom, SequenceIsFrozen) {
    FixSeedRandom a(12345), b(12345);
    std::vector<int64_t> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(a.RandomLong(0, 1000));
        EXPECT_EQ(first.back(), b.RandomLong(0, 1000));
    }
    // Stored seeds are replayed after updates: this sequence must never change.
    EXPECT_EQ(first, (std::vector<int64_t>{133, 204, 119, 176, 506}));
    FixSeedRandom c(12345);
    EXPECT_EQ(c.RandomLong(100, 101), 100);
}

TEST_F(RandomUTest, WeightedDraws) {
    RandomMaker<int> picker;
    // The weights add up to 150, so 1500 draws should give key 1 about 1500 * 120 / 150 = 1200
    // times and key 0 about 100 times.
    picker.addKeyWeight(std::map<int, int>{{0, 10}, {1, 120}, {2, 20}});
    std::map<int, int> counts;
    for (int i = 0; i < 1500; ++i) ++counts[picker.randomKey()];
    EXPECT_NEAR(counts[1], 1200, 60);
    EXPECT_NEAR(counts[0], 100, 40);
    // A key may be added only once. The total staying at 150 shows that the refused weight of 5
    // was not counted.
    EXPECT_THROW(picker.addKeyWeight(1, 5), std::invalid_argument);
    EXPECT_EQ(picker.totalWeight(), 150);

    RandomMaker<int> zeroWeight;
    zeroWeight.addKeyWeight(4, 0);
    zeroWeight.addKeyWeight(5, 3);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(zeroWeight.randomKey(), 5);

    RandomMaker<int> once;
    for (int key : {3, 4, 5, 6}) once.addKeyWeight(key, 1);
    std::set<int> drawn;
    // Passing true takes the drawn key out, so four draws must yield four different keys. After
    // that the empty maker answers 0 instead of throwing.
    for (int i = 0; i < 4; ++i) drawn.insert(once.randomKey(true));
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(once.randomKey(true), 0);
    EXPECT_EQ(once.size(), 0);
    EXPECT_EQ(once.totalWeight(), 0);

    RandomMakerU<int>::addKeyWeight(8, 1);
    EXPECT_EQ(RandomMakerU<int>::randomKey(), 8);
    // The static maker outlives the test, so key 8 would otherwise remain in it.
    RandomMakerU<int>::Clear();
    EXPECT_EQ(RandomMakerU<int>::size(), 0);
}

// However many looks are drawn, and whenever, the game's own draws come out the same; the looks repeat with the seed.
TEST_F(RandomUTest, CosmeticDrawsLeaveTheGameDrawsAlone) {
    // Draws both directly and through a weighted picker, so that neither route can be disturbed by
    // cosmetic draws unnoticed.
    auto game = [] {
        std::vector<int> draws;
        for (int i = 0; i < 5; ++i) draws.push_back(RandomU::RandomInt(1000));
        RandomMaker<int> picker;
        for (int key = 1; key <= 50; ++key) picker.addKeyWeight(key, 1);
        for (int i = 0; i < 5; ++i) draws.push_back(picker.randomKey());
        return draws;
    };
    auto looks = [] {
        std::vector<int> draws;
        for (int i = 0; i < 5; ++i) draws.push_back(CosmeticRandom::Int(0, 1000));
        return draws;
    };
    const std::vector<int> plain = game();
    const std::vector<int> firstLooks = looks();

    CoreState again{clock, clock, 42};
    ScopedCoreState use{again};
    for (int i = 0; i < 3; ++i) CosmeticRandom::Float(0.0f, 1.0f);
    std::vector<int> order{1, 2, 3, 4, 5, 6};
    CosmeticRandom::Shuffle(order);
    EXPECT_EQ(game(), plain);
    EXPECT_NE(looks(), firstLooks);  // the looks drawn above moved the cosmetic sequence, and only it

    CoreState third{clock, clock, 42};
    ScopedCoreState useThird{third};
    // These looks come before any game draw, while firstLooks came after ten of them; being equal,
    // they do not depend on the game's draws either.
    EXPECT_EQ(looks(), firstLooks);
    for (int i = 0; i < 200; ++i) {
        const int drawn = CosmeticRandom::Int(3, 5);
        EXPECT_TRUE(drawn >= 3 && drawn <= 5);
    }
    EXPECT_EQ(CosmeticRandom::Int(5, 4), 5);
}

}  // namespace
}  // namespace vr
