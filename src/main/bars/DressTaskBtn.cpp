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
    ObserverMgr::Add("MainSceneUI_RefreshDressTaskBtn", this, &DressTaskBtn::OnRefresh);
    ObserverMgr::Add("MainSceneUI_RefreshDressTaskBtn_NormalView", this, &DressTaskBtn::OnRefresh);
    OnRefresh();
}

void DressTaskBtn::OnDestroy() {
    ObserverMgr::Remove("MainSceneUI_RefreshDressTaskBtn", this, &DressTaskBtn::OnRefresh);
    ObserverMgr::Remove("MainSceneUI_RefreshDressTaskBtn_NormalView", this, &DressTaskBtn::OnRefresh);
    Super::OnDestroy();
}

void DressTaskBtn::RefreshTotalBtn(const std::any&) { OnRefresh(); }

void DressTaskBtn::RefreshForceToNormalView() { OnRefresh(); }

void DressTaskBtn::OnRefresh() {
    if (Node* normal = normal_state.Get()) normal->SetActive(true);
    Node* glow = bgParticle.Get();
    if (!glow) return;
    glow->SetActive(ABMgr::GetABVersion_DressTaskBtnEffect() == 1 &&
                    PlayerData::Instance().StarCount() >= DressLogic::Instance().GetShowingStepMinStarCount());
}

}  // namespace vr
