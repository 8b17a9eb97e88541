/*
 * Fills the settings window from PlayerData and PrefsDB each time it is shown, and sends its
 * buttons on to the other windows of the family. OnEnable reads the state and adds the switch
 * listeners, and OnDisable takes them off again. A tap on a switch goes to AudioMgr first, after
 * which the whole row is repainted from PrefsDB. When the window gives way to another one, the new
 * window opens first and this one closes after it, keeping the dim. LateUpdate watches the switch
 * captions and refits them when one of them changes.
 */
#include "services/setting/SettingAlert.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/save/ServerData.h"
#include "app/text/TextU.h"
#include "backends/Platform.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "debug/DebugMgr.h"
#include "debug/MainDebug_DataAlert.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/daily/GameScoreAlert.h"
#include "services/ABMgr.h"
#include "services/SocialU.h"
#include "services/setting/DeleteAccountAlert.h"
#include "services/setting/SocialLoginResult.h"
#include "ui/ShowRef.h"
#include "ui/widgets/RichTextEx.h"
#include "ui/widgets/TextEx.h"

#include <algorithm>
#include <array>

namespace vr {

VR_REGISTER_COMPONENT(SettingAlert)

namespace {

// On and off pictures in pairs, in the order sound, music, tips, vibration. RefreshIcons picks
// them by index (tips are 4 and 5), so a change of order here has to be made there too.
constexpr std::array<std::string_view, 8> kSwitchIcons = {"SoundOpen", "SoundClose", "MusicOpen",   "MusicClose",
                                                          "TipsOpen",  "TipsClose",  "VibrateOpen", "VibrateClose"};

}  // namespace

// Both pictures of each switch are queued, because a tap swaps one for the other while the window
// is open. The folders and names must match those ShowSwitch and OnEnable ask for, or the
// preloading does nothing for them.
AssetQueuePtr SettingAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    for (std::string_view name : kSwitchIcons) AssetUEx_AssetQueue::LoadSprite(queue, kIconFolder, name);
    const PlayerData& player = PlayerData::Instance();
    AssetUEx_AssetQueue::LoadSprite(queue, kHeadIconFolder, std::to_string(player.HeadIconId()));
    AssetUEx_AssetQueue::LoadSprite(queue, kHeadBorderFolder, std::to_string(player.HeadBorderId()));
    return queue;
}

void SettingAlert::Open(AlertDim dim) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert(std::string(kPath), AlertOpenAnim::Play, dim, {}, PreLoad());
}

// The onOpened callback is where an opener hands the new window its data, as SocialLoginAlert does
// for the save choice; left empty, the window gets nothing from its opener.
void SettingAlert::OpenInFamily(std::string_view path, AlertOpened onOpened) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert(std::string(path), AlertOpenAnim::Play, AlertDim::TakeOver, std::move(onOpened));
}

// The settings window opens before the other one closes, so the shared dim has a window to pass
// to.
void SettingAlert::LeadBack(BaseAlert& from) {
    Open(AlertDim::TakeOver);
    from.OnCloseBtn_KeepBlackBg();
}

void SettingAlert::Start() {
    Super::Start();
    // Tells later calls of OnEnable that the texts have styled themselves and may now be restyled.
    started_ = true;
    if (Label* id = playerId.Get()) id->SetText("ID:" + std::to_string(PlayerData::Instance().ShowId()));
    // A tester's build says so beside the id, so that a screenshot tells which build it came from.
    if (Node* tag = devTag.Get()) tag->SetActive(DebugMgr::IsDevMode());
}

