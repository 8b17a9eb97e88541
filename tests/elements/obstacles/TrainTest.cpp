// The toy train: every hit is a step of the whole train along its rail; the engine leaves first, then a car a step
// counts for the goal while the waiting cars come out of the start tunnel; once the tunnel is empty the cells behind
// the last car are freed one a step, and the train leaves with its last car.
#include "elements/obstacles/LargeBoard.h"
#include "elements/obstacles/large/Train.h"
#include "engine/render/Masks.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

using D = DirectionType;

// Boards leave dots where a rail will lie, and a cell index is the row times 1000 plus the column,
// so 1002 is row 1, column 2. The tests read the train's own fields between hits, and time it by
// counting frames of a sixtieth of a second.
class TrainTest : public LargeBoardTest {
protected:
    // The corners are the rail's start, its turns and its end; the cells between them are filled
    // in. The text ends in a comma, so another field has to follow it in the level.
    static std::string TrainAt(std::string corners, int start, int hideLen, int layer = 0) {
        return "\"trainConfigDic\": [{\"cornerIndexList\": [" + corners + "], \"tileIndex\": " + std::to_string(start) +
               ", \"hideLen\": " + std::to_string(hideLen) + ", \"layer\": " + std::to_string(layer) + "}],";
    }

    // Frames until the train has begun a step, then until it has ended its run: the game time each took.
    float UntilRunning(Train& train) {
        int frames = 0;
        // Gives up after 120 frames, two seconds, without failing by itself: a train that never
        // starts shows only in the time returned, or in what the caller checks next.
        for (; frames < 120 && !train.isStepsMoving; ++frames) app_.Frames(1);
        return static_cast<float>(frames) / 60;
    }
    // Call it after UntilRunning: while a hit is still only held or waiting, the train is not
    // moving and this returns 0 at once.
    float UntilStopped(Train& train) {
        int frames = 0;
        for (; frames < 240 && train.isStepsMoving; ++frames) app_.Frames(1);
        return static_cast<float>(frames) / 60;
    }

    static bool Free(int row, int col) { return TileMgr::GetElementSprite(TileU::GetIndex(row, col)) == nullptr; }
};

TEST_F(TrainTest, AThreeCellTrainWithTwoHiddenCarsTakesFiveHitsAndCountsFour) {
    LargeBoard({"RGBYRG", "...YBR", "GRBYGB"}, TrainAt("1000, 1002", 1000, 2));
    // The goal is the two cars on the rail plus the two hidden ones. The engine takes a hit too
    // but is no part of the goal, hence five hits for four.
    Goal(LevelCollectType::Train, 4);
    auto* train = LargeAt<Train>(1, 0);
    ASSERT_NE(train, nullptr);
    // Both ends of the rail must give the same object, as one train holds all its cells and a hit
    // on either end reaches it.
    ASSERT_EQ(LargeAt<Train>(1, 2), train);
    EXPECT_EQ(train->ShowHp(), 5) << "two hidden cars and three rail cells";
    EXPECT_EQ(train->bodyList.size(), 2u) << "a car on every rail cell but the end one";
    EXPECT_TRUE(train->port_start.Get()->ActiveSelf());

    struct Step {
        // Hidden, cars and collected add up to 4 in every row, as in 0 + 3 + 1 after the second
        // hit: a car is in the tunnel, on the rail or home. That is why the rail holds three cars
        // for two steps, with one coming out as another leaves.
        int hidden, cars, collected;
        bool portShown;
        std::vector<int> freedCols;
    };
    const std::vector<Step> steps = {
        {1, 3, 0, true, {}},         // a car out of the tunnel while the engine leaves: nothing counts
        {0, 3, 1, false, {}},        // the tunnel empties and breaks; the first car goes home
        {0, 2, 2, false, {0}},       // from the third step on, the cells behind the last car come free
        {0, 1, 3, false, {0, 1}},    //
        {0, 0, 4, false, {0, 1, 2}}  // the last car home: the train is gone
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Column 2 is the one cell still taken before each of the five hits; column 0 is free
        // after the third step and column 1 after the fourth.
        HitAt(1, 2);
        EXPECT_EQ(train->waitMoveSteps, 1);
        const float waited = UntilRunning(*train);
        // Two and a half frames of slack, since the times are counted in whole frames and may
        // round at either end.
        EXPECT_NEAR(waited, Train::kHoldTime + Train::kWaitBeforeStep, 2.5f / 60) << "the hold, then the wait";
        EXPECT_NEAR(UntilStopped(*train), Train::kStepTime, 2.5f / 60);
        EXPECT_TRUE(train->firstBreak);
        EXPECT_EQ(train->curHideCount, steps[i].hidden);
        EXPECT_EQ(static_cast<int>(train->bodyList.size()), steps[i].cars);
        EXPECT_EQ(Collected(LevelCollectType::Train), steps[i].collected);
        EXPECT_EQ(train->port_start.Get()->ActiveSelf(), steps[i].portShown);
        // Checks both ways: the listed columns must be free and the others still taken, so a cell
        // freed a step early fails as well.
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(Free(1, col), std::ranges::count(steps[i].freedCols, col) == 1) << "column " << col;
    }
    EXPECT_FALSE(train->GetNode().ActiveSelf()) << "back in its pool";
    EXPECT_FALSE(train->port_end.Get()->ActiveSelf()) << "the end tunnel broke";
}

