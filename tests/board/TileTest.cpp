/*
 * Checks what a single Tile answers about falling, swapping, matching, being hit and being locked.
 * Most tests use a lone cell from MakeTile, put layers or an element into its pointers and set its
 * locks, then compare the answers of Tile with those of TileEx, which also accepts null. The
 * BoardTest fixture supplies the components and their world, while the last test runs its own
 * TestApp because it needs a clock to move.
 */
#include "board/grid/Tile.h"

#include "board/BoardFixture.h"
#include "debug/DebugMgr.h"
#include "elements/layers/Blinds.h"
#include "elements/layers/ChainLock.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/IceCube.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"
#include "elements/main/FlowerPot.h"
#include "elements/main/JewelSprite.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// A kind derived from one the cell tests by class still counts as it.
class StormCloud : public Cloud {
    VR_COMPONENT(StormCloud, Cloud)
};

// Makes a cell at (2, 3), whose index is 2 * 1000 + 3 = 2003, with a record of its own, so a test
// can change either one without affecting another cell.
Tile MakeTile(TileType type, DirectionType from = DirectionType::Down, DirectionType to = DirectionType::Down) {
    auto record = std::make_shared<TileConfig>();
    record->tileIndex = 2003;
    record->tileType = type;
    record->moveFromDirection = from;
    record->moveToDirection = to;
    return Tile(2, 3, 2003, record);
}

class TileTest : public test::BoardTest {};

TEST_F(TileTest, ATileTypeMakesABareCellAnEntranceOrAnExit) {
    struct Case {
        TileType type;
        bool bare, enter, exit;
    };
    // MagicBox is the one type besides Enter that makes a cell an entrance.
    for (Case c : {Case{TileType::Empty, true, false, false}, Case{TileType::Normal, false, false, false},
                   Case{TileType::Enter, false, true, false}, Case{TileType::Exit, false, false, true},
                   Case{TileType::MagicBox, false, true, false}}) {
        Tile tile = MakeTile(c.type);
        EXPECT_EQ(tile.isTileBare, c.bare) << EnumName(c.type);
        EXPECT_EQ(tile.isTileEnter, c.enter) << EnumName(c.type);
        EXPECT_EQ(tile.isTileExit, c.exit) << EnumName(c.type);
    }
    test::ExpectLoggedErrors({"IsBareTile"});
    // A value that none of the handled types has is logged and makes the cell bare, so no piece
    // enters it.
    EXPECT_TRUE(MakeTile(static_cast<TileType>(7)).isTileBare);
}

TEST_F(TileTest, FallDirectionsAreCopiedOnceFromTheRecord) {
    Tile tile = MakeTile(TileType::Normal, DirectionType::Left, DirectionType::Up);
    // Changing the record after the cell was made must not reach the cell, which keeps the
    // directions it copied.
    tile.tileConfig->moveFromDirection = DirectionType::Down;
    EXPECT_EQ(tile.moveDirection1, DirectionType::Left);
    EXPECT_EQ(tile.moveDirection2, DirectionType::Up);
}

TEST_F(TileTest, EachLayerKindLetsPiecesFallSwapOrMatchAsItShould) {
    struct Case {
        const char* name;
        std::function<void(Tile&)> place;
        bool canDrop, canExch, skyed, invincible;
    };
    // Each case places its layer through a function because the loop makes a new cell every time;
    // a layer from one case never reaches the next.
    std::vector<Case> cases = {
        {"nothing", [](Tile&) {}, true, true, false, false},
        {"cloud", [&](Tile& t) { t.skySprite = &Make<Cloud>(); }, true, false, true, false},
        {"derived cloud", [&](Tile& t) { t.skySprite = &Make<StormCloud>(); }, true, false, true, false},
        {"blinds", [&](Tile& t) { t.skySprite = &Make<Blinds>(); }, false, false, true, false},
        {"picnic cloth", [&](Tile& t) { t.skySprite = &Make<TableCloth>(); }, false, false, true, true},
        {"puzzle map", [&](Tile& t) { t.skySprite = &Make<PuzzleMap>(); }, false, false, true, true},
        {"chain lock", [&](Tile& t) { t.coverSprite = &Make<ChainLock>(); }, false, false, false, false},
        {"ice cube", [&](Tile& t) { t.surroundSprite = &Make<IceCube>(); }, true, false, false, false},
    };
    for (const Case& c : cases) {
        Tile tile = MakeTile(TileType::Normal);
        auto& jewel = Make<JewelSprite>();
        // A live, matchable jewel of colour 2 keeps the element from being the cause of a refusal,
        // so any difference between cases comes from the layer.
        jewel.Hp(1);
        jewel.excel.isMatchable = 1;
        jewel.excel.MatchColorType = 2;
        tile.elementSprite = &jewel;
        c.place(tile);
        EXPECT_EQ(tile.IsLayerEffect_CanDrop(), c.canDrop) << c.name;
        EXPECT_EQ(TileEx::IsStatus_CanDrop(&tile), c.canDrop) << c.name;
        EXPECT_EQ(TileEx::IsStatus_CanExch(&tile), c.canExch) << c.name;
        EXPECT_EQ(tile.IsSkyed(), c.skyed) << c.name;
        // No lock is set here, so the combined question must answer just like the sky alone.
        EXPECT_EQ(tile.IsStatus_Locked_Or_Skyed(), c.skyed) << c.name;
        EXPECT_EQ(tile.IsStatus_CanBeAttack_NoSky(), !c.skyed) << c.name;
        // A sky stops matching; a cover or a surround does not.
        EXPECT_EQ(tile.IsCanMatch_Status(2), !c.skyed) << c.name;
        EXPECT_EQ(tile.IsInvincible(), c.invincible) << c.name;
        // With a plain jewel in an unlocked cell, being a target goes together with being able to
        // swap, so the same column serves both checks.
        EXPECT_EQ(tile.isStatus_CanBeTargetForSpawn(), c.canExch) << c.name;
    }
}

