/*
 * Picks the cells a release will throw at and keeps the claims and counts that go with them. The
 * public methods of the three structs are thin wrappers that name their kind and pass it to shared
 * helpers. Claims and thrown counts live in LevelLogic and the areas in its level config, so
 * nothing is remembered here between calls. GenList makes a release's whole choice in one call,
 * and the claims and cell locks it sets have to be given back later.
 */
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "core/RandomU.h"
#include "elements/ElementSprite.h"
#include "engine/base/Log.h"
#include "play/AreaTargetU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"

#include <algorithm>

namespace vr {
namespace {

// Answered when a thrower kind's goal is not in the level: throw freely.
constexpr int kNoGoalCount = 999;

enum class Thrower { TopHat, BedTable, PizzaSpawn };

// The list is LevelLogic's own, so changes made through the pointer take effect there. Null while
// there is no LevelLogic, which callers must check.
std::vector<int>* Claimed(Thrower kind) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return nullptr;
    switch (kind) {
        case Thrower::TopHat:
            return &logic->topHatLockGrids;
        case Thrower::BedTable:
            return &logic->bedsideTableLockGrids;
        case Thrower::PizzaSpawn:
            return &logic->pizzaSpawnLockGrids;
    }
    return nullptr;
}

bool Holds(Thrower kind, int tileIndex) {
    const std::vector<int>* list = Claimed(kind);
    return list && std::ranges::find(*list, tileIndex) != list->end();
}

// Claims are not counted: a cell claimed twice is listed once, and a single Release frees it.
void Claim(Thrower kind, const std::vector<int>& cells) {
    std::vector<int>* list = Claimed(kind);
    if (!list) return;
    for (int cell : cells)
        if (std::ranges::find(*list, cell) == list->end()) list->push_back(cell);
}

void Release(Thrower kind, int tileIndex) {
    if (std::vector<int>* list = Claimed(kind)) std::erase(*list, tileIndex);
}

// The goal's total: its count and what was added to it.
int GoalTotal(LevelCollectType goal) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig || !logic->levelConfig->levelTargetConfig) return 0;
    return logic->levelConfig->levelTargetConfig->getLevelCollectTypeCount(goal);
}

// Only the sign or zero of the remaining need matters; the amount is the total less the pieces
// thrown. With a total of 10 and 7 thrown it answers 3, even if only 1 is still missing, and with
// 12 thrown it stops at 0.
int NeedToThrow(LevelCollectType goal, int thrown) {
    const int need = LevelTargetMgr::GetNeedCollectCount(goal, false);
    if (need < 0) return kNoGoalCount;
    if (need == 0) return 0;
    return std::max(GoalTotal(goal) - thrown, 0);
}

// The counter itself, for adding to. The key is the thrown piece for the top hat, the colour for
// the bedside table, and unused for the pizza spawner. Without a LevelLogic it hands out a dummy
// set back to 0, so what is added there is lost.
int& Thrown(Thrower kind, int key) {
    static int none = 0;
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return none = 0;
    switch (kind) {
        case Thrower::TopHat:
            return logic->topHatCreateList[key];
        case Thrower::BedTable:
            return logic->bedsideTableCreateList[key];
        case Thrower::PizzaSpawn:
            return logic->pizzaSpawnCreateCount;
    }
    return none = 0;
}

// Read-only twin of Thrown: it looks the key up with Find and answers 0 when there is none, so
// asking adds no entry.
int ThrownSoFar(Thrower kind, int key) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return 0;
    switch (kind) {
        case Thrower::TopHat:
            if (const int* n = logic->topHatCreateList.Find(key)) return *n;
            return 0;
        case Thrower::BedTable:
            if (const int* n = logic->bedsideTableCreateList.Find(key)) return *n;
            return 0;
        case Thrower::PizzaSpawn:
            return logic->pizzaSpawnCreateCount;
    }
    return 0;
}

const OrderedMap<int, std::shared_ptr<TargetArea>>* AreasOf(Thrower kind) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return nullptr;
    switch (kind) {
        case Thrower::TopHat:
            return &logic->levelConfig->topHatTargetAreaDic;
        case Thrower::BedTable:
            return &logic->levelConfig->bedsideTableTargetAreaDic;
        case Thrower::PizzaSpawn:
            return &logic->levelConfig->pizzaSpawnTargetAreaDic;
    }
    return nullptr;
}

