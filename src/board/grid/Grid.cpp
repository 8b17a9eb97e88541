#include "board/grid/Grid.h"

namespace vr {

VR_REGISTER_COMPONENT(Grid)

}  // namespace vr
