// The visit's queue of pop-ups: which kinds are due, and showing them one at a time.
#include "main/MainScene.h"

#include "engine/base/Log.h"

namespace vr {

void MainScene::InitAutoShowQueue() { Unbuilt(); }

bool MainScene::Check_AutoShowAlert() {
    Unbuilt();
    return false;
}

void MainScene::CheckAndShow_AutoShowAlert(float) { Unbuilt(); }

bool MainScene::IsNeedAutoShow(AutoShowAlertType) const {
    Unbuilt();
    return false;
}

void MainScene::Show_AutoShowAlert() { Unbuilt(); }

}  // namespace vr
