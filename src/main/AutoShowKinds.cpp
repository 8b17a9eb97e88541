/*
 * Decides which pop-ups the main screen owes the player and puts them up, one kind at a time.
 * IsDue answers from the saved data and the activity logic, and Show grants what the kind brings
 * and opens its window. Some tests act as they answer: they use up a request, stamp a time or
 * start a download, so IsDue should be asked when its answer will be used. Windows that go through
 * Open get a watch on the scene that shares a flag with the opened callback. True from Show means
 * that something was begun, not that a window is already up.
 */
#include "main/AutoShowKinds.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/items/ItemMgr.h"
#include "app/items/RewardConfig.h"
#include "app/items/RewardMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "main/MainScene.h"
#include "main/MainSceneUI.h"
#include "main/guide/GuideMgr.h"
#include "meta/daily/NewFriendTaskAlert.h"
#include "meta/daily/NewFriendTaskData.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/daily/NewbieSaleData.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/RateData.h"
#include "meta/daily/RateLogic.h"
#include "meta/daily/RemoveAdData.h"
#include "meta/daily/RemoveAdLogic.h"
#include "meta/daily/RemoveAds2Alert.h"
#include "meta/daily/SignAlert.h"
#include "meta/daily/SignLogic.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/StageRewardData.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/daily/WeekendGiftAlert.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/story/StoryPhoneAlert.h"
#include "meta/dress/story/StorySceneAlert.h"
#include "meta/events/BattlePassBuyRewardsAlert.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassFinishedAlert.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankAlert.h"
#include "meta/events/CupRankConfig.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/CupRankStartAlert.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/WaterChallengeLogic.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "meta/events/water/WaterChallengeJoinAlert.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeEndlessGiftAlert.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeView.h"
#include "play/SuperColorData.h"
#include "play/SuperColorLogic.h"
#include "play/flow/windows/GameStartAlert.h"
#include "rewards/SingleReward.h"
#include "rewards/overlays/CollectItemShowAlert.h"
#include "rewards/overlays/FlyOneRewardAlert.h"
#include "rewards/overlays/FlyRewardActivity.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "services/SafeCheckU.h"
#include "services/ads/ADMgr.h"
#include "ui/widgets/CurvedRichText.h"
#include "ui/widgets/RichTextEx.h"

#include <memory>

