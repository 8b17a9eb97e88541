/*
 * Carries a sign-in from the tap on a provider's button to a result window. The provider's id is
 * looked up in the cloud: if no account has it, the device's account is bound to it, and if one
 * does, that save's scene is downloaded where needed and the two saves are compared. Equal saves
 * settle on the local one, and different ones go to the choice window. The steps answer later
 * through callbacks, which hold a Ref and test it before touching the window. While such an answer
 * is awaited isLogining is true, which blocks a second tap and the Back key.
 */
#include "services/setting/SocialLoginAlert.h"

#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "app/shell/WaitingAlert.h"
#include "core/CDNMgr.h"
#include "core/StrU.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "services/CloudMgr.h"
#include "services/CloudU.h"
#include "services/SocialLogin_Apple.h"
#include "services/SocialLogin_Google.h"
#include "services/setting/SettingAlert.h"
#include "services/setting/SocialLoginResult.h"
#include "services/setting/SocialLoginSelectAlert.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vr {

VR_REGISTER_COMPONENT(SocialLoginAlert)

namespace {

constexpr float kWaitingPanelDelay = 1.0f;
constexpr float kDownloadFailDelay = 0.05f;

void ShowWaiting() {
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->ShowLoading(false, kWaitingPanelDelay);
}

void HideWaiting() {
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->HideLoading();
}

// The world clock's time, or 0 without an engine; it stamps the moment the provider answered.
float GameTime() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? static_cast<float>(engine->GetWorld().Clock().time) : 0.0f;
}

}  // namespace

void SocialLoginAlert::OnEnable() {
    Super::OnEnable();
    // Google signs in on Android, Apple elsewhere; the Facebook button has no way in.
    if (Node* button = facebookBtn.Get()) button->SetActive(false);
    if (Node* button = googleBtn.Get()) button->SetActive(DeviceU::IsAndroid());
    if (Node* button = appleBtn.Get()) button->SetActive(!DeviceU::IsAndroid());
}

void SocialLoginAlert::OnClickClose() { SettingAlert::LeadBack(*this); }

// The Back key is ignored while an answer is awaited: with the window gone, the account lookup's
// callback would stop and the sign-in would end halfway.
void SocialLoginAlert::OnEscape() {
    if (!isLogining) OnClickClose();
}

void SocialLoginAlert::OnClickLoginButton(SocialType type) {
    if (isLogining) return;
    if (!DeviceU::IsNetworkAvailable()) {
        SocialLoginResult::Show(*this, SocialType::Google, false);
        return;
    }
    // Set before the provider is called. If the provider answers at once, LoginResult has already
    // dealt with the flag, and setting it afterwards would lock the buttons.
    isLogining = true;
    ShowWaiting();
    GameMgr::isRequiringLogin() = true;
    Ref<SocialLoginAlert> self(*this);
    // The GameMgr state is settled before the window is tested, so the game stops counting a
    // sign-in as running even when the window has gone.
    auto report = [self](const std::string& id, bool ok, int32_t code) {
        GameMgr::requiringLoginResultTime() = GameTime();
        GameMgr::isRequiringLogin() = false;
        if (SocialLoginAlert* alert = self.Get()) alert->LoginResult(id, ok, code);
    };
    if (type == SocialType::Apple)
        SocialLogin_Apple::Instance().Login(report);
    else
        SocialLogin_Google::OnSignIn(report);
}

