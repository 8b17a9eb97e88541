// The daily sign-in in the driver: `state` adds `sign`, the record's counts (today's sign, all, the week's and the
// month's sign-ins). The gallery pictures the window as a player reopens it on a day already signed, part way
// through her week and month: the days taken ticked, the month's boxes over their counts, the first one taken, and
// the grey button counting down to tomorrow's gift.
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "meta/daily/SignAlert.h"
#include "meta/daily/SignData.h"
#include "ui/AlertMgr.h"

#include <algorithm>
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

using SavedSign = std::shared_ptr<std::optional<SignData>>;

std::optional<double> OpenSigned(const std::string& address, const SavedSign& saved) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != SignAlert::kPath || !mgr) return std::nullopt;
    SignData& sign = SignData::Instance();
    *saved = sign;
    sign.lastDayRefreshTime = TimeU::Now();
    sign.todaySignCount = 1;
    sign.weekSignCount = kWeekSigned;
    sign.monthSignCount = kMonthSigned;
    sign.totalSignCount = std::max(sign.totalSignCount, kMonthSigned);
    sign.SaveData();
    mgr->ShowAlert(std::string(SignAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                   OpenedAs<SignAlert>([](SignAlert& window) { window.Init(); }), SignAlert::PreLoad());
    return kSignShown;
}

void CloseSigned(const SavedSign& saved) {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    if (!saved->has_value()) return;
    SignData::Instance() = **saved;
    SignData::Instance().SaveData();
    saved->reset();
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
    const auto saved = std::make_shared<std::optional<SignData>>();
    DriveRegistry::RegisterShowcase(
        "the daily sign-in, reopened on a day already signed",
        {[saved](const std::string& address) { return OpenSigned(address, saved); }, [saved] { CloseSigned(saved); }});
    return true;
}();

}  // namespace
}  // namespace vr
