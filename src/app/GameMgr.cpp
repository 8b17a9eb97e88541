#include "app/GameMgr.h"

#include "core/CoreState.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "meta/events/BattlePassData.h"

namespace vr {

namespace {
struct GameMgrState {
    int32_t currShowCoinCount = 0;
    bool isLaunchProgressFinish = false;
    bool isLaunchScene_Closed = false;
    int32_t lastSelectLevelId = 1;
};
constexpr int32_t kExtraLives = 3;
}  // namespace

int32_t GameMgr::LifeMaxCount() {
    bool extraLives = BattlePassData::Instance().ActivityMaxHp3_EndTime > TimeU::Now();
    return QMC::kLifeMaxCount + (extraLives ? kExtraLives : 0);
}

int32_t& GameMgr::currShowCoinCount() { return CoreState::Current().Store<GameMgrState>().currShowCoinCount; }

void GameMgr::RecordItemNumber() { Unbuilt(); }

int32_t& GameMgr::LastSelectLevelId() { return CoreState::Current().Store<GameMgrState>().lastSelectLevelId; }

bool& GameMgr::isLaunchProgressFinish() { return CoreState::Current().Store<GameMgrState>().isLaunchProgressFinish; }

bool& GameMgr::isLaunchScene_Closed() { return CoreState::Current().Store<GameMgrState>().isLaunchScene_Closed; }

GameMgr::ActivityThemeTime GameMgr::GetDebugActivityThemeTime(ModuleType) { return {}; }

}  // namespace vr
