// The level's pools of effects (particles of the terrain, the obstacles and the specials). A scene singleton.
#pragma once
#include "core/BaseMono.h"

#include <string_view>

namespace vr {

class ObjectPool;

class EffectPool : public BaseMono {
    VR_COMPONENT(EffectPool, BaseMono)
public:
    // The level scene's effect pools; none outside it.
    static EffectPool* Instance();

    // The pool of the terrain particle of that name.
    ObjectPool* GetTerrianParticlePool(std::string_view cname);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vr
