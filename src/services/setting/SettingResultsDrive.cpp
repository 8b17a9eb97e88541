// The gallery pictures the settings' outcome windows with the outcome their openers hand them: a sign-in with the
// first provider that went through, and a save written to the account's document.
#include "engine/base/DriveRegistry.h"
#include "services/setting/SocialLoginResult.h"
#include "services/setting/SocilaLogoutAlert.h"
#include "ui/AlertMgr.h"

namespace vr {
namespace {

// The open animation and the dim's fade are over.
constexpr double kShown = 1.0;

std::optional<double> Open(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return std::nullopt;
    if (address == SocialLoginResult::kPath) {
        mgr->ShowAlert(address, OpenedAs<SocialLoginResult>(
                                    [](SocialLoginResult& result) { result.SetData(SocialType::Google, true); }));
        return kShown;
    }
    if (address == DataSyncResultAlert::kPath) {
        mgr->ShowAlert(address,
                       OpenedAs<DataSyncResultAlert>([](DataSyncResultAlert& result) { result.SetData(true); }));
        return kShown;
    }
    return std::nullopt;
}

// Closed from outside: their own ways out lead back to the settings.
void Close() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the settings' outcome windows", {Open, Close});
    return true;
}();

}  // namespace
}  // namespace vr
