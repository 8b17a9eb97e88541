// The running level's goals as play counts them: pieces already collected and pieces on their way to the goal panel.
// Its state lives in the running game and is started afresh for each level.
#pragma once
#include "core/ElementTypes.h"

#include <string>

namespace vr {

struct LevelTargetMgr {
    // Clears the collected and on-their-way counts and the ad-preload flag.
    static void ResetLevelData();
    // Pieces of the kind collected so far in this level.
    static int GetAlreadyCollectCount(LevelCollectType collectType);
    // Whether the level's goals still want the kind (counting the pieces on their way when asked); false for None
    // and outside a level.
    static bool IsNeedCollect(LevelCollectType collectType, bool isIncludeWillCollect);
    // Pieces of the kind a plane has picked as its target and not yet brought in.
    static int GetWillCollectCount(LevelCollectType collectType);
    static void AddWillCollectCount(LevelCollectType collectType);
    // What the goal still wants of the kind (less what is on its way when asked), never below 0; -1 when the kind is
    // no goal of the level.
    static int GetNeedCollectCount(LevelCollectType collectType, bool isIncludeWillCollect);
    // The pieces collected and on their way are exactly what the goal wants.
    static bool IsCollectFinishJustRight(LevelCollectType collectType);
    // One piece of the goal collected, one fewer on its way; the last one of every goal starts loading the ads.
    static void AddAlreadyCollectCount(LevelCollectType collectType);
    // A collected piece went back onto the board.
    static void ReduceAlreadyCollectCount(LevelCollectType collectType);
    // Pink jewels, or the blanket, are the one goal still open (needs counted without the pieces on their way).
    static bool isOnlyRemainPinkJewelNeedCollect();
    static bool isOnlyRemainBlanketNeedCollect();
    // Every goal is met; never on a coin level.
    static bool IsAllLevelTargetFinish(bool isIncludeWillCollect);
    // Game times until which a layer maker's spread is still to come (written by the makers).
    static float& CottonCandyMakerWillCreatCottonCandyTime();
    static float& LockyCloverWillCreatLeafEndTime();
    static float& SnowManWillCreatSnowEndTime();
    // Glass that a broken cat box is still to lay: the blanket goal stays open until it lies.
    static int& SnowManGlassPending();
};

// The goal panel's slots.
struct LevelTargetUI {
    // The slot of a kind, -1 when it is not a goal.
    static int GetLevelTargetIndex(LevelCollectType collectType);
    // The element id whose picture an aim hint shows for the goal kind; false, with no id, for a kind without one.
    static bool IsNeedTopAimTips(LevelCollectType collectType, std::string& voId);
    // The level's goals include the element's kind and its design row asks for the flight.
    static bool IsNeedFlyTopUI(LevelCollectType collectType, bool isFlyToCollectTarget);
};

}  // namespace vr