TEST_F(TrainTest, HitsInQuickSuccessionRunBackToBackAndASpentTrainRefusesMore) {
    LargeBoard({"RGBYRG", "...YBR", "GRBYGB"}, TrainAt("1000, 1002", 1000, 0));
    Goal(LevelCollectType::Train, 2);
    auto* train = LargeAt<Train>(1, 0);
    ASSERT_NE(train, nullptr);
    ASSERT_EQ(train->ShowHp(), 3);
    HitAt(1, 0);
    // The first hit's hold must outlast this tenth of a second, or moveHolding would be below 3
    // further down.
    app_.Seconds(0.1f);
    HitAt(1, 1);
    HitAt(1, 2);
    EXPECT_EQ(train->waitMoveSteps, 3);
    EXPECT_EQ(train->moveHolding, 3) << "every hit at rest holds the train a moment";
    const float waited = UntilRunning(*train);
    EXPECT_NEAR(waited, Train::kHoldTime + Train::kWaitBeforeStep, 2.5f / 60) << "from the last hold";
    // Steps queued before the start follow each other with no new hold or wait between them, so
    // the run lasts three step times and nothing more.
    EXPECT_NEAR(UntilStopped(*train), 3 * Train::kStepTime, 2.5f / 60) << "one run of three steps";
    EXPECT_EQ(Collected(LevelCollectType::Train), 2) << "the engine counts for nothing";
    EXPECT_FALSE(train->GetNode().ActiveSelf());
    for (int col = 0; col < 3; ++col) EXPECT_TRUE(Free(1, col));

    ExpectLoggedErrors({"扣血超过实际血量"});
    // A fourth hit on a train that had three. It goes to the train directly, as its cells are free
    // by now, and must be logged and leave no step queued.
    train->BeAttacked(TileU::GetIndex(1, 1), 0, true, false);
    EXPECT_EQ(train->waitMoveSteps, 0);
}

TEST_F(TrainTest, TapsShakeTheTunnelOrBounceAPieceAndNothingWhileRunning) {
    LargeBoard({"RGBYRG", "...YBR", "GRBYGB"}, TrainAt("1000, 1002", 1000, 1));
    auto* train = LargeAt<Train>(1, 0);
    ASSERT_NE(train, nullptr);
    Node* exit = train->port_start.Get()->Find("left/port_exit");
    ASSERT_NE(exit, nullptr);
    // A copy of the position, taken before the tap, so that it stays put while the node shakes.
    const glm::vec3 rest = exit->WorldPosition();

    train->PlayClick(TileU::GetIndex(1, 0));
    app_.Frames(3);
    EXPECT_GT(glm::distance(exit->WorldPosition(), rest), 0.01f) << "the start tunnel shakes, not the first car";
    EXPECT_EQ(train->moveHolding, 1);
    app_.Seconds(0.4f);
    EXPECT_NEAR(glm::distance(exit->WorldPosition(), rest), 0, 1e-4);
    EXPECT_EQ(train->moveHolding, 0);

    train->PlayClick(TileU::GetIndex(1, 1));
    // While the train is at rest, bodyList follows the rail from its start, so entry 1 is the car
    // on column 1.
    Node* car = train->bodyList[1].Get();
    EXPECT_EQ(car->Find("mask/inner/hor")->LocalScale().x, 0) << "the car's own piece gives way to its bounce";
    train->PlayClick(TileU::GetIndex(1, 2));
    // The engine's piece is switched off during its bounce, where a car's is scaled to 0 across;
    // both must be back half a second later.
    EXPECT_FALSE(train->train_head.Get()->Find("mask/inner/right")->ActiveSelf());
    app_.Seconds(0.5f);
    EXPECT_EQ(car->Find("mask/inner/hor")->LocalScale().x, 1);
    EXPECT_TRUE(train->train_head.Get()->Find("mask/inner/right")->ActiveSelf());

    // A hit begins a step; a tap during it does nothing, a hit only queues.
    HitAt(1, 1);
    UntilRunning(*train);
    train->OnTouchClick();
    EXPECT_EQ(train->moveHolding, 0);
    UntilStopped(*train);
    // Once the engine has left, a tap on the end cell only sounds.
    train->PlayClick(TileU::GetIndex(1, 2));
    app_.Frames(1);
    EXPECT_TRUE(train->firstBreak);
    // The tap must not bring back the engine that left in the first step.
    EXPECT_EQ(train->train_head.Get()->ActiveSelf(), false);
}

