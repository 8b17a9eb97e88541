// The candies: a big candy loses a wrapping a hit and splits into two gummy packs, each pack into two small gummies,
// and the small gummies are the goal.
#include "elements/obstacles/LargeBoard.h"
#include "elements/obstacles/barriers/SmallCandy.h"
#include "elements/obstacles/large/BigCandy.h"
#include "elements/obstacles/large/MidCandy.h"
#include "support/TestLog.h"

#include <algorithm>
#include <set>

namespace vr::test {
namespace {

// Stages candies from level configuration fragments, lands hits through chosen cells and steps the
// clock between checks, since splits, breaks and landings finish some time after the hit that
// starts them. The tests take a box through its layers into packs and a pack into gummies, then
// separately fix the direction odds, the pack's last hits and a gummy's landing. A large candy is
// one element standing on several cells, so a lookup or hit through a covered cell reaches the
// same object.
class CandiesTest : public LargeBoardTest {
protected:
    // The result is a fragment with a trailing comma, so it has to be followed by another field.
    // The two weights add up to 100: 50 leaves either direction possible, 100 gives vertical a
    // weight of 0.
    static std::string BigCandyAt(int tileIndex, int weightH, int type = 4931) {
        return "\"bigCandyConfigDic\": [{\"tileIndex\": " + std::to_string(tileIndex) +
               ", \"weight_H\": " + std::to_string(weightH) + ", \"weight_V\": " + std::to_string(100 - weightH) +
               ", \"largeType\": " + std::to_string(type) + "}],";
    }

