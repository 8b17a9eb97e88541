/*
 * Answers the buttons of a developer's hub: flips panels, opens debug windows, drives ads, memory,
 * downloads and the cloud save, and hands out test rewards. The button handlers begin with a
 * release-build gate and then pass the work to the managers, several through the shared FlipPanel,
 * OpenDebugAlert and QueueRateAlert. The ad mode and the banner's state are members that Start
 * loads from DebugData. UpdateAdBtnState compares the two and, where they disagree, runs the
 * banner button's own handler to bring the banner in line.
 */
#include "debug/panels/MainDebugHub.h"

#include "app/DeviceU.h"
#include "app/items/ItemData.h"
#include "app/items/RewardConfig.h"
#include "app/save/DataMgr.h"
#include "app/save/ServerData.h"
#include "app/shell/SceneMgr.h"
#include "core/AddressU.h"
#include "core/CDNMgr.h"
#include "debug/DebugAssetPrinter.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "debug/LevelSelectView.h"
#include "debug/MainDebug_DataAlert.h"
#include "debug/panels/DebugLabels.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Device.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "main/LifeStoreAlert.h"
#include "main/MainScene.h"
#include "main/MainSceneMgr.h"
#include "meta/daily/RateData.h"
#include "meta/daily/RateLogic.h"
#include "meta/daily/SignAlert.h"
#include "meta/daily/SignData.h"
#include "meta/dress/StoryLogic.h"
#include "rewards/overlays/FlyOneRewardAlert.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "services/CloudMgr.h"
#include "services/ads/ADMgr.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/TipU.h"

#include <fmt/format.h>

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(MainDebugHub)

namespace {

// 1024 * 1024. Dividing by it drops the fraction, so 1.9 MB is logged as 1.
constexpr int64_t kBytesPerMB = 1'048'576;
constexpr int32_t kDaysPerWeek = 7;
constexpr int32_t kDaysPerMonth = 30;

// The ad mode's label by its number; the fourth press wraps to the first.
struct AdModeLabel {
    const char* text;
    glm::vec4 color;
};
// Indexed by the ad mode, so the order matters: UpdateAdBtnState takes mode 2 as the one without a
// banner. The length also sets where OnAdSwitchBtn wraps.
constexpr std::array<AdModeLabel, 3> kAdModeLabels{{
    {"广告正常", debugcolor::kWhite},
    {"广告强开", debugcolor::kRed},
    {"广告强关", debugcolor::kGrey},
}};

// The boosters and the timed items that the reward test hands out.
constexpr std::array<int32_t, 3> kTimedItems{21, 22, 23};
// These get a count only, while the timed items get a count and seconds.
constexpr std::array<int32_t, 4> kBoosters{11, 12, 13, 14};
constexpr int32_t kTestRewardCount = 3;
constexpr int64_t kTestRewardSeconds = 120;

constexpr int32_t kSuperColourItem = 25;
constexpr int32_t kLivesItem = 1;
constexpr int64_t kTestLivesSeconds = 30;

// Reads the node's own active flag; an unset reference counts as hidden.
bool Shown(const Ref<Node>& node) {
    const Node* n = node.Get();
    return n && n->ActiveSelf();
}

void SetShownNode(const Ref<Node>& node, bool shown) {
    if (Node* n = node.Get()) n->SetActive(shown);
}

AlertMgr* Alerts() { return AlertMgr::Instance(); }

}  // namespace

void MainDebugHub::Start() {
    Super::Start();
    InitGM();
    DebugData& debug = DebugData::Instance();
    // Both states must be loaded before UpdateAdBtnState, which compares them and may flip the
    // banner's.
    switchState = debug.AD_ForceShowMode;
    bannerSwitchState = debug.AD_Banner_ForceShowMode;
    UpdateAdBtnState();
}

void MainDebugHub::OpenDebugAlert(std::string_view path) {
    if (AlertMgr* alerts = Alerts()) alerts->ShowAlert(std::string(path), AlertOpenAnim::Play, AlertDim::Own);
}

// Opening a panel hides the listed others, while closing it leaves them as they are. The others
// come as pointers to the hub's own references and are used only during the call.
void MainDebugHub::FlipPanel(const Ref<Node>& panel, std::initializer_list<const Ref<Node>*> others) {
    const bool shown = !Shown(panel);
    SetShownNode(panel, shown);
    if (!shown) return;
    for (const Ref<Node>* other : others) SetShownNode(*other, false);
}

