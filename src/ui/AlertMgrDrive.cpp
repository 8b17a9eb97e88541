// The window manager in the driver: `state` lists the open windows by name, `alert PATH` opens one by path, `queue
// PATH` queues one and `push PATH` opens one over the newest, each with the words its opener in the game gives it,
// and `toast TEXT` and `message TEXT` show the two shortcuts. The gallery opens every window through the manager, as
// the game does: on its canvas, over its dim, after its open animation, with the words its opener gives it.
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/dialogs/CommonView.h"
#include "ui/dialogs/HGGuideLayerAlert.h"

#include <string>
#include <utility>

namespace vr {

namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

// The open animation and the dim's fade are over by then, and the guide layer's box has popped in; the toast is
// pictured half-way up, before it fades.
constexpr double kWindowSettled = 1.0;
constexpr double kToastRisen = 0.4;
// The toast is pictured with the main screen's longest notice, the clock's two lines.
constexpr std::string_view kToastSample = "2020014";

// Windows whose entrance lasts longer, pictured once it has come, and opened as their opener opens them: the
// dress-up review's white flash covers the screen for its first second and a half, and her new look and its ribbon
// come after it, over the room as it stands, with no dim and no opening animation.
struct LongEntrance {
    std::string_view address;
    double settled;
    AlertOpenAnim anim;
    AlertDim dim;
};
constexpr LongEntrance kLongEntrances[] = {
    {"Prefabs/UI/Dress/DressReviewAlert", 3.5, AlertOpenAnim::None, AlertDim::None}};

const LongEntrance* LongEntranceOf(const std::string& address) {
    for (const LongEntrance& window : kLongEntrances)
        if (window.address == address) return &window;
    return nullptr;
}

double SettledAfter(const std::string& address) {
    const LongEntrance* window = LongEntranceOf(address);
    return window ? window->settled : kWindowSettled;
}

// The words that the openers of code-filled windows give them, from the game's texts in the language shown: the
// message dialog as a save that cannot be kept opens it, the two-button view with the daily gifts' title and line.
// The other windows fill themselves.
constexpr const char* kSaveProblemTitle = "2003040";
constexpr const char* kSaveProblemText = "2003043";
constexpr const char* kDailyGiftsTitle = "2107010";
constexpr const char* kDailyGiftsText = "2107013";

void FillAsOpened(BaseAlert& alert) {
    if (alert.Kind().IsA(DisconnectAlert::StaticKind())) {
        static_cast<DisconnectAlert&>(alert).SetData("");
    } else if (alert.Kind().IsA(CommonAlert::StaticKind())) {
        static_cast<CommonAlert&>(alert).SetData(TextU::GetText(kSaveProblemText), TextU::GetText(kSaveProblemTitle));
    } else if (alert.Kind().IsA(CommonView::StaticKind())) {
        static_cast<CommonView&>(alert).SetData(TextU::GetText(kDailyGiftsTitle), TextU::GetText(kDailyGiftsText), true,
                                                true);
    } else if (alert.Kind().IsA(HGGuideLayerAlert::StaticKind())) {
        // The help game hands the layer the button it guides; a stand-in sits where a booster button would.
        auto& layer = static_cast<HGGuideLayerAlert&>(alert);
        Node* root = layer.rootObj.Get();
        Node* button = root ? AddressU::GetTemplates().InstantiateNow("ui/common/ButtonGold", root) : nullptr;
        if (!button) return;
        button->SetLocalPosition({0, -420, 0});
        if (Node* label = button->Find("Label"))
            if (auto* text = label->Get<Label>()) text->SetText(TextU::GetText("2004011"));
        layer.guideBtn = button;
        layer.guideBtnOriginalParent = root;
        layer.InitStepOneView();
    }
}

struct OpenedWindow {
    std::string address;
};

AlertOpened AsOpened(AlertMgr& mgr) {
    return AlertOpened(mgr, [](BaseAlert& alert) { FillAsOpened(alert); });
}

// The window the gallery opened last.
std::string& Opened() { return CoreState::Current().Store<OpenedWindow>().address; }

std::optional<double> OpenAsInGame(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    const Node* prototype = mgr ? AddressU::GetTemplates().Prototype(address) : nullptr;
    const BaseAlert* window = prototype ? prototype->Get<BaseAlert>() : nullptr;
    if (!window) return std::nullopt;
    // A screen open already (the main screen, the dress-up room) is pictured as it stands: a second one would take
    // the first one's place as the one the game talks to.
    if (mgr->GetAlert(address)) return kWindowSettled;
    // Scene screens are whole screens of their own scenes, not windows over one.
    if (window->Kind().IsA(BaseSceneUI::StaticKind())) return std::nullopt;
    // The reward windows show only what they are handed; their own showcase opens them with some.
    if (address.starts_with("Prefabs/UI/MainScene/Reward/")) return std::nullopt;
    if (window->Kind().IsA(TipAlert::StaticKind())) {
        mgr->ShowTipAlert(TextU::GetText(kToastSample));
        return kToastRisen;
    }
    if (const LongEntrance* own = LongEntranceOf(address))
        mgr->ShowAlert(address, own->anim, own->dim, AsOpened(*mgr));
    else
        mgr->ShowAlert(address, AsOpened(*mgr));
    Opened() = address;
    return SettledAfter(address);
}

// Closing every window leaves the scenes' own screens open (the level's, say), and their dim with them: the one the
// gallery opened is closed by name first.
void CloseAsInGame() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    if (!Opened().empty()) mgr->CallBaseAlert_OnCloseBtn(std::exchange(Opened(), std::string()));
    mgr->CloseAllAlert();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("windows", [](JsonValue state) {
        AlertMgr* mgr = AlertMgr::Instance();
        if (!mgr) return;
        Json windows = Json::Array();
        for (const Ref<BaseAlert>& ref : mgr->openAlertList)
            if (BaseAlert* alert = ref.Get()) windows.Append(Json(alert->GetNode().Name()));
        state.Set("windows", windows);
    });
    DriveRegistry::RegisterStep("alert", "alert PATH: opens a window by path",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    AlertMgr* mgr = AlertMgr::Instance();
                                    if (args.size() != 1 || !mgr) {
                                        error = "alert PATH";
                                        return false;
                                    }
                                    mgr->ShowAlert(args[0], AsOpened(*mgr));
                                    return true;
                                });
    DriveRegistry::RegisterStep("queue", "queue PATH: queues a window to open after the open ones",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    AlertMgr* mgr = AlertMgr::Instance();
                                    if (args.size() != 1 || !mgr) {
                                        error = "queue PATH";
                                        return false;
                                    }
                                    mgr->AddQueueAlert(args[0], AsOpened(*mgr));
                                    return true;
                                });
    DriveRegistry::RegisterStep("push", "push PATH: opens a window over the newest one, which hides until it closes",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    AlertMgr* mgr = AlertMgr::Instance();
                                    if (args.size() != 1 || !mgr) {
                                        error = "push PATH";
                                        return false;
                                    }
                                    mgr->PushAlert(args[0], AsOpened(*mgr));
                                    return true;
                                });
    DriveRegistry::RegisterStep("toast", "toast TEXT: floats a toast",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    AlertMgr* mgr = AlertMgr::Instance();
                                    if (args.empty() || !mgr) {
                                        error = "toast TEXT";
                                        return false;
                                    }
                                    mgr->ShowTipAlert(Joined(args));
                                    return true;
                                });
    DriveRegistry::RegisterStep("message", "message TEXT: opens the message dialog",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    AlertMgr* mgr = AlertMgr::Instance();
                                    if (args.empty() || !mgr) {
                                        error = "message TEXT";
                                        return false;
                                    }
                                    mgr->ShowCommonAlert(Joined(args));
                                    return true;
                                });
    // Any window that no showcase of its own opens with what its opener gives it.
    DriveRegistry::RegisterShowcase("windows", {.open = OpenAsInGame, .close = CloseAsInGame, .fallback = true});
    return true;
}();

}  // namespace

}  // namespace vr
