// The gallery pictures the settings' windows that their openers fill with what those openers hand them: a sign-in
// with the first provider that went through, a save written to the account's document, the choice between the device's
// save and the account's when a sign-in finds one further on (a cloud document of a player at level 57, synced two
// days ago), and the first warning of the account's deletion, as the settings' delete button opens it. Each opens over
// its own dim, as it does over the dim the family's window before it leaves.
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "services/setting/DeleteAccountAlert.h"
#include "services/setting/SocialLoginResult.h"
#include "services/setting/SocialLoginSelectAlert.h"
#include "services/setting/SocilaLogoutAlert.h"
#include "ui/AlertMgr.h"

namespace vr {
namespace {

// The open animation and the dim's fade are over.
constexpr double kShown = 1.0;
constexpr int64_t kSyncedAgo = 2LL * 24 * 3600 * 1000;

// The account's save as the cloud store answers a sign-in: the fields the choice compares.
Json CloudSave() {
    Json save = Json::Object();
    save.Set("A_MaxLevelId", Json(57));
    save.Set("B_CoinCount", Json(1250));
    save.Set("B_StarCount", Json(3));
    save.Set("C_FireLastSyncTime", Json(TimeU::GetIsoDate(TimeU::Now() - kSyncedAgo, TimeU::kTextZone)));
    return save;
}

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
    if (address == SocialLoginSelectAlert::kPath) {
        mgr->ShowAlert(address, OpenedAs<SocialLoginSelectAlert>([](SocialLoginSelectAlert& choice) {
                           choice.SetFireData("", 0, "", CloudSave());
                       }));
        return kShown;
    }
    if (address == DeleteAccountAlert::kPath) {
        mgr->ShowAlert(address, OpenedAs<DeleteAccountAlert>([](DeleteAccountAlert& warning) { warning.Init(0); }));
        return kShown;
    }
    return std::nullopt;
}

// Closed from outside: their own ways out lead back to the settings or on to the next warning.
void Close() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the settings' windows that their openers fill", {Open, Close});
    return true;
}();

}  // namespace
}  // namespace vr
