#include "services/ClientData.h"

namespace vr {

VR_DATA_BLOCK(ClientData)

}  // namespace vr
