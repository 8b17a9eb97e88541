// The merge mini-game's record: the season, the board and its waiting pieces, the merge items in stock, the gift
// chain's position and the day's counters.
#pragma once
#include "app/save/BaseData.h"
#include "core/ModuleTypes.h"
#include "services/SeasonRecord.h"

#include <string>

#include <cstdint>

namespace vr {

struct MergeData : BaseData<MergeData>, SeasonRecord {
    static constexpr const char* kKey = "R_MergeData";
    int32_t autoShowAlertCount = 0;
    // 0: no season on record; 1: a season on record, running or ended and not yet closed.
    int32_t status = 0;
    // The board's first-time guide: 0 never opened, 1 opened once, 2 reward guide shown, 3 top-piece guide shown.
    int32_t guideStatus = 0;
    // The season's look, which picks the themed windows and icons; a new season starts plain.
    ActivityTheme Theme = ActivityTheme::None;
    int64_t lastDayRefreshTime = 0;
    int32_t todayOpenAlertCount = 0;
    // Videos watched today for an extra merge item.
    int32_t mergeAdDailyTimes = 0;
    int32_t endlessSaleAutoShowCount = 0;
    int32_t endlessSaleState = 0;
    // The highest sewing-chain piece made this season (the board's progress bar), and whether its big reward is paid.
    int32_t MergeShowLevel = 0;
    bool MergeGetBigReward = false;
    // Pieces waiting to come out of board cells.
    std::string MergeSaveID{};
    // Merge items in stock.
    int32_t MergeItemNum = 0;
    // The board's 30 cells.
    std::string MergeShowScore{};
    int32_t MergeMaxQiPaoNum = 0;
    // The position reached in the gift chain (0: the first gift).
    int32_t MergeEndlessGiftCount = 0;

    int32_t MergeAdDailyTimes() const { return mergeAdDailyTimes; }
    // Saves when the count changes.
    void SetMergeAdDailyTimes(int32_t value);

    // Takes the online season (a new one pays what is left of the old one first, then resets) and runs the daily
    // reset when a day has passed. Does nothing for a time below 1.
    void RefreshData(int64_t now);
    // Clears the season's board, stock, gift chain and counters, and saves; the season's window, the guide and the
    // day's video count stay.
    void ResetData(int64_t now);
    // The daily reset, now.
    void DayRefresh(int64_t now);

    VR_SAVED_FIELDS(openNo, startTime, endTime, autoShowAlertCount, status, guideStatus, Theme, lastDayRefreshTime,
                    todayOpenAlertCount, mergeAdDailyTimes, endlessSaleAutoShowCount, endlessSaleState, MergeShowLevel,
                    MergeGetBigReward, MergeSaveID, MergeItemNum, MergeShowScore, MergeMaxQiPaoNum,
                    MergeEndlessGiftCount)
};

}  // namespace vr
