#include "debug/GMToolScene.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(GMToolScene)

void GMToolScene::Start() {
    Unbuilt();  // the sign-in form, the player lookup and the command queue
}

}  // namespace vr
