// The dress guide in the driver: `dress-guide STEP NODE` shows a step of it pointing at a node, as the screens that
// show it do (NODE a path of names, its first among the active nodes: DressTaskBtn); with "-" for the node it only
// records the step as reached, as a skip or a chapter's unlock does, so that the screens go on from there. The gallery
// pictures the guide's first step as a new player's first star brings it: pointing at the main screen's dress button,
// with its line in the stylist's speech box, which is pictured there too.
// The step the player had reached is given back after.
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Enum.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressGuideAlert.h"
#include "meta/dress/DressU.h"
#include "ui/AlertMgr.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace vr {

namespace {

Node* FindPath(World& world, std::string_view path) {
    const size_t slash = path.find('/');
    Node* first = world.FindActive(path.substr(0, slash));
    return !first || slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
}

constexpr std::string_view kDressButton = "DressTaskBtn";
// The stylist's speech box, which the guide's steps speak in.
constexpr std::string_view kDialogBox = "Prefabs/UI/Story/UI/DressDialogBoxUI";
// The window is up and the arrow bobs over the button.
constexpr double kGuideShown = 1.0;

// The step the player had reached while the guide is pictured.
struct StepBefore {
    bool held = false;
    DressGuideStep step = DressGuideStep::None;
};

StepBefore& Before() { return CoreState::Current().Store<StepBefore>(); }

std::optional<double> OpenGuide(const std::string& address) {
    Engine* engine = CoreState::Current().GetEngine();
    if ((address != DressGuideAlert::kPath && address != kDialogBox) || !engine) return std::nullopt;
    Node* button = engine->GetWorld().FindActive(kDressButton);
    if (!button) return std::nullopt;
    Before() = {true, DressData::Instance().guideStep};
    DressU::ShowDressGuide(DressGuideStep::Step1, button);
    return kGuideShown;
}

void CloseGuide() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    const StepBefore before = std::exchange(Before(), {});
    if (!before.held) return;
    DressData& data = DressData::Instance();
    data.guideStep = before.step;
    data.SaveData();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the dress guide's first step", {OpenGuide, CloseGuide});
    DriveRegistry::RegisterStep(
        "dress-guide",
        "dress-guide STEP NODE: shows the dress guide's step (1 to 9) pointing at a node, or records it with -",
        [](const std::vector<std::string>& args, std::string& error) {
            int step = 0;
            if (args.size() != 2 ||
                std::from_chars(args[0].data(), args[0].data() + args[0].size(), step).ec != std::errc{} || step < 1 ||
                step > 9) {
                error = "dress-guide STEP NODE, a step from 1 to 9";
                return false;
            }
            if (args[1] == "-") {
                DressData& data = DressData::Instance();
                data.guideStep = static_cast<DressGuideStep>(step);
                data.SaveData();
                return true;
            }
            Engine* engine = CoreState::Current().GetEngine();
            Node* pointed = engine ? FindPath(engine->GetWorld(), args[1]) : nullptr;
            if (!pointed) {
                error = "no active node " + args[1];
                return false;
            }
            DressU::ShowDressGuide(static_cast<DressGuideStep>(step), pointed);
            return true;
        });
    return true;
}();

}  // namespace

}  // namespace vr
