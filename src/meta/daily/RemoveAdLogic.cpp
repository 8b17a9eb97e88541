#include "meta/daily/RemoveAdLogic.h"

#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "meta/daily/RemoveAdData.h"

namespace vr {

namespace {

// The offer's button shows from this level where banners can show, else from the later one.
constexpr int32_t kBannerDeviceLevel = 4;
constexpr int32_t kOtherDeviceLevel = 8;
// It pops up by itself once, from this level.
constexpr int32_t kAutoShowLevel = 9;

}  // namespace

bool RemoveAdLogic::IsModuleOpen() {
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
    return level >= (DeviceU::IsCanShowBannerAdDevice() ? kBannerDeviceLevel : kOtherDeviceLevel);
}

bool RemoveAdLogic::IsNeedAutoShowAlert() {
    const PlayerData& player = PlayerData::Instance();
    return player.TodayLevelPlayCount() != 0 && !player.IsRemoveAdBySomeWay() &&
           RemoveAdData::Instance().autoShowAlertCount == 0 && player.MaxUnlockLevelId() >= kAutoShowLevel;
}

}  // namespace vr
