/*
 * Leads the player through two warnings to a final confirmation, then erases the save and quits.
 * Each step is a window of its own: OnNextStep closes the current one and opens the next after a
 * short delay, and Init dresses it by its step number. OnDeleteAccount works on the last step
 * only; it asks the cloud to delete the account and starts a timer, and whichever ends first runs
 * FinishDelete. From then on deleting_ blocks closing, going on and a second deletion.
 */
#include "services/setting/DeleteAccountAlert.h"

#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsU.h"
#include "app/shell/WaitingAlert.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "services/CloudMgr.h"
#include "services/setting/SettingAlert.h"
#include "ui/ShowRef.h"

#include <memory>

namespace vr {

VR_REGISTER_COMPONENT(DeleteAccountAlert)

namespace {

constexpr std::string_view kTitleText = "2019001";
constexpr std::string_view kFirstWarningText = "2019002";
constexpr std::string_view kSecondWarningText = "2019007";
constexpr std::string_view kFinalText = "2019008";
constexpr std::string_view kGoOnText = "1001003";

void SetText(const Ref<Label>& label, std::string_view id) {
    if (Label* l = label.Get()) l->SetText(TextU::GetText(id));
}

}  // namespace

// Steps run from 0: 0 and 1 are the warnings, 2 is the confirmation. Init runs on the opened
// window through the callback.
void DeleteAccountAlert::Open(int32_t step) {
    SettingAlert::OpenInFamily(kPath,
                               OpenedAs<DeleteAccountAlert>([step](DeleteAccountAlert& alert) { alert.Init(step); }));
}

void DeleteAccountAlert::Init(int32_t step) {
    curStep = step;
    SetText(title, kTitleText);
    // Both layouts live in one prefab, so each part is switched explicitly: the small buttons and
    // desc for warnings, the big red button, the account badge and desc2 for the last step.
    const bool final = step == 2;
    Show(smallRedBtn, !final);
    Show(smallGreenBtn, !final);
    Show(bigRedBtn, final);
    Show(accountIcon, final);
    Show(desc, !final);
    Show(desc2, final);
    if (Node* warning = GetNode().Find("Root/Warning")) warning->SetActive(!final);
    if (final) {
        SetText(desc2, kFinalText);
        ShowAccount();
        return;
    }
    // Any step other than 1 or 2 gets the first warning.
    SetText(desc, step == 1 ? kSecondWarningText : kFirstWarningText);
    SetText(smallRedbtnTxt, kGoOnText);
}

void DeleteAccountAlert::ShowAccount() {
    Node* badge = accountIcon.Get();
    if (!badge) return;
    const PlayerData& player = PlayerData::Instance();
    if (Node* icon = badge->Find("Icon"))
        if (Image* image = icon->Get<Image>())
            AssetUEx::LoadSprite(*image, *this, SettingAlert::kHeadIconFolder, std::to_string(player.HeadIconId()));
    if (Node* border = badge->Find("Border"))
        if (Image* image = border->Get<Image>())
            AssetUEx::LoadSprite(*image, *this, SettingAlert::kHeadBorderFolder, std::to_string(player.HeadBorderId()));
}

void DeleteAccountAlert::OnCloseBtn() {
    // Once the deletion has begun there is no way back.
    if (deleting_) return;
    Super::OnCloseBtn();
}

void DeleteAccountAlert::OnNextStep() {
    if (deleting_) return;
    // Worked out before the window closes and captured by value, so the delayed call needs nothing
    // from this window. From curStep 0 it opens step 1, and from 1 the final step.
    const int32_t next = curStep + 1;
    OnCloseBtn_KeepBlackBg();
    // Not the window's own call: it is closed by then.
    DelayCallU::DelayCall(kNextStepDelay, [next] { Open(next); });
}

void DeleteAccountAlert::OnDeleteAccount() {
    if (deleting_ || curStep != 2) return;
    // Set before anything else happens, so a second tap cannot send another request.
    deleting_ = true;
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->ShowLoading(false, 0.0f);
    const std::string accountId = PlayerData::Instance().AccountId();
    Log::Info("delete account {}", accountId);
    // The cloud's answer or the end of the wait, whichever comes first, finishes; the other finds it done.
    auto finished = std::make_shared<bool>(false);
    // Both callbacks hold copies of this lambda, and the shared pointer gives them one flag. A
    // plain captured bool would be copied, and each would finish on its own.
    auto finish = [finished] {
        if (*finished) return;
        *finished = true;
        FinishDelete();
    };
    // Without this limit a silent cloud would leave the player behind the waiting cover, in a
    // window that no longer closes.
    DelayCallU::DelayCall(kDeleteWaitSeconds, [finish] {
        Log::Warn("the cloud did not answer the deletion in {} s: the device save goes anyway", kDeleteWaitSeconds);
        finish();
    });
    // The result is not looked at: a refusal ends in the same wipe and quit as a success.
    CloudMgr::DelteToServer(accountId, [finish](bool) { finish(); });
}

void DeleteAccountAlert::FinishDelete() {
    // Erasing comes first, then the seal, and the quit last, so that code run during shutdown
    // finds the save already gone and closed to writing.
    PrefsU::DeleteAll();
    // Nothing that runs on the way out may write a save again, or the next launch would not be a first launch.
    PrefsU::Seal();
    Log::Info("the account is deleted; quitting");
    if (Engine* engine = CoreState::Current().GetEngine()) engine->RequestQuit();
}

}  // namespace vr
