// The gallery pictures the ad manager's layer as the running game keeps it: the manager stands for the whole game
// and a second one would refuse to, so its black cover is shown on the one that stands, as a full-screen ad opens.
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "services/ads/ADMgr.h"

namespace vr {
namespace {

constexpr std::string_view kManagerTemplate = "ui/ads/ADMgr";
// A cover is shown at once; the frames the gallery settles by are enough.
constexpr double kCoverShown = 0.1;

std::optional<double> ShowCover(const std::string& address) {
    ADMgr* manager = ADMgr::Instance();
    if (address != kManagerTemplate || !manager) return std::nullopt;
    if (Node* cover = manager->blackBg.Get()) cover->SetActive(true);
    return kCoverShown;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the ad manager that stands", {ShowCover, [] { ADMgr::HideBlackBg(); }});
    return true;
}();

}  // namespace
}  // namespace vr
