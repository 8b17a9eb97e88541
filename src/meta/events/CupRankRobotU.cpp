/*
 * Builds and advances the simulated opponents of a round, all inside the shared CupRankData block.
 * An addition creates robots and appends one entry each to three lists that belong together by
 * index: the robot, its cups and the time of its latest cup. Counting then walks each robot's
 * timetable from the last counted time onwards, and the ranking lines are read from the same
 * lists. Additions also leave their one-cup joining times in CupRankLogic, where CupRankU draws
 * the player's first cup time from them.
 */
#include "meta/events/CupRankRobotU.h"

#include "core/RandomU.h"
#include "core/TimeU.h"
#include "meta/events/CupRankConfig.h"
#include "meta/events/CupRankData.h"

#include <algorithm>

namespace vr {

namespace {

constexpr int64_t kLateJoinEveryMs = 12'000;
constexpr int32_t kFewestJoining = 2;
constexpr int32_t kMostJoining = 49;

// Opponents join and win only in these two states; while the reward waits, both are still caught
// up, but no further than the round's end.
bool CountsRobots(const CupRankData& cup) {
    return cup.status == CupRankStatus::Joined || cup.status == CupRankStatus::WaitPick;
}

bool HasRoom(const CupRankData& cup) { return cup.robotList.size() < CupRankData::kMaxRobots; }

}  // namespace

void CupRankRobotU::InitRobot() {
    RandomMaker<int32_t> count;
    // Equal weights make each of the 48 counts from 2 to 49 equally likely.
    for (int32_t n = kFewestJoining; n <= kMostJoining; ++n) count.addKeyWeight(n, 1);
    AddRobot(count.randomKey(), TimeU::Now());
}

void CupRankRobotU::AddRobot(int32_t num, int64_t addTime) {
    AddRobotUnsaved(num, addTime);
    CupRankData::Instance().SaveData();
}

void CupRankRobotU::AddRobotUnsaved(int32_t num, int64_t addTime) {
    CupRankData& cup = CupRankData::Instance();
    std::vector<int64_t>& oneCupTimes = CupRankLogic::Instance().robotInitGetOneCupTimeList;
    // The counted time moves to the addition's, also backwards: the balance of the rounds was tuned with it so.
    cup.lastAddRobotTime = addTime;
    cup.robotLastRefreshTime = addTime;
    // Only the latest addition's times are kept, so the player's first cup time has to be drawn
    // right after InitRobot.
    oneCupTimes.clear();
    for (int32_t i = 0; i < num && HasRoom(cup); ++i) {
        std::optional<Robot> robot = RobotMgr::CreateRobot(GetRandomLevel(), kRobotTimetableMs);
        if (!robot) continue;
        cup.robotList.push_back(std::move(*robot));
        const int32_t cups = GetInitCupNum();
        // Joining times lie 2 ms apart, which leaves a free millisecond behind each: with addTime
        // 1000 the opponents get 1000, 1002 and 1004, and a player placed one after the second
        // gets 1003 and ties with nobody.
        const int64_t joined = addTime + 2 * static_cast<int64_t>(i);
        cup.robotCupNumList.push_back(cups);
        cup.robotGetCupTimeList.push_back(joined);
        if (cups == 1) oneCupTimes.push_back(joined);
    }
}

void CupRankRobotU::CheckAutoAddRobot() {
    CupRankData& cup = CupRankData::Instance();
    const int64_t last = cup.lastAddRobotTime;
    if (!CountsRobots(cup) || !HasRoom(cup) || last < 1 || last >= cup.roundEndTime) return;
    const int64_t end = cup.status == CupRankStatus::Joined ? TimeU::Now() : cup.roundEndTime;
    // Whole steps only: 30 s after the last addition gives 2 steps, the stored time moves on by 24
    // s, and the other 6 s count towards the next opponent.
    const int64_t steps = (end - last) / kLateJoinEveryMs;
    if (steps < 1) return;
    // One opponent a step while there is room; the steps after that only move the times, and the result of the
    // last one is all that is left of them, so a long absence costs no more than a short one.
    int64_t step = 1;
    for (; step <= steps && HasRoom(cup); ++step) AddRobotUnsaved(1, last + step * kLateJoinEveryMs);
    if (step <= steps) AddRobotUnsaved(0, last + steps * kLateJoinEveryMs);
    cup.SaveData();
}

// Counts the wins after robotLastRefreshTime up to and including the end, then makes that end the
// next start, so successive calls do not count a win twice. With a last count at 1000, an end at
// 1100 and a robot started at 900, offsets 50, 150 and 250 fall at 950, 1050 and 1150, and only
// the second adds a cup.
void CupRankRobotU::RefreshRobotCupNum() {
    CupRankData& cup = CupRankData::Instance();
    if (!CountsRobots(cup)) return;
    const int64_t end = cup.status == CupRankStatus::WaitPick ? cup.roundEndTime : TimeU::Now();
    for (size_t i = 0; i < cup.robotList.size(); ++i) {
        const Robot& robot = cup.robotList[i];
        int32_t count = 0;
        int64_t latest = 0;
        for (int64_t offset : robot.passLevelTimeList) {
            const int64_t at = robot.robotStartTime + offset;
            if (at <= cup.robotLastRefreshTime || at > end) continue;
            ++count;
            latest = std::max(latest, at);
        }
        if (count == 0) continue;
        if (cup.robotCupNumList.size() <= i) cup.robotCupNumList.resize(i + 1, 0);
        cup.robotCupNumList[i] += count;
        if (i < cup.robotGetCupTimeList.size()) cup.robotGetCupTimeList[i] = latest;
    }
    cup.robotLastRefreshTime = end;
    cup.SaveData();
}

std::vector<CupRankInfo> CupRankRobotU::GetRobotCupRankInfo() {
    const CupRankData& cup = CupRankData::Instance();
    std::vector<CupRankInfo> lines;
    // One place more than there are opponents, so a further line can be appended without a
    // reallocation.
    lines.reserve(cup.robotList.size() + 1);
    for (size_t i = 0; i < cup.robotList.size(); ++i) {
        const Robot& robot = cup.robotList[i];
        CupRankInfo line;
        line.avatar = robot.avatar;
        line.avatarFrame = robot.avatarFrame;
        line.name = robot.name;
        line.cupNum = i < cup.robotCupNumList.size() ? cup.robotCupNumList[i] : 0;
        line.getCupTime = i < cup.robotGetCupTimeList.size() ? cup.robotGetCupTimeList[i] : 0;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The weights add up to 100 and read as percentages.
int32_t CupRankRobotU::GetInitCupNum() {
    RandomMaker<int32_t> cups;
    cups.addKeyWeight(1, 75);
    cups.addKeyWeight(2, 20);
    cups.addKeyWeight(3, 5);
    return cups.randomKey();
}

int32_t CupRankRobotU::GetRandomLevel() {
    // Depends on joinLevel, which therefore has to be set before the first opponents are made.
    return CupRankConfig::Instance().GetRobotLevelRM(CupRankData::Instance().joinLevel).randomKey();
}

}  // namespace vr
