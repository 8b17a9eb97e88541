// The level picture tool's editor pictures: each level of a range laid out in the level editor.
#include "debug/LevelScreenshot.h"

#include "engine/base/Log.h"

namespace vr {

// The editor's layouts come with the level editor's grid; until then there is nothing to picture.
Routine LevelScreenshot::Capture_Range2(int32_t, int32_t) {
    Unbuilt();
    co_return;
}

}  // namespace vr
