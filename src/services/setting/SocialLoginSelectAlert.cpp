/*
 * Shows the device's save beside the cloud save and carries out the player's choice between them.
 * SetFireData has to come first: it fills both columns and keeps the account ids and the cloud
 * document that the two buttons work from. Keeping the device's save is asynchronous, with
 * requiring blocking further clicks until the write answers, and ends in the result window. Taking
 * the cloud's runs straight through: check, load, change account, save and reload, then restart. A
 * failure on either path leads to the result window, and the device keeps its account.
 */
#include "services/setting/SocialLoginSelectAlert.h"

#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/save/ServerData.h"
#include "app/shell/LaunchScene.h"
#include "app/shell/WaitingAlert.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideData.h"
#include "services/CloudMgr.h"
#include "services/CloudU.h"
#include "services/SocialU.h"
#include "services/setting/SettingAlert.h"
#include "services/setting/SocialLoginResult.h"

namespace vr {

VR_REGISTER_COMPONENT(SocialLoginSelectAlert)

namespace {

constexpr float kWaitingPanelDelay = 1.0f;

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

void HideWaiting() {
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->HideLoading();
}

}  // namespace

// Copies all its arguments into members, because the buttons are pressed long after the caller's
// document and strings may be gone. The labels are only a view of them; no choice is read back
// from the text.
void SocialLoginSelectAlert::SetFireData(const std::string& foundAccountId, int64_t foundShowId,
                                         const std::string& socialTypeId, const Json& cloudMap) {
    accountId_ = foundAccountId;
    showId_ = foundShowId;
    socialTypeId_ = socialTypeId;
    cloudMap_ = cloudMap;
    const CloudU::CloudSave cloud = CloudU::ReadCloudSave(cloudMap);
    const PlayerData& player = PlayerData::Instance();
    SetText(localLevel, player.MaxUnlockLevelId() == 0 ? "1" : std::to_string(player.MaxUnlockLevelId()));
    SetText(localCoin, std::to_string(player.CoinCount()));
    SetText(localStar, std::to_string(player.StarCount()));
    const int64_t localSync = player.FireLastSyncTime();
    // Without a recorded sync time (0 or less) the device's column shows the current time.
    SetText(localTime, CloudU::LocalTimeText(localSync > 0 ? localSync : TimeU::Now()));
    // A save that has beaten no level is at level 1 in either column, or two equal saves would look different.
    SetText(cloudLevel, cloud.maxLevelId == 0 && cloud.maxLevelText == "0" ? "1" : cloud.maxLevelText);
    SetText(cloudCoin, cloud.coinText);
    SetText(cloudStar, cloud.starText);
    // A time below 1 counts as unreadable. The label is cleared in that case, so that the text
    // laid out in the window does not pass for a date.
    if (cloud.lastSyncTime < 1) {
        Log::Error("firebase date parse error");
        SetText(cloudTime, "");
    } else {
        const std::string cloudText = CloudU::LocalTimeText(cloud.lastSyncTime);
        if (cloudText.empty()) Log::Error("to long error {}", cloud.lastSyncTime);
        SetText(cloudTime, cloudText);
    }
}

void SocialLoginSelectAlert::OnClickClose() {
    if (!requiring) SettingAlert::LeadBack(*this);
}

// Static, with everything it needs passed in, so that it can run after the window is gone. On a
// failed write only the waiting panel is taken down and the device stays on its account. On
// success the account is changed before ListenAccount, which takes no argument and follows the
// current account.
void SocialLoginSelectAlert::AfterLocalWritten(bool ok, const std::string& foundAccountId, int64_t foundShowId,
                                               const std::string& socialTypeId) {
    HideWaiting();
    if (!ok) return;
    PlayerData& player = PlayerData::Instance();
    player.ChangeAccountId(foundAccountId, foundShowId, socialTypeId);
    player.SetIsLogined(true);
    ServerData::SetLoadFromCloudSuccess(true);
    CloudMgr::ListenAccount();
}

void SocialLoginSelectAlert::OnClickUseLocal() {
    if (requiring) return;
    Log::Info("SocialLoginLog:use local Data");
    const SocialType type = SocialU::GetSocialType(socialTypeId_);
    // Without a network nothing is started: requiring is still false, no panel is up, and the
    // failure is shown at once.
    if (!DeviceU::IsNetworkAvailable()) return SocialLoginResult::Show(*this, type, false);
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->ShowLoading(false, kWaitingPanelDelay);
    // From here until the write answers, both choices and the close button do nothing; a second
    // click could otherwise start another write or a cloud load in the middle of this one.
    requiring = true;
    Ref<SocialLoginSelectAlert> self(*this);
    // The ids are copied for the callback, which may not read them from the window: self can be
    // empty by then.
    const std::string accountId = accountId_;
    const int64_t showId = showId_;
    const std::string socialTypeId = socialTypeId_;
    ServerData::ForceUse_LocalReplaceServer(accountId, showId, socialTypeId,
                                            [self, accountId, showId, socialTypeId, type](bool ok) {
                                                // Comes before the window check: once the found
                                                // document holds this device's save, the device has
                                                // to take that account whether or not the window
                                                // still exists.
                                                AfterLocalWritten(ok, accountId, showId, socialTypeId);
                                                SocialLoginSelectAlert* alert = self.Get();
                                                if (!alert) return;
                                                alert->requiring = false;
                                                SocialLoginResult::Show(*alert, type, ok);
                                            });
}

void SocialLoginSelectAlert::OnClickUseRemote() {
    if (requiring) return;
    Log::Info("SocialLoginLog:use cloud Data");
    Log::Info("SocialLoginLog:cloud AccountId: {}   ShowId: {}", accountId_, showId_);
    // The dim goes with this window: the restart closes every window.
    blackBgShowHideType = AlertDim::Own;
    // Checked before anything is loaded, so a refused copy needs no undoing, unlike the failed
    // load below.
    if (std::string refused = ServerData::OutOfRange(cloudMap_); !refused.empty()) {
        Log::Warn("the cloud copy is refused: {}; the device keeps its own save", refused);
        return SocialLoginResult::Show(*this, SocialU::GetSocialType(socialTypeId_), false);
    }
    try {
        ServerData::LoadData_FromDic(cloudMap_);
    } catch (const std::exception& error) {
        // A cloud save this device cannot read is not taken: the device's save stays as it was.
        Log::Error("The cloud copy cannot be read: {}", error.what());
        // The exception may come when part of the data has already been replaced, so the local
        // save is loaded over it again.
        ServerData::LoadData_FromLocal();
        return SocialLoginResult::Show(*this, SocialU::GetSocialType(socialTypeId_), false);
    }
    ServerData::SetLoadFromCloudSuccess(true);
    PlayerData& player = PlayerData::Instance();
    // The device takes the account before the cloud's save reloads every block, so that the reloaded player finds
    // its account id where the cloud save puts it.
    player.ChangeAccountId(accountId_, showId_, socialTypeId_);
    // The cloud data goes to local storage first and is then read back into every block. In the
    // opposite order the blocks would load the save that is being replaced.
    ServerData::SaveData_ToLocal();
    DataMgr::LoadAll_FromLocal();
    // The instance is asked for again after the reload rather than reusing the reference taken
    // before it.
    PlayerData::Instance().SetIsLogined(true);
    // Only now: listening any earlier would watch the account the device is leaving, and run its support commands
    // on this save.
    CloudMgr::ListenAccount();
    GameMgr::RecordItemNumber();
    GuideData& guide = GuideData::Instance();
    // Marked after the reload, since loading the blocks would overwrite anything set earlier, and
    // saved before the restart reads the data again.
    guide.gameStartBtnHadClick = true;
    guide.getStarBtnClick = true;
    guide.SaveData();
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->ShowLoading(false, kWaitingPanelDelay);
    // The routine belongs to the launch scene, not to this window, because the restart closes the
    // window while it is still running.
    if (LaunchScene* launch = LaunchScene::Instance()) launch->StartRoutine(launch->RestartGame());
}

}  // namespace vr
