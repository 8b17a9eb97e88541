// The content tips in the driver: `content-tip box REWARDS [DIRECTION]` shows a chest tip of rewards pointing from the
// middle of the screen, `content-tip text TEXTID [DIRECTION]` a text tip and `content-tip double [DIRECTION]` the
// double-reward tip; DIRECTION is a side's number (1 up ... 8 right-down). The `state` line says whether the last tip
// shows. The gallery pictures each tip where the game shows it: the chest tip over the dress-up task window's chest,
// the text tip over the pass window and the double-reward tip over the start window's reward strip.
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "rewards/tips/DoubleRewardContentTip.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/ShowCanvas.h"

#include <cstdlib>

namespace vr {
namespace {

constexpr std::string_view kBoxTip = "Prefabs/UI/MainScene/Reward/RewardBoxContentTip";
constexpr std::string_view kTextTip = "Prefabs/UI/MainScene/Reward/TxtContentTip";
constexpr std::string_view kDoubleTip = "Prefabs/UI/MainScene/Reward/DoubleRewardContentTip";
constexpr std::string_view kDoubleText = "2005031";

struct TipWatch : Object {
    Ref<ContentBaseTip> tip;
};

TipWatch& Watch() { return CoreState::Current().Store<TipWatch>(); }

template <typename T>
T* Make(std::string_view path) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return nullptr;
    if (ContentBaseTip* old = Watch().tip.Get()) old->GetNode().GetWorld().Destroy(old->GetNode());
    // The game shows a tip inside the window whose button it explains; the driver shows it over every window.
    Canvas& canvas = ShowCanvas(engine->GetWorld());
    Node* node = AddressU::GetTemplates().InstantiateNow(path, &canvas.GetNode());
    T* tip = node ? node->Get<T>() : nullptr;
    if (tip) Watch().tip = Ref<ContentBaseTip>(*tip);
    return tip;
}

bool ShowTip(const std::string& kind, const std::string& what, DirectionType direction) {
    if (kind == "box") {
        auto* tip = Make<RewardBoxContentTip>(kBoxTip);
        if (tip) tip->Init(RewardConfigSet::Create(what), true, direction, nullptr);
        return tip != nullptr;
    }
    if (kind == "text") {
        auto* tip = Make<TxtContentTip>(kTextTip);
        if (!tip) return false;
        tip->Init(what, direction);
        tip->Show();
        return true;
    }
    if (kind == "double") {
        auto* tip = Make<DoubleRewardContentTip>(kDoubleTip);
        if (!tip) return false;
        tip->Init(std::string(kDoubleText), 2, direction);
        tip->Show();
        return true;
    }
    return false;
}

bool Step(const std::vector<std::string>& args, std::string& error) {
    const std::string kind = args.empty() ? "" : args[0];
    const bool double_ = kind == "double";
    const std::string what = !double_ && args.size() > 1 ? args[1] : "";
    const size_t directionAt = double_ ? 1 : 2;
    const auto direction =
        args.size() > directionAt ? DirectionType(std::atoi(args[directionAt].c_str())) : DirectionType::Up;
    if ((double_ || !what.empty()) && ShowTip(kind, what, direction)) return true;
    error = "content-tip box REWARDS [DIRECTION] | text TEXTID [DIRECTION] | double [DIRECTION]";
    return false;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("content-tip",
                                "content-tip KIND ...: shows a chest, text or double-reward tip in the middle of the "
                                "screen",
                                Step);
    DriveRegistry::RegisterState("contentTip", [](JsonValue state) {
        const ContentBaseTip* tip = Watch().tip.Get();
        if (!tip) return;
        Json shown = Json::Object();
        shown.Set("shown", Json(tip->isOnShow));
        state.Set("contentTip", shown);
    });
    return true;
}();

}  // namespace
}  // namespace vr
