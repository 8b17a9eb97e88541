/*
 * Keeps the running level's counters (moves used and added, coins collected, specials on the
 * board) in one record held by the current core state. ResetLevelData starts a level by replacing
 * that record; play then changes it through the methods here or through the references the
 * accessors return. The end-of-level check reads the moves left from it, and the reward code reads
 * its coins and specials. What was chosen before the level lives in a second record that the reset
 * does not touch.
 */
#include "play/flow/LevelSceneMgr.h"

#include "app/items/RewardConfig.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SpecialPlane.h"
#include "play/specials/SpecialSprite.h"

#include <algorithm>

namespace vr {
namespace {

struct LevelSceneState {
    std::shared_ptr<LevelConfig> levelConfig;
    int usedStep = 0;
    int extraStep = 0;
    int battlePassAddStep = 0;
    int coinAddStepCount = 0;
    int adAddStepCount = 0;
    int collectCoins = 0;
    int compoundColAndRowTotalCount = 0;
    int compoundBombTotalCount = 0;
    int compoundColorBallTotalCount = 0;
    int compoundPlaneTotalCount = 0;
    int moreExtraCoins = 0;
    int activatePlaneCount = 0;
    int activateBombCount = 0;
    glm::vec3 emptyRowOrColOffset{0.0f};
    bool hadEventLevelResortFail = false;
    bool levelFailRecorded = false;
};

// Chosen before the level scene opens, so a new level's counters leave them alone.
struct LevelStartChoice {
    std::vector<int> usingGameStartItemIds;
    std::vector<RewardConfig> winningStreakRewards;
};

LevelSceneState& State() { return CoreState::Current().Store<LevelSceneState>(); }

}  // namespace

std::shared_ptr<LevelConfig>& LevelSceneMgr::levelConfig() { return State().levelConfig; }
int& LevelSceneMgr::usedStep() { return State().usedStep; }
int& LevelSceneMgr::extraStep() { return State().extraStep; }
int& LevelSceneMgr::battlePassAddStep() { return State().battlePassAddStep; }
int& LevelSceneMgr::coinAddStepCount() { return State().coinAddStepCount; }
int& LevelSceneMgr::adAddStepCount() { return State().adAddStepCount; }
int LevelSceneMgr::GetCollectCoinCount() { return State().collectCoins; }
int& LevelSceneMgr::activatePlaneCount() { return State().activatePlaneCount; }
int& LevelSceneMgr::activateBombCount() { return State().activateBombCount; }

// Only these two ids are counted; any other is ignored without a word.
void LevelSceneMgr::AddActivateCount_Special(std::string_view collectID, int num) {
    if (collectID == "2001") State().activatePlaneCount += num;
    if (collectID == "2004") State().activateBombCount += num;
}
glm::vec3& LevelSceneMgr::emptyRowOrColOffset() { return State().emptyRowOrColOffset; }
std::vector<int>& LevelSceneMgr::usingGameStartItemIds() {
    return CoreState::Current().Store<LevelStartChoice>().usingGameStartItemIds;
}
std::vector<RewardConfig>& LevelSceneMgr::winningStreakRewards() {
    return CoreState::Current().Store<LevelStartChoice>().winningStreakRewards;
}
bool& LevelSceneMgr::hadEventLevelResortFail() { return State().hadEventLevelResortFail; }
bool& LevelSceneMgr::levelFailRecorded() { return State().levelFailRecorded; }

// The whole record is overwritten in place, its config included, so the new config has to be
// stored after the wipe. A counter added to the struct is reset here through its default value.
void LevelSceneMgr::ResetLevelData(std::shared_ptr<LevelConfig> config) {
    State() = LevelSceneState{};
    State().levelConfig = std::move(config);
}

// With a limit of 20, 5 extra moves and 22 used, 3 are left. Overspending reads as 0, and so does
// a missing config, which the end check takes as out of moves.
int LevelSceneMgr::getRemainStep_IncludeExtra() {
    const LevelSceneState& s = State();
    if (!s.levelConfig) return 0;
    return std::max(0, s.levelConfig->stepLimit + s.battlePassAddStep + s.extraStep - s.usedStep);
}

// Observers are sent the total used so far, not the step just spent.
void LevelSceneMgr::CostStep(int step) {
    State().usedStep += step;
    ObserverMgr::Notify_WithArray("Level_CostStep", State().usedStep);
}

int& LevelSceneMgr::compoundColAndRowTotalCount() { return State().compoundColAndRowTotalCount; }
int& LevelSceneMgr::compoundBombTotalCount() { return State().compoundBombTotalCount; }
int& LevelSceneMgr::compoundColorBallTotalCount() { return State().compoundColorBallTotalCount; }
int& LevelSceneMgr::compoundPlaneTotalCount() { return State().compoundPlaneTotalCount; }

// The first matching kind wins, so a special adds to one counter at most; one of none of the four
// kinds adds nothing and so brings no coin to the preview.
void LevelSceneMgr::addCompoundSpecialElementCount(const ElementSprite* elementSprite) {
    if (!elementSprite) return;
    const ComponentKind& kind = elementSprite->Kind();
    LevelSceneState& s = State();
    if (kind.IsA(SpecialRowCol::StaticKind()))
        ++s.compoundColAndRowTotalCount;
    else if (kind.IsA(SpecialBomb::StaticKind()))
        ++s.compoundBombTotalCount;
    else if (kind.IsA(SpecialColor::StaticKind()))
        ++s.compoundColorBallTotalCount;
    else if (kind.IsA(SpecialPlane::StaticKind()))
        ++s.compoundPlaneTotalCount;
}

// The coin preview calls this before it scans the board; without it a second scan would add the
// same specials again.
void LevelSceneMgr::resetCompoundSpecialElementCount() {
    LevelSceneState& s = State();
    s.compoundColAndRowTotalCount = s.compoundBombTotalCount = 0;
    s.compoundColorBallTotalCount = s.compoundPlaneTotalCount = 0;
}

int LevelSceneMgr::CompoundSpecialElementCount() {
    const LevelSceneState& s = State();
    return s.compoundColAndRowTotalCount + s.compoundBombTotalCount + s.compoundColorBallTotalCount +
           s.compoundPlaneTotalCount;
}

// Reading the sum does not clear it, and EndGetMoreReward pays all of it, so that must run once
// for each win.
void LevelSceneMgr::AddMoreExtraCoin(int count) { State().moreExtraCoins += count; }
int LevelSceneMgr::GetMoreExtraCoinCount() { return State().moreExtraCoins; }

// Puts a level that ran out of moves back into play. The loss left isCheckingToEndGame set, so it
// is cleared here along with the result, while the moves already used stay counted: the new ones
// only raise the allowance.
void LevelSceneMgr::AddExtraStep(int step) {
    State().extraStep += step;
    if (LevelLogic* logic = LevelLogic::Instance()) {
        logic->isCheckingToEndGame = false;
        logic->gameStatus(LevelGameStatus::Start);
        logic->overType = LevelGameOverType::None;
    }
    if (LevelSceneUI* ui = LevelSceneUI::Instance()) ui->UpdateStep_AddExtra(step);
}

// Counts on coin levels only and goes on through the bonus phase. The win owes the count of that
// moment and the end pays the difference: 30 at the win and 36 at the end add 6.
void LevelSceneMgr::AddCollectCoinCount() {
    LevelSceneState& s = State();
    if (s.levelConfig && s.levelConfig->levelDifficultyType == LevelDifficultyType::Coin) ++s.collectCoins;
}

}  // namespace vr
