// A click on an editor cell with the tools of the layers: ground, surround, cover, sky and append, and the delete
// tool.
#include "editor/LEGridItem.h"
#include "engine/base/Log.h"

namespace vr {

bool LEGridItem::ClickLayer() {
    Unbuilt();  // the ground, surround, cover, sky and append layers, and the delete tool
    return true;
}

}  // namespace vr
