// What the main screen's buttons open. Most buttons share one guard against double presses: a press counts only when
// two frames have passed since the last one that counted.
#include "main/MainSceneUI.h"

#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/shell/WaitingAlert.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "main/LifeStoreAlert.h"
#include "meta/daily/CoinStoreAlert.h"
#include "meta/daily/NewFriendTaskAlert.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/RemoveAds2Alert.h"
#include "meta/daily/SignAlert.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/WeekendGiftAlert.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "meta/events/BattlePassAlert.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankAlert.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/CupRankStartAlert.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/WaterChallengeLogic.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "meta/events/water/WaterChallengeJoinAlert.h"
#include "meta/events/water/WaterChallengeRewardsAlert.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeEndlessGiftAlert.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeView.h"
#include "play/SuperColorLogic.h"
#include "services/EventMgr.h"
#include "services/SafeCheckU.h"
#include "services/setting/SettingAlert.h"
#include "ui/dialogs/CommonDialogs.h"

#include <memory>
#include <string>

namespace vr {

namespace {

constexpr std::string_view kLivesFullTip = "2003009";
constexpr std::string_view kChapterDownloadingTip = "2024005";
constexpr std::string_view kNoNetworkTip = "2016048";
constexpr std::string_view kBadClockTip = "2020014";
constexpr std::string_view kDownloadFailedText = "2015004";
// The position and travel that RaisedTip hands to the tip; Tip leaves both to the alert manager's
// own defaults.
constexpr float kTipStartY = 133, kTipDistance = 200;
constexpr float kDownloadFailDelay = 0.05f;
constexpr float kSpinnerDelay = 1;
// Chapters above this one go straight to the task window in OnDressButton, even when everything in
// them is dressed.
constexpr int32_t kLastStoryChapter = 8;
// A water challenge round is still being played while its stage id is below this count, so stage 6
// is in play and stage 7 is done. It has to agree with kWaterStages in MainSceneUIButtons.cpp,
// which picks the button's look by the same test.
constexpr int32_t kStageCount = 7;
// Shared by the merge button and the endless gift button, since both wait for the same pack.
// DownloadLogs holds views, so the texts must outlive the download, as these literals do.
constexpr MainSceneUI::DownloadLogs kMergeLogs{"下载Merge活动成功", "下载Merge活动失败"};
constexpr MainSceneUI::DownloadLogs kBattlePassLogs{"下载BP活动成功", "下载BP活动失败"};

void Tip(std::string_view textId) {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->ShowTipAlert(TextU::GetText(textId));
}

void RaisedTip(std::string_view textId) {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->ShowTipAlert(TextU::GetText(textId), kTipStartY, kTipDistance);
}

// A feature's window opens only once the game ships it; until then the press does nothing.
bool Shipped(const std::string& path) {
    if (AddressU::IsAssetExist(path)) return true;
    Log::Info("{} is not among the game's windows", path);
    return false;
}

// The arguments are evaluated before the call, so a preload queue already exists when the window
// turns out not to be openable. This function therefore owns the queue from here on: it is either
// moved on to ShowAlert or handed back to AssetQueueU.
void OpenWindow(const std::string& path, AlertOpenAnim anim, AlertOpened onOpened = {}, AssetQueuePtr queue = {}) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts || !Shipped(path)) {
        if (queue) AssetQueueU::ReturnQueue(queue);
        return;
    }
    alerts->ShowAlert(path, anim, AlertDim::Own, std::move(onOpened), std::move(queue));
}

}  // namespace

// A press counts when two frames have passed since the last one that counted, for every guarded button at once.
bool MainSceneUI::AcceptGuardedPress() {
    // After a press accepted in frame 100, frame 101 is refused (100 + 1 >= 101) and frame 102 is
    // accepted. A refused press leaves the record as it was, so rapid tapping cannot prolong the
    // block.
    const int64_t frame = GetWorld().Clock().frame;
    if (recordBtnClickFrame + 1 >= frame) return false;
    recordBtnClickFrame = frame;
    return true;
}

void MainSceneUI::OnGoldBarButton() {
    // The shipped test comes before PreLoad is called, so no assets are queued for a store that
    // cannot open.
    if (!AcceptGuardedPress() || !CoinStoreAlert::IsShipped()) return;
    OpenWindow(std::string(CoinStoreAlert::kPath), AlertOpenAnim::None, {}, CoinStoreAlert::PreLoad());
}

