// Helpers over the level controller's records: the entrances' run records, and the board collectors (picnic cloths,
// puzzle maps, punch boxes) that take pieces of their kind before the goal panel does.
#pragma once
#include "core/ElementTypes.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace vr {

class ElementSprite;
class ICollectElement;
class LevelConfig;

// A board collector kept across frames: the element that is it, and its collector face, valid while the element is.
struct CollectorRef {
    Ref<Component> owner;
    ICollectElement* collector = nullptr;
    ICollectElement* Get() const { return owner.Get() ? collector : nullptr; }
};

struct LevelLogicU {
    // The level's own clock (LevelLogic::passTime), which the board's drop holds and hit timings read; 0 with no
    // level running.
    static float PassTime();
    // The banner that drops in when a level runs out of moves with goals open.
    static constexpr std::string_view kOutOfStepTipsPath = "Prefabs/UI/LevelScene/OutOfStep/OutOfStepTips";
    // The entrance's run record (kind -> run length, one kind at most); null when it has none or no level runs.
    static const OrderedMap<int, int>* GetEntranceFixedWightDic(int tileIndex);
    // Replaces the entrance's run record with key -> count.
    static void SetEntranceFixedWightDic(int tileIndex, int key, int count);

    // The end check of a level that is over: decides the win or the loss once the board has settled; true when
    // the level has ended.
    static bool CheckToEndGame();
    // The last check, after the bonus phase: hands the rewards over.
    static void FinalCheckToEndGame();

    // A won level's stars are granted and its coins previewed when the bonus phase starts: the difficulty's base,
    // one a special on the board and one a move left. Nothing on a coin level.
    static void PreGetLevelNormalReward(const LevelConfig& config);
    // What the win owes until the end of its bonus, written with the win's own records: the coin preview, or on a
    // coin level its star and the coins collected so far.
    static void OweLevelReward(const LevelConfig& config);
    // Counts the specials on the board; with the moves left, and then a new seed for the bonus phase's draws.
    static int GetPreExtraRewardCoin(bool getRemainStepReward);
    // The coins a special fired in the bonus phase brings: one for every kind; none for no piece.
    static int GetSpecialSpriteToCoinCount(const ElementSprite* specialSprite);
    // At the end of the bonus phase, in this order: a coin level's coins and star; the coins of the preview and
    // of the bonus cascades; the success window, the activities' points and the cloud save. The coins and the coin
    // level's star are paid from what the win owed, and nothing when the win was never saved.
    static void GetCoinLevelReward(LevelDifficultyType type);
    static void EndGetMoreReward(LevelDifficultyType type);
    static void GetLevelReward(bool isFinal);

    // Removes a cell's element at once although the cell is locked, counting it when it is a goal.
    static void DestroyTileElementAmongLock(int tileIndex);
    // A board collector still wants the kind.
    static bool IsNeedCollect(LevelCollectType collectType);
    // A collector wants the kind, or the design row asks for the flight.
    static bool IsCollectNeedFlyToElement(bool isFlyToCollectTarget, LevelCollectType collectType);
    // The collectors to serve: those of the lowest priority.
    static std::vector<ICollectElement*> GetCollectTypeElementList(LevelCollectType collectType);
    // The same collectors, held for a flight.
    static std::vector<CollectorRef> GetCollectorRefs(LevelCollectType collectType);
    // Sends the piece to the chosen collectors, flying from startPos or counted at once.
    static void CollectedElementTarget(LevelCollectType collectType, glm::vec3 startPos, bool isNeedFly,
                                       float scaleVal);
    // A copy of the piece flies from startPos to each collector; a puzzle colour flies as the jigsaw piece of the
    // free cell it will fill.
    static void MoveToElement(LevelCollectType collectType, glm::vec3 startPos, float scaleVal);
    static void MoveToElement_Puzzle(LevelCollectType collectType, glm::vec3 startPos, float scaleVal);
    // The puzzle colours, red to pink.
    static bool isPuzzleMapTarget(LevelCollectType collectType);
    // When the last collector flight started (game seconds), and how many started close together since: flights
    // started together draw above one another.
    static float& lastCollectTypeElementTime();
    static int& collectIndex_CollectTypeElement();
};

}  // namespace vr
