#include "main/MainScene.h"

#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "ui/dialogs/SaveProblemNotice.h"

namespace vr {

VR_REGISTER_COMPONENT(MainScene)

void MainScene::Start() {
    Unbuilt();  // the main screen, its bars and its queue of pop-ups
    // Nothing else is left to build, so the scene is ready and the launch screen may close.
    ObserverMgr::Notify("Scene_Prepared");
    isReady = true;
    SaveProblemNotice::ShowIfAny();
}

}  // namespace vr
