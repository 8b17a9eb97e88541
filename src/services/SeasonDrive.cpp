// Seasons in the driver: `season ACTIVITY NUMBER START END` gives an activity (pass, cup, water, merge, collect) the
// online season NUMBER from START to END seconds from now, as a new answer of the configuration server would, so
// that a script can end a season and open the next on the virtual clock. The local configuration server holds that
// season from then on, so that asking it again, also after a restart, answers the same season rather than the
// renewing one.
#include "backends/Backends.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "services/OnlineConfigMgr.h"
#include "services/OnlineServices.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace vr {
namespace {

template <typename T>
bool Number(const std::string& word, T& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

struct SeasonFields {
    const char* name;
    const char* activity;  // the configuration server's name of it
    int32_t OnlineConfigMgr::*number;
    int64_t OnlineConfigMgr::*start;
    int64_t OnlineConfigMgr::*end;
};

using M = OnlineConfigMgr;
constexpr SeasonFields kSeasons[] = {
    {"pass", "BattlePass", &M::BattlePassOpenNo, &M::BattlePassOpenStartTime, &M::BattlePassOpenEndTime},
    {"cup", "CupRank", &M::CupRankOpenNo, &M::CupRankOpenStartTime, &M::CupRankOpenEndTime},
    {"water", "WaterChallenge", &M::WaterChalegenOpenNo, &M::WaterChallegeStartTime, &M::WaterChalegeEndTime},
    {"merge", "Merge", &M::MergeOpenNo, &M::MergeOpenStartTime, &M::MergeOpenEndTime},
    {"collect", "Collect", &M::CollectOpenNo, &M::CollectOpenStartTime, &M::CollectOpenEndTime},
};

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "season",
        "season ACTIVITY NUMBER START END: the online season of pass, cup, water, merge or collect, from START to END "
        "seconds from now",
        [](const std::vector<std::string>& args, std::string& error) {
            int32_t number = 0;
            int64_t start = 0, end = 0;
            if (args.size() != 4 || !Number(args[1], number) || !Number(args[2], start) || !Number(args[3], end)) {
                error = "season needs an activity, a number and two times in seconds from now";
                return false;
            }
            for (const SeasonFields& season : kSeasons) {
                if (args[0] != season.name) continue;
                OnlineConfigMgr& online = OnlineConfigMgr::Instance();
                const int64_t now = TimeU::Now();
                const ServedSeason held{number, now + start * 1000, now + end * 1000};
                online.*season.number = held.number;
                online.*season.start = held.start;
                online.*season.end = held.end;
                online.SaveData();
                Backends* services = OnlineServices::Get();
                if (services && !services->ConfigServer().HoldSeason(season.activity, held)) {
                    error = fmt::format("the configuration server renews no season of {}", season.activity);
                    return false;
                }
                return true;
            }
            error = "no activity " + args[0] + " (pass, cup, water, merge, collect)";
            return false;
        });
    return true;
}();

}  // namespace
}  // namespace vr