void SettingAlert::OnEnable() {
    Super::OnEnable();
    RefreshIcons();
    // The vibration switch is shown unless its test version is 0. While it is hidden,
    // FitSwitchCaptions leaves its caption out, so it can't shrink the other three.
    Show(btnVibrate, ABMgr::GetABVersion_Vibrate() != 0);
    // These listeners are added at every showing and removed in OnDisable. Left in place, they
    // would pile up, and one tap would toggle a setting twice and so leave it unchanged.
    if (Toggle* t = btnSound.Get()) t->AddListener(OwnedCallback<bool>(*this, [this](bool v) { OnSoundChange(v); }));
    if (Toggle* t = btnMusic.Get()) t->AddListener(OwnedCallback<bool>(*this, [this](bool v) { OnMusicChange(v); }));
    if (Toggle* t = btnTip.Get()) t->AddListener(OwnedCallback<bool>(*this, [this](bool v) { OnTipChange(v); }));
    if (Toggle* t = btnVibrate.Get())
        t->AddListener(OwnedCallback<bool>(*this, [this](bool v) { OnVibrateChange(v); }));
    UpdateAccountStatus();
    // At the first showing the texts style themselves as they start; restyled before that, they lose their outline.
    if (started_) RefreshTexts();
    ObserverMgr::Add("LanguageChange", this, &SettingAlert::OnLanguageChange);
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CallBaseAlert_OnCloseBtn(std::string(kTipPath));

    const PlayerData& player = PlayerData::Instance();
    // Without a nickname the label shows a default text. The same test in OnEditNameBtn decides
    // which window the name button opens.
    if (Label* name = txtName.Get())
        name->SetText(player.NickName().empty() ? TextU::GetText(kDefaultNameText) : player.NickName());
    if (Image* head = headIconImg.Get())
        AssetUEx::LoadSprite(*head, *this, kHeadIconFolder, std::to_string(player.HeadIconId()));
    if (Image* border = headBorderImg.Get())
        AssetUEx::LoadSprite(*border, *this, kHeadBorderFolder, std::to_string(player.HeadBorderId()));
}

void SettingAlert::OnDisable() {
    ObserverMgr::Remove("LanguageChange", this, &SettingAlert::OnLanguageChange);
    // Every listener on the four switches goes, not just those added in OnEnable, so code that
    // adds its own has to add it again after the next showing.
    for (Toggle* t : {btnSound.Get(), btnMusic.Get(), btnTip.Get(), btnVibrate.Get()})
        if (t) t->RemoveAllListeners();
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CallBaseAlert_OnCloseBtn(std::string(kTipPath));
    Super::OnDisable();
}

void SettingAlert::LateUpdate(float dt) {
    Super::LateUpdate(dt);
    FitSwitchCaptions();
}

// Works in passes: collect the visible captions and compare them with the last fit, stop if
// nothing differs, record what is shown now, then fit all of them starting from the template size.
void SettingAlert::FitSwitchCaptions() {
    std::array<Label*, 4> captions{};
    bool changed = false;
    const std::array<Toggle*, 4> toggles = {btnSound.Get(), btnMusic.Get(), btnTip.Get(), btnVibrate.Get()};
    for (size_t i = 0; i < toggles.size(); ++i) {
        // A missing or hidden switch, or one without a "Text" child, leaves a null here. That
        // equals an empty FittedCaption, so a switch that stays hidden is no change, while one
        // that appears or disappears triggers a refit.
        if (toggles[i] && toggles[i]->GetNode().ActiveInHierarchy())
            if (Node* text = toggles[i]->GetNode().Find("Text")) captions[i] = text->Get<Label>();
        const FittedCaption& fitted = fittedCaptions_[i];
        const Label* caption = captions[i];
        changed = changed || fitted.label != caption ||
                  (caption && (fitted.font != caption->font || fitted.text != caption->Text()));
    }
    // Checked every frame while the window is open, so only a change copies the captions.
    if (!changed) return;
    // Only the label, font and text are recorded. The size is left out, so the fit's own resizing
    // doesn't count as a change in the next frame.
    for (size_t i = 0; i < captions.size(); ++i)
        fittedCaptions_[i] =
            captions[i] ? FittedCaption{captions[i], captions[i]->font, captions[i]->Text()} : FittedCaption{};
    // Taken once, before the first fit has altered any size. If it were read again later, it would
    // be the reduced size, and the row could not grow back: with a template of 40 and a long
    // caption fitted at 28, a shorter language must start from 40 again.
    for (Label* caption : captions)
        if (caption && captionSize_ <= 0.0f) captionSize_ = caption->fontSize;
    FitAtOneSize(captions, captionSize_);
}

// The switch is set without notifying because its listener toggles the setting: a notifying call
// from RefreshIcons would flip the setting again and come back here.
void SettingAlert::ShowSwitch(Toggle* toggle, Image* icon, bool on, std::string_view onName, std::string_view offName) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
    if (icon) AssetUEx::LoadSprite(*icon, *this, kIconFolder, on ? onName : offName);
}