namespace vr {

namespace {

using K = AutoShowAlertType;

// The count is both what is granted and what the reward window pictures, so the two cannot differ.
constexpr int32_t kUnlockBoosterCount = 3;
constexpr int32_t kSuperColorItemId = 25;
constexpr int32_t kNoAdsItem = 34;
constexpr int32_t kBattlePassGuideModule = 107;
constexpr int32_t kLastStoryChapter = 8;
constexpr int32_t kStarReminderLastChapter = 4;
constexpr int32_t kStarReminderMinStars = 10;
// One day in milliseconds, 24 * 3600 * 1000, the unit in which TimeU::Now() counts.
constexpr int64_t kStarReminderGap = 86'400'000;
// The test is a strict "greater than", so level 20 is still too early and level 21 is the first
// that counts.
constexpr int32_t kSpinFromLevel = 20;
constexpr int32_t kSpinDailyVideos = 5;
constexpr int32_t kAutoStartFromLevel = 2;
constexpr int32_t kLastPlayableLevel = 1000;
// Multiplies the scale of the entry on the main screen to give the size at which the reward starts
// its flight.
constexpr float kSuperColorStartScale = 0.64f;
constexpr float kJoinRewardCloseDelay = 0.2f;
constexpr std::string_view kUnlockBoosterSource = "UnlockBoosterItem";
constexpr std::string_view kCupRankJoinTitle = "2020013";
constexpr std::string_view kDressGuidePath = "Prefabs/UI/Dress/DressGuideAlert";

// What the pop-up asks of the main screen once it is open: the touches come back.
void TouchesOn(MainScene& scene) { MainSceneUIEx::SetTouchEnable(scene.mainSceneUI.Get(), true); }

// Builds the usual opened callback: touches first, then the caller's own step if there is one. The
// step is copied into the callback, so a temporary lambda may be passed even though the window
// opens later.
AlertOpened TouchesOnWhenOpen(MainScene& scene, const std::function<void()>& also = {}) {
    return AlertOpened(scene, [&scene, also](BaseAlert&) {
        TouchesOn(scene);
        if (also) also();
    });
}

// Takes a pointer to a counter member and finds the data class from it:
// &SpinData::autoShowAlertCount raises the count in SpinData::Instance() and saves that class. It
// is called from opened callbacks, so a window that never opened is not counted as shown.
template <typename Data>
void CountShown(int32_t Data::*counter) {
    Data& data = Data::Instance();
    ++(data.*counter);
    data.SaveData();
}

// --- Due tests -------------------------------------------------------------------------------------------------

// The booster is owed until it is granted: the check only looks, so a quit before the grant loses nothing.
bool ItemUnlockDue() {
    PlayerData& player = PlayerData::Instance();
    const int32_t level = player.MaxUnlockLevelId();
    // Due when the level differs from the one last dealt with and a booster belongs to it. With
    // level 7 unlocked and the mark at 6 it is due if level 7 has an item; ShowItemUnlock then
    // sets the mark to 7 and the test turns false.
    return level != player.MaxLevelIdCheckLevelItem() && ItemMgr::GetItemIdByUnlockLevelId(level) != 0;
}

// A chapter's story plays in the story windows; an install without them leaves the story for a later visit rather
// than holding the pop-ups up behind a window that cannot open.
bool StoryWindowsInstalled() {
    for (std::string_view path : {StorySceneAlert::kPath, StoryPhoneAlert::kPath})
        if (!AddressU::IsAssetExist(path)) {
            Log::Warn("the story window {} is not installed; the chapter's story waits", path);
            return false;
        }
    return true;
}

// The flag is read first, so a story already shown neither looks for the windows nor logs that one
// is missing.
bool StartStoryDue() { return !StoryData::Instance().hasShowStartStory && StoryWindowsInstalled(); }

// The closing story of a chapter is owed once its dress steps are finished, its story has not been
// shown, and the next chapter's scene is on the device.
bool FinishStoryDue() {
    const int32_t chapter = PlayerData::Instance().DressChapterId();
    if (chapter > kLastStoryChapter) return false;
    // The scene tested is the next one: at chapter 3 the story waits for scene 4. While it is
    // missing, each call asks for the download again and answers false, so the story comes up on a
    // later visit.
    if (!CDNMgr::IsSceneDownloadFinish_Core(chapter + 1)) {
        CDNMgr::Instance().DownloadScene_Next2();
        return false;
    }
    if (StoryData::Instance().hasShowFinishStory || !StoryWindowsInstalled()) return false;
    DressChapterPtr config = DressConfig::Instance().GetChapterConfig(chapter);
    // Finished steps are compared with the chapter's steps by number, not by id, so the finished
    // list has to hold steps of the current chapter alone. A chapter without a config is never
    // due.
    return config && DressData::Instance().finishedStepIdList.size() == config->stepConfigList.size();
}

// Covers two cases: the guide's next part, which needs a single star, and, after Step8, a reminder
// at most once a day that there are stars enough to finish the dressing. The steps accepted here
// are the ones ShowDressGuide knows how to continue.
bool DressGuideDue() {
    DressData& dress = DressData::Instance();
    PlayerData& player = PlayerData::Instance();
    const int32_t stars = player.StarCount();
    if ((dress.guideStep == DressGuideStep::None || dress.guideStep == DressGuideStep::Step5) && stars > 0) return true;
    if (dress.guideStep != DressGuideStep::Step8) return false;
    const int32_t chapter = player.DressChapterId();
    const int64_t now = TimeU::Now();
    // The stars must cover all the remaining steps and also reach 10. If the rest costs 6, holding
    // 8 is not enough because of the floor of 10; if it costs 12, holding 11 is not enough because
    // of the cost, and 12 is. Chapters after the fourth get no reminder.
    const bool due = stars >= DressLogic::GetFinishRemainDressStarCount() && chapter <= kStarReminderLastChapter &&
                     stars >= kStarReminderMinStars && CDNMgr::IsSceneDownloadFinish_Core(chapter) &&
                     !DressLogic::isDressFinishAll() && now - dress.lastStarEnoughGuideShowTime >= kStarReminderGap;
    if (!due) return false;
    // The time is stamped by the test itself, not by the window, so a second call within the same
    // day answers false. Ask only when the answer will be acted on.
    dress.lastStarEnoughGuideShowTime = now;
    dress.SaveData();
    return true;
}

// The common gate of the cup rank kinds: besides the open module it wants the network and time
// check passed, so no cup rank window or gift comes up while that check fails.
bool CupRankOpenAndSafe() {
    return CupRankLogic::Instance().IsModuleOpen() && SafeCheckU::IsSafeCheckPass_NetworkAndTime();
}

// Used twice, by IsDue and again by ShowCupRankJoinReward just before it grants, so the gift's
// conditions live in one place.
bool CupRankJoinRewardDue() {
    const CupRankData& cup = CupRankData::Instance();
    return CupRankOpenAndSafe() && !cup.hasGetJoinReward && cup.cupNum > 0;
}

bool SpinDue() {
    // At 0 spins today no video is needed. From 1 to 5 a rewarded video must already be loaded,
    // since the next spin would have to be paid with one. At 6 the wheel no longer comes up by
    // itself.
    const SpinData& spin = SpinData::Instance();
    return PlayerData::Instance().MaxUnlockLevelId() > kSpinFromLevel && SpinLogic::Instance().IsModuleOpen() &&
           spin.todayAdSpinCount <= kSpinDailyVideos && SpinLogic::Instance().IsNeedAutoShowAlert() &&
           (spin.todayAdSpinCount < 1 || ADMgr::IsRV_Loaded());
}

// Reads and uses up a request to go straight into a level. The id serves only as a signal:
// ShowAutoStartLevel opens the highest unlocked level, whatever number was left here.
bool AutoStartLevelDue() {
    if (GameMgr::autoStartLevelId() < kAutoStartFromLevel) return false;
    // Cleared before answering, so one request starts one level; a second call finds -1, which is
    // below 2, and answers false.
    GameMgr::autoStartLevelId() = -1;
    return true;
}

// Shared by the merge start window and the endless gift. Show tells them apart with a further test
// of its own on the start window's count.
bool MergeStartDue() { return MergeLogic::Instance().IsModuleOpen() && MergeLogic::Instance().IsNeedAutoShowAlert(); }

// An ended season that its board has not yet closed: the board opens once more, and its closing pays the season out.
bool MergeBoardDue() {
    const MergeLogic& logic = MergeLogic::Instance();
    // Any one of the three leftovers is enough: an item count of at least 1, a saved id or a score
    // to show. Without one of them an ended season has nothing to open the board for.
    return MergeData::Instance().status == 1 && CDNMgr::IsDownloadFinish(HDModuleType::Merge) &&
           (logic.preMergeItemNum >= 1 || !logic.preMergeSaveID.empty() || !logic.preMergeShowScore.empty());
}

bool SuperColorReady() {
    return CDNMgr::IsDownloadFinish(HDModuleType::SuperColor) && SuperColorLogic::Instance().IsModuleOpen();
}

// Due on the change from state 1 to state 2: the data already says 2 while the logic still
// remembers 1. A state that was 2 all along is not announced.
bool SuperColorActivedDue() {
    if (!SuperColorReady()) return false;
    if (SuperColorData::Instance().SuperColorState != 2 || SuperColorLogic::Instance().lastSuperColorState != 1)
        return false;
    // The overlay's assets start loading as soon as the pop-up is known to be due;
    // ShowSuperColorActived asks for the same preload when it opens the window.
    AssetUEx_AssetQueue::LoadAsset(FlyOneRewardAlert::PreLoad(kSuperColorItemId), {});
    return true;
}

// One test for both visits of the same window, each with its own level and its own shown flag:
// level 4 with hasAutoShowAlert, level 5 with hasAutoShowAlert_Level5. The level must match
// exactly, so at level 6 neither is due.
bool NewFriendTaskDue(bool level5) {
    const NewFriendTaskData& task = NewFriendTaskData::Instance();
    const bool shown = level5 ? task.hasAutoShowAlert_Level5 : task.hasAutoShowAlert;
    return NewFriendTaskLogic::Instance().IsModuleOpen() && !shown &&
           PlayerData::Instance().MaxUnlockLevelId() == (level5 ? 5 : 4);
}

// --- Shows -----------------------------------------------------------------------------------------------------

bool ShowItemUnlock(MainScene& scene) {
    // Looks up the level and the item again, since ItemUnlockDue keeps nothing of what it found.
    PlayerData& player = PlayerData::Instance();
    const int32_t level = player.MaxUnlockLevelId();
    const int32_t item = ItemMgr::GetItemIdByUnlockLevelId(level);
    if (item == 0) return false;
    {
        // The grant and its marks are one change: a quit leaves either both or neither.
        SaveBatch batch;
        if (!RewardU::PickReward(item, kUnlockBoosterCount, kUnlockBoosterSource)) return false;
        // This is the mark ItemUnlockDue compares with. It must be set in the same batch as the
        // grant, or the same booster would be due again on the next visit.
        player.SetMaxLevelIdCheckLevelItem(level);
        player.SetMaxLevelIdPickItemUnlockReward(level);
        if (!batch.Commit()) return false;
    }
    // From here on the booster is already saved, and the window only pictures it. If the window
    // does not open, the player still has the items.
    const RewardConfig reward(item, kUnlockBoosterCount);
    return AutoShowKinds::Open(scene, std::string(FlyRewardActivity::kPath), AlertOpenAnim::None,
                               OpenedAs<FlyRewardActivity>(scene, [reward](FlyRewardActivity& window) {
                                   // The event is handed to the window as its callback and not
                                   // raised here, because this function returns before the player
                                   // has finished with the reward.
                                   window.ShowRewardLayer(reward, "", "", OwnedCallback<>([] {
                                                              ObserverMgr::Notify_Float(MainScene::kAutoShowEvent, 0);
                                                          }));
                               }));
}

// The cache is keyed by the number of the module type. An entry with an empty reward string counts
// as nothing pending.
bool StageRewardsPending() {
    const auto& pending = RewardMgr::Instance().cacheRewardDic;
    const auto found = pending.find(static_cast<int32_t>(ModuleType::StageReward));
    return found != pending.end() && !found->second.rewardStr.empty();
}

// Stage rewards left pending with no gain to count up (the game ended before the main screen showed them) are
// granted and shown on their own.
bool ShowLeftOverStageRewards(MainScene& scene) {
    const auto& pending = RewardMgr::Instance().cacheRewardDic;
    const auto found = pending.find(static_cast<int32_t>(ModuleType::StageReward));
    if (found == pending.end()) return false;
    // The rewards are read out before the grant, which takes them off the pending list that found
    // points into; the window then works from this copy.
    RewardConfigSet rewards = RewardConfigSet::Create(found->second.rewardStr);
    rewards.MergeDuplicate(true);
    // Without a successful grant no window is opened, so the player is not shown rewards that were
    // not given.
    if (!RewardMgr::Instance().PickCacheRewards(ModuleType::StageReward)) return false;
    return AutoShowKinds::Open(scene, std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None,
                               OpenedAs<FlyRewardCollectActivity>(scene, [rewards](FlyRewardCollectActivity& window) {
                                   window.ShowRewardLayer(rewards, ModuleType::StageReward, true, OwnedCallback<>([] {
                                                              ObserverMgr::Notify_Float(MainScene::kAutoShowEvent, 0);
                                                          }));
                               }));
}

// Takes one of two ways. With items collected in the level it grants the pending rewards and opens
// the count-up window; with none it hands over to ShowLeftOverStageRewards, which covers the other
// half of the IsDue test.
bool ShowStageReward(MainScene& scene) {
    if (StageRewardLogic::Instance().levelCollectNum <= 0) return ShowLeftOverStageRewards(scene);
    RewardMgr::Instance().PickCacheRewards(ModuleType::StageReward);
    RewardMgr::Instance().SaveData();
    // Touches go off before the window is asked for, so that nothing on the main screen can be
    // pressed while it loads. The opened callback turns them on again and then starts the count-up
    // view.
    MainSceneUIEx::SetTouchEnable(scene.mainSceneUI.Get(), false);
    return AutoShowKinds::Open(scene, std::string(CollectItemShowAlert::kPath), AlertOpenAnim::Play,
                               TouchesOnWhenOpen(scene,
                                                 [&scene] {
                                                     if (MainSceneUI* screen = scene.mainSceneUI.Get())
                                                         screen->ShowCollectItemsView(true);
                                                 }),
                               {}, CanvasType::Alert1, true);
}

// Continues the dress guide from the step saved in the data: None leads to Step1, Step5 to Step6
// and Step8 to Step9. Any other step is logged as an error and shows nothing.
bool ShowDressGuide(MainScene& scene) {
    const DressGuideStep step = DressData::Instance().guideStep;
    DressGuideStep shown = DressGuideStep::None;
    if (step == DressGuideStep::None) shown = DressGuideStep::Step1;
    if (step == DressGuideStep::Step5) shown = DressGuideStep::Step6;
    if (step == DressGuideStep::Step8) shown = DressGuideStep::Step9;
    if (shown == DressGuideStep::None) {
        Log::Error("DressGuide Step Error:{}", EnumName(step));
        return false;
    }
    // The guide is a window of the dress-up; an install without it goes on with the next pop-up, and one that does
    // not open lets the chain go on as any other pop-up would.
    const std::string path(kDressGuidePath);
    if (!AddressU::IsAssetExist(path)) {
        Log::Warn("the dress guide {} is not installed; the pop-ups go on without it", path);
        return false;
    }
    MainSceneUI* screen = scene.mainSceneUI.Get();
    DressTaskBtn* button = screen ? screen->dressTaskBtn.Get() : nullptr;
    // The guide is given the dress button's node to point at, or null when the main screen or its
    // button is not there.
    DressU::ShowDressGuide(shown, button ? &button->GetNode() : nullptr);
    // DressU opens this window itself, so Open is not used and the watch has to be started by
    // hand. No opened callback is tied to the flag passed here, so nothing in this function sets
    // it.
    scene.StartRoutine(scene.WatchAutoShowOpen(path, std::make_shared<bool>(false)));
    return true;
}

// Shows how the last round of the water challenge ended: 1 is a win, 2 a loss. IsDue lets any
// positive value through, and values other than these two are turned away here.
bool ShowWaterChallengeResult(MainScene& scene) {
    WaterChallegeData& water = WaterChallegeData::Instance();
    const int32_t result = water.isNeedShowResult;
    if (result != 1 && result != 2) return false;
    // A loss is split by the clock: if the round's end time has already passed it is a time-out,
    // otherwise the step was lost. It is settled before LevelFail is called below, so the window
    // shows the round as it stood.
    const WaterChallengeOpenType type = result == 1                         ? WaterChallengeOpenType::WinStepAnim
                                        : water.roundEndTime < TimeU::Now() ? WaterChallengeOpenType::TimeOutLose
                                                                            : WaterChallengeOpenType::LoseAnim;
    const std::string path = PathU::GetWaterChallengePrefebPath(WaterChallendeAlert::kName, false);
    const bool opened = AutoShowKinds::Open(
        scene, path, result == 1 ? AlertOpenAnim::Play : AlertOpenAnim::None,
        OpenedAs<WaterChallendeAlert>(scene, [type](WaterChallendeAlert& window) { window.SetOpenType(type); }),
        WaterChallendeAlert::Preload(type));
    if (result == 2) water.LevelFail(false);
    // The mark is cleared and saved whatever Open answered, so the same result is not brought up
    // again on the next visit.
    water.isNeedShowResult = 0;
    water.SaveData();
    return opened;
}

bool ShowSuperColorActived(MainScene& scene) {
    if (!CDNMgr::IsDownloadFinish(HDModuleType::SuperColor)) return false;
    MainSceneUI* screen = scene.mainSceneUI.Get();
    const glm::vec2 from = screen ? screen->GetSuperColorPos() : glm::vec2(0);
    // The flight starts at the size of the entry on the main screen times 0.64: an entry at scale
    // 1.5 gives 0.96. Without a main screen it starts from the origin at 0.64.
    const float scale = (screen ? screen->GetSuperColorScale() : 1.0f) * kSuperColorStartScale;
    return AutoShowKinds::Open(
        scene, std::string(FlyOneRewardAlert::kPath), AlertOpenAnim::None,
        OpenedAs<FlyOneRewardAlert>(scene,
                                    [from, scale](FlyOneRewardAlert& window) {
                                        window.ShowRewardLayer(RewardConfig(kSuperColorItemId, 1), glm::vec3(from, 0),
                                                               scale, "2021001", "2021009", "1002022");
                                    }),
        FlyOneRewardAlert::PreLoad(kSuperColorItemId));
}

// The perks of a ticket bought in a level wait for the main screen, which grants them and presents them.
bool BattlePassPaidRewardsDue() {
    const auto& pending = RewardMgr::Instance().cacheRewardDic;
    const auto found = pending.find(static_cast<int32_t>(ModuleType::BattlePass));
    return found != pending.end() && !found->second.rewardStr.empty();
}

bool ShowBattlePassPaidRewards(MainScene& scene) {
    auto& pending = RewardMgr::Instance().cacheRewardDic;
    const auto found = pending.find(static_cast<int32_t>(ModuleType::BattlePass));
    if (found == pending.end()) return false;
    // Whether the purchase holds the no-ads item has to be found before the grant, because the
    // reward string leaves the pending list with it. The window needs the answer only later, so
    // the callback carries it along.
    bool removeAds = false;
    for (const RewardConfig& reward : RewardConfigSet::Create(found->second.rewardStr).rewardConfigList)
        removeAds = removeAds || reward.itemId == kNoAdsItem;
    // A grant that could not be saved stays pending for the next visit, and the failed save is told.
    if (!RewardMgr::Instance().PickCacheRewards(ModuleType::BattlePass)) return false;
    return AutoShowKinds::Open(scene, NameAlert::Alert_BattlePassBuyRewards(), AlertOpenAnim::Play,
                               AlertOpened(scene,
                                           [&scene, removeAds](BaseAlert& window) {
                                               TouchesOn(scene);
                                               // The window is found by a path and arrives as a
                                               // BaseAlert, so its kind is tested before the cast.
                                               // A window of another kind still gives the touches
                                               // back but is not initialised.
                                               if (window.Kind().IsA(BattlePassBuyRewardsAlert::StaticKind()))
                                                   static_cast<BattlePassBuyRewardsAlert&>(window).InitUI(nullptr, true,
                                                                                                          removeAds);
                                           }),
                               BattlePassBuyRewardsAlert::PreLoad());
}

// The pass's leftovers are granted as the pass button grants them once its season has ended.
bool ShowBattlePassItems() {
    // Unlike the kinds that go through Open, this one asks for no window here and starts no watch.
    MainSceneUI::OnBattlePassBtnFinished();
    return true;
}

// The cup rank's welcome gift: a reward icon is made under the scene and flown in by the collection overlay.
bool ShowCupRankJoinReward(MainScene& scene) {
    // Asked again right before the grant, so that a gift already given, or a check that has failed
    // since, stops here.
    if (!CupRankJoinRewardDue()) return false;
    // Held as a value because the callbacks below use it after this function has returned.
    const RewardConfig reward = CupRankConfig::Instance().reward_join;
    {
        // The gift and the mark that it was given are one save: a kill gives it once or not at all.
        SaveBatch batch;
        RewardU::PickReward(reward, "CupRank");
        CupRankData& cup = CupRankData::Instance();
        cup.hasGetJoinReward = true;
        cup.SaveData();
        if (!batch.Commit()) return false;
    }
    // The gift is saved by now, so everything from here on is only its picture. The icon arrives
    // through a callback, and if the prefab or its SingleReward is missing the overlay is simply
    // not opened.
    AssetUEx::Instantiate(
        scene, SingleReward::kPrefabPath, &scene.GetNode(),
        InstanceCallback(scene, [&scene, reward](const std::string&, Node* obj) {
            SingleReward* icon = obj ? obj->Get<SingleReward>() : nullptr;
            if (!icon) return;
            obj->SetLocalPosition(glm::vec3(0));
            // At scale zero the icon is active but cannot be seen until the overlay takes it over.
            obj->SetLocalScale(0.0f);
            icon->SetData(reward, SingleRewardType::CupRank, {}, 0, true, ShowCoinBarType::ShowCoinBarType_None);
            obj->SetActive(true);
            // A Ref rather than a raw pointer, since the overlay opens later and the icon may be
            // gone by then.
            Ref<Node> shown(*obj);
            AutoShowKinds::Open(scene, std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None,
                                OpenedAs<FlyRewardCollectActivity>(scene, [shown](FlyRewardCollectActivity& window) {
                                    if (RichTextEx* title = window.title.Get()) {
                                        title->SetTextId(std::string(kCupRankJoinTitle));
                                        if (auto* curve = title->GetNode().Get<CurvedRichText>())
                                            curve->SetEnabled(false);
                                    }
                                    // Set before ShowRewardLayer, so that the delay is in place
                                    // when the layer begins.
                                    window.closeViewDelayTime = kJoinRewardCloseDelay;
                                    window.ShowRewardLayer(shown.Get(), std::nullopt, false);
                                }));
        }));
    // True is returned without waiting for the icon or the overlay.
    return true;
}

// Opens the start window for the highest unlocked level. The level's config is asked for first and
// the window is opened from its callback, so a true answer only says that the config was
// requested.
bool ShowAutoStartLevel(MainScene& scene) {
    if (!GameMgr::isNeedAutoStartLevel() || PlayerData::Instance().MaxUnlockLevelId() > kLastPlayableLevel)
        return false;
    // The config may come back after the scene has gone, so the callback holds a Ref and gives up
    // when it is empty.
    Ref<MainScene> self(scene);
    ConfigMgr::Instance().GetMaxUnlockLevelConfig(
        [self](const std::shared_ptr<LevelConfig>& config) {
            MainScene* owner = self.Get();
            if (!owner) return;
            if (!config) {
                // Show has already answered true and Open was never reached, so no watch is
                // running. The scene must be told of the failure directly, or it would go on
                // waiting for this window.
                owner->OnAutoShowOpenFailed(std::string(GameStartAlert::kPath));
                return;
            }
            AutoShowKinds::Open(*owner, std::string(GameStartAlert::kPath), AlertOpenAnim::Play,
                                OpenedAs<GameStartAlert>([config](GameStartAlert& window) {
                                    window.Init(config, false, true, false, false, false);
                                }),
                                GameStartAlert::PreLoad(config, false));
        },
        true);
    return true;
}

}  // namespace

// The common way to put a window up: checks that it exists, wraps the caller's callback so that
// the opening is noted, hands the window to AlertMgr and starts the scene's watch. False means
// that nothing was asked for and the caller may go on at once; true means only that the request
// was made.
bool AutoShowKinds::Open(MainScene& scene, const std::string& path, AlertOpenAnim anim, const AlertOpened& onOpened,
                         AssetQueuePtr queue, CanvasType canvas, bool queued) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts || !AddressU::IsAssetExist(path)) {
        Log::Info("AutoShow: {} is not among the game's windows", path);
        // The caller gave up its preload queue with the call, and with no window to take it over
        // it has to be handed back here.
        if (queue) AssetQueueU::ReturnQueue(queue);
        return false;
    }
    // Shared by the opened callback and the watch, both of which run after this function has
    // returned, so neither can rely on a local variable.
    auto opened = std::make_shared<bool>(false);
    AlertOpened marked(scene, [opened, onOpened](BaseAlert& alert) {
        *opened = true;
        // The flag is set before the caller's step runs, so the watch sees the window as open
        // whatever that step does.
        onOpened(alert);
    });
    // A queued window waits its turn in AlertMgr and takes its preload as a function that yields
    // the queue when called. A direct one takes the queue itself.
    if (queued)
        alerts->AddQueueAlert(path, canvas, anim, AlertDim::Own, std::move(marked),
                              queue ? PreloadFunc([queue] { return queue; }) : PreloadFunc{});
    else
        alerts->ShowAlert_Canvas(path, canvas, anim, AlertDim::Own, std::move(marked), std::move(queue));
    scene.StartRoutine(scene.WatchAutoShowOpen(path, opened));
    return true;
}

