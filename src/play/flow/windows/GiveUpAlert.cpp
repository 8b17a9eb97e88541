/*
 * Runs the exit from an unfinished level, from the press on the give-up window to the retry
 * window. A press goes to LeaveLevel, which takes the life, shows an interstitial if one is due
 * and records the loss; Fail then lets a running water challenge show its own loss first, and
 * OpenRetry ends the road. The out-of-moves way joins at LeaveLevel and differs in when its window
 * closes. The window's own closed flag and the level's recorded flag keep repeated calls from
 * charging or counting twice.
 */
#include "play/flow/windows/GiveUpAlert.h"

#include "app/AudioMgr.h"
#include "app/modules/StatisData.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/DelayCallU.h"
#include "core/PathU.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/WaterChallengeLogic.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/windows/BetweenBars.h"
#include "play/flow/windows/GameStartAlert.h"
#include "services/ABMgr.h"
#include "services/EventMgr.h"
#include "services/ads/ADMgr.h"
#include "ui/DifficultyUIU.h"

#include <fmt/format.h>

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(GiveUpAlert)

namespace {

// A water-challenge run still has stages to lose up to this one.
constexpr int kWaterLastLosableStage = 6;
constexpr int kWaterRunning = 1;

LevelDifficultyType RunningDifficulty() {
    const auto& level = LevelSceneMgr::levelConfig();
    return level ? level->levelDifficultyType : LevelDifficultyType::Normal;
}

// The end time itself is already outside the unlimited period, as the comparison is strict.
bool LivesAreUnlimited() { return TimeU::Now() < PlayerData::Instance().LifeEndlessEndTime(); }

std::string_view PlacementOf(LevelLeaveWay way) {
    return way == LevelLeaveWay::OutOfStep ? "Level_Fail_OutStepClose" : "Level_Fail_SettingGiveUp";
}

std::string KeyOf(LevelLeaveWay way) { return way == LevelLeaveWay::OutOfStep ? "k2" : "k1"; }

// Without a level the id is sent as 0. The second pair of events goes out for test groups 0 and 1
// alone and carries the highest unlocked level instead of the one lost.
void SendFailEvents(LevelLeaveWay way) {
    const auto& level = LevelSceneMgr::levelConfig();
    const std::string levelId = std::to_string(level ? level->levelId : 0);
    EventMgr::FibEvent("LevelNormal8", "fail", levelId);
    EventMgr::FibEvent("LevelNormal8", KeyOf(way), levelId);
    const int group = ABMgr::GetLevelTest_01Group_ForEvent();
    const char* name = group == 0 ? "QM_LevelAB_Normal3_A" : group == 1 ? "QM_LevelAB_Normal3_B" : nullptr;
    if (!name) return;
    const std::string maxLevel = std::to_string(PlayerData::Instance().MaxUnlockLevelId());
    EventMgr::FibEvent(name, "fail", maxLevel);
    EventMgr::FibEvent(name, KeyOf(way), maxLevel);
}

}  // namespace

// The flag is held by reference, so setting it here is what makes the next call return false
// without touching the statistics.
bool LevelLeaveU::RecordLevelFail() {
    // The end check and the leave road both report an out-of-moves loss: it counts once per level start.
    bool& recorded = LevelSceneMgr::levelFailRecorded();
    if (recorded) return false;
    recorded = true;
    StatisData& statis = StatisData::Instance();
    ++statis.todayLevelFailCount;
    statis.SaveData();
    return true;
}

// The life is taken first, whether or not a move was made. The way then decides the closing: out
// of moves closes its window at once, while giving up keeps it open until OpenRetry.
void LevelLeaveU::LeaveLevel(LevelLeaveWay way, BaseAlert& window) {
    if (!LivesAreUnlimited()) PlayerData::Instance().CostLife(1);
    Ref<BaseAlert> left = &window;
    if (way == LevelLeaveWay::OutOfStep) {
        // The plain close: the offer's own close is what gives the level up.
        window.blackBgShowHideType = AlertDim::Own;
        window.BaseAlert::OnCloseBtn();
    }
    // Added before the check, so this very loss can be the one that makes the interstitial due.
    ADMgr::AddInter_Exp(kInterExp);
    if (ADMgr::IsNeedShowInter_ByExp()) {
        AudioMgr::StopAllSound();
        // Not the closed offer's call: the retry window must still open after it has gone.
        const std::string placement(PlacementOf(way));
        DelayCallU::DelayCall(kInterDelay, [way, left, placement] {
            ADMgr::ShowInter_CheckRemove(placement);
            Fail(way, left);
        });
    } else {
        Fail(way, left);
    }
    // Giving up before the first move costs a life but is not counted as a loss. With an
    // interstitial pending this block runs before Fail, without one after it. The total has no
    // guard of its own and grows on each pass, unlike today's count.
    if (way == LevelLeaveWay::OutOfStep || LevelSceneMgr::usedStep() >= 1) {
        // A level left counts as lost for good; today's count may already hold it from running out of moves.
        StatisData& statis = StatisData::Instance();
        ++statis.totalLevelFailCount;
        statis.SaveData();
        RecordLevelFail();
        SendFailEvents(way);
    }
}

