// The gallery shows the floating tips and the older loading screen at work: both stay hidden until code shows them,
// so a bare picture of either would be empty.
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "ui/dialogs/Loading.h"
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

// What the showcase put on the screen, taken away after the picture.
struct Shown {
    Ref<Node> node;
};

Shown& Current() { return CoreState::Current().Store<Shown>(); }

void ShowInPlay(const std::string& address, Node& node) {
    if (address == kTips) {
        TipU::ShowTip("A new look unlocked", 2.0f, glm::vec4(1.0f, 0.85f, 0.4f, 1.0f));
    } else if (auto* loading = node.Get<Loading>()) {
        loading->ShowLoading();
    }
}

std::optional<double> Open(const std::string& address) {
    if (address != kTips && address != kLoading) return std::nullopt;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return std::nullopt;
    Node* node = AddressU::GetTemplates().InstantiateNow(address, &Canvas::Screen(engine->GetWorld()).GetNode());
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
    return true;
}();

}  // namespace

}  // namespace vr
