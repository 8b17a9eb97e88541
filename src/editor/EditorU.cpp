/*
 * Builds and fills the level being edited, ties the cells of the editor grid to its tiles, and
 * writes one kind over an area of cells. Everything goes through the shared LEMgr: its levelConfig
 * holds the records, editMapRow and editMapCol set the walk over the board, and mapGridItemDic
 * leads from a tile index to the cell that draws it. CreateLevelConfig only returns a level, so it
 * has to be put into the manager before the default setters find anything to fill.
 * InitMapGridItemDic has to run before SetTileType and InitGridItem, which skip tiles with no
 * bound cell.
 */
#include "editor/EditorU.h"

#include "app/GameMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "editor/CreateGrid.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "engine/base/Log.h"
#include "engine/widgets/PointerEvents.h"

namespace vr {
namespace {

constexpr int kDefaultGoalCount = 99;
constexpr int kDefaultGoals = 3;
// Colours 1 to 4 share the spawns; pink is off.
constexpr std::pair<int, int> kDefaultColorWeights[] = {{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, 0}};

LEMgr* Editor() { return LEMgr::Instance(); }

// Stores a record under its tile and, where the cell's slot is its own (within the 9 columns the slots count by),
// in the slot as well.
template <typename T>
void Store(std::vector<std::shared_ptr<T>>& slots, OrderedMap<int, std::shared_ptr<T>>& byTile, int row, int col,
           std::shared_ptr<T> record) {
    // The slot array and the map share one record, so a change made through either is seen through
    // the other. A column at or past kColMax would count into a slot of the next row, so such a
    // cell is kept in the map alone.
    const int slot = TileU::GetSmallIndex(row, col);
    if (col < QMC::kColMax && slot >= 0 && slot < static_cast<int>(slots.size())) slots[slot] = record;
    // This comes last because the move leaves record empty; the slot has taken its own reference
    // by then.
    byTile.Set(TileU::GetIndex(row, col), std::move(record));
}

template <typename Each>
void ForEachCell(const LEMgr& editor, Each each) {
    for (int row = 0; row < editor.editMapRow; ++row)
        for (int col = 0; col < editor.editMapCol; ++col) each(row, col);
}

LEGridItem* CellOf(LEMgr& editor, int tileIndex) {
    // Null covers both a tile that was never bound and a binding that no longer yields a cell, so
    // callers need a single check.
    auto* item = editor.mapGridItemDic.Find(tileIndex);
    return item ? item->Get() : nullptr;
}

}  // namespace

std::shared_ptr<LevelConfig> EditorU::CreateLevelConfig() {
    auto level = std::make_shared<LevelConfig>();
    level->levelId = GameMgr::LastSelectLevelId();
    // Without a manager the level keeps the board size that LevelConfig starts with, and the slots
    // below are sized from that.
    if (LEMgr* editor = Editor()) {
        level->mapRow = editor->editMapRow;
        level->mapCol = editor->editMapCol;
    }
    // The factors are widened before they are multiplied, so the product is not computed in int. A
    // board of 9 rows by 9 columns gets 81 null slots in each array.
    const auto slots = static_cast<size_t>(level->mapRow) * static_cast<size_t>(level->mapCol);
    level->tileConfigArr.assign(slots, nullptr);
    level->elementConfigArr.assign(slots, nullptr);
    level->tileConfigDic.Clear();
    level->elementConfigDic.Clear();
    return level;
}

void EditorU::SetDefaultLevelConfig() {
    // Each step looks up the manager and the level for itself and does nothing when either is
    // absent, so the steps can also be called singly.
    SetDefaultLevelGoal();
    SetDefaultBaseColor();
    SetDefaultTileConfig();
    SetDefaultElementConfig();
    SetDefaultEntranceConfig();
}

void EditorU::SetDefaultLevelGoal() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    auto& goals = editor->levelConfig->levelTargetConfig->levelTargetList;
    // Emptied first, so setting the defaults again leaves three goals and not six. The first goal
    // alone is given a type and a count below; the other two stay as LevelTarget constructs them.
    goals.clear();
    for (int i = 0; i < kDefaultGoals; ++i) goals.push_back(std::make_shared<LevelTarget>());
    goals[0]->targetType = LevelTargetType::Collect;
    goals[0]->collectType = LevelCollectType::JewelRed;
    goals[0]->collectCount = kDefaultGoalCount;
}

void EditorU::SetDefaultBaseColor() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    // Weights are set key by key without clearing the map, so a colour outside the table keeps the
    // weight it had.
    for (auto [colour, weight] : kDefaultColorWeights) editor->levelConfig->colorWeightDic.Set(colour, weight);
}

