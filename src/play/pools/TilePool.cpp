#include "play/pools/TilePool.h"

#include "core/ObjectPool.h"
#include "engine/base/Log.h"

namespace vr {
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
