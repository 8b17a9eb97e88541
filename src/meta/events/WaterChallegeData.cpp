#include "meta/events/WaterChallegeData.h"

#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(WaterChallegeData, 21, Cloud)

void WaterChallegeData::DayRefresh(int64_t) { Unbuilt(); }
void WaterChallegeData::LevelFail(bool) { Unbuilt(); }

void WaterChallegeData::LevelSuccess(bool) { Unbuilt(); }

void WaterChallegeData::FailAndEndThisRound() { Unbuilt(); }

void WaterChallegeData::PickReward() { Unbuilt(); }

bool WaterChallegeData::IsInGameCoolingStatus() const {
    Unbuilt();
    return false;
}

}  // namespace vr
