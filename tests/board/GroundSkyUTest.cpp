/*
 * Checks which pieces can lie under and over the cells of a built board, and how GroundU and SkyU
 * find and remove them again. Cells are named by an index of row * 1000 + column, so 4003 is row
 * 4, column 3, and 11003 is one row below the board. Each kind has its own add, get and remove
 * calls, and the tests mix kinds to show that one kind's call leaves another's piece alone.
 */
#include "board/grid/GroundU.h"
#include "board/grid/SkyU.h"

#include "board/BoardFixture.h"
#include "elements/layers/Blanket.h"
#include "elements/layers/Blinds.h"
#include "elements/layers/Carpet.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/FlowerFloor.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"

namespace vr {
namespace {

class GroundSkyUTest : public test::BoardTest {
protected:
    // Cell 1, in row 0 and column 1, is the only bare cell of this board.
    void SetUp() override { Build(test::FullBoard({"N.NNNNNNN"})); }
    // A puzzle map over the area, placed on every cell of it; built as play builds it, with its cell pieces.
    PuzzleMap& MapOver(std::vector<int> area) {
        auto& map = Make<PuzzleMap>();
        map.config = std::make_shared<PuzzleMapConfig>(area);
        // An empty dictionary is enough, but it must be set: while it is null the map counts as
        // not built and its cells get no piece kind.
        map.puzzleMapCellDic = std::make_shared<OrderedMap<int, Ref<PuzzleMapCell>>>();
        for (int index : area) SkyU::AddPuzzleMap(index, &map);
        return map;
    }
};

TEST_F(GroundSkyUTest, AGroundKindIsFoundAddedAndRemovedOnlyAsItself) {
    auto& blanket = Make<Blanket>();
    blanket.ShowHp(1);
    GroundU::AddBlanket(2002, &blanket);
    EXPECT_TRUE(GroundU::IsBlanket(2002));
    EXPECT_FALSE(GroundU::IsCarpet(2002));
    EXPECT_EQ(GroundU::GetBlanket(2002, 1), &blanket);
    EXPECT_EQ(GroundU::GetBlanket(2002, 2), nullptr) << "it shows only one hit point";
    GroundU::RemoveLuckyCloverLeaf(2002);
    EXPECT_TRUE(GroundU::IsBlanket(2002)) << "not a flower floor";
    GroundU::RemoveBlanket(2002);
    EXPECT_FALSE(TileMgr::IsGround(2002));

    auto& carpet = Make<Carpet>();
    GroundU::AddCarpet(3003, &carpet);
    EXPECT_EQ(GroundU::GetCarpet(3003), &carpet);
    EXPECT_FALSE(GroundU::IsCarpet(11003));
    EXPECT_EQ(GroundU::GetCarpet(11003), nullptr);

    auto& floor = Make<FlowerFloor>();
    GroundU::AddLuckyCloverLeaf(4004, &floor);
    EXPECT_TRUE(GroundU::IsFlowerFloor(4004));
    EXPECT_EQ(GroundU::GetFlowerFloorSprite(4004), &floor);
    // The floor is destroyed while still laid on the cell, so the answer has to come from whether
    // the piece is alive, not from a removal.
    world_.DestroyImmediate(floor);
    EXPECT_FALSE(GroundU::IsFlowerFloor(4004)) << "a flower floor that is gone";
}

TEST_F(GroundSkyUTest, CloudsBlindsAndPicnicClothsLieOnlyOnCellsThatExist) {
    auto& cloud = Make<Cloud>();
    SkyU::AddCloud(1, &cloud);
    EXPECT_EQ(At(0, 1).skySprite.Get(), nullptr) << "a bare cell keeps its sky";
    SkyU::AddCloud(2, &cloud);
    EXPECT_TRUE(SkyU::IsCloud(2));
    EXPECT_EQ(SkyU::GetCloud(2), &cloud);
    SkyU::RemoveBlinds(2);
    EXPECT_TRUE(SkyU::IsCloud(2)) << "blinds are not removed from under a cloud";
    SkyU::RemoveCloud(2);
    EXPECT_FALSE(TileMgr::IsSkyed(2));

    SkyU::AddCloudByRuntime(3, &Make<Cloud>());
    EXPECT_TRUE(SkyU::IsCloud(3));
    SkyU::AddBlinds(4, &Make<Blinds>());
    EXPECT_FALSE(SkyU::IsCloud(4));
    SkyU::RemoveBlinds(4);
    EXPECT_FALSE(TileMgr::IsSkyed(4));

    auto& cloth = Make<TableCloth>();
    SkyU::AddPicnicCloth(5, &cloth);
    EXPECT_EQ(SkyU::GetPicnicCloth(5), &cloth);
    SkyU::RemovePicnicCloth(5);
    EXPECT_EQ(SkyU::GetPicnicCloth(5), nullptr);
    SkyU::AddCloud(11005, &cloud);
    EXPECT_FALSE(SkyU::IsCloud(11005));
}

TEST_F(GroundSkyUTest, APuzzleMapCoversBareCellsOfItsAreaToo) {
    PuzzleMap& map = MapOver({0, 1, 2});
    EXPECT_EQ(SkyU::GetPuzzleMap(1), &map) << "the bare cell of the area";
    SkyU::RemovePuzzleMap(1);
    EXPECT_EQ(SkyU::GetPuzzleMap(1), &map) << "only a cell in play loses it";
    SkyU::RemovePuzzleMap(0);
    EXPECT_EQ(SkyU::GetPuzzleMap(0), nullptr);
}

TEST_F(GroundSkyUTest, TheHammerStrikesNoLockedCellNorAPicnicClothOrPuzzleMap) {
    EXPECT_TRUE(SkyU::IsTileLockCanUseHammer(3003));
    for (auto type : {TileLockType::CreatElement, TileLockType::ElementAttack, TileLockType::ElementCollect,
                      TileLockType::ClearElement, TileLockType::Other}) {
        // Each lock is taken and released on its own, so a refusal can only come from the type
        // being tested, and the cell ends up free for the blinds below.
        At(3, 3).LockTile(type);
        EXPECT_FALSE(SkyU::IsTileLockCanUseHammer(3003)) << EnumName(type);
        At(3, 3).UnlockTile(type);
    }
    EXPECT_FALSE(SkyU::IsTileLockCanUseHammer(1)) << "a bare cell";
    EXPECT_FALSE(SkyU::IsTileLockCanUseHammer(11000));
    SkyU::AddBlinds(3003, &Make<Blinds>());
    EXPECT_TRUE(SkyU::IsTileLockCanUseHammer(3003));
    SkyU::AddPicnicCloth(3004, &Make<TableCloth>());
    EXPECT_FALSE(SkyU::IsTileLockCanUseHammer(3004));
    MapOver({5005});
    EXPECT_FALSE(SkyU::IsTileLockCanUseHammer(5005));
}

TEST_F(GroundSkyUTest, EachCellOfAPuzzleMapTakesThePieceShapedForItsPlaceInTheArea) {
    // A 3 x 3 area from (4, 3) to (6, 5), a cell below its middle, and a cell on its own.
    std::vector<int> area;
    TileU::GetIndexList_Between(4003, 6005, area);
    area.push_back(7004);
    area.push_back(9000);  // alone: it gets the plain middle piece, or the map could never be filled
    PuzzleMap& map = MapOver(area);
    struct Case {
        int index;
        LevelCollectType kind;
    };
    // The kind depends on which of the four direct neighbours belong to the area. 4003 has them to
    // its right and below, 4004 on all sides but above. 6004 would be a bottom edge, but 7004
    // below it gives it four neighbours and so the middle piece, although 7003 and 7005 are
    // missing: diagonals do not count. 9008 is outside the area and gets None.
    for (Case c : {Case{4003, LevelCollectType::Puzzle7}, Case{6005, LevelCollectType::Puzzle10},
                   Case{5004, LevelCollectType::Puzzle8}, Case{4004, LevelCollectType::Puzzle15},
                   Case{6004, LevelCollectType::Puzzle8}, Case{7004, LevelCollectType::Puzzle13},
                   Case{5003, LevelCollectType::Puzzle5}, Case{6003, LevelCollectType::Puzzle4},
                   Case{9000, LevelCollectType::Puzzle8}, Case{9008, LevelCollectType::None}})
        EXPECT_EQ(SkyU::getPuzzleMapCollectType(&map, c.index), c.kind) << c.index;
    EXPECT_EQ(SkyU::getPuzzleMapCollectType(nullptr, 4003), LevelCollectType::None);
    // The config still lists the area, so None here comes from the missing dictionary alone.
    map.puzzleMapCellDic = nullptr;
    EXPECT_EQ(SkyU::getPuzzleMapCollectType(&map, 4003), LevelCollectType::None) << "a map not built yet";
}

}  // namespace
}  // namespace vr