TEST_F(TileTest, AMissingCellCanNeitherTakePiecesNorSwap) {
    // These helpers take a pointer so that callers can pass a neighbour that may not exist; null
    // counts as bare and refuses everything else.
    EXPECT_FALSE(TileEx::IsStatus_CanDrop(nullptr));
    EXPECT_FALSE(TileEx::IsStatus_CanExch(nullptr));
    EXPECT_TRUE(TileEx::IsNullOrBare(nullptr));
    EXPECT_FALSE(TileEx::IsInMap911(nullptr));
    Tile bare = MakeTile(TileType::Empty);
    EXPECT_TRUE(TileEx::IsNullOrBare(&bare));
    EXPECT_FALSE(TileEx::IsStatus_CanDrop(&bare));
    EXPECT_FALSE(TileEx::IsStatus_CanExch(&bare));
}

TEST_F(TileTest, ADestroyedLayerStillReferencedIsPresentButNotLive) {
    Tile tile = MakeTile(TileType::Normal);
    auto& cloud = Make<Cloud>();
    tile.skySprite = &cloud;
    // Destroying the component leaves the pointer in the cell set, which is the state between the
    // destruction and the clean-up of the reference.
    world_.DestroyImmediate(cloud);
    EXPECT_FALSE(tile.IsSkyed());
    // IsSCS goes by the reference and IsSkyed by whether the layer is alive. Swapping stays
    // refused until the reference is cleared.
    EXPECT_TRUE(tile.IsSCS());
    EXPECT_FALSE(TileEx::IsStatus_CanExch(&tile));
    // The removal clears the reference, and then both agree.
    tile.skySprite = nullptr;
    EXPECT_FALSE(tile.IsSCS());
    EXPECT_TRUE(TileEx::IsStatus_CanExch(&tile));
}

TEST_F(TileTest, LocksAreIndependentAndReportedInAFixedOrder) {
    Tile tile = MakeTile(TileType::Normal);
    EXPECT_EQ(tile.GetTileLockType(), TileLockType::None);
    tile.LockTile(TileLockType::ElementAttack);
    tile.LockTile(TileLockType::Other);
    tile.UnlockTile(TileLockType::ElementAttack);
    // Each lock type has its own flag, so taking off ElementAttack leaves Other in force.
    EXPECT_TRUE(tile.IsStatus_Locked());
    EXPECT_EQ(tile.GetTileLockType(), TileLockType::Other);

    tile.LockTile(TileLockType::CreatElement);
    tile.LockTile(TileLockType::ElementAttack);
    // ElementAttack is reported ahead of CreatElement and Other although it was set last: the
    // order of the report does not follow the order of locking.
    EXPECT_EQ(tile.GetTileLockType(), TileLockType::ElementAttack);
    for (auto type : {TileLockType::ElementAttack, TileLockType::CreatElement, TileLockType::Other})
        tile.UnlockTile(type);
    EXPECT_FALSE(tile.IsStatus_Locked());

    // Values that name no lock change nothing, and clearing a clear flag is harmless.
    tile.LockTile(TileLockType::None);
    tile.LockTile(static_cast<TileLockType>(9));
    tile.UnlockTile(TileLockType::ClearElement);
    EXPECT_FALSE(tile.IsStatus_Locked());
    EXPECT_TRUE(TileEx::IsStatus_CanDrop(&tile));
    tile.LockTile(TileLockType::ElementCollect);
    EXPECT_FALSE(TileEx::IsStatus_CanDrop(&tile));
    EXPECT_FALSE(TileEx::IsStatus_CanExch(&tile));
}

