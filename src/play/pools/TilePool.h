// The level's pools of board objects: a pool of pieces per main-layer, special and surround kind, the background
// stamp, and pools of any other board template by folder and name. A scene singleton; its node is the parent of the
// board's grid object.
#pragma once
#include "core/ElementTypes.h"
#include "core/MonoSingleton.h"

#include <string_view>

namespace vr {

class ObjectPool;

class TilePool : public MonoSingleton<TilePool> {
    VR_COMPONENT(TilePool, MonoSingleton<TilePool>)
public:
    // The level scene's pools; none outside it.
    static TilePool* Instance() { return instance(); }

    // The background template's pool.
    Ref<ObjectPool> TileBgPool;

    // The pool of the template at folder + name, made on first use and shared afterwards.
    ObjectPool* GetCommonPool(std::string_view folder, std::string_view name);
    ObjectPool* GetFlexSpritePool(FlexElementType type);
    ObjectPool* GetSpecialSpritePool(SpecialElementType type);
    ObjectPool* GetSurroundPool(SurroundType type);
};

}  // namespace vr
