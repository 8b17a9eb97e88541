// The running level's step counters (moves used, moves granted after running out, moves the battle pass adds at
// the start) and the values of the running board that the board geometry reads. Its state lives in the running
// game and is started afresh for each level.
#pragma once
#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace vr {

class ElementSprite;
class LevelConfig;
struct RewardConfig;

struct LevelSceneMgr {
    // The level whose moves are counted.
    static std::shared_ptr<LevelConfig>& levelConfig();
    static int& usedStep();
    static int& extraStep();
    static int& battlePassAddStep();
    static int& coinAddStepCount();
    static int& adAddStepCount();
    // Coins broken on a coin level so far.
    static int GetCollectCoinCount();
    // The specials standing on the board when a level is won, by kind: rockets, bombs, colour balls, planes.
    static int& compoundColAndRowTotalCount();
    static int& compoundBombTotalCount();
    static int& compoundColorBallTotalCount();
    static int& compoundPlaneTotalCount();
    // Counts the element when it is a special, by its kind; anything else counts nothing.
    static void addCompoundSpecialElementCount(const ElementSprite* elementSprite);
    static void resetCompoundSpecialElementCount();
    // The four counts together.
    static int CompoundSpecialElementCount();
    // Coins earned by the specials that the bonus phase's own cascades made.
    static void AddMoreExtraCoin(int count);
    static int GetMoreExtraCoinCount();
    // Planes and bombs the combos have fired; kept across levels, for the level tester.
    static int& activatePlaneCount();
    static int& activateBombCount();
    // The shift that centres the cells in use rather than the whole 11 x 9 rectangle; set once per board.
    static glm::vec3& emptyRowOrColOffset();
    // The level-start boosters the player chose, and the winning streak's rewards to place with them.
    static std::vector<int>& usingGameStartItemIds();
    static std::vector<RewardConfig>& winningStreakRewards();
    // The reshuffle's failure has been reported in this level.
    static bool& hadEventLevelResortFail();
    // The level's failure has been counted in the statistics in this attempt.
    static bool& levelFailRecorded();

    // Starts the counters afresh for the level; called by the board build before the board is laid.
    static void ResetLevelData(std::shared_ptr<LevelConfig> config);
    // Moves left: the level's limit with the battle pass's and the granted moves, less those used; never below 0,
    // and 0 with no level.
    static int getRemainStep_IncludeExtra();
    // Moves bought after running out: play goes on, and the counter counts them up.
    static void AddExtraStep(int step);
    // Continues taken in this level, with coins and with ads; the rung of the next continue's price.
    static int totalAddStepCount() { return coinAddStepCount() + adAddStepCount(); }
    static int CurCoinAddStepIndex() { return totalAddStepCount(); }
    // Spends moves and tells the level ("Level_CostStep" with the new count of used moves).
    static void CostStep(int step);
    // Counts a broken coin, on a coin level only.
    static void AddCollectCoinCount();
    // A fired plane ("2001") or bomb ("2004"); other ids count nothing.
    static void AddActivateCount_Special(std::string_view collectID, int num);
};

}  // namespace vr
