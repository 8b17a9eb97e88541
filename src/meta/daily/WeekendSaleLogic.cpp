/*
 * Keeps the weekend offer's saved status and theme in step with whether the offer is open, and
 * asks for its module when the player nears the opening level. CheckWeekendActivity drives this
 * and leaves the running kind in weekendType, which BuyCurWeekendActivitySale later reads.
 */
#include "meta/daily/WeekendSaleLogic.h"

#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "meta/daily/WeekendSaleData.h"
#include "services/OpenMgr.h"

namespace vr {

bool WeekendSaleLogic::IsModuleOpen() {
    return OpenMgr::IsWeekendSaleOpen() && PlayerData::Instance().MaxUnlockLevelId() > kOpenLevel &&
           CDNMgr::IsDownloadFinish(HDModuleType::WeekendGift);
}

ModuleType WeekendSaleLogic::GetCurWeekendActivity() {
    return IsModuleOpen() ? ModuleType::WeekendSale : ModuleType::None;
}

ModuleType WeekendSaleLogic::SetCurWeekendActivity() {
    const ModuleType current = GetCurWeekendActivity();
    weekendType = static_cast<int32_t>(current);
    return current;
}

void WeekendSaleLogic::CheckWeekendActivity(ModuleType activityType) {
    WeekendSaleData& data = WeekendSaleData::Instance();
    // Runs before the status is reset below: an offer that was bought and has since closed still
    // counts as bought here, so its theme goes too.
    if (data.status != WeekendSaleData::kStatusNone && data.Theme != ActivityTheme::None)
        data.Theme = ActivityTheme::None;
    if (CDNMgr::IsDownloadFinish(HDModuleType::WeekendGift)) {
        const bool anyKind = activityType == ModuleType::WeekendSale || activityType == ModuleType::None;
        if (anyKind && !IsModuleOpen()) data.status = WeekendSaleData::kStatusNone;
        SetCurWeekendActivity();
        return;
    }
    // At level 1397 the fetch may start, six levels before the offer can open at 1403.
    if (PlayerData::Instance().MaxUnlockLevelId() > kDownloadLevel)
        CDNMgr::Instance().AddDownloadTask(HDModuleType::WeekendGift);
}

void WeekendSaleLogic::BuyCurWeekendActivitySale() {
    // Goes by the kind noted at the last check, not by a fresh look at the switch.
    if (weekendType != static_cast<int32_t>(ModuleType::None))
        WeekendSaleData::Instance().status = WeekendSaleData::kStatusBought;
}

}  // namespace vr
