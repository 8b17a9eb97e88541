/*
 * Gathers the pools below the holder in a depth-first walk and only then destroys them, so that no
 * list of children or components is being iterated while DestroyPool runs. Each pool's template
 * address is cleared last.
 */
#include "play/pools/PoolTearDown.h"

#include "core/ObjectPool.h"
#include "engine/scene/Node.h"

#include <vector>

namespace vr {
namespace {

void CollectPools(const Node& node, std::vector<ObjectPool*>& pools) {
    for (const auto& component : node.Components())
        if (component->Kind().IsA(ObjectPool::StaticKind())) pools.push_back(static_cast<ObjectPool*>(component.get()));
    for (const auto& child : node.Children()) CollectPools(*child, pools);
}

}  // namespace

void DestroyPoolsUnder(const Node& holder) {
    std::vector<ObjectPool*> pools;
    CollectPools(holder, pools);
    for (ObjectPool* pool : pools) {
        pool->DestroyPool();
        pool->prefabPath.clear();
    }
}

}  // namespace vr
