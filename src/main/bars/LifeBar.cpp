/*
 * Chooses between three displays: unlimited lives, full lives, or a count with the wait for the
 * next life. The refresh without arguments records the player's values and passes them to the
 * other, which draws them. A countdown that ends calls the recording one again, so the display
 * moves on by itself.
 */
#include "main/bars/LifeBar.h"

#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "ui/ShowRef.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(LifeBar)

void LifeBar::Refresh() {
    PlayerData& player = PlayerData::Instance();
    GameMgr::lastLifeCount() = player.LifeCount();
    GameMgr::lastLifeEndlessTime() = player.LifeEndlessEndTime();
    Refresh(GameMgr::lastLifeCount(), GameMgr::lastLifeEndlessTime());
}

void LifeBar::Refresh(int32_t count, int64_t endlessEndTime) {
    if (Label* text = lifeCountText.Get()) text->SetText(std::to_string(count));
    // These four start hidden and each branch below shows only what it needs. The unlimited-lives
    // icon is not among them because both paths set it.
    Show(lifeCountText, false);
    Show(lifeAddImg, false);
    Show(lifeFullText, false);
    Show(lifeCountdownText, false);
    const int64_t now = TimeU::Now();
    // A countdown that ends refreshes the bar from the player's values.
    auto refresh = [self = Ref<LifeBar>(this)] {
        if (LifeBar* bar = self.Get()) bar->Refresh();
    };
    // An end time equal to now already counts as over.
    if (now < endlessEndTime) {
        Show(lifeEndlessImg, true);
        Show(lifeCountdownText, true);
        if (Text_Time* countdown = lifeCountdownText.Get()) countdown->SetEndTime(endlessEndTime, refresh);
        return;
    }
    Show(lifeEndlessImg, false);
    Show(lifeCountText, true);
    PlayerData& player = PlayerData::Instance();
    if (count >= GameMgr::LifeMaxCount()) {
        Show(lifeFullText, true);
        if (Label* full = lifeFullText.Get()) full->SetText(TextU::GetText(kFullTextId));
        // Full lives need no recovery wait, so the player's recovery start is cleared.
        player.SetLifeRecoverStartTime(0);
        return;
    }
    Show(lifeAddImg, true);
    Show(lifeCountdownText, true);
    if (Text_Time* countdown = lifeCountdownText.Get()) countdown->SetEndTime(player.GetNexLifeRecoverTime(), refresh);
}

Node* LifeBar::GetFlyTargetTransform() {
    if (!flyTargetTransform)
        if (Node* found = GetNode().FindDeep(kFlyTargetName)) flyTargetTransform = Ref<Node>(*found);
    return flyTargetTransform.Get();
}

}  // namespace vr