// Repaints all four from the stored settings, so the row shows what PrefsDB holds and not what the
// tapped widget believes.
void SettingAlert::RefreshIcons() {
    ShowSwitch(btnSound.Get(), imgSound.Get(), PrefsDB::IsSoundOn(), kSwitchIcons[0], kSwitchIcons[1]);
    ShowSwitch(btnMusic.Get(), imgMusic.Get(), PrefsDB::IsBGMOn(), kSwitchIcons[2], kSwitchIcons[3]);
    ShowSwitch(btnTip.Get(), imgTip.Get(), PrefsDB::IsTipOn(), kSwitchIcons[4], kSwitchIcons[5]);
    ShowSwitch(btnVibrate.Get(), imgVibrate.Get(), PrefsDB::IsVibrateOn(), kSwitchIcons[6], kSwitchIcons[7]);
}

void SettingAlert::RefreshTexts() {
    for (Label* label : {txtTitle.Get(), txtLanguage.Get(), txtSupport.Get(), txtAbort.Get()})
        if (label)
            if (auto* rich = label->GetNode().Get<RichTextEx>()) rich->RefreshStyle();
}

void SettingAlert::OnLanguageChange() { RefreshTexts(); }

// The switch's new value is ignored here and in the three handlers below. AudioMgr toggles the
// setting, and RefreshIcons has to come after that, since it reads the result from PrefsDB.
void SettingAlert::OnSoundChange(bool) {
    AudioMgr::ToggleSound(true, 0);
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    RefreshIcons();
}

void SettingAlert::OnMusicChange(bool) {
    AudioMgr::ToggleMusic(false);
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    RefreshIcons();
}

void SettingAlert::OnTipChange(bool) {
    AudioMgr::ToggleTip(false);
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    RefreshIcons();
    // Tested after the toggle, so the player's data is uploaded when the hints have just been
    // turned off, not when they come on.
    if (!PrefsDB::IsTipOn()) ServerData::SaveData_Player_ToCloud();
}

void SettingAlert::OnVibrateChange(bool) {
    AudioMgr::ToggleVibrate(true);
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    RefreshIcons();
}

// Hides the provider buttons first and then shows the one button that fits, so nothing from an
// earlier state is left over when the provider has changed.
void SettingAlert::UpdateAccountStatus() {
    const PlayerData& player = PlayerData::Instance();
    Show(btnGoogle, false);
    Show(btnFaceBook, false);
    Show(btnApple, false);
    Show(txtUserID, false);
    // Without a sign-in the stored provider isn't looked at: the save button is the way into
    // signing in.
    if (!player.IsLogined()) {
        Show(btnSave, true);
        return;
    }
    switch (player.SocialType()) {
        case SocialType::Local:
        case SocialType::Facebook:
            Show(btnSave, true);
            break;
        case SocialType::Google:
            Show(btnSave, false);
            Show(btnGoogle, true);
            break;
        case SocialType::Apple:
            Show(btnSave, false);
            Show(btnApple, true);
            break;
        // A provider with no button of its own leaves all the account buttons hidden and logs its
        // number.
        default:
            Show(btnSave, false);
            Log::Error("未实现的账户类型：{}", static_cast<int32_t>(player.SocialType()));
            break;
    }
}

void SettingAlert::CloseKeepingDim() { Super::OnCloseBtn_KeepBlackBg(); }

void SettingAlert::MoveTo(std::string_view path, bool push) {
    AlertMgr* alerts = AlertMgr::Instance();
    // Without an alert manager the method leaves before closing anything, so the player keeps this
    // window.
    if (!alerts) return;
    if (push) {
        // Pushed, this window waits hidden under the other and comes back when it closes.
        alerts->PushAlert(std::string(path), AlertOpenAnim::Play, AlertDim::None);
        return;
    }
    OpenInFamily(path);
    CloseKeepingDim();
}