    // The distinct obstacles of a kind on the board.
    template <typename T>
    std::vector<T*> All() const {
        // The scan goes row by row and compares pointers, so a pack over two cells is listed once,
        // at the first cell where it is met.
        std::vector<T*> found;
        for (int r = 0; r < logic_->levelConfig->mapRow; ++r)
            for (int c = 0; c < logic_->levelConfig->mapCol; ++c)
                if (T* candy = LargeAt<T>(r, c); candy && std::ranges::count(found, candy) == 0) found.push_back(candy);
        return found;
    }
};

TEST_F(CandiesTest, ABigCandyTakesOffAWrappingAHitAndItsBoxSplitsOntoItsOwnCellsOnAFullBoard) {
    LargeBoard({"..", ".."}, BigCandyAt(0, 50));
    Goal(LevelCollectType::SmallCandy, 4);
    auto* box = LargeAt<BigCandy>(0, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(LargeAt<BigCandy>(1, 1), box) << "one element over all four cells";
    EXPECT_EQ(box->ShowHp(), 4);
    EXPECT_EQ(State(*box), "idle4");

    // Three hits bring four layers down to one. The wait lets the box settle before the next hit.
    for (const char* state : {"active4", "active3", "idle1"}) {
        HitAt(1, 0);
        EXPECT_EQ(State(*box), state);
        app_.Seconds(0.8);
    }
    ASSERT_TRUE(box->spine.Get()->ActiveSelf()) << "the wrapping stays until the last layer";
    // Read before the splitting hit, so the hold is measured from that moment. It is checked on
    // (1,1) although the hit goes through (0,1).
    const float now = logic_->passTime;
    HitAt(0, 1);
    EXPECT_EQ(State(*box), "active1");
    EXPECT_FALSE(box->spine.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(TileMgr::GetTile(TileU::GetIndex(1, 1))->recordDropTime, now + BigCandy::kDropHold);
    app_.Seconds(0.2);
    EXPECT_EQ(LargeAt<BigCandy>(0, 0), box) << "the box stays a moment after it splits";
    app_.Seconds(1.2);

    // No jewel pair on the board: the two packs lie on the box's own two rows or its own two columns.
    const auto packs = All<MidCandy>();
    ASSERT_EQ(packs.size(), 2u);
    // Even odds allow either direction, so the packs are compared with each other and not with a
    // fixed direction.
    EXPECT_EQ(packs[0]->directionType, packs[1]->directionType);
    std::set<int> cells;
    for (auto* pack : packs)
        for (int cell : pack->areaIndexList) cells.insert(cell);
    // Two packs of two cells give four distinct indices only if they don't overlap, which fills
    // the 2 by 2 board.
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_EQ(Collected(LevelCollectType::SmallCandy), 0) << "neither box nor pack counts";

    // Each pack (two layers) breaks into two small gummies, thrown back onto its cells.
    for (auto* pack : packs) {
        // The hits go through the pack's second cell; its index is split back into the row and
        // column HitAt takes.
        const int cell = pack->areaIndexList[1];
        for (int hit = 0; hit < 2; ++hit) {
            HitAt(TileU::GetRow(cell), TileU::GetCol(cell));
            app_.Seconds(0.1);
        }
    }
    app_.Seconds(1.5);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            ElementSprite* gummy = At(r, c);
            ASSERT_NE(gummy, nullptr) << r << c;
            ASSERT_TRUE(gummy->Kind().IsA(SmallCandy::StaticKind())) << r << c;
            HitAt(r, c);
        }
    app_.Seconds(0.6);
    EXPECT_EQ(Collected(LevelCollectType::SmallCandy), 4);
}

TEST_F(CandiesTest, AllHorizontalOddsSendBothPacksAcrossOntoFreeJewelPairs) {
    // Index 1000 is row 1, column 0. This kind starts on its last layer, so one hit splits it, and
    // odds of 100 to 0 make the direction certain enough to assert.
    LargeBoard({"RGBYRG", "..BYRG", "..PRGB", "YRBGPY"}, BigCandyAt(1000, 100, 4928));
    auto* box = LargeAt<BigCandy>(1, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(State(*box), "idle1");
    HitAt(1, 0);
    app_.Seconds(1.5);
    const auto packs = All<MidCandy>();
    ASSERT_EQ(packs.size(), 2u);
    for (auto* pack : packs) {
        EXPECT_EQ(pack->directionType, DirectionType::Horizontal);
        const auto& area = pack->areaIndexList;
        EXPECT_EQ(area[1], TileU::GetIndex_ByDirection(area[0], DirectionType::Right));
    }
}

TEST_F(CandiesTest, APackShowsItsWrapperUntilTheFirstHitAndIsRefusedOnceSpent) {
    LargeBoard({"RG", "..", "BY"},
               "\"midCandyConfigDic\": [{\"tileIndex\": 1000, \"directionType\": 11, "
               "\"largeType\": 4927}],");
    auto* pack = LargeAt<MidCandy>(1, 1);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->directionType, DirectionType::Horizontal);
    EXPECT_EQ(State(*pack), "idle2_h");
    // The two hits go through different cells but wear down one shared count, from 2 to 0.
    HitAt(1, 1);
    EXPECT_EQ(State(*pack), "idle1_h");
    EXPECT_EQ(pack->ShowHp(), 1);
    HitAt(1, 0);
    EXPECT_EQ(State(*pack), "active1_h");
    // The error is announced ahead of the extra hit, which is landed directly on the spent pack;
    // its count stays at 0 and doesn't go negative.
    ExpectLoggedErrors({"扣血超过实际血量"});
    pack->BeAttacked(TileU::GetIndex(1, 0), 0, true, false);
    EXPECT_EQ(pack->ShowHp(), 0);
    app_.Seconds(0.1);
    EXPECT_EQ(LargeAt<MidCandy>(1, 0), pack) << "it breaks a sixth of a second after its last hit";
    app_.Seconds(0.1);
    EXPECT_EQ(LargeAt<MidCandy>(1, 0), nullptr);
}

TEST_F(CandiesTest, AGummyLandingOnAJewelTakesItOffItsCellAndCountsItForItsGoal) {
    Board({"RGB", "YPR"});
    Goal(LevelCollectType::JewelRed, 3);
    // The jewels are kept by pointer because their cells hold gummies after the landing.
    ElementSprite* red = At(1, 2);
    ElementSprite* yellow = At(1, 0);
    // The second index is the landing cell. Both gummies start from (0,0), whose own red jewel
    // stays out of the count of 1.
    logic_->CreateSmallGummy(TileU::GetIndex(0, 0), TileU::GetIndex(1, 2));
    logic_->CreateSmallGummy(TileU::GetIndex(0, 0), TileU::GetIndex(1, 0));
    app_.Seconds(1.0);
    ASSERT_NE(At(1, 2), nullptr);
    EXPECT_TRUE(At(1, 2)->Kind().IsA(SmallCandy::StaticKind()));
    EXPECT_TRUE(At(1, 0)->Kind().IsA(SmallCandy::StaticKind()));
    EXPECT_EQ(Collected(LevelCollectType::JewelRed), 1) << "the red jewel it landed on is wanted";
    app_.Seconds(0.5);
    EXPECT_FALSE(red->GetNode().ActiveSelf()) << "back in its pool";
    EXPECT_FALSE(yellow->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace vr::test
