#include "play/pools/EffectPool.h"

#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "engine/base/Log.h"

namespace vr {
namespace {

struct EffectPoolState {
    Ref<EffectPool> instance;
};

EffectPoolState& State() { return CoreState::Current().Store<EffectPoolState>(); }

}  // namespace

EffectPool* EffectPool::Instance() { return State().instance.Get(); }

void EffectPool::Awake() { State().instance = this; }

void EffectPool::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
    Super::OnDestroy();
}

ObjectPool* EffectPool::GetTerrianParticlePool(std::string_view) {
    Unbuilt();
    return nullptr;
}

}  // namespace vr
