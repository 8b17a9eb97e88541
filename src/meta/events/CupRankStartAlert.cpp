/*
 * Shows the cup rank's invitation and decides which window follows it. Init picks the texts and
 * the button for the start or preview face and runs the countdown to the round's end. Each way out
 * either wakes the main screen's queue or opens a next window that takes over the dim, so the
 * player is not left in front of an empty dimmed screen. The guide flag changes both the text and
 * what closing leads to.
 */
#include "meta/events/CupRankStartAlert.h"

#include "app/ConfigMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "meta/events/CupRankAlert.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/AlertMgr.h"
#include "ui/ShowRef.h"

namespace vr {

VR_REGISTER_COMPONENT(CupRankStartAlert)

namespace {

constexpr std::string_view kStartText = "2020002";
constexpr std::string_view kGuideText = "2020011";
constexpr std::string_view kUnlockText = "1002030";

// Tells the main screen to go on with the windows waiting to open by themselves.
void ResumeMainQueue() { ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0); }

}  // namespace

void CupRankStartAlert::Start() {
    Super::Start();
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
    if (ButtonEx* b = sureBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnSureClick(); }));
}

// Reads isGuide for the text, so ShowInGuide has to come first; that call sets the flag and
// redraws nothing.
void CupRankStartAlert::Init(CupRankStartType type) {
    startType = type;
    if (Label* desc = descTxt.Get()) desc->SetText(TextU::GetText(isGuide ? kGuideText : kStartText));
    const bool preview = type == CupRankStartType::Preview;
    Show(cdObj, !preview);
    Show(greenBtn, !preview);
    Show(grayBtn, preview);
    // The preview face has no countdown: it names the first level at which the cup rank is open,
    // 20 + 1 = 21, and stops here.
    if (preview) {
        if (Label* gray = grayText.Get())
            gray->SetText(TextU::GetFormatText(kUnlockText, CupRankLogic::kOpenAboveLevel + 1));
        return;
    }
    const int64_t roundEnd = CupRankData::Instance().roundEndTime;
    const bool running = TimeU::Now() < roundEnd;
    Show(txtFinished, !running);
    if (Text_Time* cd = cdTime.Get()) {
        cd->GetNode().SetActive(running);
        if (running)
            cd->SetEndTime(roundEnd, [self = Ref<CupRankStartAlert>(*this)] {
                // The countdown may end after the window is gone, so the callback holds a
                // reference and looks the window up again.
                if (CupRankStartAlert* window = self.Get()) window->OnCountdownFinishCD();
            });
    }
}

void CupRankStartAlert::OnCountdownFinishCD() {
    if (Text_Time* cd = cdTime.Get()) cd->GetNode().SetActive(false);
    Show(txtFinished, true);
}

// Outside the guide the queue resumes; in the guide the ranking window follows at once, without an
// opening animation.
void CupRankStartAlert::OnCloseBtn() {
    if (!isGuide) {
        Super::OnCloseBtn();
        ResumeMainQueue();
        return;
    }
    CloseKeepingDim();
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->ShowAlert(std::string(CupRankAlert::kPath), AlertOpenAnim::None, AlertDim::TakeOver, {},
                       CupRankAlert::PreLoad());
}

// The base's close keeping the dim would come back through this window's own close, which goes on with the main
// screen's queue (or, in guide mode, opens the table again): the next window takes the dim over instead.
void CupRankStartAlert::CloseKeepingDim() {
    // Must be set before the base's close, which would otherwise still handle the dim that the
    // next window is to take over.
    blackBgShowHideType = AlertDim::None;
    Super::OnCloseBtn();
}

void CupRankStartAlert::OnSureClick() {
    if (PlayerData::Instance().MaxUnlockLevelId() > kLastStartLevel) {
        // No level to start: the window closes as by its close button, and the main screen's queue goes on
        // rather than waiting under a dim that nothing would lift.
        Super::OnCloseBtn();
        ResumeMainQueue();
        return;
    }
    // The level's config may arrive later, when this window could already be destroyed; the
    // reference then yields null and nothing opens.
    Ref<CupRankStartAlert> self(*this);
    ConfigMgr::Instance().GetMaxUnlockLevelConfig([self](const std::shared_ptr<LevelConfig>& config) {
        CupRankStartAlert* window = self.Get();
        if (!window) return;
        // Without a config there is no level-start window to open, so the window leaves by its
        // normal close and the queue or the ranking window still follows.
        if (!config) {
            window->OnCloseBtn();
            return;
        }
        window->CloseKeepingDim();
        AlertMgr* mgr = AlertMgr::Instance();
        if (!mgr) return;
        mgr->ShowAlert(std::string(GameStartAlert::kPath), AlertOpenAnim::Play, AlertDim::TakeOver,
                       OpenedAs<GameStartAlert>(
                           [config](GameStartAlert& alert) { alert.Init(config, false, true, false, false, false); }),
                       GameStartAlert::PreLoad(config, false));
    });
}

void CupRankStartAlert::OnDestroy() {
    for (const Ref<ButtonEx>& button : {closeBtn, sureBtn})
        if (ButtonEx* b = button.Get()) b->RemoveAllListeners();
    Super::OnDestroy();
}

}  // namespace vr
