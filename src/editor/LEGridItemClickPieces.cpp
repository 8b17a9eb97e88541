// A click on an editor cell with the tools of the pieces: main elements, barriers, and the layers with the delete
// tool.
#include "editor/LEGridItem.h"
#include "engine/base/Log.h"

namespace vr {

bool LEGridItem::ClickElement() {
    Unbuilt();  // placing main-layer pieces
    return true;
}

bool LEGridItem::ClickBarrier() {
    Unbuilt();  // placing barriers
    return true;
}

bool LEGridItem::ClickLayer() {
    Unbuilt();  // the ground, surround, cover, sky and append layers, and the delete tool
    return true;
}

}  // namespace vr