// Layout and panels.

void MainDebugHub::OnDebugShowBtn() {
    // The test is settled when the game is built: in a release build the handler returns here and
    // the button does nothing. The lines after it are still compiled there, so they must build in
    // both modes.
    if constexpr (DebugMgr::IsReleaseMode()) return;
    Log::Info("调试按钮");
    DebugData& debug = DebugData::Instance();
    debug.DebugExpandMain = !debug.DebugExpandMain;
    debug.SaveData();
    // InitGM reads the flag from DebugData, so it has to run after the flip.
    InitGM();
}

void MainDebugHub::InitGM() {
    Node* group = debugLevelGo.Get();
    if (!group) return;
    const bool expanded = DebugData::Instance().DebugExpandMain;
    // Only the children are switched. The group itself stays as it is, and with it whatever lies
    // outside it, so the hub can be expanded again.
    for (const auto& child : group->Children()) child->SetActive(expanded);
}

void MainDebugHub::OnDebugDressBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    FlipPanel(dressDebugHub, {&dropTest, &dropEndTest, &autoRunTest});
}

// The two tuning buttons each show the other's panel; kept so, as the hub's layout names them.
void MainDebugHub::OnDebugDropEndBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    FlipPanel(dropTest, {&dropEndTest, &planeFlyTest, &autoRunTest});
}

void MainDebugHub::OnDebugDropBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    FlipPanel(dropEndTest, {&dropTest, &planeFlyTest, &autoRunTest});
}

void MainDebugHub::OnDebugAutoTestLevelBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    FlipPanel(autoRunTest, {&dropTest, &dropEndTest, &planeFlyTest});
}

void MainDebugHub::OnDebugHelpGameBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // Hidden outright, not flipped, so a second press does not bring them back before the story
    // plays.
    for (const Ref<Node>* panel : {&dropTest, &dropEndTest, &autoRunTest}) SetShownNode(*panel, false);
    StoryLogic::Instance().PlayDressStartStory();
}

// Windows.

void MainDebugHub::OnDebugModuleBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    OpenDebugAlert(kModuleAlert);
}

void MainDebugHub::OnSebugDataBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    OpenDebugAlert(MainDebug_DataAlert::kPath);
}

void MainDebugHub::OnDebugFuncBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    OpenDebugAlert(kFuncAlert);
}

void MainDebugHub::OnDebugGMBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    OpenDebugAlert(kGMAlert);
}

void MainDebugHub::OnDebugVideoMakeBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    OpenDebugAlert(kVideoMakeAlert);
}

void MainDebugHub::OnDebugLevelBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    OpenDebugAlert(LevelSelectView::kPath);
}

void MainDebugHub::OnDebugAdFuncBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    OpenDebugAlert(kAdAlert);
}

void MainDebugHub::OnDebugBtn4() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    if (AlertMgr* alerts = Alerts()) alerts->PushAlert(std::string(LifeStoreAlert::kPath));
}

// Ads.

void MainDebugHub::OnAdLoadBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    Log::Info("加载广告");
    ADMgr::LoadInter();
    ADMgr::LoadRV();
    ADMgr::ShowBanner();
}

void MainDebugHub::OnAdShowInterBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    ADMgr::ShowInter_Force("test");
}

void MainDebugHub::OnAdShowVideoBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    ADMgr::ShowRV("test", {});
}

void MainDebugHub::OnAdSwitchBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // With three labels the modes go 0, 1, 2 and back to 0; the wrap comes before the mode is
    // stored, so 3 is not saved.
    if (++switchState == static_cast<int32_t>(kAdModeLabels.size())) switchState = 0;
    // The mode is stored before the banner is brought in line with it, so that the banner's request is judged by
    // the mode just chosen rather than the one before.
    DebugData& debug = DebugData::Instance();
    debug.AD_ForceShowMode = switchState;
    debug.SaveData();
    UpdateAdBtnState();
}

void MainDebugHub::UpdateAdBtnState() {
    // A saved mode outside the table leaves the label and the banner alone, and the index below
    // stays in range.
    if (switchState < 0 || switchState >= static_cast<int32_t>(kAdModeLabels.size())) return;
    const AdModeLabel& label = kAdModeLabels[static_cast<size_t>(switchState)];
    DebugLabels::Set(adSwitchBtn.Get(), label.text, label.color);
    const bool bannerWanted = switchState != 2;
    // State 0 means the banner is shown and 1 that it is hidden, so the handler runs only on a
    // mismatch. Mode 2 with state 0 hides the banner, and mode 0 with state 1 shows it. Mode 2
    // with state 1 does nothing, where a plain flip would bring the banner back.
    if (bannerSwitchState == (bannerWanted ? 1 : 0)) OnBannerSwitchBtn();
}

