// The main screen's hubs and its two columns of activity buttons.
#include "main/MainSceneUI.h"

#include "engine/base/Log.h"

namespace vr {

void MainSceneUI::InitLayout() { Unbuilt(); }

void MainSceneUI::RefreshMainBtnSort() { Unbuilt(); }

void MainSceneUI::SetMainHubPosition(bool) { Unbuilt(); }

void MainSceneUI::RefreshMainRightBtnVisible() { Unbuilt(); }

void MainSceneUI::RefreshLeftBtnScroll() { Unbuilt(); }

void MainSceneUI::RefreshRightBtnScroll() { Unbuilt(); }

void MainSceneUI::RefreshMainBtnScale() { Unbuilt(); }

bool MainSceneUI::BtnIsInLeftViewport(Node&) {
    Unbuilt();
    return false;
}

bool MainSceneUI::BtnIsInRightViewport(Node&) {
    Unbuilt();
    return false;
}

void MainSceneUI::UpdateScrollMarks() { Unbuilt(); }

void MainSceneUI::RefreshBtnScroll(ScrollView*, Node*) { Unbuilt(); }

bool MainSceneUI::BtnIsInViewport(ScrollView*, Node&) {
    Unbuilt();
    return false;
}

}  // namespace vr
