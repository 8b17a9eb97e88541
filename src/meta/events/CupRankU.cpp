#include "meta/events/CupRankU.h"

#include "app/player/PlayerData.h"
#include "core/RandomU.h"
#include "core/TimeU.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/CupRankRobotU.h"
#include "services/EventMgr.h"

#include <array>
#include <set>
#include <vector>

namespace vr {

namespace {

// The last three one-cup opponents share most of the draw; the earlier ones share what is left.
constexpr int kLatestWeight = 30;
constexpr int kEarlierWeight = 10;
constexpr int kEvenWeight = 100;
constexpr size_t kLatest = 3;

}  // namespace

void CupRankU::AndMyCup(int32_t cupNum) {
    CupRankData& cup = CupRankData::Instance();
    int64_t time = TimeU::Now();
    if (cup.status == CupRankStatus::WaitJoin) {
        cup.status = CupRankStatus::Joined;
        cup.joinLevel = PlayerData::Instance().MaxUnlockLevelId();
        CupRankRobotU::InitRobot();
        EventMgr::FibEvent("CupRank", "total", "JoinMatch");
        time = GetFirstCupTime();
    }
    cup.getCupTime = time;
    cup.cupNum += cupNum;
    cup.SaveData();
}

int64_t CupRankU::GetFirstCupTime() {
    std::vector<int64_t>& times = CupRankLogic::Instance().robotInitGetOneCupTimeList;
    times.insert(times.begin(), 0);
    const size_t count = times.size();
    // Times are epoch milliseconds: the picker's keys need all 64 bits.
    RandomMaker<int64_t> picker;
    std::set<int64_t> added;
    auto add = [&picker, &added](int64_t time, int weight) {
        // Two opponents never share a joining time, but a second call finds the 0 of the first: a time is drawn
        // with its first weight.
        if (added.insert(time).second) picker.addKeyWeight(time, weight);
    };
    if (count > kLatest) {
        for (size_t k = 1; k <= kLatest; ++k) add(times[count - k], kLatestWeight);
        const int earlier = kEarlierWeight / static_cast<int>(count - kLatest);
        for (size_t i = 0; i + kLatest < count; ++i) add(times[i], earlier);
    } else {
        const int even = kEvenWeight / static_cast<int>(count);
        for (int64_t time : times) add(time, even);
    }
    return picker.randomKey() + 1;
}

int32_t CupRankU::GetGiftIconId(int32_t rankIndex) {
    static constexpr std::array<int32_t, 3> kPodium{6, 5, 4};
    if (rankIndex >= 0 && rankIndex < 3) return kPodium[static_cast<size_t>(rankIndex)];
    return rankIndex >= 3 && rankIndex <= 9 ? 2 : 0;
}

}  // namespace vr
