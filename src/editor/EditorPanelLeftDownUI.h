// The editor's lower-left panel: the level's id, the board size, and the buttons that save the level and open the
// next or the previous one.
#pragma once
#include "engine/scene/Component.h"

namespace vr {

class EditorPanelLeftDownUI : public Component {
    VR_COMPONENT(EditorPanelLeftDownUI, Component)
public:
    // Shows the level's id.
    void Init(int levelId);
};

}  // namespace vr
