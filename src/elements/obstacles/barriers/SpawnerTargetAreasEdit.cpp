// The level editor's marks of the cells that top hats, bedside tables and pizza spawners aim at.
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "editor/EditorTargetAreaU.h"
#include "editor/LEMgr.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"

namespace vr {
namespace {

// Ties one kind to its list of marks and its area dictionary in the level config. The areas are
// held as a pointer to member, so an entry belongs to no particular level and Update applies it to
// whichever one is being edited.
struct ThrowerMarks {
    TargetMarks kind;
    EditorTargetAreaU::MarkList marks;
    LevelConfig::Dic<TargetArea> LevelConfig::*areas;
};

const ThrowerMarks kTopHat{TargetMarks::TopHat, &LEMgr::topHatTargetAreaList, &LevelConfig::topHatTargetAreaDic};
const ThrowerMarks kBedTable{TargetMarks::BedTable, &LEMgr::bedsideTableTargetAreaList,
                             &LevelConfig::bedsideTableTargetAreaDic};
const ThrowerMarks kPizzaSpawn{TargetMarks::PizzaSpawn, &LEMgr::pizzaSpawnTargetAreaList,
                               &LevelConfig::pizzaSpawnTargetAreaDic};

// Does nothing without an editor. With one, the marks are redrawn even when no level is loaded,
// from an empty map.
void Update(const ThrowerMarks& thrower) {
    const LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Takes the dictionary's place while the editor has no level; being static, it is built once
    // and outlives each call.
    static const EditorTargetAreaU::AreaMap kNone;
    EditorTargetAreaU::Redraw(thrower.kind, thrower.marks,
                              editor->levelConfig ? (*editor->levelConfig).*thrower.areas : kNone);
}

}  // namespace

void TopHatU::SetTargetAreaEnable_Edit(bool enable) { EditorTargetAreaU::SetShown(kTopHat.marks, enable); }
void TopHatU::UpdateTargetArea_Edit() { Update(kTopHat); }
void BedTableU::SetTargetAreaEnable_Edit(bool enable) { EditorTargetAreaU::SetShown(kBedTable.marks, enable); }
void BedTableU::UpdateTargetArea_Edit() { Update(kBedTable); }
void PizzaSpawnU::SetTargetAreaEnable_Edit(bool enable) { EditorTargetAreaU::SetShown(kPizzaSpawn.marks, enable); }
void PizzaSpawnU::UpdateTargetArea_Edit() { Update(kPizzaSpawn); }

}  // namespace vr
