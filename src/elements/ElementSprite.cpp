#include "elements/ElementSprite.h"

#include "engine/base/Log.h"

namespace vr {

void ElementSprite::AddTargetMovePoint(int, bool, std::vector<Ref<Node>>*) { Unbuilt(); }

}  // namespace vr
