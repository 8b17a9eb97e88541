#include "elements/obstacles/barriers/SpawnerTargetLocks.h"

#include "play/flow/LevelLogic.h"

#include <algorithm>

namespace vr {
namespace {

bool Holds(std::vector<int> LevelLogic::*list, int tileIndex) {
    const LevelLogic* logic = LevelLogic::Instance();
    return logic && std::ranges::find(logic->*list, tileIndex) != (logic->*list).end();
}

}  // namespace

bool BedTableU::IsTargetTileLock(int tileIndex) { return Holds(&LevelLogic::bedsideTableLockGrids, tileIndex); }

bool TopHatU::IsTargetTileLock(int tileIndex) { return Holds(&LevelLogic::topHatLockGrids, tileIndex); }

bool PizzaSpawnU::IsTargetTileLock(int tileIndex) { return Holds(&LevelLogic::pizzaSpawnLockGrids, tileIndex); }

}  // namespace vr
