#include "elements/BaseElement.h"

#include "engine/base/Log.h"

namespace vr {

void BaseElement::FillIn(glm::vec3, DirectionType) { Unbuilt(); }

void BaseElement::MarkDestryAndReturnPool() { Unbuilt(); }

}  // namespace vr
