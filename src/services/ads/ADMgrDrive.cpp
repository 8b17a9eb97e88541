// What the driver asks of the ad layer. The gallery pictures the ad manager's layer as the running game keeps it: the
// manager stands for the whole game and a second one would refuse to, so its black cover is shown on the one that
// stands, as a full-screen ad opens. The `ads` step puts the local networks in a mode, so that a journey meets an
// empty network, a hanging load, a video that pays nothing or one that never reaches the screen, as players do; or
// turns the native slot's online switch, so that a journey meets the normal slot alone.
#include "backends/Backends.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "services/OnlineConfigMgr.h"
#include "services/OnlineServices.h"
#include "services/ads/ADMgr.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

constexpr std::string_view kManagerTemplate = "ui/ads/ADMgr";
// A cover is shown at once; the frames the gallery settles by are enough.
constexpr double kCoverShown = 0.1;
constexpr std::array<const char*, 6> kModes = {"fill", "fail", "stall", "noreward", "refuse", "noopen"};
constexpr const char* kUsage = "ads fill | fail | stall | noreward | refuse | noopen | native on | native off";

std::optional<double> ShowCover(const std::string& address) {
    ADMgr* manager = ADMgr::Instance();
    if (address != kManagerTemplate || !manager) return std::nullopt;
    if (Node* cover = manager->blackBg.Get()) cover->SetActive(true);
    return kCoverShown;
}

bool SetMode(const std::vector<std::string>& args, std::string& error) {
    if (args.size() == 2 && args[0] == "native" && (args[1] == "on" || args[1] == "off")) {
        OnlineConfigMgr::Instance().AD_Native_Open = args[1] == "on" ? 1 : 0;
        return true;
    }
    Backends* services = OnlineServices::Get();
    const bool known = args.size() == 1 && std::find(kModes.begin(), kModes.end(), args[0]) != kModes.end() && services;
    if (!known) {
        error = kUsage;
        return false;
    }
    const LocalAdNetwork::Mode mode = LocalAdNetwork::ModeNamed(args[0]);
    for (LocalAdNetwork* network :
         {&services->FirstAdNetwork(), &services->SecondAdNetwork(), &services->NativeAdNetwork()})
        network->SetMode(mode);
    return true;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the ad manager that stands", {ShowCover, [] { ADMgr::HideBlackBg(); }});
    DriveRegistry::RegisterStep("ads",
                                std::string(kUsage) +
                                    ": what the local ad networks do from now on (fill, fail every load, never "
                                    "answer one, close videos without a reward, refuse to show a loaded ad, fail "
                                    "to open one), or the native slot's online switch",
                                SetMode);
    return true;
}();

}  // namespace
}  // namespace vr
