// The daily sign-in in the driver: `state` adds `sign`, the record's counts (today's sign, all, the week's and the
// month's sign-ins). The gallery pictures the window as a player reopens it on a day already signed, part way
// through her week and month: the days taken ticked, the month's boxes over their counts, the first one taken, and
// the grey button counting down to tomorrow's gift. Its day cells and boxes are pictured in it, and each of the
// fireworks that the window sets off as a full week's gifts fly is pictured bursting over it.
#include "core/AddressU.h"
#include "core/DelayCallU.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/daily/SignAlert.h"
#include "meta/daily/SignData.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vr {
namespace {

// The window's opening is over by then.
constexpr double kSignShown = 1.0;
// Four days of the week signed, today's among them, and eleven of the month: past the first box, short of the second.
constexpr int32_t kWeekSigned = 4;
constexpr int32_t kMonthSigned = 11;

// The window's own parts, pictured in it.
constexpr std::array<std::string_view, 3> kParts{"Prefabs/UI/MainScene/DailySign/SignItem",
                                                 "Prefabs/UI/MainScene/DailySign/SignItem7",
                                                 "Prefabs/UI/MainScene/DailySign/SignBoxItem"};
// The fireworks, and the burst that each of them colours, set off over the window once it is open; the sparks are
// out and still bright when the picture is taken. A firework stands where the window sets most of them off, by a
// corner of the screen (here the upper left, scattered inwards as far as the window scatters them), at the middle of
// the sizes the window gives them.
constexpr std::array<std::string_view, 4> kFireworks{SignAlert::kFireworks[0], SignAlert::kFireworks[1],
                                                     SignAlert::kFireworks[2],
                                                     "Prefabs/UI/MainScene/DailySign/FireworkBurst"};
constexpr float kFireAfter = 0.7f;
constexpr double kBurstShown = 0.35;
constexpr float kFireworkScale = 1.2f;
const glm::vec3 kFireworkAt{-412.0f, 736.0f, 0.0f};

struct SignShowcase {
    std::optional<SignData> saved;
    Ref<Node> firework;
};
using SavedSign = std::shared_ptr<SignShowcase>;

bool Holds(const auto& list, std::string_view address) {
    return std::find(list.begin(), list.end(), address) != list.end();
}

void SetOff(const Ref<SignAlert>& window, const SavedSign& saved, const std::string& address) {
    SignAlert* shown = window.Get();
    Node* parent = shown ? shown->GetNode().Parent() : nullptr;
    if (!parent) return;
    Node* burst = AddressU::GetTemplates().InstantiateNow(address, parent);
    if (!burst) return;
    burst->SetLocalPosition(kFireworkAt * ScreenU::GetPadMapScale(false));
    burst->SetLocalScale(kFireworkScale);
    burst->SetActive(true);
    saved->firework = Ref<Node>(*burst);
}

std::optional<double> OpenSigned(const std::string& address, const SavedSign& saved) {
    AlertMgr* mgr = AlertMgr::Instance();
    const bool firework = Holds(kFireworks, address);
    if ((address != SignAlert::kPath && !Holds(kParts, address) && !firework) || !mgr) return std::nullopt;
    SignData& sign = SignData::Instance();
    saved->saved = sign;
    sign.lastDayRefreshTime = TimeU::Now();
    sign.todaySignCount = 1;
    sign.weekSignCount = kWeekSigned;
    sign.monthSignCount = kMonthSigned;
    sign.totalSignCount = std::max(sign.totalSignCount, kMonthSigned);
    sign.SaveData();
    mgr->ShowAlert(std::string(SignAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                   OpenedAs<SignAlert>([saved, firework, address](SignAlert& window) {
                       window.Init();
                       if (!firework) return;
                       const Ref<SignAlert> shown(window);
                       DelayCallU::DelayCall(&window.GetNode(), kFireAfter,
                                             [shown, saved, address] { SetOff(shown, saved, address); });
                   }),
                   SignAlert::PreLoad());
    return firework ? kFireAfter + kBurstShown : kSignShown;
}

void CloseSigned(const SavedSign& saved) {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    // A firework stands beside the window, not in it.
    if (Node* burst = saved->firework.Get(); burst && !burst->Destroying()) burst->GetWorld().DestroyImmediate(*burst);
    saved->firework = {};
    if (!saved->saved) return;
    SignData::Instance() = *saved->saved;
    SignData::Instance().SaveData();
    saved->saved.reset();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("sign", [](JsonValue state) {
        const SignData& sign = SignData::Instance();
        Json out = Json::Object();
        out.Set("today", Json(sign.todaySignCount));
        out.Set("total", Json(sign.totalSignCount));
        out.Set("week", Json(sign.weekSignCount));
        out.Set("month", Json(sign.monthSignCount));
        state.Set("sign", out);
    });
    const auto saved = std::make_shared<SignShowcase>();
    DriveRegistry::RegisterShowcase(
        "the daily sign-in, reopened on a day already signed, with its parts and its fireworks over it",
        {[saved](const std::string& address) { return OpenSigned(address, saved); }, [saved] { CloseSigned(saved); }});
    return true;
}();

}  // namespace
}  // namespace vr