void EditorU::SetDefaultTileConfig() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    LevelConfig& level = *editor->levelConfig;
    // The walk uses the manager's board size, not the level's own mapRow and mapCol. The two agree
    // for a level from CreateLevelConfig until the edited size changes.
    ForEachCell(*editor, [&level](int row, int col) {
        auto tile = std::make_shared<TileConfig>();
        tile->tileIndex = TileU::GetIndex(row, col);
        tile->tileType = TileType::Normal;
        // The same direction in and out makes a straight fall, and LEGridItem::SetDirect hides its
        // arrow when that fall is down, so a default board shows no arrows.
        tile->moveFromDirection = DirectionType::Down;
        tile->moveToDirection = DirectionType::Down;
        Store(level.tileConfigArr, level.tileConfigDic, row, col, std::move(tile));
    });
}

void EditorU::SetDefaultElementConfig() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    LevelConfig& level = *editor->levelConfig;
    ForEachCell(*editor, [&level](int row, int col) {
        Store(level.elementConfigArr, level.elementConfigDic, row, col,
              ElementConfig::createRandomFlex(TileU::GetIndex(row, col)));
    });
}

void EditorU::SetDefaultEntranceConfig() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    for (int col = 0; col < editor->levelConfig->mapCol; ++col) editor->AddEntrance(TileU::GetIndex(0, col));
}

void EditorU::CreateMapGrid() {
    LEMgr* editor = Editor();
    if (!editor) return;
    // The grid is built before InitMapGridItemDic reads its children, and SetTileType comes last
    // because it finds its cells through the map filled there.
    if (Node* area = editor->mapAreaGO.Get())
        if (CreateGrid* grid = area->Get<CreateGrid>()) grid->init();
    InitMapGridItemDic();
    SetTileType();
}

// Row 2, column 3 of a board 10 columns wide is child 2 * 10 + 3 = 23.
int EditorU::GridChildIndex(int row, int col, int mapCol) { return row * mapCol + col; }

void EditorU::InitMapGridItemDic() {
    LEMgr* editor = Editor();
    if (!editor) return;
    // Cleared before the grid is looked up, so that without a grid no binding to earlier cells is
    // left behind.
    editor->mapGridItemDic.Clear();
    Node* grid = editor->mapGrid.Get();
    if (!grid) return;
    const auto& children = grid->Children();
    ForEachCell(*editor, [&](int row, int col) {
        const int child = GridChildIndex(row, col, editor->editMapCol);
        if (child >= static_cast<int>(children.size())) {
            Log::Error("the editor grid has no cell {} for row {} column {}", child, row, col);
            // This leaves the lambda only: the walk goes on, and each further cell without a child
            // is logged too.
            return;
        }
        LEGridItem* cell = children[static_cast<size_t>(child)]->Get<LEGridItem>();
        if (!cell) return;
        const int tileIndex = TileU::GetIndex(row, col);
        // Reset gives the cell its tile index and drops its old previews. The edited contents
        // appear only once Init runs.
        cell->Reset(tileIndex);
        editor->mapGridItemDic.Set(tileIndex, Ref<LEGridItem>(cell));
    });
}

void EditorU::SetTileType() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    for (const auto& [tileIndex, tile] : editor->levelConfig->tileConfigDic) {
        LEGridItem* cell = tile ? CellOf(*editor, tileIndex) : nullptr;
        if (!cell) continue;
        // The enter, exit and magic box setters also register the tile with the manager, so this
        // pass does more than switch marks on.
        switch (tile->tileType) {
            case TileType::Enter:
                cell->SetEnterType();
                break;
            case TileType::Empty:
                // Only the label goes here; the background is left to LEGridItem::Init.
                if (Node* random = cell->text_Random.Get()) random->SetActive(false);
                break;
            case TileType::Exit:
                cell->SetExitType();
                break;
            case TileType::MagicBox:
                cell->SetMagicBoxType();
                break;
            default:
                break;
        }
    }
}

void EditorU::InitGridItem() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    for (const auto& [tileIndex, tile] : editor->levelConfig->tileConfigDic)
        if (LEGridItem* cell = tile ? CellOf(*editor, tileIndex) : nullptr) cell->Init(tileIndex);
}

