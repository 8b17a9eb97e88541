#include "app/save/SaveStartup.h"

#include "core/CoreState.h"

#include "app/ActionMgr.h"
#include "app/GameMgr.h"
#include "app/items/OwedRewards.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsDB.h"
#include "app/save/ServerData.h"
#include "app/shell/LaunchScene.h"
#include "app/shell/SceneMgr.h"
#include "core/DelayCallU.h"
#include "debug/DebugAssetPrinter.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "engine/base/Log.h"
#include "services/CloudMgr.h"
#include "services/EventMgr.h"
#include "services/FireLogU.h"

namespace vr {

struct SaveStartup::State {
    bool waiting = false;
    bool finished = false;
    bool replaced = false;
    int32_t framesWaited = 0;
    // The launch's cloud copy was not settled, so cloud saves are off until it is fetched again.
    bool unsettled = false;
    // A fetch after the launch is on its way.
    bool asking = false;
    // The design tables are read (or the game has no launch that reads them): a support command can run.
    bool tablesRead = false;
    // A settled copy's support command and listener wait for the tables.
    bool commandDue = false;
};

namespace {

constexpr int32_t kFirstOpenVersion = 11102;

// The copy's support command, then the listener that hears the next ones. A command reads the design tables (a level
// set by support gives the stars that the dress chapters' steps leave), so until the launch has read them it waits.
void RunSupportCommandAndListen(SaveStartup::State& state) {
    if (!state.tablesRead) {
        state.commandDue = true;
        return;
    }
    state.commandDue = false;
    CloudMgr::RunSupportCommand(ServerData::GetFireData("A_CustomCMD").Text());
    CloudMgr::ListenAccount();
}

// A fetched copy settled as the launch settles it: cloud saves are on from now, and a copy with a strictly higher
// level replaces the local save whole. True when it did.
bool Apply(SaveStartup::State& state, bool hasAnyData) {
    ServerData::SetLoadFromCloudSuccess(true);
    if (!hasAnyData) {
        ServerData::LoadData_FromLocal();
        return false;
    }
    bool replaced = false;
    int64_t cloudLevel = ServerData::GetFireData("A_MaxLevelId").Int().value_or(0);
    if (PlayerData::Instance().MaxUnlockLevelId() < cloudLevel) {
        Log::Info("Fire DB: Server MaxUnlockLevelId Higher,Server Replace Local!!!");
        // The cloud copy lands whole or not at all.
        SaveBatch batch;
        ServerData::SaveData_ToLocal();
        DataMgr::LoadAll_FromLocal();
        if (batch.Commit()) {
            GameMgr::RecordItemNumber();
            replaced = true;
        }  // else the device keeps its own save, in memory too, and the next launch takes the cloud copy
    } else {
        ServerData::LoadData_FromLocal();
    }
    RunSupportCommandAndListen(state);
    return replaced;
}

bool InLevel() {
    SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->IsInLevelScene();
}

void AskAgain(const std::shared_ptr<SaveStartup::State>& state);

// The next fetch of an unsettled copy, on the queue's node, which outlives every scene: a level opened meanwhile
// must not end it, or the copy would be fetched again only at the next launch.
void ScheduleAgain(const std::shared_ptr<SaveStartup::State>& state) {
    ActionMgr* host = ActionMgr::Instance();
    if (!host || !state->unsettled) return;
    std::weak_ptr<SaveStartup::State> weak = state;
    DelayCallU::DelayCallAcrossScenes(&host->GetNode(), SaveStartup::kCloudRetrySeconds, [weak] {
        if (auto held = weak.lock()) AskAgain(held);
    });
}

void MarkUnsettled(const std::shared_ptr<SaveStartup::State>& state) {
    if (state->unsettled) return;
    state->unsettled = true;
    // Before the launch has finished, its finish schedules the first fetch.
    if (state->finished) ScheduleAgain(state);
}

void Settle(const std::shared_ptr<SaveStartup::State>& state, bool loadSuccess, bool hasAnyData) {
    if (state->finished) {
        Log::Info("前面加载超时，已经跳过，且进入游戏成功了，不能再接收，下次启动再同步");
        ServerData::LoadData_FromLocal();
        MarkUnsettled(state);
        return;
    }
    state->waiting = false;
    if (!loadSuccess) {
        ServerData::LoadData_FromLocal();
        MarkUnsettled(state);
        return;
    }
    state->replaced = Apply(*state, hasAnyData);
}

// The answer of a fetch after the launch. A copy that may replace the save is not taken in a level; the player
// meets it once out of the level, with the next fetch.
void SettleAgain(const std::shared_ptr<SaveStartup::State>& state, bool loadSuccess, bool hasAnyData) {
    state->asking = false;
    if (!loadSuccess || InLevel()) {
        ServerData::LoadData_FromLocal();
        ScheduleAgain(state);
        return;
    }
    state->unsettled = false;
    Log::Info("the cloud copy is settled after the launch");
    const bool replaced = Apply(*state, hasAnyData);
    // What was played while the cloud was away goes up now, as the launch's next save would have sent it.
    ServerData::SaveData_Player_ToCloud();
    if (!replaced) return;
    Log::Info("the cloud copy replaced the local save; the game starts again from the main screen");
    if (LaunchScene* launch = LaunchScene::Instance()) launch->StartRoutine(launch->RestartGame());
}

void AskAgain(const std::shared_ptr<SaveStartup::State>& state) {
    if (!state->unsettled || state->asking) return;
    if (InLevel()) return ScheduleAgain(state);
    state->asking = true;
    std::weak_ptr<SaveStartup::State> weak = state;
    ServerData::LoadData_FromCloud([weak](bool loadSuccess, bool hasAnyData) {
        if (auto held = weak.lock())
            SettleAgain(held, loadSuccess, hasAnyData);
        else
            ServerData::LoadData_FromLocal();
    });
}

}  // namespace

namespace {
struct CurrentStartup {
    SaveStartup* startup = nullptr;
};
}  // namespace

SaveStartup::SaveStartup() : state_(std::make_shared<State>()) {
    CoreState::Current().Store<CurrentStartup>().startup = this;
}

SaveStartup::~SaveStartup() {
    auto& current = CoreState::Current().Store<CurrentStartup>();
    if (current.startup == this) current.startup = nullptr;
}

SaveStartup* SaveStartup::Current() { return CoreState::Current().Store<CurrentStartup>().startup; }

void SaveStartup::Begin() {
    PrefsDB::Init();
    ServerData::RegisterData();
    DataMgr::LoadAll_FromLocal();
    // A reward earned and not yet shown when the last game ended (a level won, killed during its bonus).
    OwedRewards::PayLeftOver();
    if (DebugMgr::IsDevMode() && DebugData::Instance().MemoryTestModeOpen)
        if (DebugAssetPrinter* printer = DebugAssetPrinter::Instance()) printer->StartPrintMemoryInfo();
    auto& player = PlayerData::Instance();
    if (player.IsFirstOpen()) {
        SaveBatch batch;
        player.SetIsFirstOpen(false);
        DBU::SetInt("F_FirstOpenClientVersionInt", kFirstOpenVersion);
        DBU::SetStr("F_FirstOpenClientVersionStr", std::to_string(kFirstOpenVersion));
        // Unsaved, the first start is still first at the next launch, and is counted then.
        if (!batch.Commit()) Log::Warn("the first start of this install could not be recorded");
        ServerData::SetLoadFromCloudSuccess(true);
        EventMgr::FibEvent("QM_NewPlayer_" + std::to_string(kFirstOpenVersion));
        ServerData::SaveData_Player_ToCloud();
        FireLogU::Log_DayAdd();
        return;
    }
    if (!CloudMgr::IsInitFinish()) return;
    state_->waiting = true;
    std::weak_ptr<State> weak = state_;
    ServerData::LoadData_FromCloud([weak](bool loadSuccess, bool hasAnyData) {
        if (auto state = weak.lock())
            Settle(state, loadSuccess, hasAnyData);
        else
            ServerData::LoadData_FromLocal();
    });
}

bool SaveStartup::WaitFrame() {
    if (!state_->waiting) return false;
    // The answer is looked for before each of the frames waited; after the last of them the launch goes on.
    if (state_->framesWaited < kCloudWaitFrames) {
        ++state_->framesWaited;
        return true;
    }
    Log::Info(
        "加载服务器数据超时，先跳过，在进入场景前如果加载成功也是可以的，否则超时太久回调会被遗弃，就下次启动再同步");
    state_->waiting = false;
    return false;
}

void SaveStartup::TablesRead() {
    state_->tablesRead = true;
    if (state_->commandDue) RunSupportCommandAndListen(*state_);
}

void SaveStartup::Finish() {
    state_->waiting = false;
    if (state_->finished) return;
    // A game that opens no launch (a test's) has no reading of the tables to wait for.
    TablesRead();
    state_->finished = true;
    if (state_->unsettled) ScheduleAgain(state_);
}

bool SaveStartup::Waiting() const { return state_->waiting; }

bool SaveStartup::CloudReplacedLocal() const { return state_->replaced; }

bool SaveStartup::CloudUnsettled() const { return state_->unsettled; }

void SaveStartup::LoadCloudAgain() { AskAgain(state_); }

}  // namespace vr