// Serves both the button and UpdateAdBtnState. It flips the member and sets the label and the
// banner with it, but does not write the state to DebugData.
void MainDebugHub::OnBannerSwitchBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // The state tells how the banner stands before the press, so 0 leads to hiding it.
    if (bannerSwitchState == 0) {
        bannerSwitchState = 1;
        DebugLabels::Set(bannerSwitchBtn.Get(), "banner关", debugcolor::kGrey);
        ADMgr::HideBanner();
    } else if (bannerSwitchState == 1) {
        bannerSwitchState = 0;
        DebugLabels::Set(bannerSwitchBtn.Get(), "banner开", debugcolor::kWhite);
        ADMgr::ShowBanner();
    } else {
        ++bannerSwitchState;
    }
}

void MainDebugHub::OnAdShowBannerBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    ADMgr::ShowBanner();
}

void MainDebugHub::OnAdHideBannerBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    ADMgr::HideBanner();
}

// Memory, assets and downloads.

void MainDebugHub::OnDebugMemoryBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    if (DebugAssetPrinter* printer = DebugAssetPrinter::Instance()) printer->StartPrintMemoryInfo();
}

void MainDebugHub::OnDebugPrintAssetInfoBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    DebugAssetPrinter* printer = DebugAssetPrinter::Instance();
    // A press while a listing is still running is ignored, so two do not overlap.
    if (printer && !printer->isPrintingAssetInfo) printer->StartPrintAssetInfo();
}

void MainDebugHub::OnDebugMemoryCleanBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // The two figures frame the unload, so their difference shows what it gave back. The second is
    // read as soon as UnloadUnused returns; memory released later is not in it.
    Log::Info("清理前内存: {0} MB", ProcessMemory::Now().residentBytes / kBytesPerMB);
    AddressU::Assets().UnloadUnused();
    Log::Info("清理后内存: {0} MB", ProcessMemory::Now().residentBytes / kBytesPerMB);
}

void MainDebugHub::OnDebugBtn5() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // Shows the device's performance level by its enum name and then unloads unused assets as
    // well.
    if (AlertMgr* alerts = Alerts()) alerts->ShowTipAlert(std::string(EnumName(DeviceU::GetPerformLevel())));
    AddressU::Assets().UnloadUnused();
}

void MainDebugHub::OnDebugBtn1() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // A load test: the picture is asked for and kept by nobody.
    AddressU::LoadAsset_UnSafe(kLoadTestSprite, AssetCallback([](const std::string&, const AssetPtr&) {}));
}

void MainDebugHub::OnDebugDeletHdBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    Log::Info("CDN: 删除CDN已下载标记,重新尝试下载.");
    // The marks are cleared before the two lists are loaded again, so that the lists no longer
    // hold them when the current scene's download is asked for.
    CDNMgr::ClearDownloadFinishList();
    CDNMgr::LoadDownloadFinishSceneList();
    CDNMgr::LoadDownloadFinishList();
    CDNMgr::Instance().DownloadScene_Current();
}

// The cloud save.

void MainDebugHub::OnDataQuery() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // The callback is empty: the button starts the load and does nothing with its result.
    ServerData::LoadData_FromCloud([](bool, bool) {});
}

void MainDebugHub::OnDataCommit() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    ServerData::SaveData_Player_ToCloud();
}

void MainDebugHub::OnDataForceQuery() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // The local save has to be written first, because LoadAll_FromLocal then reads the game's data
    // from it. In the other order the game would go on with the old data.
    ServerData::SaveData_ToLocal();
    DataMgr::LoadAll_FromLocal();
}

void MainDebugHub::OnDataForceCommit() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    ServerData::ForceUse_LocalReplaceServer([](bool) {});
}

void MainDebugHub::OnDataDelete() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    CloudMgr::DelteToServer(ServerData::AccountId());
}

// Rewards and pop-up tests.

