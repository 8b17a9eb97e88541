// The activity buttons of the main screen: built, refreshed and destroyed as their activities open and close.
#include "main/MainSceneUI.h"

#include "engine/base/Log.h"

namespace vr {

ModuleType MainSceneUI::GetModuleType(HDModuleType) {
    Unbuilt();
    return ModuleType::None;
}

void MainSceneUI::OnUpdateActiveBtn_WithoutCheck(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnUpdateActiveBtn_ADStatus() { Unbuilt(); }

void MainSceneUI::OnUpdateActiveBtn_OnDownload(const EventArgs&) { Unbuilt(); }

void MainSceneUI::UpdateSpinBtn(bool) { Unbuilt(); }

void MainSceneUI::UpdateSignBtn(bool) { Unbuilt(); }

void MainSceneUI::UpdateRemoveAdsBtn() { Unbuilt(); }

void MainSceneUI::UpdateNewbieActivity() { Unbuilt(); }

void MainSceneUI::UpdateNewbie1Btn() { Unbuilt(); }

void MainSceneUI::UpdateWeekendActivity() { Unbuilt(); }

void MainSceneUI::UpdateWeekendBtn() { Unbuilt(); }

void MainSceneUI::UpdateBattlePassActivity() { Unbuilt(); }

void MainSceneUI::UpdateBattlePassBtn() { Unbuilt(); }

void MainSceneUI::UpdateMergeActivity(bool) { Unbuilt(); }

void MainSceneUI::UpdateMergeBtn() { Unbuilt(); }

void MainSceneUI::SetSuperColorBtn() { Unbuilt(); }

void MainSceneUI::UpdateSuperColorActivity() { Unbuilt(); }

void MainSceneUI::UpdateSuperColor_() { Unbuilt(); }

void MainSceneUI::UpdateWaterChanlegeBtn() { Unbuilt(); }

void MainSceneUI::UpdateWaterChallengeBtn_() { Unbuilt(); }

void MainSceneUI::OnWaterChallengeEnd() { Unbuilt(); }

void MainSceneUI::SetWaterChallengeFinish() { Unbuilt(); }

void MainSceneUI::OnWaterChallengeCDEnd() { Unbuilt(); }

void MainSceneUI::OnWaterChallengeCDUpdate() { Unbuilt(); }

void MainSceneUI::UpdateNewFriendTaskActivity() { Unbuilt(); }

void MainSceneUI::UpdateCupRankActivity() { Unbuilt(); }

void MainSceneUI::InitCupRankBtn() { Unbuilt(); }

void MainSceneUI::DestoryWeekendBtn() { Unbuilt(); }

void MainSceneUI::DestoryBattlePassBtn() { Unbuilt(); }

void MainSceneUI::DestoryMergeBtn() { Unbuilt(); }

void MainSceneUI::DestorySuperColorBtn() { Unbuilt(); }

void MainSceneUI::DestoryWaterChallengeBtn() { Unbuilt(); }

void MainSceneUI::DestoryNewFriendTaskBtn() { Unbuilt(); }

void MainSceneUI::DestoryCupRankBtn() { Unbuilt(); }

glm::vec2 MainSceneUI::GetSuperColorPos() {
    Unbuilt();
    return {};
}

float MainSceneUI::GetSuperColorScale() {
    Unbuilt();
    return 1;
}

void MainSceneUI::SetSuperInactive() { Unbuilt(); }

}  // namespace vr
