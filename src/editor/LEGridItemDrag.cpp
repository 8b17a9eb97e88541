// A drag over the editor grid with a tool that paints by dragging: a red line runs from where the drag began to the
// pointer, and when the drag ends on another cell with a tile the tool is applied from this cell to that one.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/SpecialBoxConfig.h"
#include "board/level/TargetArea.h"
#include "core/ObserverMgr.h"
#include "editor/EditorClipU.h"
#include "editor/EditorU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/AreaU.h"
#include "editor/authoring/LargeElementU.h"
#include "editor/authoring/TerrainU.h"
#include "elements/obstacles/BarrierConfigs.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/render/Shapes.h"
#include "engine/scene/World.h"
#include "engine/widgets/PointerEvents.h"

namespace vr {
namespace {

// The line shows over the cells and their previews.
constexpr int32_t kDragLineOrder = 1000;

// The pointer position gets depth 0, so both ends of a drag line lie in the same plane.
glm::vec3 WorldPoint(const PointerEventData& event) { return glm::vec3(event.worldPosition, 0.0f); }

// Counts the palette option up from JewelRed, so option 0 gives JewelRed and option 1 the colour
// numbered one higher. The punch box options and the collect types must therefore keep the same
// colour order. Nothing is checked here; DragLarge lets only options up to PunchBox_Pink through.
LevelCollectType PunchBoxColour(EditThirdPunchBoxType option) {
    return static_cast<LevelCollectType>(static_cast<int>(LevelCollectType::JewelRed) + static_cast<int>(option));
}

// Steps from a base enumerator by plain number: base Cookie1 with option 2 gives the kind numbered
// two above Cookie1. It works only while the kinds of a series have consecutive values, so
// inserting an enumerator inside a series changes what the palette paints. It does no range check
// of its own.
template <typename E>
E Offset(E base, int option) {
    return static_cast<E>(static_cast<int>(base) + option);
}

// Both ends count as inside. The test compares numbers, so a kind inserted between first and last
// in the enum would be taken for one of the series.
template <typename E>
bool Within(E kind, E first, E last) {
    return static_cast<int>(kind) >= static_cast<int>(first) && static_cast<int>(kind) <= static_cast<int>(last);
}

// The cells of the rectangle the drag spans, row by row.
std::vector<int> Rectangle(int fromIndex, int toIndex) {
    std::vector<int> cells;
    TileU::GetIndexList_Between(fromIndex, toIndex, cells);
    return cells;
}

// Null when there is no editor, when the map has no entry for the tile, or when the entry's
// reference is empty. Callers write the level record first and skip just the redraw on null.
LEGridItem* CellAt(int tile) {
    LEMgr* editor = LEMgr::Instance();
    Ref<LEGridItem>* item = editor ? editor->mapGridItemDic.Find(tile) : nullptr;
    return item ? item->Get() : nullptr;
}

// A tile with no record counts as having none, the same as one marked Empty. The setType functions
// use this to leave holes in the board unpainted when a rectangle runs across them.
bool HasTile(const LevelConfig& level, int tile) {
    auto config = level.GetTileConfig(tile);
    return config && config->tileType != TileType::Empty;
}

// What a drag paints with the chosen main-element kind: a kind, a special, one of the erasers, or nothing.
struct ElementPaint {
    // Nothing and NotPainted both leave the board as it is, but DragElement logs an error for
    // NotPainted and stays silent for Nothing. The field kind is read only with the tool Kind, and
    // special only with the tool Special.
    enum class Tool : uint8_t { Nothing, Kind, Special, Eraser, ClockworkEraser, NotPainted } tool = Tool::Nothing;
    FlexElementType kind = FlexElementType::None;
    SpecialElementType special = SpecialElementType::None;
};

ElementPaint Kind(FlexElementType kind) { return {ElementPaint::Tool::Kind, kind, SpecialElementType::None}; }
ElementPaint Tool(ElementPaint::Tool tool) { return {tool, FlexElementType::None, SpecialElementType::None}; }

// A kind with options 0 to last - 1 painted as first + option; any other option paints nothing.
ElementPaint Series(FlexElementType first, int option, int count) {
    // Only the upper end is checked. With a count of 3, options 0, 1 and 2 give first, first + 1
    // and first + 2, while option 3 gives a default ElementPaint, whose tool is Nothing, so the
    // drag ends without a change.
    return option < count ? Kind(Offset(first, option)) : ElementPaint{};
}

// Turns the palette state into a description and changes nothing itself; DragElement carries the
// result out. A count given to Series is the number of paintable options, so it has to grow along
// with the palette when a series gains a kind.
ElementPaint PaintOf(const LEMgr& editor) {
    using K = EditSecondElementType;
    using T = ElementPaint::Tool;
    switch (editor.editSecondType_element) {
        case K::Random:
            return Kind(FlexElementType::Jewel_Random);
        case K::Jewel: {
            // The random jewel is picked out by name; the other choices are counted from
            // Jewel_Red, so the choice with value 0 paints red.
            const auto option = editor.editThirdType_jewel;
            return Kind(option == EditThirdJewelType::Jewel_Random
                            ? FlexElementType::Jewel_Random
                            : Offset(FlexElementType::Jewel_Red, static_cast<int>(option)));
        }
        case K::Special:
            // Goes through the special field with kind left at None, because a special is stored
            // in another field of the cell's record and needs the other overload of Add_Edit.
            return {T::Special, FlexElementType::None,
                    Offset(SpecialElementType::SpecialRow, static_cast<int>(editor.editThirdType_special))};
        case K::Penguin:
            return Kind(FlexElementType::Bird);
        case K::Ghost:
            return Kind(FlexElementType::Ghost);
        case K::Rozuz:
            return Series(FlexElementType::Rozuz1, static_cast<int>(editor.editThirdTypeRozuz), 3);
        case K::Candlestick:
            return Kind(FlexElementType::Candlestick3);
        case K::Biscuit:
            return Series(FlexElementType::Cookie1, static_cast<int>(editor.editThirdType_biscuit), 3);
        case K::CrossCarpet:
            return Series(FlexElementType::CrossCarpet1, static_cast<int>(editor.editThirdType_CrossCarpet), 5);
        case K::Lamp:
            return Series(FlexElementType::Lamp1, static_cast<int>(editor.editThirdTypeLamp), 2);
        case K::Locket:
            return Kind(FlexElementType::Locket);
        case K::LeafSpawn:
            return Series(FlexElementType::FlowerPot1, static_cast<int>(editor.editThirdType_LeafSpawn), 2);
        case K::Diamand1:
            // The delete choice shares its enum with the paintable ones, so it has to be caught
            // before Series reads the value as an offset.
            if (editor.editThirdType_Diamand == EditThirdDiamandType::DeleltedDiamand) return Tool(T::Eraser);
            return Series(FlexElementType::Diamand1, static_cast<int>(editor.editThirdType_Diamand), 3);
        case K::Diamand2:
            return Kind(FlexElementType::Diamand2);
        case K::Diamand3:
            return Kind(FlexElementType::Diamand3);
        // Both palette entries read the same option, so it is the option, and not the entry
        // chosen, that decides which kind is painted.
        case K::NutFruit1:
        case K::NutFruit2:
            return Series(FlexElementType::NutFruit1, static_cast<int>(editor.editThirdType_NutFruit), 2);
        case K::PhoneCall:
            return Series(FlexElementType::PhoneCall_Open, static_cast<int>(editor.editThirdTypePhoneCall), 2);
        case K::RingBox:
            return Series(FlexElementType::RingBox1, static_cast<int>(editor.editThirdType_RingBox), 3);
        case K::ClockworkBox: {
            using O = EditThirdClockworkBoxType;
            // Add, Delete and Config are taken out by name before the arithmetic below. What
            // remains is counted from 1: value 1 gives SpecialBox_Row and value 2 the kind after
            // it. Config returns an empty paint, so dragging with it changes nothing.
            const O option = editor.editThirdType_ClockworkBox;
            if (option == O::Add) return Kind(FlexElementType::SpecialBox);
            if (option == O::Delete) return Tool(T::ClockworkEraser);
            if (option == O::Config) return {};
            return Kind(Offset(FlexElementType::SpecialBox_Row, static_cast<int>(option) - 1));
        }
        case K::Coin:
            return Kind(FlexElementType::Coin);
        case K::CottonCandyMaker:
            return Kind(FlexElementType::CloudSpawn);
        case K::None:
            // This is a real paint and not the absence of one: the tool is Kind, so setType writes
            // None over the piece and clears the special and the barrier, leaving the cell empty.
            return Kind(FlexElementType::None);
        case K::BubbleMachine:
        case K::Snow:
            return Tool(T::NotPainted);
    }
    // Reached when the chosen value matches no case. The default paint has the tool Nothing, so
    // the drag does nothing.
    return {};
}

// What a drag paints with the chosen barrier kind; None is painted as the empty barrier.
struct BarrierPaint {
    // At most one of the two flags is set by the functions below. With both false the drag changes
    // nothing. The kind None with paints set is a request to clear the barrier, which is why a
    // kind of None alone can't stand for "nothing to do".
    bool paints = false;
    bool erases = false;
    BarrierElementType kind = BarrierElementType::None;
};

BarrierPaint Barrier(BarrierElementType kind) { return {true, false, kind}; }

// An option at or past count gives a paint with neither flag set. For the wood box, with a count
// of 4, options 0 to 3 paint and option 4 does nothing.
BarrierPaint BarrierSeries(BarrierElementType first, int option, int count) {
    return option < count ? Barrier(Offset(first, option)) : BarrierPaint{};
}

// The barrier counterpart of PaintOf: it only describes the paint, and DragBarrier applies it.
BarrierPaint BarrierPaintOf(const LEMgr& editor) {
    using K = EditSecondBarrierType;
    constexpr BarrierPaint kEraser{false, true, BarrierElementType::None};
    switch (editor.editSecondType_barrier) {
        case K::ShoeBox:
            // Delete must be tested before the series, which would read its value as an offset
            // from ShoeBox1 or ignore it.
            if (editor.editThirdTypeShoeBox == EditThirdShoeBoxType::Delete) return kEraser;
            return BarrierSeries(BarrierElementType::ShoeBox1, static_cast<int>(editor.editThirdTypeShoeBox), 5);
        case K::StoneCat:
            return BarrierSeries(BarrierElementType::StoneCat1, static_cast<int>(editor.editThirdTypeStoneCat), 3);
        case K::PhotoSpawn:
            return Barrier(BarrierElementType::PhotoSpawn);
        case K::ColorBox: {
            // When the hit point choice has no matching box, None comes back. It is turned into an
            // empty paint here, since passing it to Barrier would wipe every barrier and piece in
            // the rectangle.
            const BarrierElementType kind = LEGridItem::ColorBoxType(LEGridItem::ColorBoxHitPointChoice());
            return kind == BarrierElementType::None ? BarrierPaint{} : Barrier(kind);
        }
        case K::BedsideTable:
            return BarrierSeries(BarrierElementType::BedTable1, static_cast<int>(editor.editThirdType_bedsideTable), 3);
        case K::BowTie:
            return BarrierSeries(BarrierElementType::BowTie1, static_cast<int>(editor.editThirdType_bowTie), 5);
        case K::WoodBox:
            return BarrierSeries(BarrierElementType::WoodBox1, static_cast<int>(editor.editThirdType_woodBox), 4);
        case K::CandyJar:
            return Barrier(BarrierElementType::CandySpawn);
        case K::DiskRack:
            // Any option other than Delete paints a rack, so a new option added to this palette
            // would paint too unless it is caught here.
            if (editor.editThirdType_DiskRack == EditThirdKeyDiskRack::Delete) return kEraser;
            return Barrier(BarrierElementType::DiskRack);
        case K::PizzaSpawn:
            return BarrierSeries(BarrierElementType::PizzaSpawn1, static_cast<int>(editor.editThirdType_PizzaSpawn), 3);
        // Unlike the default below, this sets paints, so the rectangle is cleared of its barriers
        // and pieces.
        case K::None:
            return Barrier(BarrierElementType::None);
        default:
            // Random, hamsters, fish tanks, vending machines, top hats and paint cans are placed by a click only.
            return {};
    }
}

}  // namespace

// Starts the line with both ends at the pointer; OnDrag then moves the last point and leaves the
// first where the drag began. The cell holds one line at a time, so one left from an earlier drag
// is destroyed before its reference is overwritten.
void LEGridItem::OnBeginDrag(const PointerEventData& event) {
    if (!EditorU::CheckGridCanDrag()) return;
    RemoveDragLine();
    Node* line = EditorDrawLineU::Draw(WorldPoint(event), WorldPoint(event), TopTrans.Get());
    // Without a line the reference stays empty, and OnEndDrag takes that as no drag at all, so no
    // tool is applied either.
    if (!line) return;
    if (auto* renderer = line->Get<LineRenderer>()) renderer->sortingOrder = kDragLineOrder;
    lineRendererObj = Ref<Node>(*line);
}

void LEGridItem::OnDrag(const PointerEventData& event) {
    if (!EditorU::CheckGridCanDrag()) return;
    // The line is looked up again on each move, and the move is ignored when the node, its
    // renderer or its points are missing.
    Node* line = lineRendererObj.Get();
    auto* renderer = line ? line->Get<LineRenderer>() : nullptr;
    if (!renderer || renderer->points.empty()) return;
    renderer->points.back() = glm::vec2(event.worldPosition);
}

// Can be called with no line present: the destroy is skipped and the reference is merely emptied.
// Paths that have given the line away must empty the reference themselves first.
void LEGridItem::RemoveDragLine() {
    if (Node* line = lineRendererObj.Get()) line->GetWorld().Destroy(*line);
    lineRendererObj = Ref<Node>();
}

void LEGridItem::OnEndDrag(const PointerEventData& event) {
    // The line doubles as the mark that a drag began on this cell.
    if (!lineRendererObj) return;
    LEMgr* editor = LEMgr::Instance();
    // Stays null when the check refuses the end of the drag, or when no cell is found under the
    // pointer. In both cases the line is removed and the level is left untouched.
    LEGridItem* end = EditorU::CheckEndDrag(event, &GetNode()) ? EditorU::GridItemUnder(event) : nullptr;
    if (!editor || !end) {
        RemoveDragLine();
        return;
    }
    // The first index is this cell, where the drag began, and the second the cell under the
    // pointer. The order is passed on unchanged to every tool.
    const int fromIndex = tileIndex, toIndex = end->tileIndex;
    switch (editor->editFirstType) {
        case EditFirstType::Large:
            RemoveDragLine();
            DragLarge(fromIndex, toIndex);
            return;
        case EditFirstType::Portal: {
            // The pair keeps the line as the link between its two ends.
            Node* line = lineRendererObj.Get();
            // The reference is emptied before the line is handed over. Otherwise the next drag
            // from this cell would call RemoveDragLine and destroy the link the portal pair now
            // shows.
            lineRendererObj = Ref<Node>();
            PortalU::Add_Edit(*this, *end, line);
            return;
        }
        case EditFirstType::Sky:
            // The line is still there at this point: DragSky removes it on each of its own paths,
            // so a new branch there has to do so as well.
            DragSky(fromIndex, toIndex);
            return;
        case EditFirstType::Element:
            RemoveDragLine();
            DragElement(fromIndex, toIndex);
            return;
        case EditFirstType::Barrier:
            RemoveDragLine();
            DragBarrier(fromIndex, toIndex);
            return;
        default:
            RemoveDragLine();
            return;
    }
}

// The sky areas laid from the drag's first cell to its last, and the puzzle pieces and clouds painted over the
// rectangle between them.
void LEGridItem::DragSky(int fromIndex, int toIndex) {
    // The pointer is used without a test because OnEndDrag has already made sure that the editor
    // exists. DragElement, DragBarrier and DragLarge rely on the same check.
    const LEMgr& editor = *LEMgr::Instance();
    switch (editor.editSecondType_sky) {
        case EditSecondSkyType::Blinds:
            RemoveDragLine();
            // Only adding works by dragging; with the other option the drag has no effect, and a
            // blind is taken off by a click in ClickSky.
            if (editor.editThirdType_blinds == EditThirdBlindsType::Add) BlindsU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondSkyType::PicnicCloth:
            RemoveDragLine();
            if (editor.editThirdType_picnicCloth == EditThirdPicnicClothType::Add)
                TableClothU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondSkyType::PuzzleMap:
            if (editor.editThirdType_puzzleMap == EditThirdPuzzleType::Add) {
                // The cells picked one by one for a puzzle not finished give way to the dragged one.
                ObserverMgr::Notify("LevelEditlayer_ClearTempPuzzle");
                RemoveDragLine();
                PuzzleMapU::Add_Edit(fromIndex, toIndex);
                return;
            }
            RemoveDragLine();
            // The random puzzle piece goes into the main layer through this class's own Add_Edit,
            // not into the sky. Other options, such as the finish, delete and config ones, do
            // nothing on a drag.
            if (editor.editThirdType_puzzleMap == EditThirdPuzzleType::Random)
                Add_Edit(fromIndex, toIndex, FlexElementType::Puzzle_Random);
            return;
        case EditSecondSkyType::CottonCandy:
            RemoveDragLine();
            // Any option other than Add removes, so here a drag can also erase, unlike the blinds
            // and the picnic cloth.
            if (editor.editThirdType_CottonCandy == EditThirdCottonCandyType::Add)
                CottonCandyU::Add_Edit(fromIndex, toIndex);
            else
                CottonCandyU::Remove_Edit(fromIndex, toIndex);
            return;
        default:
            RemoveDragLine();
            return;
    }
}

// --- Painting the dragged rectangle ------------------------------------------------------------------------------

void LEGridItem::setType(int tile, FlexElementType kind) {
    // A cell without a tile or a record is left as it is, so callers can pass a whole rectangle
    // without filtering it first.
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig || !HasTile(*editor->levelConfig, tile)) return;
    auto record = editor->levelConfig->GetElementConfig(tile);
    if (!record) return;
    // A cell holds one main piece, spread over three fields. Writing one and clearing the other
    // two keeps a jewel, a special and a barrier from sharing a cell.
    record->flexType = kind;
    record->specialType = SpecialElementType::None;
    record->barrierType = BarrierElementType::None;
    if (LEGridItem* cell = CellAt(tile)) cell->updateFlexLayer();
}