void MainDebugHub::OnPickRewardBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    Log::Info("领取奖励 TODO");
    ItemData& items = ItemData::Instance();
    for (int32_t id : kTimedItems) {
        // Taken by reference, so that the additions land in ItemData itself and are there for the
        // save below.
        ItemInfo& item = items.GetItemInfo(id);
        item.AddItemCount(kTestRewardCount);
        item.AddItemTimeSecond(kTestRewardSeconds);
    }
    for (int32_t id : kBoosters) items.GetItemInfo(id).AddItemCount(kTestRewardCount);
    // Saved once after both loops and before the cloud save is asked for. Each press adds again: 3
    // of each item, and 120 seconds more for the timed ones.
    items.SaveData();
    ServerData::SaveData_Player_ToCloud();
}

void MainDebugHub::OnDebugBtn2() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    AlertMgr* alerts = Alerts();
    if (!alerts) return;
    // Shown only: nothing is granted.
    alerts->ShowAlert(std::string(FlyOneRewardAlert::kPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<FlyOneRewardAlert>([](FlyOneRewardAlert& window) {
                          window.ShowRewardLayer(RewardConfig(kSuperColourItem, 1), glm::vec3(0), 1, "2021001",
                                                 "2021009", "1002022");
                      }),
                      FlyOneRewardAlert::PreLoad(kSuperColourItem));
}

void MainDebugHub::OnDebugBtn3() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    AlertMgr* alerts = Alerts();
    if (!alerts) return;
    alerts->ShowAlert(std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None, AlertDim::None,
                      OpenedAs<FlyRewardCollectActivity>([](FlyRewardCollectActivity& window) {
                          RewardConfigSet set;
                          // A count of 0 with 30 seconds: the reward is given as time, not as a
                          // number of lives. It is only passed to the window here; nothing is
                          // added to ItemData.
                          set.rewardConfigList.emplace_back(kLivesItem, 0, kTestLivesSeconds);
                          window.ShowRewardLayer(set, std::string());
                      }));
}

void MainDebugHub::OnDebugDailySignBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    AlertMgr* alerts = Alerts();
    // Tested before the record is touched, so a press while the window is open changes no count
    // and does not use up a day.
    if (!alerts || alerts->IsAlertOpening(std::string(SignAlert::kPath))) return;
    SignData& sign = SignData::Instance();
    sign.todaySignCount = 0;
    // Each press plays one day further. A total of 37 gives 37 % 7 = 2 for the week and 37 % 30 =
    // 7 for the month, and today's count of 0 leaves the day unsigned. The record is set before
    // the window is asked for, so Init runs with these counts in place.
    sign.totalSignCount = total;
    sign.weekSignCount = total % kDaysPerWeek;
    sign.monthSignCount = total % kDaysPerMonth;
    alerts->ShowAlert(std::string(SignAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                      OpenedAs<SignAlert>([](SignAlert& window) { window.Init(); }), SignAlert::PreLoad());
    // Moves on only after the window was asked for, so the first press uses the starting total.
    ++total;
}

void MainDebugHub::QueueRateAlert() {
    AlertMgr* alerts = Alerts();
    // Leaves out a second request while the rating window is open.
    if (!alerts || alerts->IsAlertOpening(std::string(RateLogic::kAlertPath))) return;
    // The window is queued, not shown at once, and the rate record is saved from the opened
    // callback, so a request that does not open leaves it unsaved here.
    alerts->AddQueueAlert(std::string(RateLogic::kAlertPath), CanvasType::Alert2,
                          AlertOpened([](BaseAlert&) { RateData::Instance().SaveData(); }));
}

void MainDebugHub::OnDebugReviewBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    QueueRateAlert();
}

void MainDebugHub::OnDebugReviewBtn2() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // The accessor returns a reference, so this sets the shared flag itself. It is set before the
    // window is queued, to be in place by the time it opens, and it stays set even when
    // QueueRateAlert finds the window open.
    MainSceneMgr::isDebugReviewBtn2() = true;
    QueueRateAlert();
}

void MainDebugHub::OnPrintCurAutoShowAlert() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    const MainScene* scene = MainScene::instance();
    // Without a main scene there is no current check whose name could be shown.
    if (!scene) return;
    TipU::ShowTip(std::string(EnumName(scene->curCheckAutoShowAlertType)));
}

void MainDebugHub::OnDebugReEnterSceneBtn() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // Hidden before the scene is loaded again, and also when there is no scene manager to load it.
    ADMgr::HideBanner();
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

}  // namespace vr
