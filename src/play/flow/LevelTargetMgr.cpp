#include "play/flow/LevelTargetMgr.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {
namespace {

struct LevelTargetState {
    float cottonCandyTime = 0;
    float leafEndTime = 0;
};

LevelTargetState& State() { return CoreState::Current().Store<LevelTargetState>(); }

}  // namespace

void LevelTargetMgr::ResetLevelData() { Unbuilt(); }

bool LevelTargetMgr::IsNeedCollect(LevelCollectType, bool) {
    Unbuilt();
    return false;
}

void LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType) { Unbuilt(); }

bool LevelTargetMgr::IsAllLevelTargetFinish(bool) {
    Unbuilt();
    return false;
}

float& LevelTargetMgr::CottonCandyMakerWillCreatCottonCandyTime() { return State().cottonCandyTime; }

float& LevelTargetMgr::LockyCloverWillCreatLeafEndTime() { return State().leafEndTime; }

int LevelTargetUI::GetLevelTargetIndex(LevelCollectType) {
    Unbuilt();
    return -1;
}

bool LevelTargetUI::IsNeedFlyTopUI(LevelCollectType, bool) {
    Unbuilt();
    return false;
}

}  // namespace vr
