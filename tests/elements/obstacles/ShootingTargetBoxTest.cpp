// The shooting booth: the first hit opens its curtains and counts nothing, each later hit knocks down a target and
// counts it, and the last frees its cells at once; and the incubator, which breaks open and throws its penguins
// where the level's target areas ask.
#include "board/level/TargetArea.h"
#include "core/ObserverMgr.h"
#include "elements/main/Bird.h"
#include "elements/obstacles/BlockBoard.h"
#include "elements/obstacles/large/Incubator.h"
#include "elements/obstacles/large/ShootingTargetBox.h"
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

namespace vr::test {
namespace {

// Listens to the goal panel's refresh as the panel does, counting the refreshes.
struct PanelEar : Object {
    int refreshes = 0;
    void On(const EventArgs&) { ++refreshes; }
};

class ShootingTargetBoxTest : public BlockBoardTest {
protected:
    ShootingTargetBox& PutBooth(int row, int col) {
        return PutLarge<ShootingTargetBox>(LargeElementType::ShootingTargetBox,
                                           std::make_shared<ShootingTargetBoxConfig>(Cell(row, col)));
    }

    Incubator& PutIncubator(int row, int col) {
        return PutLarge<Incubator>(LargeElementType::BirdNest, std::make_shared<IncubatorConfig>(Cell(row, col)));
    }

    void Area(int row, int col, TargetAreaType type) {
        logic_->levelConfig->incubatorTargetAreaDic.Set(Cell(row, col),
                                                        std::make_shared<TargetArea>(Cell(row, col), type));
    }

    static bool Fallen(const ShootingTargetBox& booth, size_t target) {
        return booth.targetAnis[target].Get()->Current() == "TargetDisappearClip";
    }
};

TEST_F(ShootingTargetBoxTest, TheCurtainsOpenFirstThenEachTargetCountsOnce) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    Goal(LevelCollectType::ShootingTarget, 6);
    ShootingTargetBox& booth = PutBooth(0, 0);
    ASSERT_EQ(booth.ShowHp(), 4) << "the curtains and three targets";
    EXPECT_FALSE(booth.Excel_IsCanBeSide()) << "matches beside a shut booth do nothing";
    EXPECT_TRUE(booth.Excel_IsAtkRemoveDuplicate());

    HitAt(booth, Cell(0, 0));
    EXPECT_EQ(Collected(LevelCollectType::ShootingTarget), 0);
    // A hit while the curtains are still drawn knocks a target down but wiggles nothing.
    app_.Seconds(0.2);
    HitAt(booth, Cell(0, 1));
    EXPECT_TRUE(Fallen(booth, 0));
    EXPECT_NE(booth.basketAni.Get()->Current(), "CurtainClickClip");
    app_.Seconds(0.3);
    EXPECT_TRUE(booth.doorOpened);
    EXPECT_FALSE(booth.doorRenders[0].Get()->Enabled());

    HitAt(booth, Cell(1, 0));
    EXPECT_TRUE(Fallen(booth, 1));
    EXPECT_EQ(booth.basketAni.Get()->Current(), "CurtainClickClip");
    const float now = logic_->passTime;
    // The goal panel hears of every target, or a booth that meets the last goal leaves the level undecided.
    PanelEar panel;
    ObserverMgr::Add_WithArray("LevelUI_RefreshTarget", &panel, &PanelEar::On);
    HitAt(booth, Cell(1, 1));
    ObserverMgr::Remove_WithArray("LevelUI_RefreshTarget", &panel, &PanelEar::On);
    EXPECT_EQ(panel.refreshes, 1);
    EXPECT_TRUE(Fallen(booth, 2));
    EXPECT_EQ(Collected(LevelCollectType::ShootingTarget), 3);
    for (int cell : {Cell(0, 0), Cell(0, 1), Cell(1, 0), Cell(1, 1)}) {
        EXPECT_EQ(TileMgr::GetElementSprite(cell), nullptr) << "freed at the last hit";
        EXPECT_NEAR(TileMgr::GetTile(cell)->recordDropTime, now + ShootingTargetBox::kRefillDelay, 1e-4);
    }
    EXPECT_TRUE(booth.GetNode().ActiveSelf()) << "it folds away first";
    app_.Seconds(0.7);
    EXPECT_FALSE(booth.GetNode().ActiveSelf());
}

TEST_F(ShootingTargetBoxTest, AnIncubatorShowsItsDamageAndBreaksIntoPenguins) {
    Board({"RGBYRG", "GRBYGB", "BGRYBR", "RGBYRG"});
    Incubator& incubator = PutIncubator(2, 0);
    ASSERT_EQ(incubator.ShowHp(), 5);
    for (int left = 4; left >= 1; --left) {
        HitAt(incubator, Cell(2, 0));
        EXPECT_EQ(incubator.animator.Get()->Current(), "Click" + std::to_string(left));
    }
    HitAt(incubator, Cell(3, 1));
    EXPECT_EQ(At(2, 0), nullptr);
    app_.Seconds(2);
    int penguins = 0;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            if (ElementSprite* piece = At(row, col); piece && piece->Kind().IsA(Bird::StaticKind())) ++penguins;
    EXPECT_EQ(penguins, 3);
}

TEST_F(ShootingTargetBoxTest, PenguinsGoToTheFirstAreaAndNeverToExceptedCells) {
    Board({"RGBYRG", "GRBYGB", "BGRYBR", "RGBYRG"});
    Incubator& incubator = PutIncubator(2, 0);
    for (int col = 2; col < 6; ++col) Area(3, col, TargetAreaType::FirstArea);
    for (int col = 0; col < 6; ++col) Area(0, col, TargetAreaType::ExceptArea);
    const std::vector<int> tiles = incubator.ChoosePenguinTiles();
    ASSERT_EQ(tiles.size(), 3u);
    for (int tile : tiles) EXPECT_EQ(TileU::GetRow(tile), 3) << tile;

    logic_->levelConfig->incubatorTargetAreaDic.Clear();
    for (int col = 0; col < 6; ++col) Area(0, col, TargetAreaType::ExceptArea);
    Area(3, 5, TargetAreaType::FirstArea);
    Area(3, 4, TargetAreaType::SecondArea);
    const std::vector<int> mixed = incubator.ChoosePenguinTiles();
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0], Cell(3, 5));
    EXPECT_EQ(mixed[1], Cell(3, 4));
    EXPECT_EQ(TileU::GetRow(mixed[2]), 1) << "then the topmost row left";
}

}  // namespace
}  // namespace vr::test
