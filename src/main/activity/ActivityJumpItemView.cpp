/*
 * Closes the window through the base class first, and only then sends the main screen's auto-show
 * event.
 */
#include "main/activity/ActivityJumpItemView.h"

#include "core/ObserverMgr.h"
#include "main/MainScene.h"

namespace vr {

VR_REGISTER_COMPONENT(ActivityJumpItemView)

void ActivityJumpItemView::CloseBaseAlert() {
    Super::CloseBaseAlert();
    ObserverMgr::Notify_Float(MainScene::kAutoShowEvent, 0);
}

}  // namespace vr
