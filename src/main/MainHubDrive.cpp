// The lives shop in the driver: `lives COUNT [ENDLESS-SECONDS]` sets the player's lives (and unlimited lives from
// now), `video-life` pays what a watched video pays in the shop, and the `state` line tells the shop's video count
// of the day and whether the pause after a video runs.
#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "main/LifeStoreAlert.h"
#include "services/ads/ADData.h"

#include <cstdlib>

namespace vr {
namespace {

constexpr int64_t kMsPerSecond = 1000;

bool SetLives(const std::vector<std::string>& args, std::string& error) {
    if (args.empty() || args[0].empty() || args[0].find_first_not_of("0123456789") != std::string::npos) {
        error = "lives COUNT [ENDLESS-SECONDS]";
        return false;
    }
    PlayerData& player = PlayerData::Instance();
    player.SetLifeCount(std::atoi(args[0].c_str()));
    player.SetLifeRecoverStartTime(TimeU::Now());
    const int64_t endless = args.size() > 1 ? std::atoll(args[1].c_str()) : 0;
    player.SetLifeEndlessEndTime(endless > 0 ? TimeU::Now() + endless * kMsPerSecond : 0);
    ObserverMgr::Notify_WithArray("Life_ShowChange");
    return true;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("lives", "lives COUNT [ENDLESS-SECONDS]: sets the lives, and unlimited lives from now",
                                SetLives);
    DriveRegistry::RegisterStep("video-life", "video-life: pays what a video watched in the lives shop pays",
                                [](const std::vector<std::string>&, std::string&) {
                                    LifeStoreAlert::OnLookAdEnd();
                                    return true;
                                });
    DriveRegistry::RegisterState("lifeShop", [](JsonValue state) {
        Json shop = Json::Object();
        const int64_t lastAd = PlayerData::Instance().LifeRecoverLastAdTime();
        shop.Set("videosToday", Json(ADData::Instance().todayADLife_ShowCount));
        shop.Set("videoPause", Json(lastAd >= 1 && TimeU::Now() - lastAd < QMC::kLifeAdRecoverCountDownTime));
        state.Set("lifeShop", shop);
    });
    return true;
}();

}  // namespace
}  // namespace vr
