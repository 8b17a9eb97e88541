// The return from a level: the won stars and coins flying into the bars, the landings of flying rewards, and the
// reward overlays other features open through the main screen.
#include "main/MainSceneUI.h"

#include "engine/base/Log.h"

namespace vr {

Routine MainSceneUI::CheckNeedFlyCoinAndStarToTopBar() {
    Unbuilt();
    co_return;
}

void MainSceneUI::ShowCollectItemsView(bool) { Unbuilt(); }

void MainSceneUI::PrepareFlyBack() { Unbuilt(); }

void MainSceneUI::OnFlyToStarBar(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnFlyToCoinBar(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnFlyToLifeBar(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnFlyToLevelBtn(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnFlyRewardBox(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnMergeActivityRewards(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnNewFriendTaskRewards(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnCollectActivityRewards(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnCollectActivityItems(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnCollectActivityRewardsFinished(const EventArgs&) { Unbuilt(); }

void MainSceneUI::OnCollectActivityFinished(const EventArgs&) { Unbuilt(); }

}  // namespace vr
