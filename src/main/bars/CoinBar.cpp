/*
 * Writes coin counts into one label, whose text also serves as the running total while coins land.
 * The refresh methods overwrite that total from the game's presented count or the player's real
 * one.
 */
#include "main/bars/CoinBar.h"

#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "core/StrU.h"
#include "engine/scene/Node.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(CoinBar)

void CoinBar::ShowCount(int count) {
    if (Label* text = coinCountText.Get()) text->SetText(std::to_string(count));
}

int CoinBar::Shown() const {
    const Label* text = coinCountText.Get();
    return text ? StrU::ToInt(text->Text()) : 0;
}

void CoinBar::Refresh() { ShowCount(GameMgr::currShowCoinCount()); }

void CoinBar::Refresh_Real() { ShowCount(PlayerData::Instance().CoinCount()); }

// Builds on the displayed number: a label showing 120 given 5 becomes 125.
void CoinBar::SetCoinTextStrWithAddCount(int addCoinCount) { ShowCount(Shown() + addCoinCount); }

Node* CoinBar::GetFlyTargetTransform() {
    if (!flyTargetTransform)
        if (Node* found = GetNode().FindDeep(kFlyTargetName)) flyTargetTransform = Ref<Node>(*found);
    return flyTargetTransform.Get();
}

glm::vec3 CoinBar::GetFlyTargetGlobalPos() {
    Node* target = GetFlyTargetTransform();
    // Without the named child, coins fly to the bar's own position.
    return target ? target->WorldPosition() : GetNode().WorldPosition();
}

}  // namespace vr
