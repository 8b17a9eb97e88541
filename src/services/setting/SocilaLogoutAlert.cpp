/*
 * Runs the signed-in account window and the two windows reached from it, sign-out confirmation and
 * sync result. They replace one another through MoveTo, which opens the next before closing the
 * current one, and lead back to the settings window through SettingAlert::LeadBack. A sync writes
 * the device's save asynchronously, with isRequiring holding the account window in place until
 * SyncResult runs. Signing out is immediate: the device gets fresh ids and carries on as an
 * unbound account.
 */
#include "services/setting/SocilaLogoutAlert.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/player/AccountU.h"
#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "app/shell/WaitingAlert.h"
#include "app/text/TextU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "services/CloudMgr.h"
#include "services/SocialU.h"
#include "services/setting/SettingAlert.h"

namespace vr {

VR_REGISTER_COMPONENT(SocilaLogoutAlert)
VR_REGISTER_COMPONENT(SocialLogoutConfirmAlert)
VR_REGISTER_COMPONENT(DataSyncResultAlert)

namespace {

constexpr float kWaitingPanelDelay = 1.0f;

void SetText(const Ref<Label>& label, std::string_view id) {
    if (Label* l = label.Get()) l->SetText(TextU::GetText(id));
}

// The texts of the bound provider: the account window's title and description, and the sign-out window's first
// description. A Local account keeps the texts as laid out.
struct ProviderTexts {
    std::string_view title, desc, signOutDesc;
};

// Returns nothing for Local, and callers then skip their SetText calls. The views point at string
// literals, so the result can be copied and kept freely.
std::optional<ProviderTexts> TextsOf(SocialType type) {
    switch (type) {
        case SocialType::Google:
            return ProviderTexts{"1001033", "2001031", "2001033"};
        case SocialType::Apple:
            return ProviderTexts{"1001042", "2001040", "2001041"};
        case SocialType::Facebook:
            return ProviderTexts{"1001034", "2001032", "2001034"};
        case SocialType::Local:
            break;
    }
    return std::nullopt;
}

// Opens another window of the account's family over the kept dim and closes this one, keeping the dim.
void MoveTo(BaseAlert& from, std::string_view path, AlertOpened opened = {}) {
    SettingAlert::OpenInFamily(path, std::move(opened));
    from.OnCloseBtn_KeepBlackBg();
}

}  // namespace

// The provider is read at each enabling, so a window opened again shows the account bound at that
// moment.
void SocilaLogoutAlert::OnEnable() {
    Super::OnEnable();
    if (auto texts = TextsOf(PlayerData::Instance().SocialType())) {
        SetText(title, texts->title);
        SetText(desc, texts->desc);
    }
    if (Node* tip = syncTip.Get()) tip->SetActive(false);
}

void SocilaLogoutAlert::OnEscape() {
    if (!isRequiring) OnClickClose();
}

// The guard stands here because OnOut and the close button both arrive at this method; leaving
// during a write would drop its result window.
void SocilaLogoutAlert::OnClickClose() {
    if (isRequiring) return;
    SettingAlert::LeadBack(*this);
}

void SocilaLogoutAlert::OnClickGameSync() {
    const SocialType type = PlayerData::Instance().SocialType();
    // Refused clicks return before the sound, so a blocked button stays silent. Local and Facebook
    // accounts never reach the write.
    if (isRequiring || type == SocialType::Local || type == SocialType::Facebook) return;
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    // Being offline ends like a failed write, so the player gets the same result window;
    // SyncResult clears the flag and hides the panel whether or not they were set.
    if (!DeviceU::IsNetworkAvailable()) return SyncResult(false);
    isRequiring = true;
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->ShowLoading(false, kWaitingPanelDelay);
    Ref<SocilaLogoutAlert> self(*this);
    // The window may be gone when the write answers. SyncResult cannot run then, so the waiting
    // panel is hidden here, or it would stay over the game.
    ServerData::ForceUse_LocalReplaceServer([self](bool ok) {
        if (SocilaLogoutAlert* alert = self.Get())
            alert->SyncResult(ok);
        else if (WaitingAlert* waiting = WaitingAlert::Instance())
            waiting->HideLoading();
    });
}

// Every outcome of a sync ends here. The flag is cleared before the move, because this window is
// closed next and must not stay blocked.
void SocilaLogoutAlert::SyncResult(bool success) {
    isRequiring = false;
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->HideLoading();
    MoveTo(*this, DataSyncResultAlert::kPath,
           OpenedAs<DataSyncResultAlert>([success](DataSyncResultAlert& result) { result.SetData(success); }));
}

void SocilaLogoutAlert::OnClickLogout() {
    if (isRequiring) return;
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    MoveTo(*this, SocialLogoutConfirmAlert::kPath);
}

void SocialLogoutConfirmAlert::OnEnable() {
    Super::OnEnable();
    SetText(title, "2001030");
    // With a Local account only this description keeps its laid-out text; the title and the second
    // description are set regardless.
    if (auto texts = TextsOf(PlayerData::Instance().SocialType())) SetText(desc, texts->signOutDesc);
    SetText(desc2, "2001035");
}

void SocialLogoutConfirmAlert::OnOut() { SettingAlert::LeadBack(*this); }

void SocialLogoutConfirmAlert::OnClickNo() { MoveTo(*this, SocilaLogoutAlert::kPath); }

void SocialLogoutConfirmAlert::OnClickYes() {
    PlayerData& player = PlayerData::Instance();
    player.SetIsLogined(false);
    Log::Info("SocialLoginLog:---Social Logout, create new Account");
    // The empty sign-in id leaves the new account unbound. The ids are generated on the device, so
    // signing out needs no answer from the cloud.
    player.ChangeAccountId(AccountU::GenAccountId(), AccountU::GenShowId(), "");
    Log::Info("SocialLoginLog:new AccountId: {}   ShowId: {}", player.AccountId(), player.ShowId());
    // The support commands of the old account must not reach the new one: listen to the new account's document.
    CloudMgr::ListenAccount();
    // Saved only after the account change, so that the player's data goes out under the new ids
    // and not the ones just left.
    ServerData::SaveData_Player_ToCloud();
    SettingAlert::LeadBack(*this);
}

// Sets texts, marks and sound from the one flag: true gives "2001025" with "2001036" and the
// sparkle, false gives "2001024" with "2001029" and no sound.
void DataSyncResultAlert::SetData(bool success) {
    SetText(title, success ? "2001025" : "2001024");
    SetText(desc, success ? "2001036" : "2001029");
    SetText(continueTxt, "1001003");
    if (Node* mark = successIcon.Get()) mark->SetActive(success);
    if (Node* mark = failIcon.Get()) mark->SetActive(!success);
    if (success) AudioMgr::PlaySound("Common/SFX_Sparkle");
}

// Opens the account window afresh, which reads the provider again in its OnEnable.
void DataSyncResultAlert::OnClickClose() { MoveTo(*this, SocilaLogoutAlert::kPath); }

}  // namespace vr
