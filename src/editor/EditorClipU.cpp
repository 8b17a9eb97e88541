#include "editor/EditorClipU.h"

#include "engine/base/Log.h"

namespace vr {

void EditorClipU::SetClip(Node&) { Unbuilt(); }

}  // namespace vr
