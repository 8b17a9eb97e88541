#include "main/bars/DressTaskBtn.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(DressTaskBtn)

void DressTaskBtn::RefreshTotalBtn(const std::any&) { Unbuilt(); }

void DressTaskBtn::RefreshForceToNormalView() { Unbuilt(); }

void DressTaskBtn::Start() { Super::Start(); }

void DressTaskBtn::OnDestroy() { Super::OnDestroy(); }

void DressTaskBtn::OnRefresh() { Unbuilt(); }

}  // namespace vr
