// The editor's areas and overlays over several cells: the sky areas laid by a drag with their refusals, clouds,
// photos under glass and origami papers, the bubble machines' target marks, the key cabinets' joined frames and the
// bear and ring counts that a test play checks.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "editor/EditorOrderU.h"
#include "editor/EditorScene.h"
#include "editor/EditorTargetArea.h"
#include "editor/LEGridItem.h"
#include "editor/authoring/AreaU.h"
#include "editor/authoring/TargetAreaU.h"
#include "elements/AreaConfigs.h"
#include "elements/layers/GlassPaper.h"
#include "elements/main/RingBoxU.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "elements/obstacles/barriers/ShoeBoxU.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>

namespace vr {
namespace {

struct AreaEditTest : EditorScene {
    LEMgr* editor_ = nullptr;

    void SetUp() override { editor_ = &Open(4400); }

    LevelConfig& Level() { return *editor_->levelConfig; }
    LEGridItem& GridCell(int row, int col) { return *editor_->mapGridItemDic.Find(At(row, col))->Get(); }

    bool Tipped(const std::string& text) {
        const auto shown = Tips();
        const bool found = std::find(shown.begin(), shown.end(), text) != shown.end();
        app_.Frames(200);
        return found;
    }
};

// Each sky kind stores an area dragged its way, once per start cell, and refuses the others with its own tip,
// storing nothing.
TEST_F(AreaEditTest, SkyAreasAreStoredOrRefusedWithTheirTips) {
    struct Case {
        const char* name;
        std::function<void()> drag;
        const char* tip;  // none: stored
    };
    const Case cases[] = {
        {"blinds down a column", [] { BlindsU::Add_Edit(At(1, 1), At(4, 1)); }, nullptr},
        {"blinds along a row", [] { BlindsU::Add_Edit(At(6, 0), At(6, 3)); }, nullptr},
        {"blinds across", [] { BlindsU::Add_Edit(At(1, 3), At(2, 4)); }, "百叶窗只能放在一条直线上！"},
        {"blinds from a taken start", [] { BlindsU::Add_Edit(At(1, 1), At(1, 2)); }, "这个位置百叶窗已存在！"},
        {"cloth in one row", [] { TableClothU::Add_Edit(At(8, 0), At(8, 4)); }, "野餐布至少占4格！"},
        {"cloth 2 x 2", [] { TableClothU::Add_Edit(At(8, 5), At(9, 6)); }, nullptr},
        {"cloth from a taken start", [] { TableClothU::Add_Edit(At(8, 5), At(10, 8)); }, "这个位置野餐布已存在！"},
        {"puzzle of one cell", [] { PuzzleMapU::Add_Edit(At(2, 6), At(2, 6)); },
         "At least 2 puzzle elements are required"},
        {"puzzle 2 x 3", [] { PuzzleMapU::Add_Edit(At(2, 6), At(3, 8)); }, nullptr},
        {"puzzle over it", [] { PuzzleMapU::Add_Edit(At(3, 5), At(4, 6)); }, "puzzleMap Overlapping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Level().blindsDic.Size() + Level().picnicClothDic.Size() + Level().puzzleMapCfgDic.Size();
        c.drag();
        const size_t after = Level().blindsDic.Size() + Level().picnicClothDic.Size() + Level().puzzleMapCfgDic.Size();
        if (c.tip) {
            EXPECT_TRUE(Tipped(c.tip));
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(after, before + 1);
        }
    }
    const BlindsConfig& blind = **Level().blindsDic.Find(At(1, 1));
    EXPECT_EQ(blind.areaIndexList, (std::vector<int>{At(1, 1), At(2, 1), At(3, 1), At(4, 1)}));
    EXPECT_EQ(blind.Direction, DirectionType::Down);
    const TableClothConfig& cloth = **Level().picnicClothDic.Find(At(8, 5));
    EXPECT_EQ(cloth.collectType, LevelCollectType::JewelRed);
    EXPECT_EQ(cloth.collectCount, 99);
    EXPECT_EQ(cloth.collectPriority, 1);
    EXPECT_EQ(cloth.areaIndexList.size(), 4u);
    const PuzzleMapConfig& map = **Level().puzzleMapCfgDic.Find(At(2, 6));
    EXPECT_EQ(map.collectCount, 6);
    EXPECT_EQ(map.collectPriority, 1);
    EXPECT_FALSE(PuzzleMapU::isPuzzleMapOverlapping(At(4, 6), At(5, 8)));
    EXPECT_TRUE(PuzzleMapU::isPuzzleMapOverlapping(At(0, 0), At(2, 6)));
}

// A redraw asked for again before the copies arrive leaves one preview per area, hung on the area's first cell; the
// cloth's and the map's cell pieces fall on the grid's cells.
TEST_F(AreaEditTest, AreaPreviewsAreOnePerRecordOnTheirCells) {
    BlindsU::Add_Edit(At(1, 1), At(4, 1));
    TableClothU::Add_Edit(At(8, 5), At(9, 6));
    PuzzleMapU::Add_Edit(At(2, 6), At(3, 8));
    Level().origamiDic.Set(At(5, 2), std::make_shared<OrigamiConfig>());
    (*Level().origamiDic.Find(At(5, 2)))->Init(At(5, 2), DirectionType::Left);
    for (int again = 0; again < 2; ++again) {
        BlindsU::UpdateSprite_Edit();
        TableClothU::UpdateSprite_Edit();
        PuzzleMapU::UpdateSprite_Edit();
        OrigamiU::UpdateSprite_Edit();
    }
    app_.Frames(30);
    ASSERT_EQ(editor_->blindsList.size(), 1u);
    ASSERT_EQ(editor_->picnicClothsList.size(), 1u);
    ASSERT_EQ(editor_->puzzleMapList.size(), 1u);
    ASSERT_EQ(editor_->origamiList.size(), 1u);
    EXPECT_EQ(editor_->blindsList.front()->Parent(), GridCell(1, 1).commonTrans.Get());
    EXPECT_EQ(GridCell(8, 5).commonTrans->Children().size(), 1u);
    EXPECT_EQ(editor_->origamiList.front()->Parent(), GridCell(5, 2).commonTrans.Get());

    // Every piece of the cloth and of the map stands on the centre of its own cell.
    const auto onCells = [this](Node& preview, const std::vector<int>& area, const char* cellsName) {
        Node* cells = preview.Find(cellsName);
        ASSERT_TRUE(cells);
        ASSERT_EQ(cells->Children().size(), area.size());
        for (size_t i = 0; i < area.size(); ++i) {
            const glm::vec3 piece = cells->Children()[i]->WorldPosition();
            const glm::vec3 cell =
                GridCell(TileU::GetRow(area[i]), TileU::GetCol(area[i])).commonTrans->WorldPosition();
            EXPECT_NEAR(piece.x, cell.x, 0.5f) << area[i];
            EXPECT_NEAR(piece.y, cell.y, 0.5f) << area[i];
        }
    };
    onCells(*editor_->picnicClothsList.front().Get(), (*Level().picnicClothDic.Find(At(8, 5)))->areaIndexList, "Cells");
    onCells(*editor_->puzzleMapList.front().Get(), (*Level().puzzleMapCfgDic.Find(At(2, 6)))->areaIndexList, "Cells");

    // The origami's paper covers its four cells by four and no more: the board lays them a tile apart, and the paper
    // drawn at the board's size reached a third of a cell past the square on every side.
    Rect paper{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (Renderable* drawn : editor_->origamiList.front()->GetAllInChildren<Renderable>()) {
        paper.min = glm::min(paper.min, drawn->WorldBounds().min);
        paper.max = glm::max(paper.max, drawn->WorldBounds().max);
    }
    const glm::vec2 topLeft(GridCell(5, 2).GetNode().WorldPosition());
    const glm::vec2 bottomRight(GridCell(8, 5).GetNode().WorldPosition());
    const float half = (bottomRight.x - topLeft.x) / 6.0f;
    EXPECT_NEAR(paper.min.x, topLeft.x - half, half * 0.1f);
    EXPECT_NEAR(paper.max.x, bottomRight.x + half, half * 0.1f);
    EXPECT_NEAR(paper.min.y, bottomRight.y - half, half * 0.1f);
    EXPECT_NEAR(paper.max.y, topLeft.y + half, half * 0.1f);
    // It lies over the cells' backgrounds as the other grounds do: the board's own order drew it under them, where
    // only the gaps between the cells showed it.
    for (const SpriteRenderer* sprite : editor_->origamiList.front()->GetAllInChildren<SpriteRenderer>(true))
        EXPECT_EQ(sprite->sortingOrder, static_cast<int32_t>(OrderInLayer::Ground)) << sprite->GetNode().Name();
}

// Clouds painted over a rectangle and taken off the same rectangle leave no sky there; the cells draw their sky again.
TEST_F(AreaEditTest, CloudsPaintedAndRemovedLeaveNoSky) {
    CottonCandyU::Add_Edit(At(2, 2), At(4, 3));
    std::vector<int> area;
    TileU::GetIndexList_Between(At(2, 2), At(4, 3), area);
    for (int tile : area) EXPECT_EQ(Level().GetElementConfig(tile)->skyType, SkyType::Cloud) << tile;
    app_.Frames(30);
    EXPECT_EQ(GridCell(3, 3).skyTrans->Children().size(), 1u);
    CottonCandyU::Remove_Edit(At(4, 3), At(2, 2));
    app_.Frames(30);
    for (int tile : area) EXPECT_EQ(Level().GetElementConfig(tile)->skyType, SkyType::None) << tile;
    EXPECT_TRUE(GridCell(3, 3).skyTrans->Children().empty());
}

// The photo's choices and its lookups: a 3 x 2 photo at the corner covers two rows and three columns, and a cell
// outside it belongs to no photo.
TEST_F(AreaEditTest, PhotosAreFoundByAnyOfTheirCells) {
    EXPECT_EQ(GlassPaperU::GetPhotoType_Edit(EditZhaoPianType::ZhaoPian3), ZhaoPianType::ZhaoPian3);
    EXPECT_EQ(GlassPaperU::GetPhotoType_Edit(EditZhaoPianType::ZhaoPian2), ZhaoPianType::ZhaoPian2);
    EXPECT_EQ(GlassPaperU::GetPhotoType_Edit(EditZhaoPianType::ZhaoPian1), ZhaoPianType::ZhaoPian1);
    EXPECT_EQ(GlassPaperU::GetDirectionType_Edit(EditPhotoDirectionType::Vertical), DirectionType::Vertical);
    EXPECT_EQ(GlassPaperU::GetDirectionType_Edit(EditPhotoDirectionType::Horizon), DirectionType::Horizontal);

    auto photo = std::make_shared<GlassPaperConfig>();
    photo->Type = ZhaoPianType::ZhaoPian2;
    photo->Direction = DirectionType::Horizontal;
    Level().glassPaperConfigDic.Set(At(0, 0), photo);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(GlassPaperU::getPhotoIndexByTileIndex_Editor(At(row, col)), row < 2 && col < 3 ? At(0, 0) : -1)
                << row << " " << col;
    EXPECT_TRUE(GlassPaperU::CheckHasPhotoInArea_Editor({At(5, 5), At(1, 2)}));
    EXPECT_FALSE(GlassPaperU::CheckHasPhotoInArea_Editor({At(2, 0), At(0, 3)}));

    GlassPaperU::UpdateSprite_Edit();
    GlassPaperU::UpdateSprite_Edit();
    app_.Frames(30);
    ASSERT_EQ(editor_->photoObjDic.Size(), 1u);
    Node* shown = editor_->photoObjDic.Find(At(0, 0))->Get();
    ASSERT_TRUE(shown);
    // The picture stands over the middle of its six cells.
    const glm::vec3 middle =
        (GridCell(0, 0).commonTrans->WorldPosition() + GridCell(1, 2).commonTrans->WorldPosition()) / 2.0f;
    EXPECT_NEAR(shown->WorldPosition().x, middle.x, 8.0f);
    EXPECT_NEAR(shown->WorldPosition().y, middle.y, 8.0f);
}

// A bubble machine's marks: one a target cell, tinted by its area and under the pieces; drawn twice they are not
// doubled, and hiding and showing them again brings back the same marks.
TEST_F(AreaEditTest, BubbleMachineMarksAreOneATargetCell) {
    const std::pair<int, TargetAreaType> targets[] = {{At(2, 2), TargetAreaType::FirstArea},
                                                      {At(2, 3), TargetAreaType::SecondArea},
                                                      {At(2, 4), TargetAreaType::ExceptArea}};
    for (const auto& [tile, type] : targets)
        Level().bubbleMachineTargetAreaDic.Set(tile, std::make_shared<TargetArea>(tile, type));
    BubbleMachineU::UpdateTargetArea_Edit();
    BubbleMachineU::UpdateTargetArea_Edit();
    app_.Frames(30);
    ASSERT_EQ(editor_->bubbleMachineTargetAreaList.size(), 3u);
    const glm::vec4 colours[] = {{0, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 0, 1}};
    for (size_t i = 0; i < 3; ++i) {
        Node* mark = editor_->bubbleMachineTargetAreaList[i].Get();
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->Parent(), GridCell(2, 2 + static_cast<int>(i)).commonTrans.Get());
        const auto* sprite = mark->Get<EditorTargetArea>()->sprite.Get();
        EXPECT_EQ(sprite->color, colours[i]);
        EXPECT_EQ(sprite->sortingOrder, -95);
    }
    BubbleMachineU::SetTargetAreaEnable(false);
    for (const auto& mark : editor_->bubbleMachineTargetAreaList) EXPECT_FALSE(mark->ActiveSelf());
    BubbleMachineU::SetTargetAreaEnable(true);
    for (const auto& mark : editor_->bubbleMachineTargetAreaList) EXPECT_TRUE(mark->ActiveSelf());
}

// The counts of a test play: only boxes marked Random or Yes hand out their item, and only where a box still
// stands; a needed count of 0 always holds.
TEST_F(AreaEditTest, BearAndRingCountsCountBoxesThatGive) {
    EXPECT_TRUE(ShoeBoxU::checkBearCountIsEnough_Editor());
    EXPECT_TRUE(RingBoxU::checkRingCountIsEnough_Editor());
    const RandomGenType choices[] = {RandomGenType::Random, RandomGenType::Yes, RandomGenType::No};
    for (int col = 0; col < 3; ++col) {
        Level().GetElementConfig(At(5, col))->barrierType = BarrierElementType::ShoeBox1;
        Level().shoeBoxGenTypeConfigDic.Set(At(5, col), choices[col]);
        Level().GetElementConfig(At(6, col))->flexType = FlexElementType::RingBox2;
        Level().ringBoxGenTypeConfigDic.Set(At(6, col), choices[col]);
    }
    // Choices left on cells whose box is gone.
    Level().shoeBoxGenTypeConfigDic.Set(At(7, 0), RandomGenType::Yes);
    Level().ringBoxGenTypeConfigDic.Set(At(7, 1), RandomGenType::Random);
    struct Case {
        int needed;
        bool enough;
    };
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.needed);
        Level().shoeBoxGenShoeCount = c.needed;
        Level().ringBoxGenRingCount = c.needed;
        EXPECT_EQ(ShoeBoxU::checkBearCountIsEnough_Editor(), c.enough);
        EXPECT_EQ(RingBoxU::checkRingCountIsEnough_Editor(), c.enough);
    }
}

// A group of key cabinets joins its drawn cabinets into one case; a tile of the group that shows no cabinet is
// passed over.
TEST_F(AreaEditTest, KeyCabinetsOfAGroupJoinTheirFrames) {
    for (int col = 2; col < 4; ++col) {
        Level().GetElementConfig(At(4, col))->barrierType = BarrierElementType::DiskRack;
        GridCell(4, col).updateBarrierLayer();
    }
    Level().diskRackList = {{At(4, 2), At(4, 3), At(4, 4)}};
    app_.Frames(30);
    KeyCabinetU::UpdateSprite_Edit();
    for (int col = 2; col < 4; ++col) {
        Node* preview = GridCell(4, col).elementTrans->Children().front().get();
        auto* cabinet = preview->Get<DishRack>();
        ASSERT_TRUE(cabinet);
        EXPECT_EQ(cabinet->groupIdx, 0);
        EXPECT_EQ(cabinet->tileIndex, At(4, col));
    }
    EXPECT_TRUE(GridCell(4, 4).elementTrans->Children().empty());
}

}  // namespace
}  // namespace vr