// The notice goes out after the close has been asked for. Moves within the family use
// CloseKeepingDim and don't send it.
void SettingAlert::OnClickClose() {
    OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

// The sign-in state is checked again at the tap, since the button may have been drawn before a
// sign-in finished; in that case the buttons are only repainted. Offline, the result window
// reports a failure instead of opening the sign-in.
void SettingAlert::OnSaveData() {
    if (PlayerData::Instance().IsLogined()) {
        Log::Info("already logined, refresh btn status");
        UpdateAccountStatus();
        return;
    }
    if (DeviceU::IsNetworkAvailable()) return MoveTo(kLoginPath);
    SocialLoginResult::Show(*this, SocialType::Local, false);
}

// The provider is read again at the tap. If it is no longer Google, the sign-out window would be
// the wrong one, so the buttons are repainted instead. The next two handlers do the same for their
// providers.
void SettingAlert::OnGoogleBtn() {
    if (PlayerData::Instance().SocialType() == SocialType::Google)
        MoveTo(kLogoutPath);
    else
        UpdateAccountStatus();
}

void SettingAlert::OnFaceBookBtn() {
    if (PlayerData::Instance().SocialType() == SocialType::Facebook)
        MoveTo(kLogoutPath);
    else
        UpdateAccountStatus();
}

void SettingAlert::OnAppleBtn() {
    if (PlayerData::Instance().SocialType() == SocialType::Apple)
        MoveTo(kLogoutPath);
    else
        UpdateAccountStatus();
}

void SettingAlert::OnEditNameBtn() {
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    if (PlayerData::Instance().NickName().empty())
        OnFirstEditName();
    else
        OnEditHeadBtn();
}

void SettingAlert::OnFirstEditName() { MoveTo(kNamePath); }
void SettingAlert::OnEditHeadBtn() { MoveTo(kUserPath); }
void SettingAlert::OnLanguageClick() { MoveTo(kLanguagePath); }
void SettingAlert::OnAboutClick() { MoveTo(kAboutPath, true); }
// Doesn't use MoveTo, because the delete window has to be told its step, here 0 for the first
// warning. The order is the same: open, then close keeping the dim.
void SettingAlert::OnDeleteAccountClick() {
    DeleteAccountAlert::Open(0);
    CloseKeepingDim();
}

void SettingAlert::OnGoodClick() { GameScoreAlert::Open(); }

void SettingAlert::OnOenGMView() {
    // The data window is a developer's tool: a player's build has no way into it.
    if constexpr (!DebugMgr::IsDevMode()) return;
    // It opens on the main screen's canvas, beneath this window's: this window goes first, its dim with it, as its
    // close button takes it, or the data window would open out of sight under it.
    OnCloseBtn();
    MainDebug_DataAlert::Open();
}

// Copies AccountId, the id the support mail ends with, and not the ShowId printed on the label.
void SettingAlert::OnCpyPlayerIdClick() {
    const std::string& id = PlayerData::Instance().AccountId();
    if (Platform* platform = DeviceU::GetPlatform()) platform->SetClipboard(id);
    Log::Info("Player ID Copied: {}", id);
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->ShowTipAlert("copy success!", 0, 200);
}

void SettingAlert::OnSupportClick() {
    Log::Info("OnSupportClick");
    OpenEmail();
}

void SettingAlert::OpenEmail() {
    if (Platform* platform = DeviceU::GetPlatform()) platform->OpenUrl(SupportMailLink());
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several groups: "é" is C3 A9
// and gives "%C3%A9". A space is 0x20, whose halves 2 and 0 pick the digits of "%20".
std::string SettingAlert::EncodeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the longest possible result, so the string never has to grow.
    out.reserve(text.size() * 3);
    // The byte must be unsigned: where plain char is signed, a byte above 127 would be negative
    // and index outside kHex.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string SettingAlert::SupportMailLink() {
    const std::string store = CrossU::GetStoreName();
    const std::string version = CrossU::GetClientVersionStr();
    const std::string subject = "Velvetrow " + store + " " + version;
    std::string os = DeviceU::GetOperatingSystem();
    // Drops everything from the first parenthesis on: "Android 13 (build 7)" becomes "Android 13
    // ". A name without one stays whole.
    if (const size_t paren = os.find('('); paren != std::string::npos) os.resize(paren);
    // The blank lines at the top leave the player room to write above the device details.
    // EncodeComponent turns each into "%0A", so they survive in the link.
    const std::string body = "\n\n\n\n\n\n" + TextU::GetText(kMailIntroText) + "\nApp Name: Velvetrow " + store +
                             "\nApp Version: " + version + "\nDevice: " + DeviceU::GetSystem_DeviceModel() +
                             "\nOS: " + os + "\n" + PlayerData::Instance().AccountId();
    return "mailto:" + CoreState::Current().SettingOr("supportMail", kSupportMail) +
           "?subject=" + EncodeComponent(subject) + "&body=" + EncodeComponent(body);
}

}  // namespace vr