// The same rule as in the other overload, with the special as the field that is kept. It redraws
// the special layer instead of the flex layer.
void LEGridItem::setType(int tile, SpecialElementType kind) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig || !HasTile(*editor->levelConfig, tile)) return;
    auto record = editor->levelConfig->GetElementConfig(tile);
    if (!record) return;
    record->specialType = kind;
    record->flexType = FlexElementType::None;
    record->barrierType = BarrierElementType::None;
    if (LEGridItem* cell = CellAt(tile)) cell->updateSpecialLayer();
}

// The argument's type picks the overload: flex kinds come here, while specials go to the one
// below, which has no follow-up records to write.
void LEGridItem::Add_Edit(int fromIndex, int toIndex, FlexElementType kind) {
    const std::vector<int> cells = Rectangle(fromIndex, toIndex);
    for (int tile : cells) setType(tile, kind);
    if (!Within(kind, FlexElementType::RingBox1, FlexElementType::RingBox3)) return;
    // Each ring box painted starts with a random spawn choice; cells without tile hold no box and get none.
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    // A cell that already has a spawn choice keeps it, so painting over a configured ring box
    // changes its kind but not its setting.
    for (int tile : cells)
        if (HasTile(*editor->levelConfig, tile) && !editor->levelConfig->ringBoxGenTypeConfigDic.Find(tile))
            editor->levelConfig->ringBoxGenTypeConfigDic.Set(tile, RandomGenType::Random);
}

