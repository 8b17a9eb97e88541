// The gallery pictures the flashes that the main screen plays where a flown reward lands, each where the screen plays
// it: on the star, life or coin counter, or on the Play button, as the landing's event brings it; alone over the
// heroine's chest they were a white blot.
#include "core/ObserverMgr.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {
namespace {

// The landing, as the reward that lands tells it: the event and, for the Play button, the item that landed.
struct Landing {
    std::string_view address;
    std::string_view event;
    std::optional<int32_t> item;
};

// The double-reward coupon, which lights the Play button's note as well as its own flash.
constexpr int32_t kDoubleReward = 31;
constexpr int32_t kBooster = 11;
// The coin counter counts up what landed; nothing more lands here.
constexpr int32_t kNoCoinsMore = 0;

constexpr std::array kLandings{
    Landing{"Effects/Particle/UI/MainScene/StarCollectParticle_Hit", "MainSceneUI_FlyToStarBar", std::nullopt},
    Landing{"Effects/Particle/UI/MainScene/PropCollectParticle_Hit", "MainSceneUI_FlyToLifeBar", std::nullopt},
    Landing{"Effects/Particle/UI/MainScene/CoinCollectParticle_Hit", "MainSceneUI_FlyToCoinBar", kNoCoinsMore},
    Landing{"Effects/Particle/UI/MainScene/ChestBoosterEmitLight", "MainSceneUI_FlyToLevelBtn", kBooster},
    Landing{"Effects/Particle/UI/MainScene/DoubleItemEmitLight", "MainSceneUI_FlyToLevelBtn", kDoubleReward},
};

// The flash has swelled by then and not yet faded.
constexpr double kFlashShown = 0.15;

std::optional<double> Land(const std::string& address) {
    const Landing* landing = DriveRegistry::RowOf(kLandings, address);
    if (!landing) return std::nullopt;
    const std::string event(landing->event);
    if (landing->item)
        ObserverMgr::Notify_WithArray(event, *landing->item);
    else
        ObserverMgr::Notify_WithArray(event);
    return kFlashShown;
}

void FindNamed(Node& node, std::string_view name, std::vector<Node*>& found) {
    if (node.Name() == name) found.push_back(&node);
    for (const auto& child : node.Children()) FindNamed(*child, name, found);
}

// A flash outlives the picture by most of a second: it goes at once, so that the next picture shows none of it.
void PutFlashesAway() {
    AlertMgr* alerts = AlertMgr::Instance();
    BaseAlert* screen = alerts ? alerts->GetAlert(std::string(AlertMgr::kMainSceneUI)) : nullptr;
    if (!screen) return;
    std::vector<Node*> flashes;
    for (const Landing& landing : kLandings) {
        const std::string_view address = landing.address;
        FindNamed(screen->GetNode(), address.substr(address.rfind('/') + 1), flashes);
    }
    for (Node* flash : flashes) screen->GetWorld().DestroyImmediate(*flash);
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the main screen's flashes where a flown reward lands", {Land, PutFlashesAway});
    return true;
}();

}  // namespace
}  // namespace vr