// Clears isLogining first, so that a failed sign-in leaves the buttons usable, and sets it again
// for the account lookup. The provider is worked out from the id, and the error code isn't used.
void SocialLoginAlert::LoginResult(const std::string& socialTypeId, bool success, int32_t) {
    const SocialType type = SocialU::GetSocialType(socialTypeId);
    isLogining = false;
    Log::Info("LoginResult:{} socialTypeId:{}", success, socialTypeId);
    if (!success) return OnLoginFailed(type);
    isLogining = true;
    const PlayerData& player = PlayerData::Instance();
    Log::Info("SocialLoginLog:---Social Login, query socialTypeId: {}", socialTypeId);
    Log::Info("SocialLoginLog:local AccountId: {}   ShowId: {}", player.AccountId(), player.ShowId());
    Ref<SocialLoginAlert> self(*this);
    CloudMgr::LoadFromServer_BySocialTypeId(socialTypeId, [self, socialTypeId, type](bool ok, const Json& map) {
        SocialLoginAlert* alert = self.Get();
        if (!alert) return;
        alert->isLogining = false;
        // A failed query and an empty answer must stay apart. Only an empty answer means that no
        // account has this id; taking a failure for one would bind the device's save to an id that
        // may already belong to another document.
        if (!ok) return alert->OnLoginFailed(type);
        if (!map.IsObject() || map.Size() == 0) {
            Log::Info("SocialLoginLog:no find any accont");
            return alert->BindCurrentAccount(socialTypeId);
        }
        Log::Info("SocialLoginLog:find account");
        alert->OnFound(socialTypeId, map);
    });
}

void SocialLoginAlert::BindCurrentAccount(const std::string& socialTypeId) {
    const SocialType type = SocialU::GetSocialType(socialTypeId);
    const PlayerData& player = PlayerData::Instance();
    isLogining = true;
    Ref<SocialLoginAlert> self(*this);
    // The device's save goes to its own document with the id in it; the device counts as bound only once the
    // document says so, or a later sign-in would not find it.
    ServerData::ForceUse_LocalReplaceServer(player.AccountId(), player.ShowId(), socialTypeId,
                                            [self, socialTypeId, type](bool ok) {
                                                SocialLoginAlert* alert = self.Get();
                                                if (alert) alert->isLogining = false;
                                                if (!ok) {
                                                    Log::Warn("SocialLoginLog:the binding was not written");
                                                    // OnLoginFailed takes the waiting panel down itself;
                                                    // without the window that has to happen here.
                                                    if (alert)
                                                        alert->OnLoginFailed(type);
                                                    else
                                                        HideWaiting();
                                                    return;
                                                }
                                                // Done even when the window has gone, because the
                                                // document already carries the id and the device has
                                                // to agree with it. Both values are set before
                                                // OnLoginSuccess starts listening to the account.
                                                PlayerData::Instance().SetSocialTypeId(socialTypeId);
                                                PlayerData::Instance().SetIsLogined(true);
                                                if (alert) alert->OnLoginSuccess(type);
                                            });
}

// The scene of the cloud save's chapter has to be on the device before that save can be offered.
void SocialLoginAlert::OnFound(const std::string& socialTypeId, const Json& cloudMap) {
    JsonValue chapterValue = JsonValue(cloudMap)["A_ChapterId"];
    // A save without the field counts as chapter 0 and needs no download. A field that isn't a
    // number counts as chapter 1, and "7" gives 7.
    const int32_t chapter = chapterValue.IsNull() ? 0 : StrU::TryParseInt(chapterValue.Text()).value_or(1);
    if (chapter < 1 || CDNMgr::IsSceneDownloadFinish_Core(chapter)) return ShowSaveDBChoiceView(socialTypeId, cloudMap);
    isLogining = true;
    Ref<SocialLoginAlert> self(*this);
    CDNMgr& cdn = CDNMgr::Instance();
    // The callback keeps its own copy of the save, as the reference passed in may be gone by the
    // time the download ends.
    cdn.AddSceneDownloadTask_Core(
        chapter,
        DownloadCallback(*this,
                         [self, socialTypeId, map = cloudMap, chapter](bool ok) {
                             SocialLoginAlert* alert = self.Get();
                             if (!alert) return;
                             alert->isLogining = false;
                             if (ok) {
                                 Log::Error("下载场景成功{} {}", chapter, ok);
                                 return alert->ShowSaveDBChoiceView(socialTypeId, map);
                             }
                             // The delayed part captures only the chapter, so it doesn't rely on
                             // the window's fields. This window isn't closed here, and isLogining
                             // is already false, so the player can tap again.
                             alert->DelayedCall(kDownloadFailDelay, [chapter] {
                                 HideWaiting();
                                 Log::Error("下载场景失败{} {}", chapter, false);
                                 if (AlertMgr* alerts = AlertMgr::Instance())
                                     alerts->ShowAlert(std::string(DisconnectAlert::kPath),
                                                       OpenedAs<DisconnectAlert>(
                                                           [](DisconnectAlert& dialog) { dialog.SetData(""); }));
                             });
                         }),
        true, false);
    // Queued without a callback: the sign-in waits for the core scene alone, and this result
    // doesn't hold it up.
    cdn.AddSceneDownloadTask_HD(chapter, {}, true, false);
}