void LEGridItem::Add_Edit(int fromIndex, int toIndex, SpecialElementType kind) {
    for (int tile : Rectangle(fromIndex, toIndex)) setType(tile, kind);
}

// Writes the barrier into each record first, then the separate config some barriers need, then
// redraws the cell. A barrier kind that gets a config of its own needs a branch here, or a dragged
// one would start without it.
void LEGridItem::AddBarrier_Edit(int fromIndex, int toIndex, BarrierElementType kind) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    LevelConfig& level = *editor->levelConfig;
    for (int tile : Rectangle(fromIndex, toIndex)) {
        auto record = level.GetElementConfig(tile);
        if (!record) continue;
        record->barrierType = kind;
        record->flexType = FlexElementType::None;
        record->specialType = SpecialElementType::None;
        // A fresh config and target area replace any the tile had, so painting over a table resets
        // its colour to Pink and its jewel count to the editor's default.
        if (Within(kind, BarrierElementType::BedTable1, BarrierElementType::BedTable3)) {
            auto table = std::make_shared<BedTableConfig>();
            table->colorType = ElementColorType::Pink;
            table->genJewelCount = editor->EditBedsideTableGenJewelDefaultCount;
            level.bedsideTableConfigDic.Set(tile, table);
            level.bedsideTableTargetAreaDic.Set(tile, std::make_shared<TargetArea>(tile, TargetAreaType::ExceptArea));
            // Called once the new area is in the map, so that the refresh can take it in. It runs
            // again for each table painted.
            BedTableU::UpdateTargetArea_Edit();
        } else if (Within(kind, BarrierElementType::PizzaSpawn1, BarrierElementType::PizzaSpawn3)) {
            // The spawner follows the table's pattern: a new config with the default count and a
            // new area, replacing what the tile had.
            auto spawner = std::make_shared<PizzaSpawnConfig>();
            spawner->genJewelCount = editor->editPizzaSpawnGenJewelDefaultCount;
            level.pizzaConfigDic.Set(tile, spawner);
            level.pizzaSpawnTargetAreaDic.Set(tile, std::make_shared<TargetArea>(tile, TargetAreaType::ExceptArea));
            PizzaSpawnU::UpdateTargetArea_Edit();
        } else if (kind == BarrierElementType::DiskRack) {
            // The rack waits in the list of cabinets not yet grouped. A tile is added only once,
            // because Delet_Edit takes out just the first match and a second entry would outlive
            // the rack.
            if (std::find(editor->keyCabinetTmpIndexList.begin(), editor->keyCabinetTmpIndexList.end(), tile) ==
                editor->keyCabinetTmpIndexList.end())
                editor->keyCabinetTmpIndexList.push_back(tile);
        } else if (Within(kind, BarrierElementType::ShoeBox1, BarrierElementType::ShoeBox5) && HasTile(level, tile) &&
                   !level.shoeBoxGenTypeConfigDic.Find(tile)) {
            // A painted shoe box starts with a random spawn choice, as a clicked one does, so that its dialog and
            // the bear count find one.
            level.shoeBoxGenTypeConfigDic.Set(tile, RandomGenType::Random);
        }
        // The redraw comes last, after the record and its configs are written. A tile with no cell
        // on the grid keeps its new record and is merely not drawn.
        if (LEGridItem* cell = CellAt(tile)) {
            cell->updateBarrierLayer(tile);
            // An empty barrier paints the cell empty: its mark shows where the barrier was.
            if (kind == BarrierElementType::None) cell->updateFlexLayer();
        }
    }
}

