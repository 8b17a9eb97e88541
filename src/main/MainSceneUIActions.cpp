// What the main screen's buttons open.
#include "main/MainSceneUI.h"

#include "engine/base/Log.h"
#include "services/setting/SettingAlert.h"

namespace vr {

void MainSceneUI::OnGoldBarButton() { Unbuilt(); }

void MainSceneUI::OnLifeBarButton() { Unbuilt(); }

void MainSceneUI::OnSettingButton() { SettingAlert::Open(AlertDim::Own); }

void MainSceneUI::OnDressButton() { Unbuilt(); }

void MainSceneUI::OnSpinButton() { Unbuilt(); }

void MainSceneUI::OnSignButton() { Unbuilt(); }

void MainSceneUI::OnRemoveAdButton() { Unbuilt(); }

void MainSceneUI::OnNewbieButton() { Unbuilt(); }

void MainSceneUI::OnWeekendButton() { Unbuilt(); }

void MainSceneUI::OnMergeButton() { Unbuilt(); }

void MainSceneUI::OnMergeEndlessButton() { Unbuilt(); }

void MainSceneUI::OnBattlePassButton() { Unbuilt(); }

void MainSceneUI::OnBattlePassBtnOpen() { Unbuilt(); }

void MainSceneUI::OnBattlePassBtnFinished() { Unbuilt(); }

void MainSceneUI::OnSuperColorButton() { Unbuilt(); }

void MainSceneUI::OnNewFriendTaskButton() { Unbuilt(); }

void MainSceneUI::OnCupRankButton() { Unbuilt(); }

void MainSceneUI::OnWaterChanlengeButton() { Unbuilt(); }

void MainSceneUI::OnWaterChallengeReceive() { Unbuilt(); }

}  // namespace vr
