// The gallery pictures the parts that the developer's tool panels are built of (the panel's back, a button, a typed
// value and an on/off box) as a tool panel puts them together, on one titled panel over the main screen, where alone
// the back showed an empty plum card and the others a bare pill or dot.
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "ui/ShowCanvas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vr {
namespace {

constexpr std::string_view kBack = "Prefabs/UI/MainScene/Debug/DebugPanel";
constexpr std::string_view kButton = "Prefabs/UI/MainScene/Debug/DebugButton";
constexpr std::string_view kInput = "Prefabs/UI/MainScene/Debug/DebugInput";
constexpr std::string_view kToggle = "Prefabs/UI/MainScene/Debug/DebugToggle";
constexpr std::array<std::string_view, 4> kParts{kBack, kButton, kInput, kToggle};
// The panel as the fall-tuning panel stands, its value a little right of the middle so that its caption fits.
constexpr glm::vec2 kPanelSize{620.0f, 380.0f};
constexpr glm::vec2 kPanelAt{0.0f, 420.0f};
constexpr glm::vec2 kInputAt{150.0f, 80.0f};
constexpr glm::vec2 kToggleAt{228.0f, -4.0f};
constexpr glm::vec2 kButtonAt{0.0f, -120.0f};
constexpr glm::vec2 kButtonSize{220.0f, 64.0f};
// The pictures have come in.
constexpr double kShown = 0.3;

struct Shown {
    Ref<Node> node;
};

Shown& Current() { return CoreState::Current().Store<Shown>(); }

Node* Place(std::string_view address, Node& parent, glm::vec2 at) {
    Node* node = AddressU::GetTemplates().InstantiateNow(std::string(address), &parent);
    if (node) RectTransform::Of(*node).SetAnchoredPosition(at);
    return node;
}

void SetLabel(Node* holder, std::string_view path, std::string text) {
    Node* node = holder ? holder->Find(path) : nullptr;
    if (Label* label = node ? node->Get<Label>() : nullptr) label->SetText(std::move(text));
}

std::optional<double> Open(const std::string& address) {
    if (std::find(kParts.begin(), kParts.end(), address) == kParts.end()) return std::nullopt;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return std::nullopt;
    Node& canvas = ShowCanvas(engine->GetWorld()).GetNode();
    Node* panel = Place(kBack, canvas, kPanelAt);
    if (!panel) return std::nullopt;
    Current().node = Ref<Node>(*panel);
    RectTransform::Of(*panel).SetSizeDelta(kPanelSize);
    SetLabel(panel, "Title", "Fall tuning");
    if (Node* input = Place(kInput, *panel, kInputAt)) {
        SetLabel(input, "Caption", "Max speed");
        if (auto* field = input->Get<TextInput>()) field->SetTextWithoutNotify("23.2");
    }
    if (Node* toggle = Place(kToggle, *panel, kToggleAt)) {
        SetLabel(toggle, "Caption", "Show the fall lines");
        if (auto* box = toggle->Get<Toggle>()) box->SetIsOnWithoutNotify(true);
    }
    if (Node* button = Place(kButton, *panel, kButtonAt)) {
        RectTransform::Of(*button).SetSizeDelta(kButtonSize);
        SetLabel(button, "Label", "Close");
    }
    return kShown;
}

void Close() {
    if (Node* node = Current().node.Get()) node->GetWorld().Destroy(*node);
    Current().node = {};
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the debug tools' parts on a tool panel", {Open, Close});
    return true;
}();

}  // namespace
}  // namespace vr