// Serves the delete options of the Diamand, shoe box and rack tools alike. It doesn't look at what
// a cell holds: each cell with a tile and a record becomes a random jewel, whichever tool was
// chosen.
void LEGridItem::Delet_Edit(int fromIndex, int toIndex) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    LevelConfig& level = *editor->levelConfig;
    for (int tile : Rectangle(fromIndex, toIndex)) {
        setType(tile, FlexElementType::Jewel_Random);
        auto& ungrouped = editor->keyCabinetTmpIndexList;
        // A cabinet still waiting for its group is dropped from the list, and the loop moves on to
        // the next tile, skipping the table and spawner records below.
        if (auto at = std::find(ungrouped.begin(), ungrouped.end(), tile); at != ungrouped.end()) {
            ungrouped.erase(at);
            continue;
        }
        // The config and the area go together, and the refresh follows the removal so that it no
        // longer finds the deleted area. The spawner branch does the same, but recognises its tile
        // by the area and not by the config.
        if (level.bedsideTableConfigDic.Find(tile)) {
            level.bedsideTableConfigDic.Remove(tile);
            level.bedsideTableTargetAreaDic.Remove(tile);
            BedTableU::UpdateTargetArea_Edit();
        } else if (level.pizzaSpawnTargetAreaDic.Find(tile)) {
            level.pizzaConfigDic.Remove(tile);
            level.pizzaSpawnTargetAreaDic.Remove(tile);
            PizzaSpawnU::UpdateTargetArea_Edit();
        }
    }
}

