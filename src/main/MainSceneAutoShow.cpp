// The visit's queue of pop-ups: which kinds are due, and showing them one at a time. Each show pass shows at most one
// pop-up; whoever closes it raises "MainScene_CheckAutoShowAlert" and the next pass follows.
#include "main/MainScene.h"

#include "app/GameMgr.h"
#include "core/CDNMgr.h"
#include "engine/base/Log.h"
#include "main/AutoShowKinds.h"
#include "main/MainSceneUI.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <algorithm>
#include <array>

namespace vr {

namespace {

using K = AutoShowAlertType;

// The kinds of a visit in the order they are looked at; 10 and 31 are never queued.
constexpr std::array kQueued{K::None,
                             K::ItemUnlock,
                             K::StageReward,
                             K::ActivityJumpItem,
                             K::StartStory,
                             K::FinishStory,
                             K::DressGuide,
                             K::BattlePassGuide,
                             K::SignAlert,
                             K::RateAlert,
                             K::WaterChallengeStartAlert,
                             K::WaterChallengeAlert,
                             K::MergeStartAlert,
                             K::MergeAlert,
                             K::SuperColorStartAlert,
                             K::SuperColorActived,
                             K::BattlePassPaidRewards,
                             K::BattlePassItems,
                             K::BattlePassFinishAlert,
                             K::NewFriendTaskAlert,
                             K::NewFriendTaskAlert_Level5,
                             K::CupRankStartAlert,
                             K::CupRankAlert_Start,
                             K::CupRankJoinReward,
                             K::CupRankAlert_Finish,
                             K::SpinAlert,
                             K::RemoveAdsAlert,
                             K::NewbieSaleAlert,
                             K::WeekendSaleAlert,
                             K::MergeSaleAlert,
                             K::AutoStartLevel,
                             K::AutoShowFinish};

// The kinds tested for being due, in this order: some tests record what they saw, so the order matters.
constexpr std::array kChecked{K::ItemUnlock,
                              K::StageReward,
                              K::ActivityJumpItem,
                              K::StartStory,
                              K::FinishStory,
                              K::DressGuide,
                              K::BattlePassGuide,
                              K::SignAlert,
                              K::RateAlert,
                              K::StageRewardStartAlert,
                              K::WaterChallengeStartAlert,
                              K::WaterChallengeAlert,
                              K::MergeStartAlert,
                              K::MergeAlert,
                              K::SuperColorStartAlert,
                              K::SuperColorActived,
                              K::BattlePassPaidRewards,
                              K::BattlePassItems,
                              K::BattlePassFinishAlert,
                              K::NewFriendTaskAlert,
                              K::NewFriendTaskAlert_Level5,
                              K::CupRankStartAlert,
                              K::CupRankAlert_Start,
                              K::CupRankJoinReward,
                              K::CupRankAlert_Finish,
                              K::SpinAlert,
                              K::RemoveAdsAlert,
                              K::NewbieSaleAlert,
                              K::WeekendSaleAlert,
                              K::MergeSaleAlert,
                              K::AutoStartLevel};

// A delay this short counts as none.
constexpr float kNoDelay = 0.0001f;

}  // namespace

void MainScene::InitAutoShowQueue() {
    autoShowAlertQueue.assign(kQueued.begin(), kQueued.end());
    mNeedAutoAlertList.clear();
    autoAlertChecked = false;
    curCheckAutoShowAlertType = AutoShowAlertType::None;
}

bool MainScene::Check_AutoShowAlert() {
    if (!autoAlertChecked) {
        autoAlertChecked = true;
        mNeedAutoAlertList.clear();
        for (AutoShowAlertType type : kChecked)
            if (AutoShowKinds::IsDue(type)) mNeedAutoAlertList.push_back(type);
    }
    return !mNeedAutoAlertList.empty();
}

bool MainScene::IsNeedAutoShow(AutoShowAlertType type) const {
    return std::find(mNeedAutoAlertList.begin(), mNeedAutoAlertList.end(), type) != mNeedAutoAlertList.end();
}

void MainScene::CheckAndShow_AutoShowAlert(float delayTime) {
    if (autoShowLTweenCB) {
        Log::Info("AutoShow Fail: autoLTDescr != null");
        // The pending check runs now, and this request is then judged on what it left.
        DelayCallHandle pending = autoShowLTweenCB;
        autoShowLTweenCB = {};
        DelayCallU::CancelCall(pending, true);
    }
    if (CDNMgr::isNeedShowSceneLoadAlert()) {
        Log::Info("AutoShow Fail: isNeedShowSceneLoadAlert");
        return;
    }
    if (GameMgr::isNeedFlyCoinOrStar()) {
        Log::Info("AutoShow Fail: isNeedFlyCoinOrStar");
        return;
    }
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) {
        Log::Info("AutoShow Fail: AlertMgr.Instance == null");
        return;
    }
    MainSceneUI* screen = mainSceneUI.Get();
    if (alerts->IsAnyAlertOpening()) {
        Log::Info("AutoShow Fail: Had Some Alert Open");
        MainSceneUIEx::SetTouchEnable(screen, true);
        for (const Ref<BaseAlert>& open : alerts->openAlertList)
            if (const BaseAlert* alert = open.Get(); alert && alert->canvasType == CanvasType::Alert1) {
                Log::Info("存在弹窗！{}", alert->alertName);
                break;
            }
        return;
    }
    if (delayTime <= kNoDelay) {
        Check_AutoShowAlert();
        if (mNeedAutoAlertList.size() > 1) MainSceneUIEx::SetTouchEnable(screen, false);
        Show_AutoShowAlert();
        return;
    }
    if (!screen) return;
    MainSceneUIEx::SetTouchEnable(screen, false);
    autoShowLTweenCB = screen->DelayedCall(delayTime, [self = Ref<MainScene>(*this)] {
        MainScene* scene = self.Get();
        if (!scene) return;
        scene->autoShowLTweenCB = {};
        MainSceneUIEx::SetTouchEnable(scene->mainSceneUI.Get(), true);
        scene->CheckAndShow_AutoShowAlert(0);
    });
}

