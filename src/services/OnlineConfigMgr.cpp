/*
 * Keeps the saved configuration record current: RequestServerConfig stamps and sends a query when
 * one is due, and ParseConfig checks the answer, reads it through the key table, lays the
 * developer forces over it and saves. The table ties each server key to a member of the record and
 * to the value a missing key gives, so one loop fills fields of four types. The forces must follow
 * the reading, which would overwrite them.
 */
#include "services/OnlineConfigMgr.h"

#include "core/QMC.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "engine/base/Log.h"
#include "services/NetMgr.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <variant>

namespace vr {

VR_DATA_BLOCK(OnlineConfigMgr, 8, Device)

namespace {

using Field = std::variant<int32_t OnlineConfigMgr::*, int64_t OnlineConfigMgr::*, bool OnlineConfigMgr::*,
                           std::string OnlineConfigMgr::*>;

// One row per server key. The member pointer's type decides how the text is parsed, so a new field
// needs a row here as well as its member, or no answer will reach it.
struct AnswerKey {
    const char* key;
    Field field;
    // Read as the field's type: for a bool any nonzero value means true, and for an int32_t it is
    // narrowed, so kEnd fits only the int64_t times.
    int64_t absent;  // the value a missing key gives (a missing text is empty)
};

using M = OnlineConfigMgr;
// As epoch milliseconds this falls in the year 2065. The missing-key values differ from the member
// initialisers: WinningStreakOpenNo is 0 in a new record, but becomes 1 once an answer without its
// key has been read.
constexpr int64_t kEnd = OnlineConfigMgr::kOpenEnd;

// The server's keys in the order it lists them, and what each missing key stands for.
const std::array<AnswerKey, 52> kAnswerKeys{{
    {"AD_Native_Open", &M::AD_Native_Open, 1},
    {"DemoOpenNo202501", &M::DemoOpenNo, 0},
    {"DemoOpenStartTime202501", &M::DemoOpenStartTime, 0},
    {"DemoOpenEndTime202501", &M::DemoOpenEndTime, 0},
    {"DemoForceClose202501", &M::DemoForceClose, 0},
    {"WinningStreakOpenNo202501", &M::WinningStreakOpenNo, 1},
    {"WinningStreakOpenStartTime202501", &M::WinningStreakOpenStartTime, 0},
    {"WinningStreakOpenEndTime202501", &M::WinningStreakOpenEndTime, kEnd},
    {"WinningStreakForceClose202501", &M::WinningStreakForceClose, 0},
    {"NewFriendTaskForceClose202501", &M::NewFriendTaskForceClose, 0},
    {"CollectOpenNo202501", &M::CollectOpenNo, 1},
    {"CollectOpenStartTime202501", &M::CollectOpenStartTime, 0},
    {"CollectOpenEndTime202501", &M::CollectOpenEndTime, kEnd},
    {"CollectForceClose202501", &M::CollectForceClose, 0},
    {"EndlessGiftOpenNo202501", &M::EndlessGiftOpenNo, 0},
    {"EndlessGiftOpenStartTime202501", &M::EndlessGiftOpenStartTime, 0},
    {"EndlessGiftOpenEndTime202501", &M::EndlessGiftOpenEndTime, 0},
    {"EndlessGiftForceClose202501", &M::EndlessGiftForceClose, 0},
    {"BattlePassOpenNo202501", &M::BattlePassOpenNo, 0},
    {"BattlePassOpenStartTime202501", &M::BattlePassOpenStartTime, 0},
    {"BattlePassOpenEndTime202501", &M::BattlePassOpenEndTime, kEnd},
    {"BattlePassForceClose202501", &M::BattlePassForceClose, 0},
    {"WaterChalegenOpenNo202501", &M::WaterChalegenOpenNo, 0},
    {"WaterChallegeStartTime202501", &M::WaterChallegeStartTime, 0},
    {"WaterChalegeEndTime202501", &M::WaterChalegeEndTime, kEnd},
    {"WaterChallengeForceClose202501", &M::WaterChallengeForceClose, 0},
    {"MergeOpenNo202501", &M::MergeOpenNo, 0},
    {"MergeOpenStartTime202501", &M::MergeOpenStartTime, 0},
    {"MergeOpenEndTime202501", &M::MergeOpenEndTime, kEnd},
    {"MergeForceClose202501", &M::MergeForceClose, 0},
    {"MergeGiftOpenNo202501", &M::MergeGiftOpenNo, 0},
    {"MergeGiftOpenStartTime202501", &M::MergeGiftOpenStartTime, 0},
    {"MergeGiftOpenEndTime202501", &M::MergeGiftOpenEndTime, kEnd},
    {"MergeGiftForceClose202501", &M::MergeGiftForceClose, 0},
    {"CupRankOpenNo202501", &M::CupRankOpenNo, 0},
    {"CupRankOpenStartTime202501", &M::CupRankOpenStartTime, 0},
    {"CupRankOpenEndTime202501", &M::CupRankOpenEndTime, kEnd},
    {"CupRankForceClose202501", &M::CupRankForceClose, 0},
    {"StreakCupRankOpenNo202501", &M::StreakCupRankOpenNo, 0},
    {"StreakCupRankOpenStartTime202501", &M::StreakCupRankOpenStartTime, 0},
    {"StreakCupRankOpenEndTime202501", &M::StreakCupRankOpenEndTime, kEnd},
    {"StreakCupRankForceClose202501", &M::StreakCupRankForceClose, 0},
    {"SuperColorOpenNo202501", &M::SuperColorOpenNo, 0},
    {"SuperColorOpenStartTime202501", &M::SuperColorOpenStartTime, 0},
    {"SuperColorOpenEndTime202501", &M::SuperColorOpenEndTime, kEnd},
    {"SuperColorForceClose202501", &M::SuperColorForceClose, 0},
    {"WeekendGiftOpenNo202501", &M::WeekendGiftOpenNo, 0},
    {"WeekendGiftOpenStartTime202501", &M::WeekendGiftOpenStartTime, 0},
    {"WeekendGiftOpenEndTime202501", &M::WeekendGiftOpenEndTime, kEnd},
    {"WeekendGiftForceClose202501", &M::WeekendGiftForceClose, 0},
    {"NewbieGiftForceClose202501", &M::NewbieGiftForceClose, 0},
    {"LevelStepsInfo202501", &M::LevelStepsInfo, 0},
}};

}  // namespace

// Both comparisons are strict: a stamp exactly 3,600,000 ms old is not yet due, one a millisecond
// older is. A new record's stamp of 0 is due at once.
bool OnlineConfigMgr::IsNeedQuery() const {
    const int64_t now = TimeU::Now();
    // A stamp more than an hour ahead was made while the clock ran ahead (set forward, then back): waiting for it
    // would hold the seasons' switches for as long as the clock was wrong.
    return now - lastRequestOnlineConfigTime > kQueryIntervalMs || lastRequestOnlineConfigTime - now > kQueryIntervalMs;
}

void OnlineConfigMgr::RequestServerConfig() {
    OnlineConfigMgr& record = Instance();
    if (!record.IsNeedQuery()) return;
    // The stamp is kept with the record's next save, so a failed request waits its hour too.
    record.lastRequestOnlineConfigTime = TimeU::Now();
    // Sent after the stamp is set, because the answer may come before this call returns, and
    // ParseConfig then saves the record with the new stamp in it.
    NetMgr::QueryServerConfig(&OnlineConfigMgr::ParseConfig);
}

std::string OnlineConfigMgr::RequestBody() {
    Json data = Json::Object();
    data.Set("gameId", Json("6"));
    data.Set("platform", Json("0"));
    Json query = Json::Object();
    query.Set("msgId", Json(QMNet::KMsgId_OnlineConfig));
    query.Set("data", data);
    return "jsonStr=" + query.Dump();
}

// A failure leaves the record as it was and does not save. A throw happens before any field is
// written; HttpU::Deliver then calls back with false, which ends in the warning branch.
void OnlineConfigMgr::ParseConfig(bool success, const std::string& text) {
    if (!success) {
        Log::Warn("Query OnlinceConfig Fail");
        return;
    }
    Log::Info("Query OnlinceConfig Success");
    OnlineConfigMgr& record = Instance();
    // A success with an empty text skips the reading, yet the forces are still applied and the
    // record, with its request stamp, is saved.
    if (!text.empty()) {
        auto parsed = Json::Parse(text);
        if (!parsed || !parsed.value->IsObject() || !(*parsed.value)["data"].IsObject())
            throw std::runtime_error(
                parsed ? "the online configuration's answer holds no \"data\" object"
                       : fmt::format("the online configuration's answer is not JSON: {}", parsed.error));
        // Without a "configs" object the earlier values stay. An empty object is different: it is
        // read, and sets every field of the table to its missing-key value.
        if (JsonValue configs = (*parsed.value)["data"]["configs"]; configs.IsObject()) record.ReadConfigs(configs);
    }
    UseDebugConifg();
    record.SaveData();
}

namespace {

// A season forced open has begun by now, and one forced closed began no later than it ended: a season younger than
// the forced span would otherwise end before it starts, which the activities refuse as a damaged answer.
void ForceSeasonEnd(int64_t& startTime, int64_t& endTime, int64_t now, int64_t forcedEnd) {
    // The end is set first because the next line takes it into the minimum. With now at
    // 1,000,000,000 and a forced close, the end becomes 740,800,000, and a start of 900,000,000 is
    // pulled back to 740,800,000 too.
    endTime = forcedEnd;
    startTime = std::min({startTime, now, endTime});
}

}  // namespace

// Changes only the time windows, not the ForceClose switches, so an activity closed by its switch
// stays closed in OpenMgr even when forced open here. The forced window is saved with the record
// by ParseConfig.
void OnlineConfigMgr::UseDebugConifg() {
    if constexpr (!DebugMgr::IsDevMode()) return;
    constexpr int64_t kForcedSpanMs = 259'200'000;
    struct Forced {
        int32_t DebugData::*force;
        int64_t OnlineConfigMgr::*startTime;
        int64_t OnlineConfigMgr::*endTime;
    };
    using M = OnlineConfigMgr;
    // Pairs each panel choice with the window it overrides; activities without a row keep the
    // answer's window.
    static constexpr Forced kForced[] = {
        {&DebugData::ForceMode_WaterChallenge, &M::WaterChallegeStartTime, &M::WaterChalegeEndTime},
        {&DebugData::ForceMode_SuperColor, &M::SuperColorOpenStartTime, &M::SuperColorOpenEndTime},
        {&DebugData::ForceMode_BattlePass, &M::BattlePassOpenStartTime, &M::BattlePassOpenEndTime},
        {&DebugData::ForceMode_Merge, &M::MergeOpenStartTime, &M::MergeOpenEndTime},
        {&DebugData::ForceMode_WinningStreak, &M::WinningStreakOpenStartTime, &M::WinningStreakOpenEndTime},
        {&DebugData::ForceMode_StageReward, &M::CollectOpenStartTime, &M::CollectOpenEndTime},
    };
    const DebugData& debug = DebugData::Instance();
    OnlineConfigMgr& record = Instance();
    const int64_t now = TimeU::Now();
    for (const Forced& row : kForced) {
        // 1 forces open and 2 forces closed; any other value leaves the window alone. The end is
        // counted from the time of this answer, so each new answer moves it.
        if (debug.*row.force == 1) ForceSeasonEnd(record.*row.startTime, record.*row.endTime, now, now + kForcedSpanMs);
        if (debug.*row.force == 2) ForceSeasonEnd(record.*row.startTime, record.*row.endTime, now, now - kForcedSpanMs);
    }
}

// Writes every field of the table, whether or not its key is present, so nothing of an earlier
// answer remains in them. ActivitySupportVersion and the request stamp have no row and keep their
// values.
void OnlineConfigMgr::ReadConfigs(JsonValue configs) {
    for (const AnswerKey& entry : kAnswerKeys) {
        JsonValue value = configs[entry.key];
        const std::string text = value.Text();
        std::visit(
            [&](auto member) {
                // A reference, so that T is the member's own type and the assignment lands in the
                // record.
                auto& field = this->*member;
                using T = std::remove_reference_t<decltype(field)>;
                // The missing-key value serves only absent keys; a present text that is no number
                // gives 0. So a missing BattlePassOpenEndTime202501 leaves the season open until
                // kEnd, while "abc" gives an end of 0. For a switch "2" is true and "abc" is
                // false.
                if constexpr (std::is_same_v<T, std::string>)
                    field = value.Exists() ? text : std::string();
                else if constexpr (std::is_same_v<T, bool>)
                    field = value.Exists() ? StrU::TryParseInt(text).value_or(0) != 0 : entry.absent != 0;
                else if constexpr (std::is_same_v<T, int32_t>)
                    field = value.Exists() ? StrU::TryParseInt(text).value_or(0) : static_cast<int32_t>(entry.absent);
                else
                    field = value.Exists() ? StrU::TryParseLong(text).value_or(0) : entry.absent;
            },
            entry.field);
    }
}

}  // namespace vr
