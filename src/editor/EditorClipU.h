// Keeps what the level editor shows on its grid inside the grid's mask.
#pragma once

namespace vr {

class Node;

struct EditorClipU {
    // Every sprite and skeleton under the object shows only inside the editor grid's mask.
    static void SetClip(Node& object);
};

}  // namespace vr
