// What the driver asks of the ad layer. The gallery pictures the ad manager's layer as the running game keeps it: the
// manager stands for the whole game and a second one would refuse to, so the one that stands shows a rewarded video as
// the game shows one, past the black cover that hides the screen for a tenth of a second as it opens; its ad screen
// is pictured so too, and its banner as the local service shows it, along the foot of the main screen. The `ads` step
// puts the local networks in a mode, so that a journey meets an empty network, a hanging load, a video that pays
// nothing or one that never reaches the screen, as players do; or turns the native slot's online switch, so that a
// journey meets the normal slot alone.
#include "app/player/PlayerData.h"
#include "backends/Backends.h"
#include "core/CoreState.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "services/OnlineConfigMgr.h"
#include "services/OnlineServices.h"
#include "services/ads/ADMgr.h"
#include "services/ads/LocalAdPanel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vr {
namespace {

constexpr std::string_view kManagerTemplate = "ui/ads/ADMgr";
// The video's panel is up and counting down.
constexpr double kVideoShown = 0.5;
constexpr std::array<const char*, 6> kModes = {"fill", "fail", "stall", "noreward", "refuse", "noopen"};
constexpr const char* kUsage = "ads fill | fail | stall | noreward | refuse | noopen | native on | native off";

constexpr std::string_view kAdScreen = "ui/ads/LocalAdPanel";
constexpr std::string_view kBanner = "ui/ads/LocalAdBanner";
constexpr int32_t kBannerLevel = 4;
// The local network has answered the banner's load and the strip is up.
constexpr double kBannerShown = 1.0;

// The player's highest level before the banner was pictured, while it is.
struct BannerShown {
    bool shown = false;
    int32_t levelBefore = 0;
};

BannerShown& Banner() { return CoreState::Current().Store<BannerShown>(); }

// The manager and its ad screen show a video; its banner shows along the foot of the main screen.
std::optional<double> ShowVideo(const std::string& address) {
    if (!ADMgr::Instance()) return std::nullopt;
    if (address == kBanner) {
        // A new player meets banners from the fourth level on; the gallery's player is new.
        PlayerData& player = PlayerData::Instance();
        Banner() = {true, player.MaxUnlockLevelId()};
        player.SetMaxUnlockLevelId(std::max(Banner().levelBefore, kBannerLevel));
        ADMgr::ShowBanner();
        return kBannerShown;
    }
    if ((address != kManagerTemplate && address != kAdScreen) || !ADMgr::ShowRV("Gallery", {})) return std::nullopt;
    return kVideoShown;
}

// The player closes the video before its end, so that it pays nothing; the banner goes.
void CloseVideo() {
    ADMgr* manager = ADMgr::Instance();
    LocalAdPanel* panel = manager ? manager->adPanel.Get() : nullptr;
    if (panel && panel->GetNode().ActiveSelf()) panel->OnCloseTap();
    if (const BannerShown banner = std::exchange(Banner(), {}); banner.shown) {
        ADMgr::HideBanner();
        PlayerData::Instance().SetMaxUnlockLevelId(banner.levelBefore);
    }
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