// Moves the area cells that are still candidates out of the candidates, each once, shuffled.
std::vector<int> TakeArea(const std::vector<int>& area, std::vector<int>& candidates) {
    // With the area 5, 7, 5, 9 and the candidates 9, 5, 3, the result is 5 and 9 in random order
    // and the candidates keep 3.
    std::vector<int> taken;
    for (int cell : area) {
        if (std::ranges::find(taken, cell) != taken.end()) continue;
        auto at = std::ranges::find(candidates, cell);
        if (at == candidates.end()) continue;
        taken.push_back(cell);
        candidates.erase(at);
    }
    RandomU::Shuffle(taken);
    return taken;
}

// What may still receive a thrown piece once the order is made: a cell of the board with nothing over its element
// and no lock.
bool StillOpen(Thrower kind, ElementColorType colour, int cell) {
    Tile* tile = TileMgr::GetTile(cell);
    if (TileEx::IsNullOrBare(tile) || tile->isTileBare || tile->IsSkyed() || tile->IsCovered() || tile->IsSurround() ||
        tile->IsStatus_Locked())
        return false;
    ElementSprite* element = tile->elementSprite.Get();
    // The colour counts only here: a cell with nothing on it, or with a piece of another colour,
    // stays open.
    if (kind == Thrower::BedTable)
        return !(element && element->IsFiveColorType() && element->Excel_MatchType() == static_cast<int>(colour));
    if (kind == Thrower::PizzaSpawn) return !element || element->IsFiveColorType();
    return true;
}

// Orders the candidates as first area, second area, the rest and, for top hats, the cells to
// avoid, then keeps the first count of them that are still open. The result may be shorter than
// asked, or empty, and just the cells returned are counted, claimed and locked.
std::vector<int> GenList(Thrower kind, ElementColorType colour, int genJewelCount, int needCount, int countKey) {
    // Nothing to throw: nothing is claimed or counted.
    const int count = std::min(genJewelCount, needCount);
    if (count <= 0) return {};

    std::vector<int> first, second, except;
    if (const auto* areas = AreasOf(kind)) {
        AreaTargetU::GetTargetAreaList(*areas, TargetAreaType::FirstArea, first);
        AreaTargetU::GetTargetAreaList(*areas, TargetAreaType::SecondArea, second);
        AreaTargetU::GetTargetAreaList(*areas, TargetAreaType::ExceptArea, except);
    }

    std::vector<int> candidates;
    if (kind == Thrower::TopHat)
        AreaTargetU::GetTopHatTargetIndexList(TopHatU::kThrown, candidates);
    else if (kind == Thrower::BedTable)
        AreaTargetU::GetBedsideTableTargetIndexList(FlexElementType::Jewel_Pink, candidates);
    else
        AreaTargetU::GetPizzaSpawnTargetIndexList(candidates);

    // The top hat keeps the cells it should avoid for last; the others never throw there.
    std::vector<int> last;
    // Runs before the areas are taken, so a cell that is both in an area and to be avoided loses
    // its preference. The predicate may fill last because erase_if tests each cell once.
    std::erase_if(candidates, [&](int cell) {
        if (std::ranges::find(except, cell) == except.end()) return false;
        if (kind == Thrower::TopHat) last.push_back(cell);
        return true;
    });

    // A cell in both areas goes with the first, since TakeArea has removed it from the candidates
    // by the time the second is taken.
    std::vector<int> order = TakeArea(first, candidates);
    std::vector<int> secondTaken = TakeArea(second, candidates);
    RandomU::Shuffle(candidates);
    order.insert(order.end(), secondTaken.begin(), secondTaken.end());
    order.insert(order.end(), candidates.begin(), candidates.end());
    order.insert(order.end(), last.begin(), last.end());
    // Filtered before the cut to count, so a closed cell uses up no place. With a count of 3 and
    // the first of five cells closed, the second to fourth are taken.
    std::erase_if(order, [&](int cell) { return !StillOpen(kind, colour, cell); });

    if (static_cast<int>(order.size()) < count) Log::Warn("最终目标数依然不足:{}", order.size());
    // Cut only when too long: resize on a shorter list would pad it with cell 0.
    if (static_cast<int>(order.size()) > count) order.resize(static_cast<size_t>(count));

    // Adds the targets found, not the number asked for, so a release that found too few leaves the
    // shortfall to be thrown later.
    Thrown(kind, countKey) += static_cast<int>(order.size());
    Claim(kind, order);
    for (int cell : order) {
        Tile* tile = TileMgr::GetTile(cell);
        if (!tile) continue;
        tile->LockTile(TileLockType::CreatElement);
        // The top hat raises these counts itself in Throw; raising them here as well would count
        // one throw twice.
        if (kind == Thrower::TopHat) continue;
        if (ElementSprite* element = tile->elementSprite.Get()) element->LockCount(element->LockCount() + 1);
    }
    return order;
}

