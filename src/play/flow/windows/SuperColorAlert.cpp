/*
 * Paints the window from SuperColorData whenever it is enabled, and leads on to other windows from
 * its buttons. OnEnable turns the state and the win streak into a number of wins and hands it to
 * SetProgress, which sets the bar, the marks and the line of text together. The info and play
 * buttons each open another window through AlertMgr and close this one, while OnCloseBtn also
 * notifies the main scene.
 */
#include "play/flow/windows/SuperColorAlert.h"

#include "app/ConfigMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "play/SuperColorData.h"
#include "play/flow/windows/GameStartAlert.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(SuperColorAlert)

namespace {

// The values of SuperColorState that OnEnable tells apart; any other value shows an empty bar.
constexpr int kFilling = 1;
constexpr int kActive = 2;
constexpr std::string_view kNoWinText = "2021002";
constexpr std::string_view kOneText = "2021003";
constexpr std::string_view kFewText = "2021010";
constexpr std::string_view kManyText = "2021011";
constexpr std::string_view kChargedText = "2021004";

}  // namespace

void SuperColorAlert::Open() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowAlert(std::string(kPath));
}

std::string_view SuperColorAlert::LevelsToWinText(LangType lang, int n) {
    switch (lang) {
        case LangType::RU: {
            // The last digit alone decides here, which holds for the 1 to 9 levels that
            // SetProgress passes; Russian 11 to 14 do not follow this rule.
            const int last = n % 10;
            if (last == 1) return kOneText;
            return last >= 2 && last <= 4 ? kFewText : kManyText;
        }
        // Counted nouns do not change with the number.
        case LangType::ZHS:
        case LangType::ZHT:
        case LangType::JP:
        case LangType::KO:
            return kOneText;
        default:
            return n == 1 ? kOneText : kFewText;
    }
}

void SuperColorAlert::Start() {
    Super::Start();
    if (Label* play = sureBtnText.Get()) play->SetText(TextU::GetText(kPlayText));
    UpdateAlertTitle_Text(TextU::GetText(kTitleText));
    if (ClipPlayer* show = skeleton.Get()) {
        // Each round of the showcase bursts its sparkles once more.
        Ref<CyclePlayParticle> burst = particle;
        show->Play(show->defaultClip, ClipPlay{.loop = true,
                                               .onComplete = OwnedCallback<>(*this,
                                                                             [burst] {
                                                                                 if (CyclePlayParticle* p = burst.Get())
                                                                                     p->ResetTime();
                                                                             }),
                                               .completeEachLoop = true});
    }
}

void SuperColorAlert::OnEnable() {
    Super::OnEnable();
    const SuperColorData& data = SuperColorData::Instance();
    if (data.SuperColorState == kActive)
        SetProgress(kSteps);
    else if (data.SuperColorState == kFilling)
        SetProgress(data.SuperColorWinStreakCount);
    else
        SetProgress(0);
}

// len is clamped to 0..kSteps, so a streak above ten still draws a full bar and reads as charged.
// With len 4 the fill is 4 * 73.7 = 294.8 wide, marks 0 to 2 are on, and the text speaks of the 6
// levels left.
void SuperColorAlert::SetProgress(int len) {
    const int a = std::clamp(len, 0, kSteps);
    if (Node* fill = progressTrans.Get()) {
        RectTransform& box = RectTransform::Of(*fill);
        box.SetSizeDelta({static_cast<float>(a) * kStepWidth, box.SizeDelta().y});
        fill->SetActive(a > 0);
    }
    // The marks stand between won levels, so a wins turn on a - 1 of them: none for 0 or 1, three
    // for 4.
    for (size_t i = 0; i < passedLine.size(); ++i)
        if (Node* mark = passedLine[i].Get()) mark->SetActive(static_cast<int>(i) < a - 1);
    Label* desc = descTxt.Get();
    if (!desc) return;
    if (len <= 0) {
        desc->SetText(TextU::GetFormatText(kNoWinText, kSteps));
    } else if (a == kSteps) {
        desc->SetText(TextU::GetText(kChargedText));
    } else {
        const int n = kSteps - a;
        desc->SetText(TextU::GetFormatText(LevelsToWinText(LangMgr::CurrentLangType(), n), n));
    }
}

void SuperColorAlert::OnInfoBtn() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    // Opened without a dim because this window closes keeping the one already up, so the backdrop
    // carries over.
    mgr->ShowAlert(std::string(kInfoPath), AlertOpenAnim::Play, AlertDim::None);
    OnCloseBtn_KeepBlackBg();
}

void SuperColorAlert::OnSureClick() {
    // The callback holds nothing of this window, which closes right after the request whether or
    // not the config has come. Capturing the shared pointer keeps the config alive until Init uses
    // it.
    ConfigMgr::Instance().GetMaxUnlockLevelConfig([](const std::shared_ptr<LevelConfig>& config) {
        if (!config) return;
        AlertMgr* mgr = AlertMgr::Instance();
        if (!mgr) return;
        mgr->ShowAlert(std::string(GameStartAlert::kPath), OpenedAs<GameStartAlert>([config](GameStartAlert& window) {
                           window.Init(config, false, true, false, false, false);
                       }),
                       GameStartAlert::PreLoad(config, false));
    });
    Super::OnCloseBtn_RemoveBlackBg();
}

void SuperColorAlert::OnCloseBtn() {
    blackBgShowHideType = AlertDim::Own;
    Super::OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

}  // namespace vr
