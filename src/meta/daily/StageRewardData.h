// The weekly collection's record: the season, the round running (red jewels Monday to Thursday, planes Friday to
// Sunday, at UTC-8) and the stage reached in it.
#pragma once
#include "app/save/BaseData.h"
#include "engine/base/Enum.h"
#include "services/SeasonRecord.h"

#include <cstdint>

namespace vr {

// What a round collects.
VR_ENUM(CollectionType, int32_t, None = 0, Red = 1, Plane = 2)

struct StageRewardData : BaseData<StageRewardData>, SeasonRecord {
    static constexpr const char* kKey = "R_CollectionData";
    // The collection window's own pop-ups in this round.
    int32_t autoShowAlertCount = 0;
    // Every stage of the round is done: the collection is closed until the next round.
    bool isCollectFinish = false;
    CollectionType collectionType = CollectionType::None;
    // The stage being collected, from 1; one past the last once it is done and before the round is marked finished.
    int32_t curStageId = 1;
    int32_t curCount = 0;
    // The end boundary of the round last started, and the current round's window, epoch ms.
    int64_t lastRoundRefreshTime = 0;
    int64_t roundStartTime = 0;
    int64_t roundEndTime = 0;

    // Takes the online season and starts a new round at Monday or Friday 00:00 UTC-8. Does nothing for a time below
    // 1. True when the record was reset, so that the working copy is taken again.
    bool RefreshData(int64_t now);
    // Stage 1, nothing collected, the type of the round now running; saves.
    void ResetData(int64_t now);

    VR_SAVED_FIELDS(openNo, startTime, endTime, autoShowAlertCount, isCollectFinish, collectionType, curStageId,
                    curCount, lastRoundRefreshTime, roundStartTime, roundEndTime)
};

}  // namespace vr
