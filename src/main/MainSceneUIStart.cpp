// The level start button of the main screen, and starting a level from it.
#include "main/MainSceneUI.h"

#include "engine/base/Log.h"

namespace vr {

void MainSceneUI::CreateLevelStartButton() { Unbuilt(); }

void MainSceneUI::SetLevelStartButtonDifficulty(int32_t) { Unbuilt(); }

void MainSceneUI::AddLevelStartButton(const std::string&, Node*) { Unbuilt(); }

void MainSceneUI::OnLevelStartButton() { Unbuilt(); }

void MainSceneUI::SetStartBtnGuideFingerActive(bool) { Unbuilt(); }

void MainSceneUI::CheckGameStartRewards() { Unbuilt(); }

}  // namespace vr
