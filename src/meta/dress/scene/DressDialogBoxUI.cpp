/*
 * Sets the bubble's text, and on closing ends dress mode and destroys its own node.
 */
#include "meta/dress/scene/DressDialogBoxUI.h"

#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/dress/scene/DressWidgets.h"

namespace vr {

VR_REGISTER_COMPONENT(DressDialogBoxUI)

void DressDialogBoxUI::SetTextId(const std::string& textId) { SetDressTextId(dialogText.Get(), textId); }

void DressDialogBoxUI::OnClickClose() {
    // A second tap while the node is going would send the event again.
    if (GetNode().Destroying()) return;
    ObserverMgr::Notify("Dress_ExitDressMode");
    GetNode().GetWorld().Destroy(GetNode());
}

}  // namespace vr
