// The level's pools of effects (particles of the terrain, the obstacles and the specials). A scene singleton.
#pragma once
#include "core/MonoSingleton.h"

#include <string_view>

namespace vr {

class ObjectPool;

class EffectPool : public MonoSingleton<EffectPool> {
    VR_COMPONENT(EffectPool, MonoSingleton<EffectPool>)
public:
    // The level scene's effect pools; none outside it.
    static EffectPool* Instance() { return instance(); }

    // The pool of the terrain particle of that name.
    ObjectPool* GetTerrianParticlePool(std::string_view cname);
};

}  // namespace vr
