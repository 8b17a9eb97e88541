// The activities' gains of the last level jumping onto their buttons.
#include "main/MainSceneUI.h"

#include "engine/base/Log.h"

namespace vr {

void MainSceneUI::PlayActivityRewards() { Unbuilt(); }

Routine MainSceneUI::PlayActivityRewardsRoutine() {
    Unbuilt();
    co_return;
}

bool MainSceneUI::PlayActivityRewardsOf(Node&, const std::string&) {
    Unbuilt();
    return false;
}

bool MainSceneUI::PlayActsssivityRewards(Node&, const std::string&, const std::string&, int32_t, bool,
                                         std::function<void()>, std::function<void()>) {
    Unbuilt();
    return false;
}

bool MainSceneUI::TryPlayActsssivityRewards(Node&, int32_t, bool, std::function<void()>, std::function<void()>) {
    Unbuilt();
    return false;
}

void MainSceneUI::RefreshNewFriendTaskBtn_AfterJumpAnim() { Unbuilt(); }

void MainSceneUI::RefreshCupRankBtn_AfterJumpAnim() { Unbuilt(); }

}  // namespace vr
