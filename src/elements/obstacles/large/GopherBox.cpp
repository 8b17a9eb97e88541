#include "elements/obstacles/large/GopherBox.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(GopherBox)

void GopherBox::ChangeStatus_GopherBox() { Unbuilt(); }

}  // namespace vr
