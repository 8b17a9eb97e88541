#include "meta/dress/DressGuideAlert.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(DressGuideAlert)

void DressGuideAlert::Init(DressGuideStep, Node*) { Unbuilt(); }

std::string DressGuideAlert::GetTextId(DressGuideStep) {
    Unbuilt();
    return {};
}

void DressGuideAlert::OnClickSkip() { Unbuilt(); }

void DressGuideAlert::OnDisable() { Super::OnDisable(); }

}  // namespace vr
