#include "services/ClientData.h"

namespace vr {

VR_DATA_BLOCK(ClientData, 1, Device)

}  // namespace vr