void MainSceneUI::OnLifeBarButton() {
    PlayerData& player = PlayerData::Instance();
    // The store opens only when lives are below the maximum and no endless-life period is running.
    // At the exact end second the period counts as over. In the other cases the tip is shown
    // instead.
    if (player.LifeCount() < GameMgr::LifeMaxCount() && TimeU::Now() >= player.LifeEndlessEndTime()) {
        // Asks for the store's life icon ahead of the window. The callback is empty, so nothing
        // here waits for the result.
        AssetUEx::LoadSprite(*this, LifeStoreAlert::kIconFolder, LifeStoreAlert::kIconLife, {});
        LifeStoreAlert::Open();
        return;
    }
    Tip(kLivesFullTip);
}

void MainSceneUI::OnSettingButton() { SettingAlert::Open(AlertDim::Own); }

// Leads to one of three places: a chapter download with a tip, the dress task window, or the story
// that closes a finished chapter. The chapter's own scene has to be here before either of the
// other two is considered.
void MainSceneUI::OnDressButton() {
    DressU::HideDressGuide();
    const int32_t chapter = PlayerData::Instance().DressChapterId();
    CDNMgr& downloads = CDNMgr::Instance();
    if (!CDNMgr::IsSceneDownloadFinish_Core(chapter)) {
        downloads.DownloadScene_Current();
        Tip(kChapterDownloadingTip);
        return;
    }
    // The room or its scene may not exist at this moment, and the press goes on without the
    // refresh then.
    if (DressSceneUI* room = DressSceneUI::Instance())
        if (DressScene* scene = room->dressScene.Get()) scene->RefreshDressRoleShow();
    // In chapter 3 with pieces left the task window opens; with chapter 3 fully dressed the code
    // goes on to look for chapter 4. Chapter 9 stops here whatever its state, because no story
    // follows it.
    if (chapter > kLastStoryChapter || !DressLogic::isDressFinishAll()) {
        ObserverMgr::Notify_WithArray("Dress_OpenDressTaskAlert");
        return;
    }
    // The story plays only once the next chapter's scene is here. Otherwise the download is
    // requested and the player gets the same tip as for a missing current chapter.
    if (CDNMgr::IsSceneDownloadFinish_Core(chapter + 1)) {
        StoryLogic::Instance().PlayDressFinishStory();
        return;
    }
    downloads.DownloadScene_Next2();
    Tip(kChapterDownloadingTip);
}

void MainSceneUI::OnSpinButton() {
    if (!AcceptGuardedPress()) return;
    OpenWindow(std::string(SpinLogic::kAlertPath), AlertOpenAnim::None);
}

void MainSceneUI::OnSignButton() {
    if (!AcceptGuardedPress()) return;
    OpenWindow(std::string(SignAlert::kPath), AlertOpenAnim::Play,
               OpenedAs<SignAlert>(*this, [](SignAlert& window) { window.Init(); }), SignAlert::PreLoad());
}

void MainSceneUI::OnRemoveAdButton() {
    if (!AcceptGuardedPress()) return;
    OpenWindow(std::string(RemoveAds2Alert::kPath), AlertOpenAnim::Play, {}, RemoveAds2Alert::PreLoad());
}

void MainSceneUI::OnNewbieButton() {
    if (!AcceptGuardedPress()) return;
    OpenWindow(std::string(NewbieSaleLogic::kAlertPath), AlertOpenAnim::Play);
}

void MainSceneUI::OnWeekendButton() {
    if (!AcceptGuardedPress()) return;
    OpenWindow(NameAlert::Alert_WeekendGift(), AlertOpenAnim::Play, {}, WeekendGiftAlert::PreLoad());
}

void MainSceneUI::OnSuperColorButton() {
    if (!AcceptGuardedPress()) return;
    OpenWindow(std::string(SuperColorLogic::kAlertPath), AlertOpenAnim::Play);
}

void MainSceneUI::OnNewFriendTaskButton() {
    if (!AcceptGuardedPress()) return;
    OpenWindow(std::string(NewFriendTaskAlert::kPath), AlertOpenAnim::Play, {}, NewFriendTaskAlert::PreLoad());
}

