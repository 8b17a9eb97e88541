// A click on an editor cell with the barriers' tools: a barrier goes into the cell, or the records some barriers
// keep beside it change: shoe-box spawn choices, the throwers' tables and target cells, hamsters, bow-tie lines and
// key cabinets not yet grouped.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "core/ObserverMgr.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/panels/ThirdAreaPanels.h"
#include "elements/obstacles/BarrierConfigs.h"
#include "elements/obstacles/UndirectedGraph.h"
#include "elements/obstacles/barriers/BowTie.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "elements/obstacles/boxes/HamsterBox.h"
#include "engine/widgets/Dropdown.h"

#include <algorithm>

namespace vr {
namespace {

// ClickBarrier copies the cell's record, Place picks a handler by the tool chosen in LEMgr, and
// the handler changes the cell through LEGridItem's setters and its side records in LevelConfig or
// in the editor's temporary lists. Handlers that ask what stood in the cell read the copy, so they
// see the state from before the click. A handler's true lets ClickBarrier refresh the cell's three
// layers, and its false ends the click before that. ClickBarrier itself answers in the opposite
// sense: false after a redraw, true when it stopped early.
bool Within(BarrierElementType kind, BarrierElementType first, BarrierElementType last) {
    return static_cast<int>(kind) >= static_cast<int>(first) && static_cast<int>(kind) <= static_cast<int>(last);
}

// A linear search, as the lists are unsorted. The hamster and cabinet handlers ask it before a
// push_back, which keeps a tile from being entered twice.
bool Holds(const std::vector<int>& list, int tile) { return std::find(list.begin(), list.end(), tile) != list.end(); }

// The subtraction holds only while the target options follow one another in the order of
// TargetAreaType: firstTargetOption itself becomes the area of value 0, the option after it the
// area of value 1.
TargetAreaType AreaOf(int option, int firstTargetOption) {
    return static_cast<TargetAreaType>(option - firstTargetOption);
}

// A thrower that keeps a record of its own beside the barrier (bedside tables, pizza spawners): a new one aims
// nowhere but away from its own cell; the target options mark other cells; its delete option takes the thrower off
// with its own except-mark.
template <typename Config>
struct Thrower {
    // Both dictionaries are references into the level, so a change made through a Thrower is a
    // change of the level itself.
    LevelConfig::Dic<Config>& configs;
    LevelConfig::Dic<TargetArea>& targets;
    // These bounds split the options into three ranges: below firstTarget a thrower is placed,
    // from firstTarget up to but not including deleteTarget a target is marked, and from
    // deleteTarget on something is deleted.
    int firstTarget, deleteTarget;
};

// False when the click ends without a redraw.
template <typename Config, typename Make, typename SetKind>
bool ClickThrower(LEGridItem& cell, const Thrower<Config>& kind, int option, Make make, SetKind setKind) {
    const int tile = cell.tileIndex;
    if (option < kind.firstTarget) {
        // A fresh record is made at each placement, also over a thrower that already stood here.
        // It is stored before setKind runs, so the cell's setter works with the config already in
        // the dictionary.
        kind.configs.Set(tile, make());
        setKind(option);
        kind.targets.Set(tile, std::make_shared<TargetArea>(tile, TargetAreaType::ExceptArea));
        return true;
    }
    // The config entry, not the barrier kind, tells whether a thrower stands here, which is why
    // this function needs no copy of the cell's record.
    const bool isThrower = kind.configs.Find(tile) != nullptr;
    if (option < kind.deleteTarget) {
        // The thrower's own cell keeps its except-mark.
        if (isThrower) return false;
        kind.targets.Set(tile, std::make_shared<TargetArea>(tile, AreaOf(option, kind.firstTarget)));
        return true;
    }
    // Without a thrower the delete option takes off only the target mark and leaves the cell's
    // contents alone.
    if (!isThrower) {
        kind.targets.Remove(tile);
        return true;
    }
    // The entry may be missing or hold null, so both are checked before the area is read. A mark
    // of any area other than ExceptArea stays when the thrower goes.
    if (auto* own = kind.targets.Find(tile); own && *own && (*own)->areaType == TargetAreaType::ExceptArea)
        kind.targets.Remove(tile);
    kind.configs.Remove(tile);
    cell.SetElementType_Random(false);
    return true;
}

bool ClickBedsideTable(LEGridItem& cell, LEMgr& editor) {
    LevelConfig& level = *editor.levelConfig;
    using O = EditThirdBedsideTableType;
    // Options before AddFirstTarget reach SetBarrierType_BedsideTable as plain numbers, so
    // inserting an option into the enum shifts both the ranges and the kinds.
    const Thrower<BedTableConfig> kind{level.bedsideTableConfigDic, level.bedsideTableTargetAreaDic,
                                       static_cast<int>(O::AddFirstTarget), static_cast<int>(O::DeleteTarget)};
    const int count = editor.EditBedsideTableGenJewelDefaultCount;
    const bool goesOn = ClickThrower(
        cell, kind, static_cast<int>(editor.editThirdType_bedsideTable),
        [count] {
            auto table = std::make_shared<BedTableConfig>();
            table->colorType = ElementColorType::Pink;
            table->genJewelCount = count;
            return table;
        },
        [&cell](int option) { cell.SetBarrierType_BedsideTable(option); });
    // A false result means that nothing was changed, so the target marks need no refresh either.
    if (goesOn) BedTableU::UpdateTargetArea_Edit();
    return goesOn;
}

bool ClickPizzaSpawn(LEGridItem& cell, LEMgr& editor) {
    LevelConfig& level = *editor.levelConfig;
    using O = EditThirdPizzaSpawnType;
    // The same three ranges as for the bedside table, with the pizza spawners' own dictionaries
    // and enum.
    const Thrower<PizzaSpawnConfig> kind{level.pizzaConfigDic, level.pizzaSpawnTargetAreaDic,
                                         static_cast<int>(O::AddFirstTarget), static_cast<int>(O::DeleteTarget)};
    const int count = editor.editPizzaSpawnGenJewelDefaultCount;
    const bool goesOn = ClickThrower(
        cell, kind, static_cast<int>(editor.editThirdType_PizzaSpawn),
        [count] {
            auto spawner = std::make_shared<PizzaSpawnConfig>();
            // Only the count is set here; the other fields keep the defaults of PizzaSpawnConfig.
            spawner->genJewelCount = count;
            return spawner;
        },
        [&cell](int option) { cell.SetBarrierType_PizzaSpawn(option); });
    if (goesOn) PizzaSpawnU::UpdateTargetArea_Edit();
    return goesOn;
}

// The top hat keeps no record of its own: its target marks stay when the hat goes.
bool ClickTopHat(LEGridItem& cell, LEMgr& editor, const ElementConfig& record) {
    using O = EditThirdTopHatType;
    const O option = editor.editThirdType_TopHat;
    const int tile = cell.tileIndex;
    // With no dictionary to ask, the hat is recognised by its kind in the record, which is
    // FlowerSpawn.
    const bool isHat = record.barrierType == BarrierElementType::FlowerSpawn;
    auto& targets = editor.levelConfig->topHatTargetAreaDic;
    if (option == O::TopHat) {
        cell.SetBarrierType_TopHat();
    } else if (option == O::DeleteTarget) {
        // One click removes one thing, the hat if there is one and the mark otherwise, so a cell
        // that has both takes two clicks.
        if (isHat)
            cell.SetElementType_Random(false);
        else
            targets.Remove(tile);
    } else {
        // A hat's own cell cannot be marked as a target; the click ends with nothing changed.
        if (isHat) return false;
        targets.Set(tile, std::make_shared<TargetArea>(
                              tile, AreaOf(static_cast<int>(option), static_cast<int>(O::AddFirstTarget))));
    }
    TopHatU::UpdateTargetArea_Edit();
    return true;
}

void ClickShoeBox(LEGridItem& cell, LEMgr& editor, const ElementConfig& record) {
    using O = EditThirdShoeBoxType;
    const O option = editor.editThirdTypeShoeBox;
    const int tile = cell.tileIndex;
    auto& spawns = editor.levelConfig->shoeBoxGenTypeConfigDic;
    if (option == O::Config) {
        // The panel is told the tile index, not a config, and opens only for a cell that held a
        // shoe box. ClickShoeBox reports nothing back, so the cell is redrawn even after this
        // option.
        if (Within(record.barrierType, BarrierElementType::ShoeBox1, BarrierElementType::ShoeBox5))
            ObserverMgr::Notify_WithArray("打开小熊盒子配置面板", tile);
        return;
    }
    if (option == O::Delete) {
        spawns.Remove(tile);
        cell.SetElementType_Random(false);
        return;
    }
    // A choice already stored for the tile is kept, so putting another shoe-box kind on the same
    // cell does not reset it to Random.
    if (!spawns.Find(tile)) spawns.Set(tile, RandomGenType::Random);
    cell.SetBarrierType_ShoeBox(static_cast<int>(option));
}

void ClickHamster(LEGridItem& cell, LEMgr& editor, const ElementConfig& record) {
    using O = EditThirdMovingHamsterType;
    const O option = editor.editThirdType_movingHamster;
    const int tile = cell.tileIndex;
    std::vector<int>& hamsters = editor.levelConfig->hamsterConfigList;
    // Taken before the switch, so it still tells whether a hamster was listed after the first case
    // has refilled the cell.
    const bool sits = Holds(hamsters, tile);
    switch (option) {
        // Deleting the box must also unlist its hamster, or the list would name a cell without a
        // box; the fall-through does that.
        case O::DeleteHamsterBox:
            cell.SetElementType_Random(false);
            [[fallthrough]];
        case O::DeleteHamster:
            if (!sits) return;
            std::erase(hamsters, tile);
            break;
        case O::Hamster:
            // A hamster needs a box of one of the three kinds, and one hamster per cell is the
            // limit.
            if (sits || !Within(record.barrierType, BarrierElementType::HamsterBox1, BarrierElementType::HamsterBox3))
                return;
            hamsters.push_back(tile);
            break;
        default:
            // The remaining options are box kinds. They leave the hamster list as it is, so the
            // sprite update below is skipped.
            cell.SetBarrierType_HamsterBox(static_cast<int>(option));
            return;
    }
    // Reached only when the list has gained or lost this tile.
    MovingHamsterU::UpdateSprite_Edit();
}

// False when the click ends: the chain's first cell, and a cell that cannot follow its last one.
bool ClickBowTie(LEGridItem& cell, LEMgr& editor, const ElementConfig& record) {
    using O = EditThirdBowTieType;
    const O option = editor.editThirdType_bowTie;
    if (option == O::Delete) {
        cell.RemoveBarrier_BowTie();
        return true;
    }
    if (option != O::AddLine) {
        cell.SetBarrierType_BowTie(static_cast<int>(option));
        return true;
    }
    // A cell without a bow tie cannot join the chain, which stays as it was, yet the cell is still
    // redrawn.
    if (!Within(record.barrierType, BarrierElementType::BowTie1, BarrierElementType::BowTie5)) return true;
    // The chain lives in the editor because it grows by one cell per click and must outlast each
    // of them.
    std::vector<int>& chain = editor.bowTieTmpIndexList;
    const int tile = cell.tileIndex;
    if (chain.empty()) {
        chain.push_back(tile);
        BowTieU::DrawTmpPoint_Editor();
        return false;
    }
    // The new cell is compared with the last one only. With a chain of 12 and 13, a second click
    // on 13 or a click on a cell that is not next to 13 adds nothing.
    if (chain.back() == tile || !TileU::IsNear4(chain.back(), tile)) return false;
    chain.push_back(tile);
    BowTieU::DrawTmpPoint_Editor();
    return true;
}

void ClickKeyCabinet(LEGridItem& cell, LEMgr& editor, const ElementConfig& record) {
    const int tile = cell.tileIndex;
    std::vector<int>& ungrouped = editor.keyCabinetTmpIndexList;
    if (editor.editThirdType_DiskRack == EditThirdKeyDiskRack::DiskRack) {
        cell.SetBarrierType_DiskRack();
        // The cell is listed once, however often a cabinet is placed on it.
        if (!Holds(ungrouped, tile)) ungrouped.push_back(tile);
        return;
    }
    if (record.barrierType != BarrierElementType::DiskRack) return;
    // A cabinet still waiting for its group only leaves the waiting list; for one that is not
    // listed there, the editor is told of the deletion.
    if (Holds(ungrouped, tile))
        std::erase(ungrouped, tile);
    else
        editor.OnDeleteKeyCabinet(tile);
    cell.SetElementType_Random(true);
}

// False when the click ends without a redraw.
bool Place(LEGridItem& cell, LEMgr& editor, const ElementConfig& record) {
    using K = EditSecondBarrierType;
    // The copied record goes only to the handlers that ask what the cell held; the plain kinds
    // overwrite the cell unseen.
    switch (editor.editSecondType_barrier) {
        case K::ShoeBox:
            ClickShoeBox(cell, editor, record);
            return true;
        case K::StoneCat:
            cell.SetBarrierType_StoneCat(static_cast<int>(editor.editThirdTypeStoneCat));
            return true;
        case K::PhotoSpawn:
            cell.SetBarrierType_PhotoSpawn();
            return true;
        case K::ColorBox:
            cell.SetBarrierType_ColorBox(LEGridItem::ColorBoxHitPointChoice());
            return true;
        case K::BedsideTable:
            return ClickBedsideTable(cell, editor);
        case K::MovingHamster:
            ClickHamster(cell, editor, record);
            return true;
        case K::BowTie:
            return ClickBowTie(cell, editor, record);
        case K::SmallFishTank:
            cell.SetBarrierType_SmallFishTank();
            return true;
        case K::WoodBox:
            cell.SetBarrierType_WoodBox(static_cast<int>(editor.editThirdType_woodBox));
            return true;
        case K::CandyJar:
            cell.SetBarrierType_CandyJar();
            return true;
        case K::DiskRack:
            ClickKeyCabinet(cell, editor, record);
            return true;
        case K::VendingMachine:
            cell.SetBarrierType_VendingMachine();
            return true;
        case K::TopHat:
            return ClickTopHat(cell, editor, record);
        case K::PaintCan:
            cell.SetBarrierType(BarrierElementType::PaintBottle);
            return true;
        case K::PizzaSpawn:
            return ClickPizzaSpawn(cell, editor);
        default:
            // Random and None alike leave a random jewel, never an empty cell.
            cell.SetElementType_Random(false);
            return true;
    }
}

}  // namespace

// The value shown in the panel's dropdown comes first. If the panel, its options or the dropdown
// is missing, the choice stored in the editor is used, and without an editor the result is 0.
int LEGridItem::ColorBoxHitPointChoice() {
    const LEMgr* editor = LEMgr::Instance();
    if (!editor) return 0;
    if (Node* panel = editor->thirdAreaColorBoxPanel.Get())
        if (auto* options = panel->Get<ThirdAreaBarrierColorBox>())
            if (const Dropdown* wrappings = options->dropdown.Get()) return wrappings->Value();
    return static_cast<int>(editor->editThirdType_ColorBoxHp);
}

bool LEGridItem::ClickBarrier() {
    LEMgr* editor = LEMgr::Instance();
    auto record = Record();
    if (!record) return true;
    // The record is read before the change: the kind's options ask what the cell held.
    const ElementConfig before = *record;
    if (!Place(*this, *editor, before)) return true;
    updateFlexLayer();
    updateSpecialLayer();
    updateBarrierLayer();
    return false;
}

void LEGridItem::RemoveBarrier_BowTie() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    auto& groups = editor->levelConfig->bowTieGraphList;
    // Null graphs in the list are skipped, and the first graph that contains this tile is the line
    // to remove.
    const auto group = std::find_if(groups.begin(), groups.end(), [this](const auto& graph) {
        return graph && UndirectedGraphU::CheckGraphContainValue(*graph, tileIndex);
    });
    // A bow tie that belongs to no line goes alone.
    if (group == groups.end()) {
        SetElementType_Random(false);
        return;
    }
    // The line goes as a whole: each cell of its graph is refilled, except those for which the
    // editor has no grid item.
    for (const auto& node : (*group)->Nodes) {
        Ref<LEGridItem>* item = editor->mapGridItemDic.Find(node->Data);
        LEGridItem* cell = item ? item->Get() : nullptr;
        if (!cell) continue;
        cell->SetElementType_Random(true);
        // ClickBarrier redraws only the clicked cell, so the line's other cells must be refreshed
        // here.
        cell->updateFlexLayer();
        cell->updateSpecialLayer();
        cell->updateBarrierLayer();
    }
    // Erased only after the loop, which still reads the nodes through this iterator, and before
    // the line sprites are updated, so that they no longer find the group.
    groups.erase(group);
    BowTieU::UpdateLineSprite_Edit();
}

}  // namespace vr
