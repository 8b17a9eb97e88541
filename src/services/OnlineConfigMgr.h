// The online configuration: per activity a season number, a time window and a switch that closes it early, the
// native-ad switch and a table of step changes per level, asked of the makers' configuration server at most once an
// hour (at launch and whenever the main scene starts). The last answer is kept as a data block, so that it holds while
// the device is offline. With no server in the settings the answer shipped with the game is served.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vr {

class OnlineConfigMgr : public BaseData<OnlineConfigMgr> {
public:
    static constexpr const char* kKey = "L_OnlineConfigMgr";
    static constexpr int64_t kQueryIntervalMs = 3'600'000;
    // The end of a season the answer leaves open.
    static constexpr int64_t kOpenEnd = 3'000'000'000'000;

    // Asks the server when a query is due; the answer is applied when it comes.
    static void RequestServerConfig();
    // More than an hour has passed since the last request began, or its stamp lies more than an hour ahead.
    bool IsNeedQuery() const;
    // The query's answer: on success every field of the record is read from its "data"."configs" and the record is
    // saved. An answer that is not such an object throws, and changes nothing.
    static void ParseConfig(bool success, const std::string& text);
    // A developer build's forces of the module panel, laid over each answer: an activity forced open ends three days
    // from now, one forced closed ended three days ago.
    static void UseDebugConifg();
    // The request's body: "jsonStr=" and the query as compact JSON, unescaped.
    static std::string RequestBody();

    int32_t AD_Native_Open = 1;
    // The lowest client version that may run the activities; no answer sets it.
    int32_t ActivitySupportVersion = 0;
    int32_t DemoOpenNo = 0;
    int64_t DemoOpenStartTime = 0;
    int64_t DemoOpenEndTime = 0;
    bool DemoForceClose = false;
    int32_t WinningStreakOpenNo = 0;
    int64_t WinningStreakOpenStartTime = 0;
    int64_t WinningStreakOpenEndTime = 0;
    bool WinningStreakForceClose = false;
    bool NewFriendTaskForceClose = false;
    int32_t CollectOpenNo = 0;
    int64_t CollectOpenStartTime = 0;
    int64_t CollectOpenEndTime = 0;
    bool CollectForceClose = false;
    int32_t EndlessGiftOpenNo = 0;
    int64_t EndlessGiftOpenStartTime = 0;
    int64_t EndlessGiftOpenEndTime = 0;
    bool EndlessGiftForceClose = false;
    int32_t BattlePassOpenNo = 0;
    int64_t BattlePassOpenStartTime = 0;
    int64_t BattlePassOpenEndTime = 0;
    bool BattlePassForceClose = false;
    // The water challenge's names are spelt as the server's keys are.
    int32_t WaterChalegenOpenNo = 0;
    int64_t WaterChallegeStartTime = 0;
    int64_t WaterChalegeEndTime = 0;
    bool WaterChallengeForceClose = false;
    int32_t MergeOpenNo = 0;
    int64_t MergeOpenStartTime = 0;
    int64_t MergeOpenEndTime = 0;
    bool MergeForceClose = false;
    int32_t MergeGiftOpenNo = 0;
    int64_t MergeGiftOpenStartTime = 0;
    int64_t MergeGiftOpenEndTime = 0;
    bool MergeGiftForceClose = false;
    int32_t CupRankOpenNo = 0;
    int64_t CupRankOpenStartTime = 0;
    int64_t CupRankOpenEndTime = 0;
    bool CupRankForceClose = false;
    int32_t StreakCupRankOpenNo = 0;
    int64_t StreakCupRankOpenStartTime = 0;
    int64_t StreakCupRankOpenEndTime = 0;
    bool StreakCupRankForceClose = false;
    int32_t SuperColorOpenNo = 0;
    int64_t SuperColorOpenStartTime = 0;
    int64_t SuperColorOpenEndTime = 0;
    bool SuperColorForceClose = false;
    int32_t WeekendGiftOpenNo = 0;
    int64_t WeekendGiftOpenStartTime = 0;
    int64_t WeekendGiftOpenEndTime = 0;
    bool WeekendGiftForceClose = false;
    bool NewbieGiftForceClose = false;
    // Entries "version_level_change" joined by "^", as the server sent them.
    std::string LevelStepsInfo{};
    // When the last request began (epoch ms).
    int64_t lastRequestOnlineConfigTime = 0;
    VR_SAVED_FIELDS(AD_Native_Open, ActivitySupportVersion, DemoOpenNo, DemoOpenStartTime, DemoOpenEndTime,
                    DemoForceClose, WinningStreakOpenNo, WinningStreakOpenStartTime, WinningStreakOpenEndTime,
                    WinningStreakForceClose, NewFriendTaskForceClose, CollectOpenNo, CollectOpenStartTime,
                    CollectOpenEndTime, CollectForceClose, EndlessGiftOpenNo, EndlessGiftOpenStartTime,
                    EndlessGiftOpenEndTime, EndlessGiftForceClose, BattlePassOpenNo, BattlePassOpenStartTime,
                    BattlePassOpenEndTime, BattlePassForceClose, WaterChalegenOpenNo, WaterChallegeStartTime,
                    WaterChalegeEndTime, WaterChallengeForceClose, MergeOpenNo, MergeOpenStartTime, MergeOpenEndTime,
                    MergeForceClose, MergeGiftOpenNo, MergeGiftOpenStartTime, MergeGiftOpenEndTime, MergeGiftForceClose,
                    CupRankOpenNo, CupRankOpenStartTime, CupRankOpenEndTime, CupRankForceClose, StreakCupRankOpenNo,
                    StreakCupRankOpenStartTime, StreakCupRankOpenEndTime, StreakCupRankForceClose, SuperColorOpenNo,
                    SuperColorOpenStartTime, SuperColorOpenEndTime, SuperColorForceClose, WeekendGiftOpenNo,
                    WeekendGiftOpenStartTime, WeekendGiftOpenEndTime, WeekendGiftForceClose, NewbieGiftForceClose,
                    LevelStepsInfo, lastRequestOnlineConfigTime)

private:
    // Reads every key of the answer's "configs" into the record, in the order of the server's table.
    void ReadConfigs(JsonValue configs);
};

}  // namespace vr
