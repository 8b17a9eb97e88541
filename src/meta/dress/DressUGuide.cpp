#include "meta/dress/DressU.h"

#include "engine/base/Log.h"

namespace vr {

void DressU::ShowDressGuide(DressGuideStep, Node*) { Unbuilt(); }

void DressU::HideDressGuide() { Unbuilt(); }

}  // namespace vr
