// The battle pass's record: the season, the player's pass level and points, what was collected, the ticket and the
// end times of its perks, and the snapshot of an ended season until its payout has been made.
#pragma once
#include "app/save/BaseData.h"
#include "core/ModuleTypes.h"
#include "services/SeasonRecord.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vr {

struct BattlePassData : BaseData<BattlePassData>, SeasonRecord {
    static constexpr const char* kKey = "R_BattlePassData";
    // No season, a season running, a season running with the bank full.
    static constexpr int32_t kNoSeason = 0, kRunning = 1, kBankFull = 2;

    int32_t autoShowAlertCount = 0;
    int32_t status = kNoSeason;
    // 1 once the pass window has shown its first-time guide.
    int32_t guideStatus = 0;
    ActivityTheme Theme = ActivityTheme::None;
    // Two extra moves per level until then.
    int64_t ActivityStep2_EndTime = 0;
    // Three more maximum lives until then.
    int64_t ActivityMaxHp3_EndTime = 0;
    // The season's end when the ticket was bought.
    int64_t BattlePassTicketEndTime = 0;
    bool BattlePassNeedCheckEnd = false;
    // The pass level L (rows below L are reached) and the points toward the next step.
    int32_t BattlePassLv = 0;
    int32_t BattlePassNum = 0;
    // What the pass window showed last.
    int32_t BattlePassShowLv = 0;
    int32_t BattlePassShowNum = 0;
    // Claim keys: a row's id for its free reward, id + 1000 for its paid one.
    std::vector<int32_t> BattlePassGetRewards{};

    // The ended season waiting for its payout (-1: none), kept until paid so that a restart pays it still.
    int32_t preBattlePassLv = -1;
    int32_t preBattlePassNum = 0;
    bool isPreBpTicketActivated = false;
    int64_t preBattlePassEndTime = -1;
    std::vector<int32_t> lastBattlePassGetRewards{};

    // Takes the season window from the online configuration; a new season ends a running one first.
    void RefreshData(int64_t now);
    // Clears the season's progress, claims, perks, ticket and theme, and saves.
    void ResetData(int64_t now);
    bool HasClaimed(int32_t key) const;
    // The one of the four that fits the season's theme.
    std::string_view ThemedText(std::string_view plain, std::string_view halloween, std::string_view thanksgiving,
                                std::string_view christmas) const;

    VR_SAVED_FIELDS(openNo, startTime, endTime, autoShowAlertCount, status, guideStatus, Theme, ActivityStep2_EndTime,
                    ActivityMaxHp3_EndTime, BattlePassTicketEndTime, BattlePassNeedCheckEnd, BattlePassLv,
                    BattlePassNum, BattlePassShowLv, BattlePassShowNum, BattlePassGetRewards, preBattlePassLv,
                    preBattlePassNum, isPreBpTicketActivated, preBattlePassEndTime, lastBattlePassGetRewards)
};

}  // namespace vr
