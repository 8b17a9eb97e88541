// The gallery shows each title ribbon as a window wears it: across the top edge of a window frame in place of the
// frame's own banner, with a title in it. Alone, a ribbon hangs from the top of the screen, half of it off.
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "ui/BaseAlert.h"
#include "ui/ShowCanvas.h"

namespace vr {

namespace {

constexpr std::string_view kFrame = "ui/common/WindowFrame";
constexpr std::string_view kTitleStem = "Title";
constexpr glm::vec2 kFrameSize{900, 760};
constexpr std::string_view kTitleText = "2003029";
// Pictured as a template alone is, after the gallery's settling frames.
constexpr double kShown = 0;

struct Worn {
    Ref<Node> frame;
};

Worn& Current() { return CoreState::Current().Store<Worn>(); }

bool IsTitleRibbon(const std::string& address) {
    return address.starts_with(std::string(BaseAlert::kTitleFolder) + std::string(kTitleStem));
}

std::optional<double> Open(const std::string& address) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine || !IsTitleRibbon(address)) return std::nullopt;
    Templates& templates = AddressU::GetTemplates();
    Node* frame = templates.InstantiateNow(kFrame, &ShowCanvas(engine->GetWorld()).GetNode());
    if (!frame) return std::nullopt;
    Current().frame = frame;
    RectTransform::Of(*frame).SetSize(kFrameSize);
    Node* banner = frame->Find("Banner");
    Node* title = templates.InstantiateNow(address, frame);
    if (!title) return std::nullopt;
    if (banner) {
        banner->SetActive(false);
        title->SetLocalPosition(banner->LocalPosition());
    }
    if (auto* bar = title->Get<AlertTitle>()) bar->UpdateTitle_TextStr(TextU::GetText(kTitleText));
    return kShown;
}

void Close() {
    if (Node* frame = Current().frame.Get()) frame->GetWorld().Destroy(*frame);
    Current().frame = {};
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("title ribbons on a window frame", {Open, Close, true});
    return true;
}();

}  // namespace

}  // namespace vr
