#include "play/pools/TilePool.h"

#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "engine/base/Log.h"

namespace vr {
namespace {

struct TilePoolState {
    Ref<TilePool> instance;
};

TilePoolState& State() { return CoreState::Current().Store<TilePoolState>(); }

}  // namespace

TilePool* TilePool::Instance() { return State().instance.Get(); }

void TilePool::Awake() { State().instance = this; }

void TilePool::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
    Super::OnDestroy();
}

ObjectPool* TilePool::GetCommonPool(std::string_view, std::string_view) {
    Unbuilt();
    return nullptr;
}

ObjectPool* TilePool::GetFlexSpritePool(FlexElementType) {
    Unbuilt();
    return nullptr;
}

ObjectPool* TilePool::GetSpecialSpritePool(SpecialElementType) {
    Unbuilt();
    return nullptr;
}

ObjectPool* TilePool::GetSurroundPool(SurroundType) {
    Unbuilt();
    return nullptr;
}

}  // namespace vr
