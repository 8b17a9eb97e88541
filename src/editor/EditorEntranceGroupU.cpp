#include "editor/EditorEntranceGroupU.h"

#include "engine/base/Log.h"

namespace vr {

void EditorEntranceGroupU::ShowGroupIdMark() { Unbuilt(); }

}  // namespace vr
