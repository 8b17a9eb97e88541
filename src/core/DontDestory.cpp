/*
 * Hands its node to the world on waking, unless the persistent root is already its direct parent.
 */
#include "core/DontDestory.h"

#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(DontDestory)

void DontDestory::Awake() {
    World& world = GetWorld();
    if (GetNode().Parent() != &world.PersistentRoot()) world.KeepAcrossScenes(GetNode());
}

}  // namespace vr