TEST_F(TileTest, WhatTheMainElementDoesDecidesWhetherTheCellCanBeHitOrMatch) {
    Tile tile = MakeTile(TileType::Normal);
    EXPECT_TRUE(tile.IsStatus_CanBeAttack()) << "an empty cell";
    tile.LockTile(TileLockType::Other);
    EXPECT_FALSE(tile.IsStatus_CanBeAttack());
    tile.UnlockTile(TileLockType::Other);

    auto& jewel = Make<JewelSprite>();
    jewel.excel.isMatchable = 1;
    jewel.excel.MatchColorType = 3;
    tile.elementSprite = &jewel;
    // At 0 hit points the jewel is on its way out and no longer a target, while a cell with no
    // element at all can be hit.
    jewel.Hp(0);
    EXPECT_FALSE(tile.IsStatus_CanBeAttack());
    jewel.Hp(1);
    EXPECT_TRUE(tile.IsStatus_CanBeAttack());
    EXPECT_TRUE(tile.IsCanMatch_Status(3));
    EXPECT_FALSE(tile.IsCanMatch_Status(2));
    // A locked jewel keeps its colour but takes no part in a match. Every state is undone before
    // the next one is set, so each refusal has one cause.
    jewel.LockCount(1);
    EXPECT_FALSE(tile.IsCanMatch_Status(3));
    jewel.LockCount(0);
    jewel.IsMoving(true);
    EXPECT_FALSE(tile.IsStatus_CanBeAttack());
    jewel.IsMoving(false);
    jewel.isExchanging = true;
    EXPECT_FALSE(tile.IsStatus_CanBeAttack());
    jewel.isExchanging = false;
    // Only plain jewels are targets for thrown items.
    EXPECT_TRUE(tile.isStatus_CanBeTargetForSpawn());
    tile.elementSprite = &Make<FlowerPot>();
    EXPECT_FALSE(tile.isStatus_CanBeTargetForSpawn());
}

TEST(TileDebugTest, ALockHeldTooLongIsReportedOnceWithWhereItWasSet) {
    // The traces checked here are not kept in other builds, so the test leaves before it reads
    // them.
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "lock traces are kept in developer builds";
    test::TestApp app;
    Tile tile = MakeTile(TileType::Normal);
    app.Seconds(1);
    tile.LockTile(TileLockType::ElementCollect);
    tile.LockTile(TileLockType::Other);
    ASSERT_EQ(tile.lockTraceDict.Size(), 2u);
    // The trace is stored under the name of the lock and contains the file of the call to
    // LockTile. Find gives a pointer, null for a name that is not held, so the size is asserted
    // first.
    EXPECT_NE(tile.lockTraceDict.Find("Other")->find("TileTest.cpp"), std::string::npos);
    auto reports = [] {
        auto messages = test::LoggedMessages();
        // Reads the log anew on each call and counts messages that contain the cell's index.
        return std::count_if(messages.begin(), messages.end(),
                             [](const std::string& m) { return m.find("2003") != std::string::npos; });
    };
    // After 5 seconds nothing is told, and after 11 the report comes, so the limit lies in
    // between.
    app.Seconds(5);
    tile.UpdateDebug();
    EXPECT_EQ(reports(), 0);
    app.Seconds(6);
    test::ExpectLoggedErrors({"tileIndex:2003", "Set LockType=ElementCollect", "Set LockType=Other"});
    tile.UpdateDebug();
    // One message for the cell and one for each of its two locks.
    EXPECT_EQ(reports(), 3);
    EXPECT_EQ(tile.debug_locktime, 0);
    tile.UpdateDebug();
    EXPECT_EQ(reports(), 3) << "reported once";
    tile.UnlockTile(TileLockType::Other);
    // Unlocking removes only the trace of that lock; ElementCollect keeps its own.
    EXPECT_EQ(tile.lockTraceDict.Size(), 1u);
    EXPECT_EQ(tile.lockTraceDict.Find("Other"), nullptr);
}

}  // namespace
}  // namespace vr
