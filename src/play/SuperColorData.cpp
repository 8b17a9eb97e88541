/*
 * Copies the configured season into the record: the window on each call that passes the first
 * check, the number only when it is newer.
 */
#include "play/SuperColorData.h"

#include "services/OnlineConfigMgr.h"

namespace vr {

VR_DATA_BLOCK(SuperColorData, 22, Device)

void SuperColorData::RefreshData(int64_t now) {
    const OnlineConfigMgr& config = OnlineConfigMgr::Instance();
    if (now < 1 || config.SuperColorOpenNo < 0) return;
    // The end time is already outside. With openNo 4, a configured 5 is adopted, 4 is not.
    if (config.SuperColorOpenStartTime <= now && now < config.SuperColorOpenEndTime &&
        config.SuperColorOpenNo > openNo) {
        ResetData(now);
        openNo = config.SuperColorOpenNo;
    }
    startTime = config.SuperColorOpenStartTime;
    endTime = config.SuperColorOpenEndTime;
}

void SuperColorData::ResetData(int64_t) { SaveData(); }

}  // namespace vr
