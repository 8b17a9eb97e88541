// The rating windows in the driver: `state` adds `rate`: whether the player has touched the prompt's stars, the
// milestone of the last prompt, and how often the game's store page was opened.
#include "app/DeviceU.h"
#include "backends/Platform.h"
#include "engine/base/DriveRegistry.h"
#include "meta/daily/RateData.h"
#include "meta/daily/RateMgr.h"

#include <algorithm>

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("rate", [](JsonValue state) {
        const RateData& rate = RateData::Instance();
        Json out = Json::Object();
        out.Set("finished", Json(rate.isHadRateFinish));
        out.Set("lastShown", Json(rate.lastShowRateAlertLevelId));
        int64_t pages = 0;
        if (const Platform* platform = DeviceU::GetPlatform()) {
            const std::vector<std::string>& opened = platform->OpenedUrls();
            pages = std::count(opened.begin(), opened.end(), RateMgr::StorePageUrl());
        }
        out.Set("storePages", Json(pages));
        state.Set("rate", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