void LevelLeaveU::Fail(LevelLeaveWay way, const Ref<BaseAlert>& window) {
    if (way == LevelLeaveWay::GiveUp)
        if (LevelLogic* logic = LevelLogic::Instance()) logic->HideChess();
    const WaterChallegeData& run = WaterChallegeData::Instance();
    // A running challenge at stage 6 still takes this detour, at stage 7 it does not. The callback
    // is set before the challenge window opens, so that window has the way on to the retry; the
    // return keeps the retry from opening beneath it as well.
    if (WaterChallengeLogic::Instance().IsReady() && run.status == kWaterRunning &&
        run.currentStageId <= kWaterLastLosableStage) {
        WaterChallegeData::Instance().LevelFail(false);
        WaterChallendeAlert::staticCallback() = [way, window] { OpenRetry(way, window); };
        const bool timedOut = run.roundEndTime <= TimeU::Now();
        WaterChallendeAlert::Open(timedOut ? WaterChallengeOpenType::TimeOutLose : WaterChallengeOpenType::LoseAnim);
        return;
    }
    OpenRetry(way, window);
}

// The give-up window is closed here through its virtual close; the reference is tested because the
// window may have gone during the wait. The lambda captures the level by value, so the config
// stays alive until the retry window is made.
void LevelLeaveU::OpenRetry(LevelLeaveWay way, const Ref<BaseAlert>& window) {
    if (way == LevelLeaveWay::GiveUp)
        if (BaseAlert* giveUp = window.Get()) giveUp->OnCloseBtn();
    AlertMgr* mgr = AlertMgr::Instance();
    const auto& level = LevelSceneMgr::levelConfig();
    if (!mgr) return;
    const AlertExConfig ex{.blackBgFadeIn = false};
    mgr->ShowAlert(std::string(GameStartAlert::kPath), OpenedAs<GameStartAlert>([level, way](GameStartAlert& retry) {
                       retry.Init(level, true, true, false, false, false);
                       // The level screen is looked up again when the delay fires, since it may be
                       // gone by then.
                       if (way != LevelLeaveWay::GiveUp) return;
                       DelayCallU::DelayCall(kBarsAwayDelay, [] {
                           if (LevelSceneUI* screen = LevelSceneUI::Instance()) screen->FailHideUI();
                       });
                   }),
                   GameStartAlert::PreLoad(level, true), &ex);
}

// The names asked for here must match those Start uses for the hard difficulties, or its skin
// would not be the one preloaded.
AssetQueuePtr GiveUpAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    const LevelDifficultyType d = RunningDifficulty();
    AssetUEx_AssetQueue::LoadSprite(queue, DifficultyUIU::kAlertBgFolder, DifficultyUIU::GetBGName(d));
    AssetUEx_AssetQueue::LoadAsset(queue, std::string(kTitleFolder) + DifficultyUIU::GetTitleName_1Line(d), {},
                                   AssetKind::Template);
    return queue;
}

void GiveUpAlert::Open() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowAlert(std::string(kPath), {}, PreLoad());
}

void GiveUpAlert::OnEnable() {
    Super::OnEnable();
    if (Label* label = btnTxt.Get()) label->SetText(TextU::GetText("1001005"));
    if (Node* resume = rootObj ? rootObj->Find("ResumeBtn/Label") : nullptr)
        if (auto* label = resume->Get<Label>()) label->SetText(TextU::GetText("1001012"));
    // One test drives all three widgets, so the clock, the heart and the text cannot disagree.
    const bool unlimited = LivesAreUnlimited();
    if (Node* clock = timeLifeObj.Get()) clock->SetActive(unlimited);
    if (Node* heart = LifeIcon.Get()) heart->SetActive(!unlimited);
    if (Label* label = desc.Get()) label->SetText(TextU::GetText(unlimited ? "2001013" : "2001012"));
    if (LevelQuitTip* tip = levelQuitTip.Get()) tip->SetData();
}

void GiveUpAlert::Start() {
    Super::Start();
    // The difficulty's skin once the window stands in its place, so the new title takes the old one's.
    const LevelDifficultyType d = RunningDifficulty();
    if (d == LevelDifficultyType::Hard || d == LevelDifficultyType::SuperHard) {
        UpdateAlertBg(DifficultyUIU::GetBGName(d));
        UpdateAlertTitle(DifficultyUIU::GetTitleName_1Line(d), TextU::GetText("2001011"));
    } else {
        UpdateAlertTitle_Text(TextU::GetText("2001011"));
    }
    // A tablet's screen is too short for the title banner to stand below the top bar at the window's size.
    if (Node* root = rootObj.Get()) {
        // The edges are measured from the root's middle: a root 800 high gives half 400, so the
        // bottom is -400 and the top 400 plus the banner's overhang.
        const float half = RectTransform::Of(*root).Height() / 2;
        FitBetweenBars(GetNode(), *root, half + kWindowBannerOverhang, -half);
    }
}

void GiveUpAlert::OnExitButtonPressed() {
    // While the tip still has something to show, the press is spent on it and nothing is charged.
    // The flag is set only after that, so a later press can still leave; once set, it stops a
    // second life being taken while the window stays open through the interstitial's delay.
    if (LevelQuitTip* tip = levelQuitTip.Get(); tip && tip->ShowTip()) return;
    if (closed) return;
    closed = true;
    LevelLeaveU::LeaveLevel(LevelLeaveWay::GiveUp, *this);
}

}  // namespace vr
