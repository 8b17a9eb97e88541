#include "app/save/SaveStartup.h"

#include "core/CoreState.h"

#include "app/GameMgr.h"
#include "app/items/OwedRewards.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsDB.h"
#include "app/save/ServerData.h"
#include "core/StrU.h"
#include "debug/GMU.h"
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
};

namespace {

constexpr int32_t kFirstOpenVersion = 11102;

void RunSupportCommand() {
    std::string command = ServerData::GetFireData("A_CustomCMD").Text();
    if (!StrU::IsNotNullOrEmptyOrZero(command) || !GMU::ProcGmCustomCommand(command)) return;
    Log::Info("Fire DB: GM Command Proc Success: {}", command);
    ServerData::SetFireData("A_CustomCMD", Json("0"));
    ServerData::SaveData_GM_ToCloud();
    ServerData::SaveData_Player_ToCloud();
}

void Settle(SaveStartup::State& state, bool loadSuccess, bool hasAnyData) {
    if (state.finished) {
        Log::Info("前面加载超时，已经跳过，且进入游戏成功了，不能再接收，下次启动再同步");
        ServerData::LoadData_FromLocal();
        return;
    }
    state.waiting = false;
    if (!loadSuccess) return ServerData::LoadData_FromLocal();
    ServerData::SetLoadFromCloudSuccess(true);
    if (!hasAnyData) return ServerData::LoadData_FromLocal();
    int64_t cloudLevel = ServerData::GetFireData("A_MaxLevelId").Int().value_or(0);
    if (PlayerData::Instance().MaxUnlockLevelId() < cloudLevel) {
        Log::Info("Fire DB: Server MaxUnlockLevelId Higher,Server Replace Local!!!");
        // The cloud copy lands whole or not at all.
        SaveBatch batch;
        ServerData::SaveData_ToLocal();
        DataMgr::LoadAll_FromLocal();
        if (batch.Commit()) {
            GameMgr::RecordItemNumber();
            state.replaced = true;
        }  // else the device keeps its own save, in memory too, and the next launch takes the cloud copy
    } else {
        ServerData::LoadData_FromLocal();
    }
    RunSupportCommand();
    CloudMgr::ListenAccount();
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
            Settle(*state, loadSuccess, hasAnyData);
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

void SaveStartup::Finish() {
    state_->waiting = false;
    state_->finished = true;
}

bool SaveStartup::Waiting() const { return state_->waiting; }

bool SaveStartup::CloudReplacedLocal() const { return state_->replaced; }

}  // namespace vr
