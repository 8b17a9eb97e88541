#include "play/flow/LevelSceneUI.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {
namespace {

struct LevelSceneUIState {
    Ref<LevelSceneUI> instance;
};

LevelSceneUIState& State() { return CoreState::Current().Store<LevelSceneUIState>(); }

}  // namespace

LevelSceneUI* LevelSceneUI::Instance() { return State().instance.Get(); }

void LevelSceneUI::Awake() { State().instance = this; }

void LevelSceneUI::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
    Super::OnDestroy();
}

glm::vec3 LevelSceneUI::GetMapCenterPoint() {
    Unbuilt();
    return glm::vec3(0.0f);
}

void LevelSceneUI::ShowCollectItemAni(int, int) { Unbuilt(); }

glm::vec3 LevelSceneUI::GetGoalSlotWorldPosition(int) {
    Unbuilt();
    return glm::vec3(0.0f);
}

void LevelSceneUI::UpdateStep_Change(int) { Unbuilt(); }

void LevelSceneUI::UpdateStepCount() { Unbuilt(); }

void LevelSceneUI::InitLevelTargetUI() { Unbuilt(); }

void LevelSceneUI::UpdateStep_AddExtra(int) { Unbuilt(); }

float LevelSceneUI::ConvertScreenToWorld(float) {
    Unbuilt();
    return 0.0f;
}

}  // namespace vr
