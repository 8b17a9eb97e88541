#include "main/MainScene.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(MainScene)

void MainScene::Start() { Unbuilt(); }  // the main screen, its bars and its queue of pop-ups

}  // namespace vr