// Narrower than Delet_Edit: only clockwork kinds turn into random jewels, and other pieces in the
// rectangle stay.
void LEGridItem::DragClockworkEraser(int fromIndex, int toIndex) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    for (int tile : Rectangle(fromIndex, toIndex)) {
        auto record = editor->levelConfig->GetElementConfig(tile);
        if (!record) continue;
        // The plain box is the kind whose entry in clockworkBoxConfigDic is removed with it. The
        // kinds from SpecialBox_Row to SpecialBox_Color are just repainted.
        if (record->flexType == FlexElementType::SpecialBox) {
            editor->levelConfig->clockworkBoxConfigDic.Remove(tile);
            setType(tile, FlexElementType::Jewel_Random);
        } else if (Within(record->flexType, FlexElementType::SpecialBox_Row, FlexElementType::SpecialBox_Color)) {
            setType(tile, FlexElementType::Jewel_Random);
        }
    }
}

void LEGridItem::DragElement(int fromIndex, int toIndex) {
    const LEMgr& editor = *LEMgr::Instance();
    // The palette is read once, before any cell changes, so the whole rectangle gets the same
    // paint.
    const ElementPaint paint = PaintOf(editor);
    switch (paint.tool) {
        case ElementPaint::Tool::Kind:
            Add_Edit(fromIndex, toIndex, paint.kind);
            return;
        case ElementPaint::Tool::Special:
            Add_Edit(fromIndex, toIndex, paint.special);
            return;
        case ElementPaint::Tool::Eraser:
            Delet_Edit(fromIndex, toIndex);
            return;
        case ElementPaint::Tool::ClockworkEraser:
            DragClockworkEraser(fromIndex, toIndex);
            return;
        case ElementPaint::Tool::NotPainted:
            // Names the chosen palette entry in the log, for the kinds PaintOf marks as
            // NotPainted: the bubble machine and the snow.
            Log::Error("批量刷元素：{0}未实现", EnumName(editor.editSecondType_element));
            return;
        case ElementPaint::Tool::Nothing:
            return;
    }
}

