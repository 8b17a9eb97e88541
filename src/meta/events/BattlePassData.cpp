#include "meta/events/BattlePassData.h"

#include "app/save/DBU.h"
#include "core/NameAlert.h"
#include "meta/events/BattlePassLogic.h"

#include <algorithm>

namespace vr {

VR_DATA_BLOCK(BattlePassData, 24, Device)

// The season's windows come from its theme's folder.
VR_ANSWER(NameAlert::runningTheme, ModuleType::BattlePass, [] { return BattlePassData::Instance().Theme; })

void BattlePassData::RefreshData(int64_t now) {
    SaveBatch batch;
    const bool fresh = TakeSeason(SeasonWindow::Online(ModuleType::BattlePass), now, [this, now] {
        // A season still running when the next one arrives ends first: its payout is put aside and the new one
        // starts from the beginning at the upkeep.
        if (status != kNoSeason) BattlePassLogic::Instance().EndSeason();
        ResetData(now);
    });
    if (!fresh) return;
    SaveData();
    (void)batch.Commit();
}

void BattlePassData::ResetData(int64_t) {
    autoShowAlertCount = 0;
    Theme = ActivityTheme::None;
    ActivityStep2_EndTime = 0;
    ActivityMaxHp3_EndTime = 0;
    BattlePassTicketEndTime = 0;
    BattlePassNeedCheckEnd = false;
    BattlePassLv = 0;
    BattlePassNum = 0;
    BattlePassShowLv = 0;
    BattlePassShowNum = 0;
    BattlePassGetRewards.clear();
    SaveData();
}

bool BattlePassData::HasClaimed(int32_t key) const {
    return std::find(BattlePassGetRewards.begin(), BattlePassGetRewards.end(), key) != BattlePassGetRewards.end();
}

std::string_view BattlePassData::ThemedText(std::string_view plain, std::string_view halloween,
                                            std::string_view thanksgiving, std::string_view christmas) const {
    switch (Theme) {
        case ActivityTheme::Halloween:
            return halloween;
        case ActivityTheme::ThanksgivingDay:
            return thanksgiving;
        case ActivityTheme::Christmas:
            return christmas;
        default:
            return plain;
    }
}

}  // namespace vr
