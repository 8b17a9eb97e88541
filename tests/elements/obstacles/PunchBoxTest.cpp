// The punch box: it counts down the jewels of its colour that reach it, punches across the board at the last one and
// leaves; its record in the level file refuses what it cannot stand on or want.
#include "board/BoardFixture.h"
#include "board/grid/MapU.h"
#include "board/level/LevelConfig.h"
#include "elements/obstacles/LargeBoard.h"
#include "elements/obstacles/large/PunchBox.h"
#include "play/flow/LevelLogicU.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

class PunchBoxTest : public LargeBoardTest {
protected:
    static std::string BoxAt(int start, int end, int colour, int count) {
        return "\"punchBoxConfigDic\": [{\"StartIndex\": " + std::to_string(start) +
               ", \"EndIndex\": " + std::to_string(end) + ", \"collectType\": " + std::to_string(colour) +
               ", \"collectCount\": " + std::to_string(count) + ", \"collectPriority\": 1}],";
    }
    // The board of the box's leaving: five by five, the box for one red token in the second column's middle rows,
    // built as a level builds it and at rest.
    void BuildUnderPieces() {
        LevelScene(BoardLevel({"ENNNN", "NNNNN", "NNNNN", "NNNNN", "NNNNN"},
                              "\"FlexConfig\": [\"9,9,9,9,9\", \"9,9,9,9,9\", \"9,0,9,9,9\", \"9,0,9,9,9\", "
                              "\"9,9,9,9,9\"]," +
                                  BoxAt(3001, 2001, 1, 1)));
        pools_->Init();
        effects_->Init();
        logic_->CreateLevelMap();
        ASSERT_TRUE(app_.FramesUntil([&] { return logic_->isMapPosReady && !logic_->IsRepairingMap(); }));
    }
};

