// The level screen's settings: the gear unfolds a panel of the vibration, sound and music switches and the way out
// of the level, over a dim that folds it away again when pressed. While it is open the board takes no moves.
#include "app/AudioMgr.h"
#include "app/save/PrefsDB.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/widgets/PointerEvents.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "services/ABMgr.h"

namespace vr {
namespace {

constexpr float kOpenGap = 1.0f / 15.0f;
constexpr float kCloseGap = 1.0f / 30.0f;
constexpr float kSettleTime = 1.0f;
// The longest fold of a part.
constexpr float kFoldTime = 0.15f;
constexpr float kMaskAlpha = 0.8f;
constexpr std::string_view kClickSound = "Common/SFX_ButtonClick";
// The panel's buttons stand this far apart; without the vibration switch the others close up by one.
constexpr float kButtonStep = 124.0f;

}  // namespace

void LevelSceneUI::InitSettings() {
    isSettingOpen = true;
    if (Node* panel = setting.Get()) panel->SetActive(true);
    ShowFoldingParts(false);
    if (Node* mask = imgSettingMask.Get() ? &imgSettingMask.Get()->GetNode() : nullptr) mask->SetActive(false);
    // Without the vibration switch its slot goes and the buttons above it close down onto the gear.
    if (ABMgr::GetABVersion_Vibrate() == 0) {
        auto slotOf = [](Component* button) { return button ? button->GetNode().Parent() : nullptr; };
        if (Node* vibrate = slotOf(vibrateButton.Get())) {
            vibrate->SetActive(false);
            for (Node* later : {slotOf(soundButton.Get()), slotOf(musicButton.Get()), slotOf(exitButton.Get())})
                if (later) later->SetLocalPosition(later->LocalPosition() - glm::vec3(0, kButtonStep, 0));
        }
    }
    ShowSwitches();
    if (Toggle* t = vibrateButton.Get())
        t->AddListener(OwnedCallback<bool>(*this, [this](bool on) { OnVibrateChange(on); }));
    if (Toggle* t = soundButton.Get())
        t->AddListener(OwnedCallback<bool>(*this, [this](bool on) { OnSoundChange(on); }));
    if (Toggle* t = musicButton.Get())
        t->AddListener(OwnedCallback<bool>(*this, [this](bool on) { OnMusicChange(on); }));
}

void LevelSceneUI::ShowSwitches() {
    auto show = [this](Toggle* toggle, Image* icon, bool on, size_t first) {
        if (toggle) toggle->SetIsOnWithoutNotify(on);
        if (icon) AssetUEx::LoadSprite(*icon, *this, kSwitchIconFolder, spriteName[on ? first : first + 1], {});
    };
    show(vibrateButton.Get(), imgVibrateIcon.Get(), PrefsDB::IsVibrateOn(), 0);
    show(soundButton.Get(), imgVoiceIcon.Get(), PrefsDB::IsSoundOn(), 2);
    show(musicButton.Get(), imgMusicIcon.Get(), PrefsDB::IsBGMOn(), 4);
}

void LevelSceneUI::OnVibrateChange(bool) {
    AudioMgr::ToggleVibrate(false);
    AudioMgr::PlaySound(kClickSound);
    ShowSwitches();
}

void LevelSceneUI::OnSoundChange(bool) {
    AudioMgr::ToggleSound(false);
    AudioMgr::PlaySound(kClickSound);
    ShowSwitches();
}

void LevelSceneUI::OnMusicChange(bool) {
    AudioMgr::ToggleMusic(false);
    AudioMgr::PlaySound(kClickSound);
    ShowSwitches();
}

void LevelSceneUI::OpenSettingButton() {
    // With no moves left the level is being decided: the panel may still close, but no longer opens.
    if (isSettingOpen && LevelSceneMgr::getRemainStep_IncludeExtra() <= 0) return;
    const bool opening = isSettingOpen;
    if (LevelLogic* logic = LevelLogic::Instance()) logic->isOpenSetting = opening;
    OnShowLevelSetting(opening);
    isSettingOpen = !opening;
}

void LevelSceneUI::ShowFoldingParts(bool shown) {
    // Folded, the panel and its buttons are put away, so that presses on the board beneath them reach it; the gear
    // (entry 1) stays.
    for (size_t i = 0; i < animationCloseList.size(); ++i) {
        ClipPlayer* clip = animationCloseList[i].Get();
        if (!clip || i == 1) continue;
        if (!shown) clip->GetNode().SetLocalScale(glm::vec3(0.0f));
        clip->GetNode().SetActive(shown);
    }
}

void LevelSceneUI::OnShowLevelSetting(bool state) {
    if (state) ShowFoldingParts(true);
    const auto& parts = state ? animationOpenList : animationCloseList;
    const auto& names = state ? animationOpenNameList : animationCloseNameList;
    for (size_t i = 0; i < 2 && i < parts.size(); ++i)
        if (ClipPlayer* clip = parts[i].Get()) clip->Play(names[1]);
    if (ClipPlayer* mask = animSettingMask.Get()) mask->Play(state ? "SettingMaskOpen" : "SettingMaskClose");
    StopRoutine(settingRoutine);
    settingRoutine = StartRoutine(SettingPanelRoutine(state));
    isSettingOpen = state;
}

Routine LevelSceneUI::SettingPanelRoutine(bool state) {
    if (ButtonEx* dimButton = btnSettingMask.Get()) dimButton->interactable = state;
    if (Image* dim = imgSettingMask.Get()) {
        if (auto* hits = dim->GetNode().Get<RaycastTarget>()) hits->target = state;
        if (state) {
            dim->color = glm::vec4(0, 0, 0, kMaskAlpha);
            dim->GetNode().SetActive(true);
        }
    }
    const auto& parts = state ? animationOpenList : animationCloseList;
    const auto& names = state ? animationOpenNameList : animationCloseNameList;
    for (size_t i = 2; i < parts.size() && i < names.size(); ++i) {
        if (ClipPlayer* clip = parts[i].Get()) clip->Play(names[i]);
        co_await RealSeconds(state ? kOpenGap : kCloseGap);
    }
    if (!state) {
        // Folded away, the panel and the dim leave the screen.
        co_await RealSeconds(kFoldTime);
        ShowFoldingParts(false);
        if (Image* dim = imgSettingMask.Get()) dim->GetNode().SetActive(false);
    }
    co_await RealSeconds(kSettleTime);
    settingRoutine = {};
}

}  // namespace vr
