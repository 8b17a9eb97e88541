// Helpers over the level controller's records: the entrances' run records, and the board collectors (picnic cloths,
// puzzle maps, punch boxes) that take pieces of their kind before the goal panel does.
#pragma once
#include "core/ElementTypes.h"
#include "engine/base/OrderedMap.h"

#include <glm/vec3.hpp>

#include <vector>

namespace vr {

class ICollectElement;

struct LevelLogicU {
    // The entrance's run record (kind -> run length, one kind at most); null when it has none or no level runs.
    static const OrderedMap<int, int>* GetEntranceFixedWightDic(int tileIndex);
    // Replaces the entrance's run record with key -> count.
    static void SetEntranceFixedWightDic(int tileIndex, int key, int count);

    // The end check of a level that is over: decides the win or the loss once the board has settled; true when
    // the level has ended.
    static bool CheckToEndGame();
    // The last check, after the bonus phase: hands the rewards over.
    static void FinalCheckToEndGame();

    // Removes a cell's element at once although the cell is locked, counting it when it is a goal.
    static void DestroyTileElementAmongLock(int tileIndex);
    // A board collector still wants the kind.
    static bool IsNeedCollect(LevelCollectType collectType);
    // A collector wants the kind, or the design row asks for the flight.
    static bool IsCollectNeedFlyToElement(bool isFlyToCollectTarget, LevelCollectType collectType);
    // The collectors to serve: those of the lowest priority.
    static std::vector<ICollectElement*> GetCollectTypeElementList(LevelCollectType collectType);
    // Sends the piece to the chosen collectors, flying from startPos or counted at once.
    static void CollectedElementTarget(LevelCollectType collectType, glm::vec3 startPos, bool isNeedFly,
                                       float scaleVal);
};

}  // namespace vr
