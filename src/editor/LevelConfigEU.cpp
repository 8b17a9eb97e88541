#include "editor/LevelConfigEU.h"

#include "board/level/LevelConfig.h"
#include "editor/LEMgr.h"

namespace vr {
namespace {

const LevelConfig* Edited() {
    LEMgr* editor = LEMgr::Instance();
    return editor ? editor->levelConfig.get() : nullptr;
}

// The cells are counted from the level's maps by tile: its arrays hold a slot per row x 9 + column, so a board wider
// than nine columns has no slot of its own for every cell, and a cell made without tile keeps its old record there.
template <typename Test>
int CountCells(Test test) {
    const LevelConfig* level = Edited();
    if (!level) return 0;
    int count = 0;
    for (const auto& [tile, cell] : level->elementConfigDic)
        if (cell && test(*cell)) ++count;
    return count;
}

// Carpet never spreads under the throwers that stay on their cell for good.
bool KeepsCarpetOff(BarrierElementType barrier) {
    using B = BarrierElementType;
    return (barrier >= B::BedTable1 && barrier <= B::BedTable3) || barrier == B::FlowerSpawn ||
           (barrier >= B::PizzaSpawn1 && barrier <= B::PizzaSpawn3) || barrier == B::PhotoSpawn;
}

}  // namespace

int LevelConfigEU::getGoalCount_Blanket() {
    return CountCells([](const ElementConfig& cell) {
        return cell.groundType >= GroundType::Blanket1 && cell.groundType <= GroundType::Blanket3;
    });
}

int LevelConfigEU::getGoalCount_Carpet() {
    const LevelConfig* level = Edited();
    if (!level) return 0;
    int count = 0;
    for (const auto& [index, tile] : level->tileConfigDic)
        if (tile && !tile->IsBareTile()) ++count;
    // A cell already carpeted, or one that a thrower holds, is taken off once even when it is both.
    count -= CountCells([](const ElementConfig& cell) {
        return cell.groundType == GroundType::Carpet || KeepsCarpetOff(cell.barrierType);
    });
    return count;
}

int LevelConfigEU::getGoalCount_CottonCandy() {
    return CountCells([](const ElementConfig& cell) { return cell.skyType == SkyType::Cloud; });
}

int LevelConfigEU::getGoalCount_LuckyCloverLeaf() {
    return CountCells([](const ElementConfig& cell) { return cell.groundType == GroundType::FlowerFloor; });
}

}  // namespace vr
