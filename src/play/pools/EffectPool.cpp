#include "play/pools/EffectPool.h"

#include "core/ObjectPool.h"
#include "engine/base/Log.h"

namespace vr {
ObjectPool* EffectPool::GetTerrianParticlePool(std::string_view) {
    Unbuilt();
    return nullptr;
}

}  // namespace vr
