// The collectors: the candy jar and the soda machine give out a goal item for every hit, queueing hits that come
// too fast and keeping the board busy meanwhile, and break once their goal is met; the photo booth prints at most a
// photo every 0.53 s and closes for good once the level needs no more.
#include "app/GameMgr.h"
#include "elements/obstacles/BarrierBoard.h"
#include "elements/obstacles/barriers/CandySpawn.h"
#include "elements/obstacles/barriers/PhotoSpawn.h"
#include "elements/obstacles/barriers/SodaSpawn.h"

namespace vr::test {
namespace {

// Drives collectors with hits landed by hand and compares the goal's count, the hits waiting on
// the obstacle and the count in GameMgr that marks the board as collecting. Land lets no time
// pass, so hits landed in a row arrive at the same instant and the later ones wait. The app_ calls
// then move time on and show which of them have played. The size of the goal decides whether a
// collector breaks, closes or keeps working.
class CollectorsTest : public BarrierBoardTest {
protected:
    // Lands a hit as a blast does; collectors never lose their hit point, so any number lands.
    static void Land(ElementSprite& collector) {
        // A refused reservation leaves Land at once, but the calling test runs on, since a fatal
        // assertion returns only from its own function.
        ASSERT_TRUE(collector.PreSubHp(collector.tileIndex, false));
        // Gives back the reservation's lock, so a lock count read later shows what the collector
        // holds itself, as the photo booth's 1 does.
        collector.LockCount(collector.LockCount() - 1);
        collector.BeAttacked(collector.tileIndex, 0, true, false);
    }
};

TEST_F(CollectorsTest, HitsFasterThanTheJarPlaysWaitAndHoldTheBoardBusyUntilPlayed) {
    Board({"RGB", "GR."});
    Goal(LevelCollectType::CandyJar, 10);
    auto& jar = PutBarrier<CandySpawn>(1, 2, BarrierElementType::CandySpawn);
    // One of the five plays and 5 - 1 = 4 wait, each waiting hit holding one count in GameMgr.
    for (int i = 0; i < 5; ++i) Land(jar);
    EXPECT_EQ(jar.waitAtkCount, 4);
    EXPECT_EQ(GameMgr::AnimCollectingCount(), 4);
    EXPECT_EQ(Collected(LevelCollectType::CandyJar), 1) << "the first plays at once";
    // Covers one direct hit and a few frames, not five hits end to end: the queued four follow in
    // quick succession.
    app_.Seconds(CandySpawn::kDirectHitSeconds + 0.02);
    app_.Frames(4);
    EXPECT_EQ(jar.waitAtkCount, 0);
    EXPECT_EQ(GameMgr::AnimCollectingCount(), 0);
    EXPECT_EQ(Collected(LevelCollectType::CandyJar), 5);
    EXPECT_EQ(jar.Hp(), 1) << "a collector never loses its hit point";
}

TEST_F(CollectorsTest, TheHitThatMeetsTheCandyGoalBreaksEveryJarAndGivesBackWhatWaited) {
    Board({"RGB", "GR."});
    Goal(LevelCollectType::CandyJar, 2);
    auto& hit = PutBarrier<CandySpawn>(1, 2, BarrierElementType::CandySpawn);
    auto& other = PutBarrier<CandySpawn>(0, 2, BarrierElementType::CandySpawn);
    Land(other);
    Land(other);  // waits
    ASSERT_EQ(GameMgr::AnimCollectingCount(), 1);
    // The jars share one goal: the other jar has counted 1 and holds a hit back, so this hit
    // brings the count to 2 with that one still queued.
    Land(hit);
    EXPECT_EQ(At(0, 2), nullptr) << "the second candy met the goal: every jar broke";
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_FALSE(hit.isActive);
    EXPECT_EQ(GameMgr::AnimCollectingCount(), 0);
    app_.Seconds(0.5);
    EXPECT_EQ(Collected(LevelCollectType::CandyJar), 2) << "the dropped hit counts nothing";
}

TEST_F(CollectorsTest, ASodaMachineCountsOnlyForItsGoalAndQueuesItsHits) {
    Board({"RGB", "GR."});
    Goal(LevelCollectType::JewelRed, 5);
    auto& idle = PutBarrier<SodaSpawn>(1, 2, BarrierElementType::SodaSpawn);
    Land(idle);
    app_.Seconds(1);
    EXPECT_EQ(Collected(LevelCollectType::CannedSoda), 0);
    EXPECT_EQ(At(1, 2), &idle) << "a machine without its goal never breaks";

    Goal(LevelCollectType::CannedSoda, 5);
    auto& machine = PutBarrier<SodaSpawn>(0, 2, BarrierElementType::SodaSpawn);
    Land(machine);
    Land(machine);
    Land(machine);
    EXPECT_EQ(Collected(LevelCollectType::CannedSoda), 1);
    EXPECT_EQ(machine.waitAtkCount, 2);
    app_.Seconds(SodaSpawn::kHitSeconds + 0.02);
    EXPECT_EQ(Collected(LevelCollectType::CannedSoda), 2);
    EXPECT_FLOAT_EQ(machine.startTimeOffset, SodaSpawn::kQueuedOffsetSeconds) << "a queued hit starts further in";
    // The queued hit began kQueuedOffsetSeconds into its play, so the next is due that much sooner
    // than a full kHitSeconds.
    app_.Seconds(SodaSpawn::kHitSeconds - SodaSpawn::kQueuedOffsetSeconds + 0.02);
    EXPECT_EQ(Collected(LevelCollectType::CannedSoda), 3);
    app_.Seconds(0.5);
    EXPECT_EQ(GameMgr::AnimCollectingCount(), 0);
    EXPECT_EQ(machine.sodaChangedOrder, 2) << "the can in the window is drawn a little higher after a hit";
}

TEST_F(CollectorsTest, ATapLiftsTheCollectorsWholeTreeAndPutsItBack) {
    Board({"RGB", "GR."});
    auto& machine = PutBarrier<SodaSpawn>(1, 2, BarrierElementType::SodaSpawn);
    // Read before the tap, as the lift is checked as a difference; body and can rise equally,
    // which keeps their order.
    const int body = machine.spriteRenderer->sortingOrder, can = machine.soda->sortingOrder;
    machine.TouchClick(machine.tileIndex);
    EXPECT_EQ(machine.spriteRenderer->sortingOrder, body + CollectorSprite::kRenderLift);
    EXPECT_EQ(machine.soda->sortingOrder, can + CollectorSprite::kRenderLift);
    app_.Seconds(CollectorSprite::kClickLiftSeconds + 0.05);
    EXPECT_EQ(machine.spriteRenderer->sortingOrder, body);
    EXPECT_EQ(machine.soda->sortingOrder, can);
}

TEST_F(CollectorsTest, APhotoBoothPrintsAPhotoEachHalfSecondAndClosesOnceNoneIsNeeded) {
    Board({"RGB", "GR."});
    Goal(LevelCollectType::Photo, 2);
    app_.Seconds(1);  // the level has run a while
    auto& booth = PutBarrier<PhotoSpawn>(1, 2, BarrierElementType::PhotoSpawn);
    Land(booth);
    app_.Seconds(0.1);
    Land(booth);
    app_.Seconds(0.1);
    Land(booth);
    EXPECT_EQ(booth.waitAtkCount, 2);
    EXPECT_EQ(booth.LockCount(), 1) << "the booth holds itself while a photo prints";
    EXPECT_EQ(Collected(LevelCollectType::Photo), 1);
    // Two waits of 0.1 s have passed since the first photo, so this ends 0.03 s after its time is
    // up: enough for a second photo, too soon for a third.
    app_.Seconds(PhotoSpawn::kHitSeconds - 0.2 + 0.03);
    EXPECT_EQ(Collected(LevelCollectType::Photo), 2) << "the second plays once 0.53 s have passed";
    // The third hit is still waiting when the goal of 2 is met; the count below stays 2, so it
    // prints nothing.
    app_.Seconds(1);
    EXPECT_TRUE(booth.IsSpawnFinish) << "the goal is met: the booths finish";
    EXPECT_FALSE(booth.isActive);
    EXPECT_EQ(At(1, 2), &booth) << "a closed booth stays on the board";
    EXPECT_EQ(booth.LockCount(), 0);
    EXPECT_EQ(booth.GetPlaneTargetWeight(booth.tileIndex), 0);
    EXPECT_EQ(Collected(LevelCollectType::Photo), 2);
}

}  // namespace
}  // namespace vr::test