void SocialLoginAlert::ShowSaveDBChoiceView(const std::string& socialTypeId, const Json& cloudMap) {
    const CloudU::CloudSave cloud = CloudU::ReadCloudSave(cloudMap);
    Log::Info("SocialLoginLog:cloud AccountId: {}   ShowId: {}", cloud.accountId, cloud.showId);
    const PlayerData& player = PlayerData::Instance();
    // The saves count as the same when level, coins, stars and sync time all match. Times in
    // milliseconds are compared as whole seconds: 5200 and 5900 both give 5 and match, while 5999
    // and 6000 give 5 and 6, so the player is asked.
    if (cloud.maxLevelId == player.MaxUnlockLevelId() && cloud.coinCount == player.CoinCount() &&
        cloud.starCount == player.StarCount() && cloud.lastSyncTime / 1000 == player.FireLastSyncTime() / 1000)
        return UseLocal(cloud.accountId, cloud.showId, socialTypeId);
    HideWaiting();
    // The choice window opens before this one closes, so the dim passes over to it. Its data is
    // captured by value and doesn't depend on this window still being there.
    SettingAlert::OpenInFamily(
        SocialLoginSelectAlert::kPath,
        OpenedAs<SocialLoginSelectAlert>([cloud, socialTypeId, cloudMap](SocialLoginSelectAlert& choice) {
            choice.SetFireData(cloud.accountId, cloud.showId, socialTypeId, cloudMap);
        }));
    OnCloseBtn_KeepBlackBg();
}

// Writes the device's save into the document that was found, under that document's ids;
// BindCurrentAccount uses the device's own ids instead. The network is checked again because a
// scene download may have come in between.
void SocialLoginAlert::UseLocal(const std::string& foundAccountId, int64_t foundShowId,
                                const std::string& socialTypeId) {
    Log::Info("SocialLoginLog:use local Data (Auto)");
    const SocialType type = SocialU::GetSocialType(socialTypeId);
    if (!DeviceU::IsNetworkAvailable()) {
        HideWaiting();
        return SocialLoginResult::Show(*this, type, false);
    }
    isLogining = true;
    Ref<SocialLoginAlert> self(*this);
    ServerData::ForceUse_LocalReplaceServer(
        foundAccountId, foundShowId, socialTypeId, [self, foundAccountId, foundShowId, socialTypeId, type](bool ok) {
            // Comes before the window is tested, so the follow-up to the write, good or bad, runs
            // even if the window has closed.
            SocialLoginSelectAlert::AfterLocalWritten(ok, foundAccountId, foundShowId, socialTypeId);
            SocialLoginAlert* alert = self.Get();
            if (!alert) return;
            alert->isLogining = false;
            SocialLoginResult::Show(*alert, type, ok);
        });
}

// BindCurrentAccount ends here once its write has gone through. The document then holds this
// device's save, so the cloud can count as loaded without fetching anything.
void SocialLoginAlert::OnLoginSuccess(SocialType type) {
    HideWaiting();
    ServerData::SetLoadFromCloudSuccess(true);
    CloudMgr::ListenAccount();
    SocialLoginResult::Show(*this, type, true);
}

// The shared end for a refused sign-in, a failed lookup and an unwritten binding. Callers clear
// isLogining before they come here.
void SocialLoginAlert::OnLoginFailed(SocialType type) {
    HideWaiting();
    SocialLoginResult::Show(*this, type, false);
}

}  // namespace vr