constexpr int kTopHatKey = static_cast<int>(TopHatU::kThrown);

}  // namespace

bool TopHatU::IsTargetTileLock(int tileIndex) { return Holds(Thrower::TopHat, tileIndex); }
void TopHatU::LockTargetAreaTile(const std::vector<int>& areaIndexList) { Claim(Thrower::TopHat, areaIndexList); }
void TopHatU::UnLockTargetTile(int tileIndex) { Release(Thrower::TopHat, tileIndex); }

int TopHatU::NeedCollectCount() { return NeedToThrow(kGoal, ThrownSoFar(Thrower::TopHat, kTopHatKey)); }

bool TopHatU::IsEnoughToCollect(int withCount) {
    const int need = LevelTargetMgr::GetNeedCollectCount(kGoal, false);
    if (need < 0) return false;
    if (need == 0) return true;
    return ThrownSoFar(Thrower::TopHat, kTopHatKey) + withCount >= GoalTotal(kGoal);
}

std::vector<int> TopHatU::GetGenList(int genJewelCount) {
    return GenList(Thrower::TopHat, ElementColorType{}, genJewelCount, NeedCollectCount(), kTopHatKey);
}

bool BedTableU::IsTargetTileLock(int tileIndex) { return Holds(Thrower::BedTable, tileIndex); }
void BedTableU::LockTargetAreaTile(const std::vector<int>& areaIndexList) { Claim(Thrower::BedTable, areaIndexList); }
void BedTableU::UnLockTargetTile(int tileIndex) { Release(Thrower::BedTable, tileIndex); }

// The colour's number serves as both the goal and the key of its counter, so each colour has a
// count of its own.
int BedTableU::NeedCollectCount(ElementColorType colorType) {
    const int key = static_cast<int>(colorType);
    return NeedToThrow(static_cast<LevelCollectType>(key), ThrownSoFar(Thrower::BedTable, key));
}

bool BedTableU::IsEnoughToCollect(ElementColorType colorType, int withCount) {
    const int key = static_cast<int>(colorType);
    const auto goal = static_cast<LevelCollectType>(key);
    // One test covers both the missing goal, which is negative, and the met one, which is 0; the
    // top hat has to tell them apart.
    if (LevelTargetMgr::GetNeedCollectCount(goal, false) < 1) return true;
    return ThrownSoFar(Thrower::BedTable, key) + withCount >= GoalTotal(goal);
}

std::vector<int> BedTableU::GetGenList(ElementColorType colorType, int genJewelCount) {
    return GenList(Thrower::BedTable, colorType, genJewelCount, NeedCollectCount(colorType),
                   static_cast<int>(colorType));
}

bool PizzaSpawnU::IsTargetTileLock(int tileIndex) { return Holds(Thrower::PizzaSpawn, tileIndex); }
void PizzaSpawnU::LockTargetAreaTile(const std::vector<int>& areaIndexList) {
    Claim(Thrower::PizzaSpawn, areaIndexList);
}
void PizzaSpawnU::UnLockTargetTile(int tileIndex) { Release(Thrower::PizzaSpawn, tileIndex); }

int PizzaSpawnU::NeedCollectCount() { return NeedToThrow(kGoal, ThrownSoFar(Thrower::PizzaSpawn, 0)); }

bool PizzaSpawnU::IsEnoughToCollect(LevelCollectType collectType, int withCount) {
    if (LevelTargetMgr::GetNeedCollectCount(collectType, false) < 1) return true;
    return ThrownSoFar(Thrower::PizzaSpawn, 0) + withCount >= GoalTotal(collectType);
}

std::vector<int> PizzaSpawnU::GetGenList(int genJewelCount) {
    return GenList(Thrower::PizzaSpawn, ElementColorType{}, genJewelCount, NeedCollectCount(), 0);
}

}  // namespace vr