void LEGridItem::DragBarrier(int fromIndex, int toIndex) {
    const BarrierPaint paint = BarrierPaintOf(*LEMgr::Instance());
    // Erasing is tested first. When neither flag is set, both branches are passed over and the
    // board stays as it was.
    if (paint.erases)
        Delet_Edit(fromIndex, toIndex);
    else if (paint.paints)
        AddBarrier_Edit(fromIndex, toIndex, paint.kind);
}

// Hands the two cells to the helper of the chosen element, which gets them in drag order. Apart
// from the punch box, each tool acts only on its Add option, so a drag with another option does
// nothing.
void LEGridItem::DragLarge(int fromIndex, int toIndex) {
    const LEMgr& editor = *LEMgr::Instance();
    switch (editor.editSecondType_large) {
        case EditSecondLargeType::TapeMeasure:
            if (editor.editThirdType_tapeMeasure == EditThirdTapeMeasureType::Add)
                ColumnU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::StoneColumn:
            if (editor.editThirdType_StoneColumn == EditThirdStoneColumnType::Add)
                StoneColumnU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::TapeMeasure2:
            if (editor.editThirdType_TapeMeasure2 == EditThirdTapeMeasure2Type::Add)
                TapeMeasure2U::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::IceCrusher:
            if (editor.editThirdType_IceCrusher == EditThirdIceCrusherType::Add)
                IceCrusherU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::Train:
            if (editor.editThirdType_Train == EditThirdTrainType::Add) TrainU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::PunchBox:
            // The colours are the options up to PunchBox_Pink, so the comparison lets them through
            // and stops the later ones, which PunchBoxColour would otherwise turn into a wrong
            // collect type. A new colour has to be placed before PunchBox_Pink, or this bound
            // moved.
            if (editor.editThirdType_PunchBox <= EditThirdPunchBoxType::PunchBox_Pink)
                PunchBoxU::Add_Edit(fromIndex, toIndex, PunchBoxColour(editor.editThirdType_PunchBox));
            return;
        default:
            return;
    }
}

}  // namespace vr
