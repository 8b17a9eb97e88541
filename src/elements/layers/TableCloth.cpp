#include "elements/layers/TableCloth.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(TableCloth)

void TableCloth::Init(std::shared_ptr<TableClothConfig>) { Unbuilt(); }

}  // namespace vr
