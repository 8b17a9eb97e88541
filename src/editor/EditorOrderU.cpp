/*
 * Gives all sprites of an object one sorting order, flattening whatever order they had among
 * themselves.
 */
#include "editor/EditorOrderU.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace vr {

void EditorOrderU::SetOrder(Node& object, int32_t order) {
    for (SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>(true)) sprite->sortingOrder = order;
}

}  // namespace vr
