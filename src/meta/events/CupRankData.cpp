#include "meta/events/CupRankData.h"

#include "core/ModuleTypes.h"
#include "core/RandomU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "meta/events/CupRankRobotU.h"
#include "meta/events/Robot.h"

#include <array>

namespace vr {

VR_DATA_BLOCK(CupRankData, 29, Cloud)

namespace {

constexpr int kRoundZone = -8;
// A week is cut into three rounds at UTC-8: Monday to Thursday, Thursday to Saturday, Saturday to Monday.
constexpr std::array<int64_t, 3> kPeriodEnds{259'200'000, 432'000'000, 604'800'000};

int64_t PeriodEnd(int64_t now) {
    const int64_t week = TimeU::GetWeekStartTime(now, kRoundZone);
    for (int64_t end : kPeriodEnds)
        if (now < week + end) return week + end;
    return week + kPeriodEnds.back();
}

// True when the list was short and has been made long enough.
template <typename T>
bool PadTo(std::vector<T>& list, size_t size, const char* name) {
    if (list.size() >= size) return false;
    Log::Error("Data block {}: {} holds {} entries for {} opponents; the missing ones start at 0", CupRankData::kKey,
               name, list.size(), size);
    list.resize(size, T{});
    return true;
}

}  // namespace

void CupRankData::RefreshData(int64_t now) {
    TakeSeason(SeasonWindow::Online(ModuleType::CupRank), now, [this, now] { ResetData(now); });
    if (roundEndTime < now && status == CupRankStatus::Joined) {
        status = CupRankStatus::WaitPick;
        SaveData();
        return;
    }
    // No new round starts before the ended one's reward has been collected.
    if (status == CupRankStatus::WaitPick) return;
    const int64_t periodEnd = PeriodEnd(now);
    // The clock went back past the round's period.
    if (lastRoundRefreshTime > periodEnd) lastRoundRefreshTime = 0;
    if (lastRoundRefreshTime != 0 && lastRoundRefreshTime >= now) return;
    lastRoundRefreshTime = periodEnd;
    roundStartTime = now;
    roundEndTime = periodEnd;
    ResetData(now);
}

void CupRankData::ResetData(int64_t) {
    status = CupRankStatus::WaitJoin;
    cupNum = 0;
    getCupTime = 0;
    lastGetCupTime = 0;
    joinLevel = 0;
    hasAutoShowStartAlert = false;
    hasAutoShowAlert = false;
    hasGetJoinReward = false;
    robotList.clear();
    robotCupNumList.clear();
    robotGetCupTimeList.clear();
    robotLastRefreshTime = 0;
    lastAddRobotTime = 0;
    robotDebugTime = 0;
    SaveData();
}

void CupRankData::DoSomeThingAfterLoad() {
    bool mended = false;
    for (Robot& robot : robotList) {
        // An opponent with no profile, or one that names none of ours, would find no timetable at any launch.
        if (robot.robotId < 1 || !RobotMgr::Configs().contains(robot.robotId)) {
            if (robot.robotId >= 1)
                Log::Warn("CupRank: opponent profile {} does not exist; another is drawn", robot.robotId);
            robot.robotId = CupRankRobotU::GetRandomLevel();
            mended = true;
        }
        // A timetable is built entry by entry up to its length: one far past any round (a damaged or hand-edited
        // record) would keep the launch building it for minutes or more, and one of no length never wins.
        if (robot.maxTime <= 0 || robot.maxTime > CupRankRobotU::kRobotTimetableMs) {
            Log::Error("Data block {}: an opponent of profile {} has a timetable of {} ms; it is given {} ms", kKey,
                       robot.robotId, robot.maxTime, CupRankRobotU::kRobotTimetableMs);
            robot.maxTime = CupRankRobotU::kRobotTimetableMs;
            mended = true;
        }
        if (robot.passLevelTimeRandomSeed < 1) {
            robot.passLevelTimeRandomSeed = RandomU::RandomInt(0, 2'147'483'646);
            mended = true;
        }
        if (!robot.HadStart()) {
            robot.Start();
            mended = true;
        }
    }
    mended |= PadTo(robotCupNumList, robotList.size(), "robotCupNumList");
    mended |= PadTo(robotGetCupTimeList, robotList.size(), "robotGetCupTimeList");
    // Kept at once: otherwise every launch would mend the record again, drawing the opponents' seeds and timetables
    // afresh, so that their cups jumped from one launch to the next.
    if (mended) SaveData();
}

}  // namespace vr
