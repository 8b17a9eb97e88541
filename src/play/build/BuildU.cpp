#include "play/build/BuildU.h"

#include "board/level/LevelConfigU.h"
#include "board/level/LevelRecords.h"
#include "core/AddressU.h"
#include "core/NamePrefab.h"
#include "core/ObjectPool.h"
#include "core/PathU.h"
#include "engine/base/Log.h"

namespace vr {

bool BuildU::IsShipped(std::string_view address) {
    // An address whose art lives in a sibling folder for this device's tier is shipped there.
    if (AddressU::IsAssetExist(address) || AddressU::IsAssetExist(PathU::GetResLowHighPath(address))) return true;
    // Every kind a level can hold ships with the game, so this is a fault of the content: the level plays on
    // without the kind rather than failing at every cell that names it.
    Log::Error("the game has no template at {}{}", address, LevelConfigU::FileNote());
    return false;
}

bool BuildU::IsShipped(const ElementConfig& record) {
    if (record.IsFlexType()) return IsShipped(NamePrefab::GetPrefabFullPath(record.flexType));
    if (record.IsSpecialElementType()) return IsShipped(NamePrefab::GetPrefabFullPath(record.specialType));
    if (record.IsBarrierElementType()) return IsShipped(NamePrefab::GetPrefabFullPath(record.barrierType));
    return true;
}

Node* BuildU::Take(ObjectPool* pool) {
    if (!pool || !pool->prefab) return nullptr;
    return pool->ApplyObject(true);
}

}  // namespace vr
