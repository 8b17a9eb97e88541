// The dress-up task button at the bottom of the main screen; it glows while the player's stars reach the cheapest
// task on offer. The main screen handles its press.
#pragma once
#include "core/BaseMono.h"
#include "core/EventBus.h"

#include <any>

namespace vr {

class DressTaskBtn : public BaseMono {
    VR_COMPONENT(DressTaskBtn, BaseMono)
public:
    Ref<Node> normal_state;
    Ref<Node> bgParticle;
    VR_FIELDS(normal_state, bgParticle)

public:
    void RefreshTotalBtn(const std::any& payload);
    void RefreshForceToNormalView();
    // Kept for the dress-up windows that call them; the button has no such looks.
    void RefreshView() {}
    void RefreshState() {}
    void RefreshHelpText() {}
    void ShowLoading(bool) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRefresh();
    void OnRefreshEvent(const EventArgs&);
};

}  // namespace vr
