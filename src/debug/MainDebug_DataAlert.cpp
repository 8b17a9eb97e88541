/*
 * Turns button presses into direct edits of the shared player, item and feature records, which the
 * rest of the game reads too. An economy handler changes the record first, then notifies the bars
 * that show the value, and pushes the save last if it pushes at all. The weekly collection and the
 * battle pass keep working copies in their logic objects, so their handlers set record and logic
 * together and then run the logic's own checks. Level handlers either move the highest unlocked
 * level or load a level's layout and act once it arrives. Release and dev checks are compile-time
 * constants, so a build's behaviour here is fixed when it is compiled.
 */
#include "debug/MainDebug_DataAlert.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/items/RewardU.h"
#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/save/PrefsU.h"
#include "app/save/ServerData.h"
#include "app/shell/SceneMgr.h"
#include "app/tables/MetaTables.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "meta/daily/SignData.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/StageRewardData.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/merge/MergeData.h"
#include "play/flow/windows/GameStartAlert.h"
#include "services/ads/ADMgr.h"

#include <algorithm>
#include <array>

namespace vr {

VR_REGISTER_COMPONENT(MainDebug_DataAlert)

namespace {

constexpr int32_t kCoinItem = 2;
// Item ids of the boosters; AddBooster gives kBoosterStep of each, so one press hands out 400
// items in all.
constexpr std::array<int32_t, 4> kBoosters{11, 12, 13, 14};
// Passed to RewardU as the source of each gain and cost made here.
constexpr const char* kSource = "Test";
constexpr int32_t kFirstStage = 1;
constexpr int32_t kColours3 = 3;
// Last position of the collection type cycle. Raising it also needs another entry in
// kCollectTypeLabels and another branch in ChangeStageCollectTarge.
constexpr int32_t kLastCollectType = 2;

// Takes a step of coins, or what the purse holds: a cost larger than the purse would leave a debt that no screen
// can show, and the cost refuses it.
void TakeCoins() {
    // A negative balance counts as 0. With 3,500 coins the cost is min(10000, 3500) = 3500; with
    // -20 it is 0.
    const int32_t coins = std::max(PlayerData::Instance().CoinCount(), 0);
    RewardU::CostItem(kCoinItem, std::min(MainDebug_DataAlert::kCoinStep, coins), kSource);
}

// The local save replaces the account's cloud copy; nothing waits for it.
void Push() {
    ServerData::ForceUse_LocalReplaceServer([](bool) {});
}

void LoadMainScene() {
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

// Indexed by the collection type position, so the order must stay 0, 1, 2 as the cycle counts.
constexpr std::array<const char*, 3> kCollectTypeLabels{"阶段奖励主题:默认", "阶段奖励主题:红宝石",
                                                        "阶段奖励主题:飞机"};

}  // namespace

void MainDebug_DataAlert::Open() {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert_Canvas(std::string(kPath), CanvasType::MainUI, AlertOpenAnim::None, AlertDim::None);
}

void MainDebug_DataAlert::Start() {
    Super::Start();
    if constexpr (DebugMgr::IsReleaseMode()) OnCloseBtn();
}

void MainDebug_DataAlert::OnEnable() {
    Super::OnEnable();
    // A release build leaves before touching the labels or the banner, as Start closes the window
    // anyway.
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // Gives StartWithLevel a usable number before anything has been typed.
    if (TextInput* input = level.Get()) input->SetTextWithoutNotify("1");
    const std::string theme(EnumName(GameMgr::GetDebugActivityThemeTime(ModuleType::BattlePass).Theme));
    if (Label* label = battlePassTheme.Get()) label->SetText(theme);
    if (Label* label = mergeTheme.Get())
        label->SetText(std::string(EnumName(GameMgr::GetDebugActivityThemeTime(ModuleType::Merge).Theme)));
    // The banner stays away while the window is up; OnDisable asks for it again in a dev build.
    ADMgr::HideBanner();
    ShowStageCollectTheme();
}

void MainDebug_DataAlert::OnDisable() {
    if constexpr (DebugMgr::IsDevMode()) ADMgr::ShowBanner();
    Super::OnDisable();
}

// Economy.

void MainDebug_DataAlert::AddLives() {
    PlayerData::Instance().AddLife(1);
    ObserverMgr::Notify_WithArray("Life_ShowReward");
    Push();
}

void MainDebug_DataAlert::ReduceLives() {
    PlayerData& player = PlayerData::Instance();
    if (player.LifeCount() > 0) player.SetLifeCount(player.LifeCount() - 1);
    // Endless lives end even when the count is already 0, so the bar goes back to showing a plain
    // count.
    player.SetLifeEndlessEndTime(0);
    ObserverMgr::Notify_WithArray("Life_ShowReward");
    Push();
}

// Costs exactly the lives held, so 5 lives lead to a cost of 5 and the count is not overdrawn. No
// push follows here.
void MainDebug_DataAlert::ClearLife() {
    PlayerData& player = PlayerData::Instance();
    player.SetLifeEndlessEndTime(0);
    player.CostLife(player.LifeCount());
    ObserverMgr::Notify_WithArray("Life_ShowChange");
}

void MainDebug_DataAlert::AddCoin() {
    RewardU::PickReward(kCoinItem, kCoinStep, kSource);
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    Push();
}

void MainDebug_DataAlert::ReduceCoin() {
    TakeCoins();
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    Push();
}

void MainDebug_DataAlert::AddBell() {
    TakeCoins();
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
}

void MainDebug_DataAlert::AddStars() {
    PlayerData& player = PlayerData::Instance();
    player.SetStarCount(player.StarCount() + kStarStep);
    ObserverMgr::Notify("MainSceneUI_RefreshStarBar");
    Push();
}

void MainDebug_DataAlert::ReduceStars() {
    PlayerData& player = PlayerData::Instance();
    // With 40 stars, 40 - 100 = -60 is raised to 0.
    player.SetStarCount(std::max(0, player.StarCount() - kStarStep));
    ObserverMgr::Notify("MainSceneUI_RefreshStarBar");
    Push();
}

void MainDebug_DataAlert::AddBooster() {
    if constexpr (!DebugMgr::IsDevMode()) return;
    for (int32_t id : kBoosters) RewardU::PickReward(id, kBoosterStep, kSource);
    Push();
}

// Resets more than boosters: coins and stars go to 0, lives to kLivesAfterClear, endless lives
// end, and the whole item dictionary is emptied, whatever kinds of item it holds.
void MainDebug_DataAlert::ClearBooster() {
    PlayerData& player = PlayerData::Instance();
    player.SetCoinCount(0);
    player.SetLifeCount(kLivesAfterClear);
    player.SetStarCount(0);
    player.SetLifeEndlessEndTime(0);
    ItemData& items = ItemData::Instance();
    items.itemInfoDic.clear();
    // The emptied dictionary has to be saved before Push, which sends the local save.
    items.SaveData();
    Push();
}

// Levels.

void MainDebug_DataAlert::MoveLevel(int32_t by) {
    // No table has a level 0 or below.
    PlayerData& player = PlayerData::Instance();
    // From level 7, a step of -10 gives -3, which is raised to 1. The modules are refreshed only
    // after this, so that they see the new level.
    player.SetMaxUnlockLevelId(std::max(1, player.MaxUnlockLevelId() + by));
    ModuleMgr::RefreshModule();
    Push();
}

void MainDebug_DataAlert::StartWithLevel() {
    // A missing input field gives level 0.
    const int32_t chosen = level.Get() ? StrU::ToInt(level.Get()->Text()) : 0;
    // The layout arrives through a callback that may run after this method has returned, so the
    // level number is captured by value and the alert manager is looked up inside.
    ConfigMgr::Instance().GetLevelConfig(
        chosen,
        [chosen](const std::shared_ptr<LevelConfig>& config) {
            if (!config) return;
            AlertMgr* alerts = AlertMgr::Instance();
            if (!alerts) return;
            alerts->ShowAlert(std::string(GameStartAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                              OpenedAs<GameStartAlert>([config, chosen](GameStartAlert& window) {
                                  // The captured shared pointer keeps the layout alive until the
                                  // window opens. The window takes the layout first and the level
                                  // number second.
                                  window.Init(config, false, true, false, false, false);
                                  window.Init(chosen);
                              }),
                              GameStartAlert::PreLoad(config, false));
        },
        true);
}

void MainDebug_DataAlert::PrintColor3LevelId() { StartRoutine(SurveyColours()); }

// Runs as a routine and loads one level at a time, so the ids are logged in rising order between
// the start and end lines.
Routine MainDebug_DataAlert::SurveyColours() {
    Log::Info("三色关卡统计:开始");
    for (int32_t id = 1; id <= kSurveyLastLevel; ++id) {
        // The wait itself hands back nothing used here; it fills the cache that the next line
        // reads, so the two must stay in this order.
        co_await ConfigMgr::GetLevelConfig_YieldReturn(id, true);
        const std::shared_ptr<LevelConfig> config = ConfigMgr::Instance().GetLevelConfig_FromCache(id);
        // A level with no layout has no colours to count.
        if (config && config->GetElementColorCount() == kColours3) Log::Info("三色关卡ID: {}", id);
    }
    Log::Info("三色关卡统计:结束");
}

// Feature records.

void MainDebug_DataAlert::ResetSignData() { SignData::Instance().ResetData(TimeU::Now()); }

void MainDebug_DataAlert::RefreshDailySpin() { SpinData::Instance().DayRefresh(TimeU::Now()); }

void MainDebug_DataAlert::DayRefresh() { ModuleMgr::DebugDayRefresh(); }

void MainDebug_DataAlert::ChangeStageCollectTarge() {
    // The position runs 0, 1, 2 and back to 0: from 2, 2 + 1 = 3 exceeds kLastCollectType.
    stageCollectIndex = stageCollectIndex + 1 > kLastCollectType ? 0 : stageCollectIndex + 1;
    StageRewardData& record = StageRewardData::Instance();
    if (stageCollectIndex == 1)
        record.collectionType = CollectionType::Red;
    else if (stageCollectIndex == 2)
        record.collectionType = CollectionType::Plane;
    else
        record.collectionType = StageRewardLogic::Instance().GetCollectionTypeByTime();
    // Must be stored before the label is refreshed, because ShowStageCollectTheme reads the
    // position from DebugData and not from stageCollectIndex.
    DebugData::Instance().DebugActivity_StageCollectType = stageCollectIndex;
    ShowStageCollectTheme();
}

void MainDebug_DataAlert::ShowStageCollectTheme() {
    const int32_t shown = DebugData::Instance().DebugActivity_StageCollectType;
    // Values other than 1 and 2 fall back to the default label, which keeps the index inside the
    // array.
    const size_t index = shown == 1 || shown == 2 ? static_cast<size_t>(shown) : 0;
    if (Label* label = stageCollectTheme.Get()) label->SetText(kCollectTypeLabels[index]);
}

void MainDebug_DataAlert::MoveCollectStage(int32_t by, bool reset) {
    StageRewardLogic& logic = StageRewardLogic::Instance();
    StageRewardData& record = StageRewardData::Instance();
    // No stage row lies below the first.
    const int32_t stage = reset ? kFirstStage : std::max(kFirstStage, record.curStageId + by);
    // Logic and record each hold the stage and its count. Setting only one would leave the running
    // feature and the saved round on different stages. From stage 1, a step of -1 gives 0, which
    // was raised to 1 above.
    logic.curStageId = stage;
    logic.curHaveCount = 0;
    record.curStageId = stage;
    record.curCount = 0;
    if (reset) record.isCollectFinish = false;
    record.SaveData();
    logic.CheckStatus();
    // The target belongs to the stage, so it is read again from the new row; a stage without a row
    // leaves the old target in place.
    if (const StageRewardVo* row = logic.GetStageRewardVo(stage)) logic.curTargetCount = row->CollectNum;
    logic.updateLastStageInfo();
    ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityFinished");
}

// Puts the pass back to level 1 with nothing collected, its ticket inactive and its claimed
// rewards forgotten. The guide status is saved at once, the other fields by AfterBpChange.
void MainDebug_DataAlert::ResetBpStage() {
    BattlePassData& pass = BattlePassData::Instance();
    pass.guideStatus = -1;
    pass.SaveData();
    pass.status = 0;
    pass.BattlePassTicketEndTime = 0;
    BattlePassLogic& logic = BattlePassLogic::Instance();
    logic.isBpTicketActivated = false;
    pass.BattlePassGetRewards.clear();
    pass.BattlePassLv = 1;
    pass.BattlePassNum = 0;
    // The shown values and the logic's last values must match the level and count set above, or
    // the pass would still hold traces of the old progress.
    pass.BattlePassShowLv = 1;
    pass.BattlePassShowNum = 0;
    logic.lastBattlePassLv = 1;
    logic.lastBattlePassNum = 0;
    AfterBpChange();
}

void MainDebug_DataAlert::MoveBpStage(int32_t by) {
    BattlePassData& pass = BattlePassData::Instance();
    // The pass has no level below its first.
    pass.BattlePassLv = std::max(1, pass.BattlePassLv + by);
    // Progress within a level does not carry over, so the new level starts from 0.
    pass.BattlePassNum = 0;
    AfterBpChange();
}

// Saves the record first, then lets the logic check and reset the activity from the changed
// values. Callers must finish their edits before calling it.
void MainDebug_DataAlert::AfterBpChange() {
    BattlePassData::Instance().SaveData();
    BattlePassLogic& logic = BattlePassLogic::Instance();
    logic.CheckBattlePassActivity();
    logic.ResetBattlePassActivity(false);
}

void MainDebug_DataAlert::AddBpCake(int32_t num) { BattlePassLogic::Instance().AddBattlePassActivityItems(num); }

void MainDebug_DataAlert::ResetMerge() {
    MergeData::Instance().ResetData(TimeU::Now());
    // Loading the main scene again lets it start from the reset record.
    LoadMainScene();
}

void MainDebug_DataAlert::ResetDream() {
    WaterChallegeData& run = WaterChallegeData::Instance();
    run.ResetData(TimeU::Now());
    run.SaveData();
    LoadMainScene();
}

void MainDebug_DataAlert::ResetCupRank() {
    // Cleared before the refresh, so that RefreshLogic compares the present time with 0 and not
    // with the last real refresh.
    CupRankData::Instance().lastRoundRefreshTime = 0;
    CupRankLogic::Instance().RefreshLogic(TimeU::Now());
}

void MainDebug_DataAlert::ChangeActivityTheme(int32_t activityType) {
    Label* label = activityType == static_cast<int32_t>(ModuleType::Merge)        ? mergeTheme.Get()
                   : activityType == static_cast<int32_t>(ModuleType::BattlePass) ? battlePassTheme.Get()
                                                                                  : nullptr;
    // Only Merge and BattlePass have a label here; another module type, or a label that is not
    // set, ends the call.
    if (!label) return;
    const ActivityTheme theme = GameMgr::GetDebugActivityThemeTime(static_cast<ModuleType>(activityType)).Theme;
    const ActivityTheme next = theme >= ActivityTheme::BlackFriday
                                   ? ActivityTheme::None
                                   : static_cast<ActivityTheme>(static_cast<int32_t>(theme) + 1);
    label->SetText(std::string(EnumName(next)));
}

void MainDebug_DataAlert::ChangeMergeTheme() { ChangeActivityTheme(static_cast<int32_t>(ModuleType::Merge)); }
void MainDebug_DataAlert::ChangeBattlePassTheme() { ChangeActivityTheme(static_cast<int32_t>(ModuleType::BattlePass)); }

// Other.

void MainDebug_DataAlert::ClearData() {
    // Read before the wipe and written back after it, so the forced performance tier outlives
    // DeleteAll.
    const int32_t tier = PrefsDB::ForcePerformLevel();
    PrefsU::DeleteAll();
    PrefsDB::SetForcePerformLevel(tier);
    // Comes after the wipe, so that the emptied save is what replaces the cloud copy, and before
    // the seal that stops further writes.
    Push();
    // Nothing that runs on the way out may write the save again, or the next launch would find it.
    PrefsU::Seal();
    if (Engine* engine = CoreState::Current().GetEngine()) engine->RequestQuit();
}

void MainDebug_DataAlert::AddLevelTestCount() {
    Label* label = levelTestCount.Get();
    // The count is kept nowhere else in this class: the label's text is parsed, raised by one and
    // written back.
    if (label) label->SetText(std::to_string(StrU::ToInt(label->Text()) + 1));
}

void MainDebug_DataAlert::ReduceLevelTestCount() {
    Label* label = levelTestCount.Get();
    // The count stops going down at 1.
    if (!label || label->Text() == "1") return;
    label->SetText(std::to_string(StrU::ToInt(label->Text()) - 1));
}

void MainDebug_DataAlert::UnlockNextScene() { ObserverMgr::Notify_Bool("HelpGame_UpdateSceneBg", false); }
void MainDebug_DataAlert::BackLastScene() { ObserverMgr::Notify_Bool("HelpGame_UpdateSceneBg", false); }

}  // namespace vr