// Tells whether a kind is owed right now. The tests for the closing story, the dress reminder, the
// automatic level start and the activated super colour also act, so this is not a plain query to
// repeat at will.
bool AutoShowKinds::IsDue(AutoShowAlertType type) {
    PlayerData& player = PlayerData::Instance();
    switch (type) {
        case K::ItemUnlock:
            return ItemUnlockDue();
        case K::StageReward:
            // Either items were collected in the level or rewards are still pending from before.
            // ShowStageReward chooses between the two by the same count.
            return StageRewardLogic::Instance().levelCollectNum > 0 || StageRewardsPending();
        case K::ActivityJumpItem:
            // Left entirely to Show, which answers false when there is no main screen to play the
            // activity rewards on.
            return true;
        case K::StartStory:
            return StartStoryDue();
        case K::FinishStory:
            return FinishStoryDue();
        case K::DressGuide:
            return DressGuideDue();
        case K::BattlePassGuide:
            return GuideMgr::IsHaveShowActiviyGuide(kBattlePassGuideModule);
        case K::SignAlert:
            return SignLogic::Instance().IsModuleOpen() && SignLogic::Instance().IsNeedAutoShowAlert();
        case K::RateAlert:
            return RateLogic::Instance().IsNeedAutoShowAlert();
        case K::StageRewardStartAlert: {
            const StageRewardLogic& stage = StageRewardLogic::Instance();
            // Only for a player who has not begun: no stage reached and nothing collected yet.
            return StageRewardLogic::Instance().IsModuleOpen() && StageRewardData::Instance().autoShowAlertCount > 0 &&
                   stage.curStageId < 1 && stage.curHaveCount < 1;
        }
        case K::WaterChallengeStartAlert:
            return WaterChallengeLogic::Instance().IsModuleOpen() &&
                   WaterChallengeLogic::Instance().IsNeedAutoShowAlert();
        case K::WaterChallengeAlert:
            return WaterChallegeData::Instance().isNeedShowResult > 0;
        case K::MergeStartAlert:
            return MergeStartDue();
        case K::MergeAlert:
            return MergeBoardDue();
        case K::SuperColorStartAlert:
            return SuperColorReady() && SuperColorLogic::Instance().IsNeedAutoShowAlert();
        case K::SuperColorActived:
            return SuperColorActivedDue();
        case K::BattlePassPaidRewards:
            return BattlePassPaidRewardsDue();
        case K::BattlePassItems:
            // A negative level means that nothing is left over, so level 0 still counts as a pass
            // to settle.
            return BattlePassData::Instance().preBattlePassLv >= 0 &&
                   CDNMgr::IsDownloadFinish(HDModuleType::BattlePass);
        case K::BattlePassFinishAlert:
            return BattlePassData::Instance().status == 1 && BattlePassLogic::Instance().IsNeedAutoShowAlert();
        case K::NewFriendTaskAlert:
            return NewFriendTaskDue(false);
        case K::NewFriendTaskAlert_Level5:
            return NewFriendTaskDue(true);
        case K::CupRankStartAlert:
            // The number of cups separates the two opening windows: with 0 cups the start window
            // is owed, and from the first cup on CupRankAlert_Start takes over. Each has its own
            // shown flag.
            return CupRankOpenAndSafe() && !CupRankData::Instance().hasAutoShowStartAlert &&
                   CupRankData::Instance().cupNum < 1;
        case K::CupRankAlert_Start:
            return CupRankOpenAndSafe() && !CupRankData::Instance().hasAutoShowAlert &&
                   CupRankData::Instance().cupNum > 0;
        case K::CupRankJoinReward:
            return CupRankJoinRewardDue();
        case K::CupRankAlert_Finish:
            return CupRankOpenAndSafe() && CupRankData::Instance().cupNum > 0 &&
                   CupRankData::Instance().status == CupRankStatus::WaitPick;
        case K::SpinAlert:
            return SpinDue();
        case K::RemoveAdsAlert:
            return RemoveAdLogic::Instance().IsModuleOpen() && !player.IsRemoveAdBySomeWay() &&
                   RemoveAdLogic::Instance().IsNeedAutoShowAlert();
        case K::NewbieSaleAlert:
            return NewbieSaleLogic::Instance().IsModuleOpen() && NewbieSaleLogic::Instance().IsNeedAutoShowAlert();
        case K::WeekendSaleAlert:
            return WeekendSaleLogic::Instance().IsNeedAutoShowAlert();
        case K::MergeSaleAlert:
            return MergeStartDue();
        case K::AutoStartLevel:
            return AutoStartLevelDue();
        // None, PopupActivity and AutoShowFinish have no test here and are never due.
        default:
            return false;
    }
}

