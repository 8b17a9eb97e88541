// The weekly collection's rules: when it is open, what a won level adds, how the stages are walked and their rewards
// queued for the main screen, and the double-reward flag that every activity reads. It keeps a working copy of the
// stage and count, and the state last shown, which the bar animates from.
#pragma once
#include "app/modules/BaseLogic.h"
#include "app/tables/MetaTables.h"
#include "meta/daily/StageRewardData.h"

#include <cstdint>
#include <vector>

namespace vr {

class StageRewardLogic : public BaseLogic<StageRewardLogic> {
    VR_COMPONENT(StageRewardLogic, BaseLogic<StageRewardLogic>)
public:
    // The collection opens from this level on.
    static constexpr int32_t kOpenFromLevel = 25;

    // Takes the season and round; does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    // Online, from level 25, not finished, inside the season and the round.
    bool IsModuleOpen();
    // The collection is open and the running level counts for it.
    static bool CheckLevelAvailable();
    // The collection is open and gathers red jewels.
    static bool IsCollecting_Red();
    // The collection is open and gathers planes made on the board.
    static bool IsCollecting_Plane();
    // Takes the working copy once, hands it to the record and refreshes the double-reward flag.
    void CheckStatus();
    // Red for Monday to Thursday, Plane for Friday to Sunday (UTC-8); None while closed.
    CollectionType GetCollectionTypeByTime();
    // The running round's stages.
    const std::vector<StageRewardVo>& GetStageRewardVoList() const;
    // Stage min(stageId, N) of the running round: past the end reads the last; null for an empty round or below 1.
    const StageRewardVo* GetStageRewardVo(int32_t stageId) const;
    // A won level's red jewels or planes, times the multiplier of its difficulty, with the record saved.
    static void CollectActivityItems();
    // Adds num of the kind to the running round (doubled in double time) and queues the rewards of the stages passed.
    void AddCollectActivityItems(CollectionType collectType, int32_t num);
    // The stage that count reaches walking on from startStageId; count keeps what is left toward it.
    int32_t CalCurStage(int32_t startStageId, int32_t& count) const;
    // The shown state catches up with the working copy.
    void updateLastStageInfo();
    // Takes the working copy from the record again and saves it (after launch and after each reset).
    void InitCollectActivity();

    bool isInitFinish = false;
    // What the last won level added before doubling; 0 once it has been shown.
    int32_t levelCollectNum = 0;
    // The working stage, its count and target.
    int32_t curStageId = 1;
    int32_t curHaveCount = 0;
    int32_t curTargetCount = 0;
    // The stage, count and target last shown.
    int32_t lastStageId = 1;
    int32_t LastHaveCount = 0;
    int32_t LastTargetCount = 0;

private:
    int32_t StageCount() const;
    // The record took the working copy, or the save failed and the working copy follows the record as reloaded.
    void TakeRecord();
};

}  // namespace vr
