/*
 * Redraws the button at start and whenever either of two main screen events arrives. Each public
 * refresh and the event handler end in OnRefresh, which reads the current stars and task cost
 * afresh, so payloads are ignored.
 */
#include "main/bars/DressTaskBtn.h"

#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "meta/dress/DressLogic.h"
#include "services/ABMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(DressTaskBtn)

void DressTaskBtn::Start() {
    Super::Start();
    // Both are raised with an (empty) argument array.
    ObserverMgr::Add_WithArray("MainSceneUI_RefreshDressTaskBtn", this, &DressTaskBtn::OnRefreshEvent);
    ObserverMgr::Add_WithArray("MainSceneUI_RefreshDressTaskBtn_NormalView", this, &DressTaskBtn::OnRefreshEvent);
    OnRefresh();
}

// Removes the same two event and handler pairs that Start added; keep both lists matched.
void DressTaskBtn::OnDestroy() {
    ObserverMgr::Remove_WithArray("MainSceneUI_RefreshDressTaskBtn", this, &DressTaskBtn::OnRefreshEvent);
    ObserverMgr::Remove_WithArray("MainSceneUI_RefreshDressTaskBtn_NormalView", this, &DressTaskBtn::OnRefreshEvent);
    Super::OnDestroy();
}

void DressTaskBtn::RefreshTotalBtn(const std::any&) { OnRefresh(); }

void DressTaskBtn::RefreshForceToNormalView() { OnRefresh(); }

void DressTaskBtn::OnRefreshEvent(const EventArgs&) { OnRefresh(); }

void DressTaskBtn::OnRefresh() {
    if (Node* normal = normal_state.Get()) normal->SetActive(true);
    Node* glow = bgParticle.Get();
    if (!glow) return;
    // The glow needs test group 1 as well as enough stars. With a minimum of 3, a player with 3
    // stars qualifies and one with 2 does not.
    glow->SetActive(ABMgr::GetABVersion_DressTaskBtnEffect() == 1 &&
                    PlayerData::Instance().StarCount() >= DressLogic::Instance().GetShowingStepMinStarCount());
}

}  // namespace vr
