// The gallery pictures the settings' windows that their openers fill with what those openers hand them: a sign-in
// with the first provider that went through, a save written to the account's document, the choice between the device's
// save and the account's when a sign-in finds one further on (a cloud document of a player at level 57, synced two
// days ago), and the first warning of the account's deletion, as the settings' delete button opens it. The account
// window and the sign-out question, which only a signed-in player reaches, open for a player signed in with Google,
// and the player's own provider comes back after them. Each opens over its own dim, as it does over the dim the
// family's window before it leaves.
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "engine/scene/Object.h"
#include "services/SocialU.h"
#include "services/setting/DeleteAccountAlert.h"
#include "services/setting/SocialLoginResult.h"
#include "services/setting/SocialLoginSelectAlert.h"
#include "services/setting/SocilaLogoutAlert.h"
#include "ui/AlertMgr.h"

#include <optional>
#include <string>
#include <string_view>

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

// The provider the player had before a window of a signed-in player was pictured; empty when none was changed.
struct ProviderWatch : Object {
    std::optional<std::string> before;
};

std::optional<std::string>& ProviderBefore() { return CoreState::Current().Store<ProviderWatch>().before; }

// A Google sign-in's provider id, as a sign-in stores it.
constexpr std::string_view kShownUser = "gallery";

std::optional<double> Open(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return std::nullopt;
    if (address == SocilaLogoutAlert::kPath || address == SocialLogoutConfirmAlert::kPath) {
        PlayerData& player = PlayerData::Instance();
        ProviderBefore() = player.SocialTypeId();
        player.SetSocialTypeId(SocialU::GetSocialTypeId(SocialType::Google, kShownUser));
        mgr->ShowAlert(address);
        return kShown;
    }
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
    if (std::optional<std::string>& before = ProviderBefore()) {
        PlayerData::Instance().SetSocialTypeId(*before);
        before.reset();
    }
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the settings' windows that their openers fill", {Open, Close});
    return true;
}();

}  // namespace
}  // namespace vr
