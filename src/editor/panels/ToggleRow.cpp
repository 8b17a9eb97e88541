/*
 * On waking, looks for a toggle group on its own node and gives it to the toggles on direct
 * children; without a group nothing is changed.
 */
#include "editor/panels/ToggleRow.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Toggle.h"

namespace vr {

VR_REGISTER_COMPONENT(ToggleRow)

void ToggleRow::Awake() {
    Super::Awake();
    ToggleGroup* group = GetNode().Get<ToggleGroup>();
    if (!group) return;
    for (const auto& child : GetNode().Children())
        if (Toggle* toggle = child->Get<Toggle>()) toggle->SetGroup(group);
}

}  // namespace vr
