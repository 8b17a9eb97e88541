/*
 * The offer's window is two times written once into the saved record and later compared with the
 * clock. RefreshLogic queues the download if it is due and then lets CheckStatus try to start the
 * window, while IsModuleOpen only reads.
 */
#include "meta/daily/NewbieSaleLogic.h"

#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/TimeU.h"
#include "meta/daily/NewbieSaleData.h"
#include "services/OpenMgr.h"

namespace vr {

bool NewbieSaleLogic::Allowed() {
    return OpenMgr::IsNewbieSaleOpen() && CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale) &&
           PlayerData::Instance().MaxUnlockLevelId() > kOpenLevel;
}

void NewbieSaleLogic::RefreshLogic(int64_t now) {
    if (now <= 0) return;
    // Fetching begins at level 20 and the offer at 26, which leaves the levels between for the
    // download.
    if (!CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale) &&
        PlayerData::Instance().MaxUnlockLevelId() > kDownloadLevel && OpenMgr::IsNewbieSaleOpen())
        CDNMgr::Instance().AddDownloadTask(HDModuleType::NewbieSale);
    CheckStatus(now);
}

void NewbieSaleLogic::CheckStatus(int64_t now) {
    NewbieSaleData& data = NewbieSaleData::Instance();
    // A started window is never moved: the initial -1 passes, a stored time does not.
    if (!Allowed() || data.startTime >= 1) return;
    data.startTime = now;
    data.endTime = now + kDurationMs;
    data.SaveData();
}

bool NewbieSaleLogic::IsModuleOpen() {
    const NewbieSaleData& data = NewbieSaleData::Instance();
    if (!Allowed() || data.isAlreadyBuy) return false;
    const int64_t now = TimeU::Now();
    return now > 0 && data.startTime < now && now < data.endTime;
}

void NewbieSaleLogic::BuyNewbieSale() {
    NewbieSaleData& data = NewbieSaleData::Instance();
    data.isAlreadyBuy = true;
    data.SaveData();
}

}  // namespace vr
