// The gallery shows the launch screen as a player sees it while the game loads: its loading line in the player's
// language, as the launch sets it once the language is read, and the count part-way up. Alone, it would show the
// template's own placeholder word in every language.
#include "app/shell/LaunchSceneUI.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "ui/ShowCanvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace vr {

namespace {

constexpr std::string_view kLaunchScreen = "ui/launch/LaunchSceneUI";
// The count's step shown: half way, 50 %.
constexpr int kShownStep = 10;
// Pictured as a template alone is, after the gallery's settling frames.
constexpr double kShown = 0;

struct ShownLaunch {
    Ref<Node> screen;
};

ShownLaunch& Current() { return CoreState::Current().Store<ShownLaunch>(); }

std::optional<double> Open(const std::string& address) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine || address != kLaunchScreen) return std::nullopt;
    Node* screen = AddressU::GetTemplates().InstantiateNow(address, &ShowCanvas(engine->GetWorld()).GetNode());
    if (!screen) return std::nullopt;
    Current().screen = screen;
    if (auto* ui = screen->Get<LaunchSceneUI>()) {
        ui->SetData();
        ui->SetProcess(kShownStep);
    }
    return kShown;
}

void Close() {
    if (Node* screen = Current().screen.Get()) screen->GetWorld().Destroy(*screen);
    Current().screen = {};
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the launch screen with its loading line", {Open, Close, true});
    return true;
}();

}  // namespace

}  // namespace vr
