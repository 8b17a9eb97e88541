/*
 * Keeps the star label in step with the player's stars while the bar is enabled, listening for the
 * change event only during that time. The count can also be set directly, and that number stays
 * until the next refresh.
 */
#include "main/bars/StarBar.h"

#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "main/GetStarAlert.h"
#include "ui/AlertMgr.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(StarBar)

void StarBar::OnEnable() {
    Super::OnEnable();
    // Changes made while the bar was disabled sent it no event, so it catches up here.
    Refresh();
    ObserverMgr::Add_WithArray("Star_ShowChange", this, &StarBar::OnStarShowChange);
}

void StarBar::OnDisable() {
    ObserverMgr::Remove_WithArray("Star_ShowChange", this, &StarBar::OnStarShowChange);
    Super::OnDisable();
}

void StarBar::OnStarShowChange(const EventArgs&) { Refresh(); }

void StarBar::Refresh() { SetStarCountTextStr(PlayerData::Instance().StarCount()); }

void StarBar::SetStarCountTextStr(int32_t starCount) {
    if (Label* text = starCountText.Get()) text->SetText(std::to_string(starCount));
}

void StarBar::OnClick() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    // Closing comes first; in the other order the window just opened would be closed too.
    alerts->CloseAllAlert();
    GetStarAlert::Open();
}

void StarBar::SetForbidClick(bool isFrobid) {
    // The flag is inverted: true makes the button ignore taps.
    if (ButtonEx* button = buttonEx.Get()) button->interactable = !isFrobid;
}

void StarBar::PlayGenStarAnimation() {
    if (ClipPlayer* clips = rootAnimator.Get()) clips->Play(kGenStarClip);
}

Node* StarBar::GetFlyTargetTransform() {
    if (!flyTargetTransform)
        if (Node* found = GetNode().FindDeep(kFlyTargetName)) flyTargetTransform = Ref<Node>(*found);
    return flyTargetTransform.Get();
}

glm::vec3 StarBar::GetFlyTargetGlobalPos() {
    Node* target = GetFlyTargetTransform();
    // Falls back to the bar's own position when the landing child is missing.
    return target ? target->WorldPosition() : GetNode().WorldPosition();
}

}  // namespace vr