TEST_F(PunchBoxTest, ThreeRedTokensCountItDownAndTheThirdPunches) {
    LargeBoard({"RGBYR", "GRBYG", "B.RYB", "G.BYG"}, BoxAt(3001, 2001, 1, 3));
    auto* box = LargeAt<PunchBox>(3, 1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(LargeAt<PunchBox>(2, 1), box);
    EXPECT_EQ(box->CollectColorType(), LevelCollectType::JewelRed);
    EXPECT_EQ(box->countText.Get()->text, "3");
    EXPECT_EQ(box->sprite3.Get()->picture, "art/jewels/Ruby");
    EXPECT_EQ(box->rotateRoot.Get()->LocalEuler().z, 0) << "facing up as drawn";
    EXPECT_EQ(box->PunchPath(), (std::vector<int>{1001, 1}));

    box->PlayHit();
    box->OnCollectTargetDestroyed(0);
    box->OnCollectTargetDestroyed(0);
    EXPECT_EQ(box->countText.Get()->text, "1");
    EXPECT_FALSE(box->IsCollectColorOver());
    box->OnCollectTargetDestroyed(0);
    EXPECT_TRUE(box->IsCollectColorOver()) << "no more tokens are sent once it punches";
    box->OnCollectTargetDestroyed(0);
    EXPECT_EQ(box->countText.Get()->text, "0") << "a late token is ignored";
    EXPECT_EQ(box->animator.Get()->Current(), "BoxingGlovesClickClip");
    app_.Frames(4);
    EXPECT_EQ(box->animator.Get()->Current(), "BoxingGlovesActivateClip") << "the punch is over in a few frames";
    EXPECT_GT(box->moveRoot.Get()->LocalPosition().y, box->starty);
    app_.Seconds(0.6);
    EXPECT_FALSE(box->GetNode().ActiveSelf());
    EXPECT_EQ(TileMgr::GetElementSprite(3001), nullptr);
    EXPECT_EQ(TileMgr::GetElementSprite(2001), nullptr);
}

// The box's leaving empties its two cells and the pieces above fall into them: until that fall is over the board is
// not at rest, so that nothing that waits for a resting board (the tap guide on a special standing on the box, the
// player's next swap) comes in between.
TEST_F(PunchBoxTest, TheBoardIsBusyFromTheLastTokenUntilTheBoxsCellsAreFilledAgain) {
    ASSERT_NO_FATAL_FAILURE(BuildUnderPieces());
    auto* box = LargeAt<PunchBox>(3, 1);
    ASSERT_NE(box, nullptr);

    box->OnCollectTargetDestroyed(0);
    const auto filled = [box](int cell) {
        const ElementSprite* piece = TileMgr::GetElementSprite(cell);
        return piece && piece != box && !piece->IsMoving();
    };
    int frames = 0;
    while (!filled(3001) || !filled(2001)) {
        ASSERT_LT(++frames, 300) << "the box's cells were never filled";
        app_.Frames(1);
        ASSERT_TRUE(logic_->IsRepairingMap()) << "the board rested " << frames << " frames after the last token";
    }
    EXPECT_FALSE(box->GetNode().ActiveSelf());
    EXPECT_TRUE(app_.FramesUntil([&] { return !logic_->IsRepairingMap(); })) << "and rests once the fall is over";
}

// The last token is still on its way when the cascade that sent it is over: the board is not at rest while it flies,
// or the tap guide and the player's next move come in between and find the pieces over the box fallen into its cells
// once it has punched and left.
TEST_F(PunchBoxTest, TheBoardIsBusyWhileTheLastTokenFliesToTheBox) {
    ASSERT_NO_FATAL_FAILURE(BuildUnderPieces());
    auto* box = LargeAt<PunchBox>(3, 1);
    ASSERT_NE(box, nullptr);

    LevelLogicU::MoveToElement(LevelCollectType::JewelRed, MapU::GetTilePosition(4004), 1.0f);
    app_.Frames(1);
    EXPECT_FALSE(box->IsCollectColorOver()) << "the token is still in the air";
    int frames = 0;
    while (!box->IsCollectColorOver()) {
        ASSERT_LT(++frames, 300) << "the token never landed";
        ASSERT_TRUE(logic_->IsRepairingMap()) << "the board rested " << frames << " frames into the token's flight";
        app_.Frames(1);
    }
    EXPECT_TRUE(logic_->IsRepairingMap()) << "the box holds the board from its last token on";
    EXPECT_TRUE(app_.FramesUntil([&] { return !box->GetNode().ActiveSelf(); })) << "it punches and leaves";
}

TEST_F(PunchBoxTest, ThePathRunsBeyondTheGloveToTheBoardsEdge) {
    struct Case {
        int start, end;
        std::vector<int> path;
        float turn;
    };
    const Case cases[] = {
        {8004, 9004, {10004}, 180},  // facing down from row 8: row 10 only
        {1004, 4, {}, 0},            // facing up from row 1: nothing beyond its glove
        {2006, 2007, {2008}, -90},   // facing right
        {2003, 2002, {2001, 2000}, 90},
    };
    LargeBoard({"RGBYRGBYR"}, {});
    ObjectPool* pool = pools_->GetLargeSpritePool(LargeElementType::PunchBox);
    ASSERT_NE(pool, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        auto* box = pool->ApplyObject(true)->Get<PunchBox>();
        auto record = std::make_shared<PunchBoxConfig>(c.start, c.end);
        record->collectType = LevelCollectType::JewelBlue;
        box->Init(record);
        EXPECT_EQ(box->PunchPath(), c.path);
        EXPECT_EQ(box->rotateRoot.Get()->LocalEuler().z, c.turn);
    }
}

TEST(PunchBoxRecords, TheLevelFileKeepsSoundBoxesAndRefusesTheRest) {
    ExpectLoggedErrors({"tiles 2001 and 2003 are not neighbours", "wants colour 0, no jewel's",
                        "wants colour 6, no jewel's", "wants 0 jewels"});
    auto parsed = Json::Parse(R"({"stepLimit": 20, "mapRow": 9, "mapCol": 9,
        "levelTargetConfig": {"levelTargetList": [{"targetType": 1, "collectType": 1, "count": 5}]},
        "tileConfigs": ["", "", "", "", "", "", "", "", ""], "FlexConfig": ["", "", "", "", "", "", "", "", ""],
        "punchBoxConfigDic": [
            {"StartIndex": 3001, "EndIndex": 2001, "collectType": 4, "collectCount": 7, "collectPriority": 2},
            {"StartIndex": 4001, "EndIndex": 4002, "collectType": 5},
            {"StartIndex": 2001, "EndIndex": 2003, "collectType": 1},
            {"StartIndex": 5001, "EndIndex": 5002, "collectType": 0},
            {"StartIndex": 6001, "EndIndex": 6002, "collectType": 6},
            {"StartIndex": 7001, "EndIndex": 7002, "collectType": 1, "collectCount": 0}]})");
    ASSERT_TRUE(parsed);
    auto level = LevelConfig::TryLoadLevelConfig(*parsed.value, 1, "test");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->punchBoxConfigDic.Size(), 2u);
    const auto& up = **level->punchBoxConfigDic.Find(3001);
    EXPECT_EQ(up.Direction, DirectionType::Up);
    EXPECT_EQ(up.collectType, LevelCollectType::JewelYellow);
    EXPECT_EQ(up.collectCount, 7);
    EXPECT_EQ(up.collectPriority, 2);
    EXPECT_EQ((**level->punchBoxConfigDic.Find(4001)).collectCount, PunchBoxConfig::kDefaultCollectCount);
    Json written = level->SaveLevelConfig();
    EXPECT_EQ(written["punchBoxConfigDic"][0].Dump(),
              R"({"StartIndex":3001,"EndIndex":2001,"collectType":4,"collectCount":7,"collectPriority":2})");
}

}  // namespace
}  // namespace vr::test
