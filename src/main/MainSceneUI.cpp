#include "main/MainSceneUI.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(MainSceneUI)

void MainSceneUI::ShowCollectItemsView(bool) { Unbuilt(); }

}  // namespace vr
