// The gallery shows the floating tips, both loading screens and the wait overlay at work: each stays hidden until
// code shows it, so a bare picture of any would be empty. The game's own loading screen and wait overlay are shown
// where they live, on their own canvases above every window.
#include "app/shell/WaitingAlert.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "ui/ShowCanvas.h"
#include "ui/dialogs/Loading.h"
#include "ui/dialogs/Loading_New.h"
#include "ui/widgets/TipU.h"

#include <glm/vec4.hpp>

namespace vr {

namespace {

constexpr std::string_view kTips = "Prefabs/UI/Common/TipU";
constexpr std::string_view kLoading = "Prefabs/UI/Common/Loading";
// Both have finished their entrance by then; the tips are half-way up.
constexpr double kShown = 0.5;
// Each shows itself from its first frame on, once its start has run.
constexpr float kAfterStart = 1.0f / 30;
constexpr std::string_view kLoadingScreen = "ui/shell/Loading_New";
constexpr std::string_view kWaitOverlay = "ui/shell/WaitingAlert";
// The wait overlay's panel has faded in and its spinner turns.
constexpr double kWaitShown = 0.5;

// What the showcase put on the screen, taken away after the picture.
struct Shown {
    Ref<Node> node;
};

Shown& Current() { return CoreState::Current().Store<Shown>(); }

void ShowInPlay(const std::string& address, Node& node) {
    if (address == kTips) {
        // Only the level editor floats these tips, in its own language: shown with one of its refusals, as it does.
        TipU::ShowTip("超出棋盘边缘！", 2.0f);
    } else if (auto* loading = node.Get<Loading>()) {
        loading->ShowLoading();
    }
}

// The loading screen and the wait overlay of the game, shown as a scene switch and a long wait show them.
std::optional<double> OpenShellScreen(const std::string& address) {
    if (address == kLoadingScreen) {
        Loading_New* screen = Loading_New::Instance();
        if (!screen) return std::nullopt;
        screen->ShowLoading("", false);
        return kShown;
    }
    if (address == kWaitOverlay) {
        WaitingAlert* overlay = WaitingAlert::Instance();
        if (!overlay) return std::nullopt;
        overlay->ShowLoading(false, 0);
        return kWaitShown;
    }
    return std::nullopt;
}

void CloseShellScreens() {
    if (Loading_New* screen = Loading_New::Instance()) screen->HideLoading();
    if (WaitingAlert* overlay = WaitingAlert::Instance()) overlay->HideLoading();
}

std::optional<double> Open(const std::string& address) {
    if (address != kTips && address != kLoading) return std::nullopt;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return std::nullopt;
    Node* node = AddressU::GetTemplates().InstantiateNow(address, &ShowCanvas(engine->GetWorld()).GetNode());
    if (!node) return std::nullopt;
    Current().node = node;
    Ref<Node> shown(node);
    DelayCallU::DelayCall(node, kAfterStart, [address, shown] {
        if (Node* n = shown.Get()) ShowInPlay(address, *n);
    });
    return kShown + kAfterStart;
}

void Close() {
    if (Node* node = Current().node.Get()) node->GetWorld().Destroy(*node);
    Current().node = {};
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("hidden until shown", {Open, Close});
    DriveRegistry::RegisterShowcase("the game's loading screen and wait overlay", {OpenShellScreen, CloseShellScreens});
    return true;
}();

}  // namespace

}  // namespace vr
