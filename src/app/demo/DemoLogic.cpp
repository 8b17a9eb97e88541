/*
 * Refreshes the sample feature's record and answers whether it is open. The open check reads the
 * window stored by the last refresh that took one, not the online configuration.
 */
#include "app/demo/DemoLogic.h"

#include "app/demo/DemoData.h"
#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/TimeU.h"
#include "services/OpenMgr.h"

namespace vr {

void DemoLogic::RefreshLogic(int64_t now) {
    if (now < 1) return;
    DemoData::Instance().RefreshData(now);
    hadInit = true;
}

void DemoLogic::Init() { hadInit = true; }

bool DemoLogic::IsModuleOpen() const {
    if (!OpenMgr::IsDemoOpen()) return false;
    if (PlayerData::Instance().MaxUnlockLevelId() <= 1) return false;
    if (!CDNMgr::IsDownloadFinish(HDModuleType::Demo)) return false;
    int64_t now = TimeU::Now();
    const DemoData& data = DemoData::Instance();
    // Both ends are exclusive: at the exact start time the feature is still closed.
    return now > 0 && now > data.startTime && now < data.endTime;
}

bool DemoLogic::IsNeedAutoShowAlert() const { return DemoData::Instance().autoShowAlertCount == 0; }

}  // namespace vr