bool EditorU::CheckGridCanDrag() {
    const LEMgr* editor = Editor();
    if (!editor) return false;
    // Each first choice consults only its own second and third choices, so a selection left over
    // in another branch of the palette has no effect.
    switch (editor->editFirstType) {
        case EditFirstType::Portal:
            return editor->editSecondType_portal == EditSecondPortalType::Add;
        case EditFirstType::Element:
        case EditFirstType::Barrier:
            return true;
        case EditFirstType::Sky:
            switch (editor->editSecondType_sky) {
                case EditSecondSkyType::Blinds:
                    return editor->editThirdType_blinds == EditThirdBlindsType::Add;
                case EditSecondSkyType::PicnicCloth:
                    return editor->editThirdType_picnicCloth == EditThirdPicnicClothType::Add;
                case EditSecondSkyType::PuzzleMap:
                    return editor->editThirdType_puzzleMap == EditThirdPuzzleType::Random ||
                           editor->editThirdType_puzzleMap == EditThirdPuzzleType::Add;
                // Here dragging deletes as well as adds.
                case EditSecondSkyType::CottonCandy:
                    return editor->editThirdType_CottonCandy == EditThirdCottonCandyType::Add ||
                           editor->editThirdType_CottonCandy == EditThirdCottonCandyType::Delete;
                default:
                    return false;
            }
        case EditFirstType::Large:
            switch (editor->editSecondType_large) {
                case EditSecondLargeType::TapeMeasure:
                    return editor->editThirdType_tapeMeasure == EditThirdTapeMeasureType::Add;
                case EditSecondLargeType::StoneColumn:
                    return editor->editThirdType_StoneColumn == EditThirdStoneColumnType::Add;
                case EditSecondLargeType::TapeMeasure2:
                    return editor->editThirdType_TapeMeasure2 == EditThirdTapeMeasure2Type::Add;
                case EditSecondLargeType::IceCrusher:
                    return editor->editThirdType_IceCrusher == EditThirdIceCrusherType::Add;
                case EditSecondLargeType::Train:
                    return editor->editThirdType_Train == EditThirdTrainType::Add;
                case EditSecondLargeType::PunchBox:
                    // The range test counts on the colours lying between PunchBox_Red and
                    // PunchBox_Pink in the enum; a choice placed among them would become draggable
                    // too.
                    return editor->editThirdType_PunchBox >= EditThirdPunchBoxType::PunchBox_Red &&
                           editor->editThirdType_PunchBox <= EditThirdPunchBoxType::PunchBox_Pink;
                default:
                    return false;
            }
        default:
            return false;
    }
}

LEGridItem* EditorU::GridItemUnder(const PointerEventData& event) {
    Node* over = event.current.Get();
    if (!over) return nullptr;
    // The node itself is tried first, then its direct parent. A node nested deeper inside a cell
    // is not traced back to it.
    if (auto* cell = over->Get<LEGridItem>()) return cell;
    Node* parent = over->Parent();
    return parent ? parent->Get<LEGridItem>() : nullptr;
}

bool EditorU::CheckEndDrag(const PointerEventData& event, Node*) {
    const LEMgr* editor = Editor();
    LEGridItem* cell = GridItemUnder(event);
    if (!editor || !editor->levelConfig || !cell) return false;
    auto tile = editor->levelConfig->GetTileConfig(cell->tileIndex);
    return tile && !tile->IsBareTile();
}

void EditorU::SetAreaLargeType(const std::vector<int>& tiles, LargeElementType type) {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    for (int tileIndex : tiles) {
        auto cell = editor->levelConfig->GetElementConfig(tileIndex);
        if (!cell) continue;
        // The single-cell kinds are cleared along with setting the large one, because
        // updateFlexLayer draws a flex kind first. With all three at None and a large type set, it
        // empties the element layer and shows no label.
        cell->flexType = FlexElementType::None;
        cell->specialType = SpecialElementType::None;
        cell->barrierType = BarrierElementType::None;
        cell->largeType = type;
        if (LEGridItem* item = CellOf(*editor, tileIndex)) item->updateFlexLayer();
    }
}

void EditorU::SetSkyType(const std::vector<int>& tiles, SkyType type) {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    // Only the record changes: the other kinds in the cell stay, and the sky preview waits for
    // updateSkyLayer.
    for (int tileIndex : tiles)
        if (auto cell = editor->levelConfig->GetElementConfig(tileIndex)) cell->skyType = type;
}

void EditorU::SetAreaRandomType(const std::vector<int>& tiles) {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    for (int tileIndex : tiles) {
        auto cell = editor->levelConfig->GetElementConfig(tileIndex);
        if (!cell) continue;
        // Jewel_Random has no prefab preview, so updateFlexLayer clears the layer and shows the
        // random label. Tiles without a record are skipped.
        cell->flexType = FlexElementType::Jewel_Random;
        cell->specialType = SpecialElementType::None;
        cell->barrierType = BarrierElementType::None;
        cell->largeType = LargeElementType::None;
        if (LEGridItem* item = CellOf(*editor, tileIndex)) item->updateFlexLayer();
    }
}

}  // namespace vr
