#include "editor/EditorPanelLeftDownUI.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(EditorPanelLeftDownUI)

void EditorPanelLeftDownUI::Init(int) { Unbuilt(); }

}  // namespace vr