TEST_F(TrainTest, ARailThatTurnsShowsItsBendsAndTurnsItsCarsALittle) {
    LargeBoard({"...YRG", "GB.YBR", "GRBYGB"}, TrainAt("0, 2, 1002", 0, 0));
    auto* train = LargeAt<Train>(0, 0);
    ASSERT_NE(train, nullptr);
    ASSERT_EQ(train->RailLength(), 4);
    // toDir is the way out of each cell and fromDir the way the train was heading as it came in,
    // so each fromDir entry repeats the toDir before it. None marks the two open ends; the bend is
    // entry 2, in by Right and out by Down.
    EXPECT_EQ(train->toDir, (std::vector<D>{D::Right, D::Right, D::Down, D::None}));
    EXPECT_EQ(train->fromDir, (std::vector<D>{D::None, D::Right, D::Right, D::Down}));
    EXPECT_TRUE(train->lineList[2].Get()->Find("right_up")->ActiveSelf()) << "the bend from the left edge down";
    Node* corner = train->bodyList[2].Get();
    EXPECT_TRUE(corner->Find("mask/inner/left_up")->ActiveSelf());

    HitAt(0, 0);
    UntilRunning(*train);
    float most = 0;
    for (int frame = 0; frame < 4; ++frame) {
        // The absolute value, as the sign depends on which way the rail bends. The car is watched
        // from the bend's cell for the first four frames only, before its piece changes.
        most = std::max(most, std::abs(corner->Find("mask/inner/left_up")->LocalEuler().z));
        app_.Frames(1);
    }
    EXPECT_GT(most, 1.0f);
    EXPECT_LE(most, 24.0f + 1e-3f) << "at most 30 degrees times 0.8 in the first half of a step";
    UntilStopped(*train);
    // Each car now shows the piece of the cell it stands on.
    EXPECT_TRUE(train->bodyList[2].Get()->Find("mask/inner/ver")->ActiveSelf());
    EXPECT_FALSE(train->bodyList[2].Get()->Find("mask/inner/left_up")->ActiveSelf());
}

TEST_F(TrainTest, PieceNamesFollowTheRailsTurns) {
    struct Case {
        D from, to;
        std::string_view line, body;
        int turn;
    };
    // Up to Right and Left to Down run through the same bend in opposite senses: they share their
    // pieces, but turn by -1 and 1, where 1 is anticlockwise. An open end takes the straight piece
    // of its other direction, and a reversal such as Up to Down has no piece and no turn.
    const Case cases[] = {
        {D::None, D::Up, "ver", "ver", 0},
        {D::Up, D::Left, "right_up", "left_up", 1},
        {D::Up, D::Right, "left_up", "right_up", -1},
        {D::Down, D::Left, "right_down", "right_up", -1},
        {D::Left, D::Down, "left_up", "right_up", 1},
        {D::Right, D::Up, "right_down", "right_up", 1},
        {D::Right, D::None, "hor", "hor", 0},
        {D::Up, D::Down, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.to));
        EXPECT_EQ(Train::GetLineBoneName(c.from, c.to), c.line);
        EXPECT_EQ(Train::GetBodyBoneName(c.from, c.to), c.body);
        EXPECT_EQ(Train::GetRotateDir(c.from, c.to), c.turn);
    }
    EXPECT_EQ(Train::GetDirBoneName(D::None, D::Right), "left");
    EXPECT_EQ(Train::GetHeadClickAnimName(D::Up), "BackClick");
    // Up (0, 1) and Right (1, 0) add up to (1, 1), which scaled to length 1 gives 0.7071 each way.
    const glm::vec3 diagonal = Train::GetBodyNormalDir(D::Up, D::Right);
    EXPECT_NEAR(diagonal.x, 0.7071f, 1e-4);
    EXPECT_NEAR(diagonal.y, 0.7071f, 1e-4);
}

TEST_F(TrainTest, ALayerRaisesTheTrainFiveOrdersAPlane) {
    LargeBoard({"...YRG", "...YBR"}, TrainAt("0, 2", 0, 0));
    auto* low = LargeAt<Train>(0, 0);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->orderChanged, 0);
    auto record = std::make_shared<TrainConfig>(TileU::GetIndex(1, 0), TileU::GetIndex(1, 2));
    // The second train is built by hand from a record and the pool, so that it can stand on layer
    // 2 beside one on layer 0; two layers of five orders make the 10.
    record->layer = 2;
    ObjectPool* pool = pools_->GetLargeSpritePool(LargeElementType::Train);
    auto* high = pool->ApplyObject(true)->Get<Train>();
    high->Init(record);
    EXPECT_EQ(high->orderChanged, 10);
    // Compared with the lower train's mask and not with a fixed number, so the test holds whatever
    // order the mask starts from.
    EXPECT_EQ(high->train_head.Get()->Find("mask")->Get<SpriteMask>()->sortingOrder,
              low->train_head.Get()->Find("mask")->Get<SpriteMask>()->sortingOrder + 10);
}

}  // namespace
}  // namespace vr::test