// A feature whose pack is not here yet is fetched first behind the spinner; a failure says so in the disconnect
// dialog, and the button stays for another try.
void MainSceneUI::DownloadThen(HDModuleType pack, const DownloadLogs& logs, const std::function<void()>& then) {
    // With the pack present, then runs before this call returns; otherwise it runs from the
    // download callback, possibly much later. Callers must therefore capture what they need by
    // value or through a Ref, not by reference to locals.
    if (CDNMgr::IsDownloadFinish(pack)) {
        then();
        return;
    }
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->ShowLoading(true, kSpinnerDelay);
    CDNMgr::Instance().AddDownloadTask(
        pack,
        DownloadCallback(*this,
                         [this, logs, then](bool ok) {
                             if (ok) {
                                 // The spinner goes before then runs, so the window it opens does
                                 // not come up behind it.
                                 if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->HideLoading();
                                 Log::Info("{}", logs.succeeded);
                                 then();
                                 return;
                             }
                             // The spinner stays for this short delay too and is hidden just
                             // before the dialog is requested. Logs is copied because this lambda
                             // runs after the outer callback has returned.
                             DelayedCall(kDownloadFailDelay, [logs] {
                                 if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->HideLoading();
                                 Log::Info("{}", logs.failed);
                                 AlertMgr* alerts = AlertMgr::Instance();
                                 if (!alerts) return;
                                 alerts->ShowAlert(
                                     std::string(DisconnectAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                                     OpenedAs<DisconnectAlert>([](DisconnectAlert& dialog) {
                                         dialog.SetData(TextU::GetText(kDownloadFailedText), "", "", {}, {});
                                     }));
                             });
                         }),
        false);
}

void MainSceneUI::OnMergeButton() {
    if (!AcceptGuardedPress()) return;
    DownloadThen(HDModuleType::Merge, kMergeLogs,
                 [] { OpenWindow(NameAlert::Alert_MergeView(), AlertOpenAnim::Play, {}, MergeView::PreLoad()); });
}

void MainSceneUI::OnMergeEndlessButton() {
    if (!AcceptGuardedPress()) return;
    // Decided by the season as it stood at the press, also after a download.
    const MergeData& merge = MergeData::Instance();
    // With status 0 there is no season whose end could matter, and the callback goes on to the
    // gift window without comparing times.
    const bool running = merge.status != 0;
    const int64_t endTime = merge.endTime;
    // Both values are captured by copy, so a change of the season data during the download does
    // not alter the decision. The screen is captured as a Ref because it may be gone when the pack
    // arrives.
    DownloadThen(HDModuleType::Merge, kMergeLogs, [self = Ref<MainSceneUI>(*this), running, endTime] {
        if (running && TimeU::Now() >= endTime) {
            // The unclaimed gifts are collected whether or not the screen still exists; the Ref is
            // needed only to remove the buttons.
            MergeLogic::Instance().GetMergeUnClaimEndlessGifts();
            if (MainSceneUI* screen = self.Get()) screen->DestoryMergeBtn();
            return;
        }
        OpenWindow(NameAlert::Alert_MergeEndlessGift(), AlertOpenAnim::Play, {}, MergeEndlessGiftAlert::PreLoad());
    });
}

void MainSceneUI::OnBattlePassButton() {
    if (!AcceptGuardedPress()) return;
    // The flag is set by UpdateBattlePassBtn when the countdown ends. The season is checked again
    // before the branch below reads its data.
    if (isBpCdEnd) BattlePassLogic::Instance().CheckBattlePassActivity();
    DownloadThen(HDModuleType::BattlePass, kBattlePassLogs, [self = Ref<MainSceneUI>(*this)] {
        MainSceneUI* screen = self.Get();
        if (!screen) return;
        // A negative value means that no ended season is waiting to be settled; 0 and above, level
        // 0 included, leads to the payout. It is read after the download, unlike the season test
        // of the endless gift button, which is fixed at the press.
        if (BattlePassData::Instance().preBattlePassLv < 0)
            screen->OnBattlePassBtnOpen();
        else
            screen->OnBattlePassBtnFinished();
    });
}

void MainSceneUI::OnBattlePassBtnOpen() {
    OpenWindow(NameAlert::Alert_BattlePass(), AlertOpenAnim::Play, {}, BattlePassAlert::PreLoad());
    // The window starts from the values of now.
    BattlePassLogic& pass = BattlePassLogic::Instance();
    // The pass button draws these two values as well when it is rebuilt while levelBpNum is at
    // least 1, so changing them here also changes its starting gauge.
    pass.lastBattlePassLv = BattlePassData::Instance().BattlePassLv;
    pass.lastBattlePassNum = BattlePassData::Instance().BattlePassNum;
}

void MainSceneUI::OnBattlePassBtnFinished() {
    BattlePassLogic& pass = BattlePassLogic::Instance();
    // The payout comes first because its result supplies the coins, the items and the ticket flag
    // that the closing window is given.
    const BattlePassLogic::EndedSeasonPayout paid = pass.PayEndedSeason();
    pass.ShowBattlePassFinished(paid.coins, paid.rewards, paid.hadTicket);
}

void MainSceneUI::OnCupRankButton() {
    // Both checks stand before the guard, so a press that ends in a tip is not recorded and does
    // not block the next press on another button.
    if (!SafeCheckU::IsSafeCheckPass_Network()) {
        RaisedTip(kNoNetworkTip);
        return;
    }
    if (!SafeCheckU::IsSafeCheckPass_LocalTime()) {
        RaisedTip(kBadClockTip);
        return;
    }
    if (!AcceptGuardedPress()) return;
    CupRankLogic& cup = CupRankLogic::Instance();
    // Brings the status up to date first, since the choice of window below rests on it.
    cup.RefreshLogic(TimeU::Now());
    if (CupRankData::Instance().status != CupRankStatus::WaitJoin) {
        OpenWindow(std::string(CupRankAlert::kPath), AlertOpenAnim::Play, {}, CupRankAlert::PreLoad());
        return;
    }
    // The start window serves two cases: an open event that can be joined, and one that is only
    // being announced. The type is settled now and captured by value, because the window's
    // callback may run later.
    const CupRankStartType startType = cup.IsModuleOpen() ? CupRankStartType::Start : CupRankStartType::Preview;
    OpenWindow(std::string(CupRankStartAlert::kPath), AlertOpenAnim::Play,
               OpenedAs<CupRankStartAlert>(*this, [startType](CupRankStartAlert& start) { start.Init(startType); }));
}

void MainSceneUI::OnWaterChanlengeButton() {
    // A closed event takes its button away at once. Testing this first means the player is not
    // asked for a network connection for something that has ended.
    if (!WaterChallengeLogic::Instance().IsModuleOpen()) {
        DestoryWaterChallengeBtn();
        return;
    }
    if (!DeviceU::IsNetworkAvailable()) {
        RaisedTip(kNoNetworkTip);
        return;
    }
    if (!SafeCheckU::IsSafeCheckPass_LocalTime()) {
        RaisedTip(kBadClockTip);
        return;
    }
    // Counted only after the three checks above, so presses refused for a closed event, no network
    // or a wrong clock are not in the total.
    EventMgr::FibEvent("WaterChanllege", "total", "TotalClick");
    WaterChallegeData& water = WaterChallegeData::Instance();
    // With a status other than 0 and stage 3 the progress window opens. At stage 7 this test fails
    // and the prize branch below takes over.
    if (water.status != 0 && water.currentStageId < kStageCount) {
        // The same open type goes to the preload and to the window itself. Keep the two equal, so
        // that what is loaded matches what is shown.
        OpenWindow(
            PathU::GetWaterChallengePrefebPath(WaterChallendeAlert::kName, false), AlertOpenAnim::None,
            OpenedAs<WaterChallendeAlert>(
                *this, [](WaterChallendeAlert& window) { window.SetOpenType(WaterChallengeOpenType::StaticProcess); }),
            WaterChallendeAlert::Preload(WaterChallengeOpenType::StaticProcess));
        return;
    }
    if (water.status != 0) {
        // All stages are done but there is no prize to take, so the press has no effect.
        if (!water.isHadRewardToPick) return;
        OnWaterChallengeReceive();
        OpenWindow(std::string(WaterChallengeRewardsAlert::kPath), AlertOpenAnim::None,
                   AlertOpened(*this, [this](BaseAlert&) { SetWaterChallengeFinish(); }),
                   WaterChallengeRewardsAlert::PreLoad());
        return;
    }
    // Read at the press and captured, so the window opens in the state that held when the button
    // was touched.
    const bool cooling = water.IsInGameCoolingStatus();
    OpenWindow(PathU::GetWaterChallengePrefebPath(WaterChallengeJoinAlert::kName, false), AlertOpenAnim::Play,
               OpenedAs<WaterChallengeJoinAlert>(*this,
                                                 [cooling](WaterChallengeJoinAlert& window) {
                                                     if (cooling) window.SetCDState();
                                                 }),
               WaterChallengeJoinAlert::Preload());
}

// The prize is granted by the press, before its window opens.
void MainSceneUI::OnWaterChallengeReceive() {
    WaterChallegeData& water = WaterChallegeData::Instance();
    // Once the prize is marked as picked, a further call neither grants it again nor sends the
    // event.
    if (water.isHadPickReward) return;
    water.PickReward();
    // Sent after the grant, so the event's handlers run with the prize already paid.
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
}

}  // namespace vr
