#include "main/bars/StarBar.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(StarBar)

void StarBar::Refresh() { Unbuilt(); }

void StarBar::SetStarCountTextStr(int32_t) { Unbuilt(); }

void StarBar::OnClick() { Unbuilt(); }

void StarBar::SetForbidClick(bool) { Unbuilt(); }

void StarBar::PlayGenStarAnimation() { Unbuilt(); }

Node* StarBar::GetFlyTargetTransform() {
    Unbuilt();
    return nullptr;
}

glm::vec3 StarBar::GetFlyTargetGlobalPos() {
    Unbuilt();
    return GetNode().WorldPosition();
}

void StarBar::OnEnable() { Super::OnEnable(); }

void StarBar::OnDisable() { Super::OnDisable(); }

void StarBar::OnStarShowChange(const EventArgs&) { Unbuilt(); }

}  // namespace vr