void MainScene::Show_AutoShowAlert() {
    while (true) {
        if (autoShowAlertQueue.empty()) {
            Log::Info("AutoShow End!");
            MainSceneUI* screen = mainSceneUI.Get();
            MainSceneUIEx::SetTouchEnable(screen, true);
            if (screen) screen->SetStartBtnGuideFingerActive(true);
            return;
        }
        curCheckAutoShowAlertType = autoShowAlertQueue.front();
        autoShowAlertQueue.pop_front();
        if (!IsNeedAutoShow(curCheckAutoShowAlertType)) continue;
        if (AutoShowKinds::Show(curCheckAutoShowAlertType, *this)) return;
    }
}

// The request stays in the manager's lists while its window loads and while it is open; the window standing, or its
// opened callback having run, ends the watch.
Routine MainScene::WatchAutoShowOpen(std::string alertName, std::shared_ptr<bool> opened) {
    while (!*opened) {
        co_await NextFrame();
        if (*opened) co_return;
        AlertMgr* alerts = AlertMgr::Instance();
        if (!alerts || alerts->GetAlert(alertName)) co_return;
        const auto& pending = alerts->openAndQueueNameList;
        if (std::find(pending.begin(), pending.end(), alertName) == pending.end()) {
            OnAutoShowOpenFailed(alertName);
            co_return;
        }
    }
}

// A pop-up that was asked for and then never opened would leave the screen blocked with no one to raise the event:
// the queue frees the touches and goes on with the next kind.
void MainScene::OnAutoShowOpenFailed(const std::string& alertName) {
    Log::Info("AutoShow: {} did not open, going on", alertName);
    MainSceneUIEx::SetTouchEnable(mainSceneUI.Get(), true);
    CheckAndShow_AutoShowAlert(0);
}

}  // namespace vr
