// What the driver asks of the ad layer. The gallery pictures the ad manager's layer as the running game keeps it: the
// manager stands for the whole game and a second one would refuse to, so the one that stands shows a rewarded video as
// the game shows one, past the black cover that hides the screen for a tenth of a second as it opens. The `ads` step
// puts the local networks in a mode, so that a journey meets an empty network, a hanging load, a video that pays
// nothing or one that never reaches the screen, as players do; or turns the native slot's online switch, so that a
// journey meets the normal slot alone.
#include "backends/Backends.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "services/OnlineConfigMgr.h"
#include "services/OnlineServices.h"
#include "services/ads/ADMgr.h"
#include "services/ads/LocalAdPanel.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

constexpr std::string_view kManagerTemplate = "ui/ads/ADMgr";
// The video's panel is up and counting down.
constexpr double kVideoShown = 0.5;
constexpr std::array<const char*, 6> kModes = {"fill", "fail", "stall", "noreward", "refuse", "noopen"};
constexpr const char* kUsage = "ads fill | fail | stall | noreward | refuse | noopen | native on | native off";

std::optional<double> ShowVideo(const std::string& address) {
    if (address != kManagerTemplate || !ADMgr::Instance() || !ADMgr::ShowRV("Gallery", {})) return std::nullopt;
    return kVideoShown;
}

// The player closes the video before its end, so that it pays nothing.
void CloseVideo() {
    ADMgr* manager = ADMgr::Instance();
    LocalAdPanel* panel = manager ? manager->adPanel.Get() : nullptr;
    if (panel && panel->GetNode().ActiveSelf()) panel->OnCloseTap();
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
    DriveRegistry::RegisterShowcase("the ad manager that stands", {ShowVideo, CloseVideo});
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
