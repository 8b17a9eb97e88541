#include "meta/dress/DressGuideAlert.h"
#include "meta/dress/DressU.h"

#include "engine/scene/Node.h"
#include "ui/AlertMgr.h"

namespace vr {

void DressU::ShowDressGuide(DressGuideStep guideStep, Node* highLightChild) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    // The object may go before the window has opened; a dead handle then points at nothing.
    Ref<Node> pointed = highLightChild ? Ref<Node>(*highLightChild) : Ref<Node>();
    alerts->ShowAlert(std::string(DressGuideAlert::kPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<DressGuideAlert>(
                          [guideStep, pointed](DressGuideAlert& alert) { alert.Init(guideStep, pointed.Get()); }));
}

void DressU::HideDressGuide() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (alerts) alerts->CallBaseAlert_OnCloseBtn(std::string(DressGuideAlert::kPath));
}

}  // namespace vr