// Grants and opens what a kind brings, trusting that IsDue has just said yes; a few kinds test
// again before they give anything. On false no window of this kind is coming, so the caller need
// not wait for one.
bool AutoShowKinds::Show(AutoShowAlertType type, MainScene& scene) {
    switch (type) {
        case K::ItemUnlock:
            return ShowItemUnlock(scene);
        case K::StageReward:
            return ShowStageReward(scene);
        case K::ActivityJumpItem:
            if (MainSceneUI* screen = scene.mainSceneUI.Get()) {
                screen->PlayActivityRewards();
                return true;
            }
            return false;
        case K::StartStory:
            // The story logic opens its own windows, so there is no watch here. StartStoryDue has
            // already made sure that both story windows are installed.
            StoryLogic::Instance().PlayDressStartStory();
            return true;
        case K::FinishStory:
            StoryLogic::Instance().PlayDressFinishStory();
            return true;
        case K::DressGuide:
            return ShowDressGuide(scene);
        case K::SignAlert:
            return Open(scene, std::string(SignAlert::kPath), AlertOpenAnim::Play,
                        OpenedAs<SignAlert>(scene,
                                            [&scene](SignAlert& window) {
                                                TouchesOn(scene);
                                                window.Init();
                                            }),
                        SignAlert::PreLoad());
        case K::RateAlert:
            // Queued on the Alert2 canvas, unlike the other queued windows here, which use Alert1.
            return Open(scene, std::string(RateLogic::kAlertPath), AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene, [] { RateData::Instance().SaveData(); }), {}, CanvasType::Alert2,
                        true);
        case K::WaterChallengeStartAlert:
            return Open(scene, PathU::GetWaterChallengePrefebPath(WaterChallengeJoinAlert::kName, false),
                        AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene, [] { CountShown(&WaterChallegeData::autoShowAlertCount); }),
                        WaterChallengeJoinAlert::Preload());
        case K::WaterChallengeAlert:
            return ShowWaterChallengeResult(scene);
        case K::MergeStartAlert:
            // MergeStartDue also serves the endless gift, so this is where the start window is
            // held to one showing: the opened callback raises the count to 1, and from then on
            // this answers false.
            if (MergeData::Instance().autoShowAlertCount != 0) return false;
            return Open(scene, NameAlert::Alert_MergeStart(), AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene, [] { CountShown(&MergeData::autoShowAlertCount); }));
        case K::MergeAlert:
            return Open(scene, NameAlert::Alert_MergeView(), AlertOpenAnim::Play, TouchesOnWhenOpen(scene),
                        MergeView::PreLoad(), CanvasType::Alert1, true);
        case K::SuperColorStartAlert:
            return Open(scene, std::string(SuperColorLogic::kAlertPath), AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene, [] { CountShown(&SuperColorData::autoShowAlertCount); }));
        case K::SuperColorActived:
            return ShowSuperColorActived(scene);
        case K::BattlePassPaidRewards:
            return ShowBattlePassPaidRewards(scene);
        case K::BattlePassItems:
            return ShowBattlePassItems();
        case K::BattlePassFinishAlert:
            return Open(scene, NameAlert::Alert_BattlePassFinished(), AlertOpenAnim::Play,
                        AlertOpened(scene, [&scene](BaseAlert& window) {
                            TouchesOn(scene);
                            if (window.Kind().IsA(BattlePassFinishedAlert::StaticKind()))
                                static_cast<BattlePassFinishedAlert&>(window).SetStart();
                            // Saved after SetStart has run, so that whatever the window changed in
                            // the pass's data is saved with it.
                            BattlePassData::Instance().SaveData();
                        }));
        case K::NewFriendTaskAlert:
        case K::NewFriendTaskAlert_Level5: {
            // Picks the same flag that NewFriendTaskDue reads for this kind. It is set only when
            // the window has opened, so a failed opening leaves the pop-up owed.
            const bool level5 = type == K::NewFriendTaskAlert_Level5;
            return Open(scene, std::string(NewFriendTaskAlert::kPath), AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene,
                                          [level5] {
                                              NewFriendTaskData& task = NewFriendTaskData::Instance();
                                              (level5 ? task.hasAutoShowAlert_Level5 : task.hasAutoShowAlert) = true;
                                              task.SaveData();
                                          }),
                        NewFriendTaskAlert::PreLoad());
        }
        case K::CupRankStartAlert:
            return Open(scene, std::string(CupRankStartAlert::kPath), AlertOpenAnim::Play,
                        AlertOpened(scene, [&scene](BaseAlert& window) {
                            TouchesOn(scene);
                            if (auto* start = window.GetNode().Get<CupRankStartAlert>())
                                start->Init(CupRankStartType::Start);
                            CupRankData& cup = CupRankData::Instance();
                            // The mark is set even when the node carries no CupRankStartAlert, so
                            // the start window is not offered again once anything has opened at
                            // its path.
                            cup.hasAutoShowStartAlert = true;
                            cup.SaveData();
                        }));
        case K::CupRankAlert_Start:
            return Open(scene, std::string(CupRankAlert::kPath), AlertOpenAnim::Play, TouchesOnWhenOpen(scene, [] {
                            CupRankData& cup = CupRankData::Instance();
                            cup.hasAutoShowAlert = true;
                            cup.SaveData();
                        }));
        case K::CupRankJoinReward:
            return ShowCupRankJoinReward(scene);
        case K::CupRankAlert_Finish:
            // Nothing is marked here: the pop-up stays due on each visit until the status leaves
            // WaitPick or the cup rank closes.
            return Open(scene, std::string(CupRankAlert::kPath), AlertOpenAnim::Play, TouchesOnWhenOpen(scene));
        case K::SpinAlert:
            return Open(scene, std::string(SpinLogic::kAlertPath), AlertOpenAnim::None,
                        TouchesOnWhenOpen(scene, [] { CountShown(&SpinData::autoShowAlertCount); }));
        case K::RemoveAdsAlert:
            return Open(scene, std::string(RemoveAds2Alert::kPath), AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene, [] { CountShown(&RemoveAdData::autoShowAlertCount); }),
                        RemoveAds2Alert::PreLoad());
        case K::NewbieSaleAlert:
            return Open(scene, std::string(NewbieSaleLogic::kAlertPath), AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene, [] { CountShown(&NewbieSaleData::autoShowAlertCount); }));
        case K::WeekendSaleAlert:
            return Open(scene, NameAlert::Alert_WeekendGift(), AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene, [] { CountShown(&WeekendSaleData::autoShowAlertCount); }),
                        WeekendGiftAlert::PreLoad());
        case K::MergeSaleAlert:
            return Open(scene, NameAlert::Alert_MergeEndlessGift(), AlertOpenAnim::Play,
                        TouchesOnWhenOpen(scene, [] { CountShown(&MergeData::endlessSaleAutoShowCount); }),
                        MergeEndlessGiftAlert::PreLoad());
        case K::AutoStartLevel:
            return ShowAutoStartLevel(scene);
        // A kind without a case above opens nothing and answers false.
        default:
            return false;
    }
}

}  // namespace vr
