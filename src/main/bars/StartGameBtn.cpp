#include "main/bars/StartGameBtn.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(StartGameBtn)

void StartGameBtn::InitUI() { Unbuilt(); }

void StartGameBtn::RefreshLevelId() { Unbuilt(); }

void StartGameBtn::OnLanguageChange() { Unbuilt(); }

void StartGameBtn::RefreshTips() { Unbuilt(); }

void StartGameBtn::RefreshTips(bool) { Unbuilt(); }

void StartGameBtn::RefreshTipsUntil(int64_t) { Unbuilt(); }

Node* StartGameBtn::GetFlyTargetTransform() {
    Unbuilt();
    return nullptr;
}

glm::vec3 StartGameBtn::GetFlyTargetGlobalPos() {
    Unbuilt();
    return GetNode().WorldPosition();
}

void StartGameBtn::ShowLook(int32_t) { Unbuilt(); }

void StartGameBtn::ShowTips(int64_t, bool) { Unbuilt(); }

}  // namespace vr
