// Entrances in the running game: an emptied column refills as a stream whose speeds and gaps follow the fall.
#include "board/BoardFixture.h"
#include "board/grid/CellChanges.h"
#include "elements/ElementSprite.h"
#include "elements/main/Bird.h"
#include "elements/main/FlexSprite.h"
#include "engine/Engine.h"
#include "play/FallPlan.h"
#include "play/pools/TilePool.h"
#include "support/TestApp.h"

namespace vr {
namespace {

// The fixture runs the refill pass on small boards, without the rest of a level scene. Its
// constructor registers the jewel rows and creates the tile pool and the level logic; a test then
// sets levelConfig and calls TileMgr::Init before it looks up a tile or runs a pass. The grid is
// reached through static TileMgr calls, so the destructor takes it down to keep one test's cells
// out of the next.
class SpawnTest : public ::testing::Test {
protected:
    SpawnTest() {
        for (std::string_view colour : {"Red", "Green", "Blue", "Yellow", "Pink"}) {
            ElementVo jewel{.Id = "Jewel_" + std::string(colour)};
            jewel.Hp = 1;
            jewel.isDropable = 1;
            test::AddElementRow(jewel);
        }
        World& world = app_.GetEngine().GetWorld();
        world.CreateNode("TilePool").Add<TilePool>();
        logic_ = &world.CreateNode("LevelLogic").Add<LevelLogic>();
    }
    ~SpawnTest() override { TileMgr::Destroy(); }

    // Frames of 1 ms, each running the refill pass first; calls seen(tile) after every pass.
    template <typename Seen>
    void Run(float seconds, Seen seen) {
        // The pass reads passTime, so it is copied from the world clock before each pass, and the
        // clock moves on only afterwards in Frame. A call with 0.5 s makes 500 passes.
        World& world = app_.GetEngine().GetWorld();
        for (int frame = 0; frame < static_cast<int>(seconds * 1000); ++frame) {
            logic_->passTime = static_cast<float>(world.Clock().time);
            logic_->CheckGenAndMove();
            seen();
            app_.Get().Frame(0.001f);
        }
    }

