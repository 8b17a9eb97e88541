// The running level's goals as play counts them: pieces already collected and pieces on their way to the goal panel.
// Its state lives in the running game and is started afresh for each level.
#pragma once
#include "core/ElementTypes.h"

namespace vr {

struct LevelTargetMgr {
    // Clears the collected and on-their-way counts and the ad-preload flag.
    static void ResetLevelData();
    // Pieces of the kind collected so far in this level.
    static int GetAlreadyCollectCount(LevelCollectType collectType);
    // Whether the level's goals still want the kind (counting the pieces on their way when asked); false for None
    // and outside a level.
    static bool IsNeedCollect(LevelCollectType collectType, bool isIncludeWillCollect);
    // One more piece of the kind is on its way (a plane has chosen its spawner); a teddy goal met just right finishes
    // the teddy boxes a moment later.
    static void AddWillCollectCount(LevelCollectType collectType);
    // One piece of the goal collected, one fewer on its way.
    static void AddAlreadyCollectCount(LevelCollectType collectType);
    // Pink jewels, or the blanket, are the one goal still open (needs counted without the pieces on their way).
    static bool isOnlyRemainPinkJewelNeedCollect();
    static bool isOnlyRemainBlanketNeedCollect();
    // Every goal is met; never on a coin level.
    static bool IsAllLevelTargetFinish(bool isIncludeWillCollect);
    // Game times until which a layer maker's spread is still to come (written by the makers).
    static float& CottonCandyMakerWillCreatCottonCandyTime();
    static float& LockyCloverWillCreatLeafEndTime();
};

// The goal panel's slots.
struct LevelTargetUI {
    // The slot of a kind, -1 when it is not a goal.
    static int GetLevelTargetIndex(LevelCollectType collectType);
    // The level's goals include the element's kind and its design row asks for the flight.
    static bool IsNeedFlyTopUI(LevelCollectType collectType, bool isFlyToCollectTarget);
};

}  // namespace vr