    test::TestApp app_;
    LevelLogic* logic_ = nullptr;
};

TEST_F(SpawnTest, AnEmptiedColumnRefillsAsAStreamThatSpeedsUpToTheTopSpeed) {
    // One column of eleven cells, with its entrance in the top row.
    std::vector<std::string_view> rows(11, "N");
    rows[0] = "E";
    logic_->levelConfig = test::BoardLevel(rows);
    TileMgr::Init();
    Tile& entrance = *TileMgr::GetTile(TileU::GetIndex(0, 0));

    std::vector<float> births, speeds;
    Run(3.0f, [&] {
        // The callback runs after every pass, but a birth is a new recordCreatTime, so passes that
        // repeat the last stamp are skipped. Before the first birth there is no stamp to compare
        // with, and the queue index of 0 filters those passes instead.
        if (!births.empty() && entrance.recordCreatTime == births.back()) return;
        if (entrance.birthQueueIndex == 0) return;
        births.push_back(entrance.recordCreatTime);
        const ElementSprite* piece = entrance.elementSprite.Get();
        // A birth that left no piece in the entrance records -1, which no expected speed matches.
        speeds.push_back(piece ? piece->speed : -1);
    });

    // The loops below read eight speeds and, for seven gaps, eight birth times, so fewer births
    // must stop the test here.
    ASSERT_GE(births.size(), 8u);
    // The seventh and eighth speeds are both 23.2, which shows the cap. The gaps shrink as the
    // speeds rise and add up to about 0.82 s, well inside the 3 s run.
    const float kSpeeds[] = {6.2f, 11.044f, 14.335f, 17.0f, 19.301f, 21.355f, 23.2f, 23.2f};
    const float kGaps[] = {0.1769f, 0.1338f, 0.1164f, 0.1063f, 0.0995f, 0.0944f, 0.0924f};
    for (size_t i = 0; i < std::size(kSpeeds); ++i) EXPECT_NEAR(speeds[i], kSpeeds[i], 0.01f) << i;
    // Births fall on frames of 1 ms, so a gap can be off by about a frame; the tolerance leaves
    // room for that.
    for (size_t i = 0; i < std::size(kGaps); ++i) EXPECT_NEAR(births[i + 1] - births[i], kGaps[i], 0.0015f) << i;

    // The column ends full, every piece resting on its own cell, and the board settles.
    for (int row = 0; row < 11; ++row) {
        const ElementSprite* piece = TileMgr::GetElementSprite(TileU::GetIndex(row, 0));
        ASSERT_NE(piece, nullptr) << row;
        EXPECT_FALSE(piece->isDropMoving) << row;
        EXPECT_EQ(piece->tileIndex, TileU::GetIndex(row, 0));
        // Born at the entrance, it wiped in and now shows whole.
        const SpriteRenderer* renderer = piece->spriteRenderer.Get();
        ASSERT_NE(renderer, nullptr) << row;
        EXPECT_EQ(renderer->Properties().GetInt("_FillType").value_or(0), 0) << "row " << row << " is still wiping in";
    }
    // Run's last frame moved the clock on after its last pass, so passTime is brought up to date
    // before this extra one.
    logic_->passTime = static_cast<float>(app_.GetEngine().GetWorld().Clock().time);
    EXPECT_FALSE(logic_->CheckGenAndMove());
}

TEST_F(SpawnTest, AFullColumnsEntranceIsPassedAsBoxedInUntilItsPieceGoesThenSpawns) {
    std::vector<std::string_view> rows(11, "N");
    rows[0] = "E";
    logic_->levelConfig = test::BoardLevel(rows);
    TileMgr::Init();
    Tile& entrance = *TileMgr::GetTile(TileU::GetIndex(0, 0));
    Run(3.0f, [] {});
    World& world = app_.GetEngine().GetWorld();
    logic_->passTime = static_cast<float>(world.Clock().time);
    ASSERT_FALSE(logic_->CheckGenAndMove()) << "the column fills and settles";

    // A walk after a change elsewhere keeps the entrance's finding: its piece rests, and it neither spawns nor waits.
    TileMgr::NoteChange();
    EXPECT_FALSE(logic_->CheckGenAndMove());
    EXPECT_TRUE(FallPlan::Current().FoundBoxed(CellChanges::Compact(entrance)));

    // Its piece taken off names the cell: the next pass spawns there (developer builds also test every cell and
    // report a finding kept wrongly).
    ASSERT_TRUE(logic_->RemoveElementSprite(entrance.tileIndex));
    EXPECT_TRUE(logic_->CheckGenAndMove());
    const ElementSprite* born = entrance.elementSprite.Get();
    ASSERT_NE(born, nullptr);
    EXPECT_TRUE(born->isDropMoving);
    // Exact equality holds because the birth is stamped with passTime itself, which has not
    // changed since it was set above.
    EXPECT_EQ(entrance.recordCreatTime, logic_->passTime);
}

TEST_F(SpawnTest, OfTwoEntrancesJoinedByFreeCellsOnlyTheUpperSpawnsAndALockedOneRestartsItsStream) {
    std::vector<std::string_view> rows(11, "N");
    rows[0] = "E";
    rows[4] = "E";
    logic_->levelConfig = test::BoardLevel(rows);
    TileMgr::Init();
    Tile& upper = *TileMgr::GetTile(TileU::GetIndex(0, 0));
    Tile& lower = *TileMgr::GetTile(TileU::GetIndex(4, 0));
    int lowerBirths = 0;
    float lastLowerBirth = 0;
    Run(0.5f, [&] {
        // The comma keeps both steps under the if: a changed stamp is counted once and then
        // remembered.
        if (lower.recordCreatTime != lastLowerBirth) ++lowerBirths, lastLowerBirth = lower.recordCreatTime;
    });
    EXPECT_EQ(lowerBirths, 0) << "the upper entrance feeds the lower one";
    // With the gaps of the stream test, births come near 0, 0.18, 0.31 and 0.43 s, so half a
    // second is enough to pass 2.
    EXPECT_GT(upper.birthQueueIndex, 2);

    upper.LockTile(TileLockType::Other);
    // Ten passes with the entrance locked are enough to bring its place in the stream back to 0.
    Run(0.01f, [] {});
    EXPECT_EQ(upper.birthQueueIndex, 0);
    upper.UnlockTile(TileLockType::Other);
    Run(3.0f, [] {});
    for (int row = 0; row < 11; ++row) EXPECT_NE(TileMgr::GetElementSprite(TileU::GetIndex(row, 0)), nullptr) << row;
}

TEST_F(SpawnTest, APenguinStandingFreeOnAnExitLeavesThereAndHoldsTheExitsAfterItWhileItWaits) {
    logic_->levelConfig = test::BoardLevel({"NN", "NN", "XX"});
    TileMgr::Init();
    ElementVo bird{.Id = "TestBird"};
    bird.Hp = 1;
    bird.isDropable = 1;
    test::AddElementRow(bird);
    World& world = app_.GetEngine().GetWorld();
    auto penguinOn = [&](int row, int col) -> Bird& {
        Node& node = world.CreateNode("penguin");
        // The node stays inactive until voId and flexType are set, so both are in place when the
        // piece becomes active.
        node.SetActive(false);
        auto& penguin = node.Add<Bird>();
        penguin.voId = "TestBird";
        penguin.flexType = FlexElementType::Bird;
        node.SetActive(true);
        penguin.Init(TileU::GetIndex(row, col));
        logic_->SetElementSprite(penguin.tileIndex, &penguin, true);
        return penguin;
    };
    const int exitA = TileU::GetIndex(2, 0), exitB = TileU::GetIndex(2, 1);
    // The order matters: exit A is examined before exit B, which the second check below relies on.
    logic_->exitIndexList = {exitA, exitB};
    Bird& moving = penguinOn(2, 0);
    moving.IsMoving(true);
    Bird& waiting = penguinOn(2, 1);
    // A time of 100 lies far ahead of the clock and keeps an exit holding; -1 is already past and
    // opens it. No frame runs between the three checks, so only these times and the moving flag
    // change their outcome.
    logic_->penguinDropTime.Set(exitB, 100.0f);
    logic_->CheckPenguin();
    EXPECT_EQ(moving.LockCount(), 0) << "a penguin passing over an exit is not collected";
    EXPECT_EQ(waiting.LockCount(), 0) << "the exit still holds from its last penguin";

    moving.IsMoving(false);
    logic_->penguinDropTime.Set(exitA, 100.0f);
    // B is open now and its penguin stands free, so only the wait at A can keep it uncollected.
    logic_->penguinDropTime.Set(exitB, -1.0f);
    logic_->CheckPenguin();
    EXPECT_EQ(waiting.LockCount(), 0) << "while exit A waits, the exits after it are not examined";

    logic_->penguinDropTime.Set(exitA, -1.0f);
    const auto now = static_cast<float>(world.Clock().time);
    // With both exits open, one call collects both penguins: each gets a lock, A's next time moves
    // 0.3 s ahead, and the flying count rises to 2 at once.
    logic_->CheckPenguin();
    EXPECT_EQ(moving.LockCount(), 1);
    EXPECT_EQ(waiting.LockCount(), 1);
    EXPECT_NEAR(*logic_->penguinDropTime.Find(exitA), now + 0.3f, 1e-4f);
    EXPECT_EQ(*logic_->flyingCountDic.Find(static_cast<int>(LevelCollectType::Bird)), 2);
    app_.Seconds(0.45);
    EXPECT_EQ(TileMgr::GetElementSprite(exitA), nullptr) << "the cell is freed at 0.4 s";
    EXPECT_EQ(TileMgr::GetElementSprite(exitB), nullptr);
    // This brings the wait to 1 s in all, by which time both flights have ended and the count is
    // back to 0.
    app_.Seconds(0.55);
    EXPECT_EQ(*logic_->flyingCountDic.Find(static_cast<int>(LevelCollectType::Bird)), 0);
}

}  // namespace
}  // namespace vr
