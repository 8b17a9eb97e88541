/*
 * Keeps pools in one dictionary per family, keyed by number, and in two keyed by name. A live
 * entry is answered at once; otherwise a pool node is made under its root node and its template is
 * loaded. A prewarm lists its address in mPreWarmingList, and its pool enters a dictionary only
 * from the load callback, once Arrived has accepted the template, while a Get enters it straight
 * away. Init has to run before the prewarms, since it empties that list and settles which level
 * the LastPlayed counts belong to. OnDestroy notes those counts before DestroyPools takes the
 * instances away.
 */
#include "play/pools/TilePool.h"

#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/CoreState.h"
#include "core/NamePrefab.h"
#include "core/ObjectPool.h"
#include "core/QMEnumEx.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/SuperColorData.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/LastPlayedPools.h"
#include "play/pools/PoolTearDown.h"
#include "services/FireLogU.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(TilePool)

namespace {

// Each tag records the route that made a pool. A pool made by a Get by name has an empty tag, and
// the fixed background pools are given none.
constexpr std::string_view kTagPrewarmByKind = "1";
constexpr std::string_view kTagPrewarmByName = "2";
constexpr std::string_view kTagGetByKind = "3";
// The super-colour state in which the two-colour ball replaces the colour ball.
constexpr int32_t kSuperColorOn = 2;
// Failed loads of this kind's templates are also reported to the diagnostic log.
constexpr std::string_view kReportedName = "Rozuz";
constexpr std::string_view kReportLog = "250429_Rozuz1_4";

// Indexed by the numeric value of Family, so the order must follow that enum: Flex is 0 and takes
// "flexPoolRoot", CollectTarget is 10 and takes "collectTargetPoolRoot".
constexpr std::array<std::string_view, 11> kRootNames = {"flexPoolRoot",    "specialPoolRoot",      "barrierPoolRoot",
                                                         "largePoolRoot",   "groundPoolRoot",       "surroundPoolRoot",
                                                         "coverPoolRoot",   "skyPoolRoot",          "appendPoolRoot",
                                                         "boosterPoolRoot", "collectTargetPoolRoot"};

// Gives null for a null asset and for an asset of another type alike, so callers need a single
// test.
std::shared_ptr<const TemplateAsset> AsTemplate(const AssetPtr& asset) {
    return std::dynamic_pointer_cast<const TemplateAsset>(asset);
}

// What the piece pools made when the level was last played: a retry's first cascades took their pieces from
// templates where the level's last play had made them already.
struct LastPlayedPieces : LastPlayedPools {};

// The store is asked for by type, so the otherwise empty LastPlayedPieces keeps these counts apart
// from those of another holder.
LastPlayedPools& LastPlayed() { return CoreState::Current().Store<LastPlayedPieces>(); }

// Does nothing when the address is absent, which happens when the list was emptied while the load
// was still under way.
void Remove(std::vector<std::string>& list, const std::string& address) {
    if (auto it = std::ranges::find(list, address); it != list.end()) list.erase(it);
}

}  // namespace

void TilePool::Awake() { Super::Awake(); }

void TilePool::OnDestroy() {
    // The pieces a pool handed out stay below its node, so at the level's end its node holds all that it made.
    LastPlayedPools& last = LastPlayed();
    for (const Ref<ObjectPool>* pool : {&TileBgPool, &lightBgTilePool})
        if (const ObjectPool* alive = pool->Get()) last.NoteMade(*alive);
    // Generic because the dictionaries differ in key type. Pools that share a template address do
    // not add up: NoteMade keeps the larger count, so 4 and 7 leave 7 when nothing higher was
    // noted before.
    const auto note = [&last](const auto& dic) {
        for (const auto& [key, pool] : dic)
            if (const ObjectPool* alive = pool.Get()) last.NoteMade(*alive);
    };
    for (size_t family = 0; family < kFamilies; ++family) note(DicOf(static_cast<Family>(family)));
    note(commonObjPoolDic);
    note(largeObjPoolDic_extra);
    DestroyPools();
    Super::OnDestroy();
}

// Finds the node or makes it, so that repeated calls share one parent. The name is all that tells
// the groups apart, so two groups must not use the same one.
Node& TilePool::Root(std::string_view name) {
    if (Node* root = GetNode().Find(name)) return *root;
    return GetNode().AddChild(std::string(name));
}

Node& TilePool::RootOf(Family family) { return Root(kRootNames[static_cast<size_t>(family)]); }

// A new family needs its own case here, as a value without one falls through to the collect target
// dictionary.
TilePool::KindDic& TilePool::DicOf(Family family) {
    switch (family) {
        case Family::Flex:
            return flexObjPoolDic;
        case Family::Special:
            return specialObjPoolDic;
        case Family::Barrier:
            return barrierObjPoolDic;
        case Family::Large:
            return largeObjPoolDic;
        case Family::Ground:
            return groundObjPoolDic;
        case Family::Surround:
            return surroundObjPoolDic;
        case Family::Cover:
            return coverObjPoolDic;
        case Family::Sky:
            return skyObjPoolDic;
        case Family::Append:
            return appendObjPoolDic;
        case Family::Booster:
            return boosterObjPoolDic;
        case Family::CollectTarget:
            break;
    }
    return collectTargetObjPoolDic;
}

// The order matters. Begin drops another level's counts before an arriving template can read them
// in Arrived, and the list is emptied before SetTileObjPool adds its two addresses, which would
// otherwise be lost.
void TilePool::Init() {
    LastPlayed().Begin();
    mPreWarmingList->clear();
    SetTileObjPool();
}

void TilePool::SetTileObjPool() {
    PrepareFixedPool(TileBgPool, "TileBgPool", kTileBgPath);
    PrepareFixedPool(lightBgTilePool, "LightBgTilePool", kLightBgTilePath);
}

// Does nothing while the pool is alive, so a second Init neither makes nor loads it again. Unlike
// the pools in the dictionaries, this one is published before its template arrives, so its prefab
// can still be null while the address is pending.
void TilePool::PrepareFixedPool(Ref<ObjectPool>& pool, std::string_view name, std::string_view path) {
    if (pool) return;
    Node& node = Root("poolRoot").AddChild(std::string(name));
    // The pool prepared later lands before the earlier one: LightBgTilePool, then TileBgPool.
    node.SetAsFirstSibling();
    ObjectPool& made = node.Add<ObjectPool>();
    made.prefabPath = std::string(path);
    pool = &made;
    const std::string address(path);
    // Listed before the load is requested. Should the callback run inside LoadAsset, an address
    // added afterwards would never be removed and the prewarm would seem pending for good.
    mPreWarmingList->push_back(address);
    Ref<ObjectPool> target(made);
    AssetUEx::LoadAsset(*this, address,
                        AssetCallback(*this, [this, target, address](const std::string&, const AssetPtr& asset) {
                            if (ObjectPool* p = target.Get()) Arrived(*p, address, asset);
                            // Comes after Arrived, which warms the pool only while the address is
                            // listed. It runs after a failed load too, or IsAllPoolInited would
                            // stay false.
                            Remove(*mPreWarmingList, address);
                        }));
}

// Names the node after the full address and leaves the prefab unset; loading the template and
// entering the pool in a dictionary are the caller's part.
ObjectPool& TilePool::MakePool(Node& parent, std::string_view address, std::string_view tag) {
    Node& node = parent.AddChild(std::string(address));
    ObjectPool& pool = node.Add<ObjectPool>();
    pool.prefabPath = std::string(address);
    pool.tag = std::string(tag);
    return pool;
}

// Returns true only when the pool has a usable template, which the prewarms take as leave to enter
// it in their dictionary.
bool TilePool::Arrived(ObjectPool& pool, const std::string& address, const AssetPtr& asset) {
    pool.prefab = AsTemplate(asset);
    if (!pool.prefab) {
        Log::Error("预加载资源失败 检查路径：{}", address);
        return false;
    }
    // The address is gone from the list if DestroyPools or Init ran during the load. A late
    // template is then stored, but no instances are made for it.
    if (std::ranges::find(*mPreWarmingList, address) != mPreWarmingList->end()) {
        pool.PreWarm();
        // Follows PreWarm so that only the shortfall is asked for: with 12 noted last time and 5
        // instances already below the pool, 7 more are made ahead.
        LastPlayed().MakeAhead(pool);
    }
    return true;
}

// The state alone is not enough, because the template it selects lies under Prefabs_remote and its
// module must have finished downloading.
bool TilePool::SuperColorActive() const {
    return CDNMgr::IsDownloadFinish(HDModuleType::SuperColor) &&
           SuperColorData::Instance().SuperColorState == kSuperColorOn;
}

// The same number can stand for different kinds in different families; the cast to the family's
// enum picks the right lookup.
std::string TilePool::AddressOf(Family family, int32_t kind) const {
    switch (family) {
        case Family::Flex:
            return NamePrefab::GetPrefabFullPath(static_cast<FlexElementType>(kind));
        case Family::Special:
            // Decided each time an address is worked out. A live pool already in the dictionary
            // keeps the template it was made with, even if the state changes later.
            if (kind == static_cast<int32_t>(SpecialElementType::SpecialColor) && SuperColorActive())
                return std::string(kSuperSpecialColorPath);
            return NamePrefab::GetPrefabFullPath(static_cast<SpecialElementType>(kind));
        case Family::Barrier:
            return NamePrefab::GetPrefabFullPath(static_cast<BarrierElementType>(kind));
        case Family::Large:
            return NamePrefab::GetPrefabFullPath(static_cast<LargeElementType>(kind));
        case Family::Ground:
            return NamePrefab::GetPrefabFullPath(static_cast<GroundType>(kind));
        case Family::Surround:
            return NamePrefab::GetPrefabFullPath(static_cast<SurroundType>(kind));
        case Family::Cover:
            return NamePrefab::GetPrefabFullPath(static_cast<CoverType>(kind));
        case Family::Sky:
            return NamePrefab::GetPrefabFullPath(static_cast<SkyType>(kind));
        case Family::Append:
            return NamePrefab::GetPrefabFullPath(static_cast<AppendType>(kind));
        case Family::Booster: {
            const auto type = static_cast<BoosterType>(kind);
            // The parts are joined as they are, so the folder has to bring any separator needed
            // before the name.
            return std::string(kBoosterRoot) + std::string(NamePrefab::GetPrefabFolder(type)) +
                   QMEnumEx::ToString_Better(type);
        }
        case Family::CollectTarget:
            return std::string(kCollectTargetRoot) + QMEnumEx::ToString_Better(static_cast<LevelCollectType>(kind));
    }
    return {};
}

// --- Prewarm --------------------------------------------------------------------------------------------------------

ObjectPool* TilePool::SetPrefabsPool(Family family, int32_t kind) {
    const std::string address = AddressOf(family, kind);
    KindDic& dic = DicOf(family);
    // An entry counts only while its pool is alive; a dead one is passed over and replaced once
    // the new load succeeds. A live pool is warmed again without a new load.
    if (const Ref<ObjectPool>* live = dic.Find(kind); live && *live) {
        (*live)->PreWarm();
        return live->Get();
    }
    // The address is already loading, so null tells the caller there is no new pool to set up. The
    // pending callback registers the kind it was started for and no other.
    if (std::ranges::find(*mPreWarmingList, address) != mPreWarmingList->end()) return nullptr;
    mPreWarmingList->push_back(address);
    ObjectPool& pool = MakePool(RootOf(family), address, kTagPrewarmByKind);
    Ref<ObjectPool> target(pool);
    AssetUEx::LoadAsset(
        *this, address,
        AssetCallback(*this, [this, target, family, kind, address](const std::string&, const AssetPtr& asset) {
            ObjectPool* p = target.Get();
            // A pool without a template stays out of the dictionary, so after a failed prewarm the
            // first Get for this kind makes its own pool and tries a blocking load.
            if (p && Arrived(*p, address, asset)) {
                DicOf(family).Set(kind, target);
            } else if (address.find(kReportedName) != std::string::npos) {
                FireLogU::Log_DebugLog(std::string(kReportLog), "path not exist: " + address);
            }
            Remove(*mPreWarmingList, address);
        }));
    // Handed back possibly before its template has arrived: the caller may prepare groups on it
    // but cannot count on the prefab.
    return &pool;
}

void TilePool::SetFlexPrefabsPool(int32_t kind) { SetPrefabsPool(Family::Flex, kind); }

void TilePool::SetSpecialPrefabsPool(int32_t kind) { SetPrefabsPool(Family::Special, kind); }

void TilePool::SetBarrierPrefabsPool(int32_t kind) {
    // Read before SetPrefabsPool, whose callback may enter the kind. Groups are thus requested
    // once: a repeat during the load gets null, and a repeat after it finds the entry. The pending
    // list is passed along so that IsAllPoolInited covers the group loads as well.
    const bool existed = DicOf(Family::Barrier).Find(kind) != nullptr;
    ObjectPool* pool = SetPrefabsPool(Family::Barrier, kind);
    LevelLogic* logic = LevelLogic::Instance();
    // A new key-cabinet pool gets one group root per cabinet group of the level.
    if (pool && !existed && kind == static_cast<int32_t>(BarrierElementType::DiskRack) && logic && logic->levelConfig)
        pool->CreateGroupsAsync(static_cast<int32_t>(logic->levelConfig->diskRackList.size()), mPreWarmingList,
                                std::string(kDiskRackRootPath));
}

void TilePool::SetLargePrefabsPool(int32_t kind) { SetPrefabsPool(Family::Large, kind); }

void TilePool::SetGroundPool(int32_t kind) { SetPrefabsPool(Family::Ground, kind); }

void TilePool::SetSurroundPool(int32_t kind) { SetPrefabsPool(Family::Surround, kind); }

void TilePool::SetCoverPool(int32_t kind) { SetPrefabsPool(Family::Cover, kind); }

void TilePool::SetSkyPool(int32_t kind) { SetPrefabsPool(Family::Sky, kind); }

void TilePool::SetAppendPool(int32_t kind) { SetPrefabsPool(Family::Append, kind); }

void TilePool::SetBoosterSpritePool(int32_t kind) { SetPrefabsPool(Family::Booster, kind); }

void TilePool::SetCollectTargetPool(int32_t kind) { SetPrefabsPool(Family::CollectTarget, kind); }

// Follows the same steps as the version by kind, with the parent and address supplied by the
// caller. The callback holds dic by reference, so only a dictionary that lives as long as this
// component may be passed; a local one would be gone when the load ends.
void TilePool::SetPrefabsPool(NameDic& dic, Node& parent, const std::string& name, const std::string& address) {
    if (const Ref<ObjectPool>* live = dic.Find(name); live && *live) {
        (*live)->PreWarm();
        return;
    }
    if (std::ranges::find(*mPreWarmingList, address) != mPreWarmingList->end()) return;
    mPreWarmingList->push_back(address);
    Ref<ObjectPool> target(MakePool(parent, address, kTagPrewarmByName));
    AssetUEx::LoadAsset(
        *this, address,
        AssetCallback(*this, [this, &dic, target, name, address](const std::string&, const AssetPtr& asset) {
            if (ObjectPool* p = target.Get(); p && Arrived(*p, address, asset)) dic.Set(name, target);
            Remove(*mPreWarmingList, address);
        }));
}

// The dictionary, key and address must stay the same as in GetCollectTargetShadowPool, or the Get
// would miss the warmed pool and load the template again.
void TilePool::SetCollectTargetShadowPool() {
    const std::string name(kCollectShadow);
    SetPrefabsPool(commonObjPoolDic, Root("commonPoolRoot"), name, std::string(kCollectTargetRoot) + name);
}

// The folder must end in a slash, as nothing is put between it and the name:
// "Prefabs/UI/CollectTarget/" and "CollectShadow" would give
// "Prefabs/UI/CollectTarget/CollectShadow".
void TilePool::SetCommonPool(std::string_view folder, std::string_view name) {
    SetPrefabsPool(commonObjPoolDic, Root("commonPoolRoot"), std::string(name),
                   std::string(folder) + std::string(name));
}

// --- Get ------------------------------------------------------------------------------------------------------------

ObjectPool* TilePool::GetPrefabsPool(Family family, int32_t kind) {
    // Every piece taken in play asks for its pool: the address is only worked out for a pool still to be made.
    KindDic& dic = DicOf(family);
    if (const Ref<ObjectPool>* live = dic.Find(kind); live && *live) return live->Get();
    // The pending list is not consulted: a Get does not wait for a prewarm under way but makes a
    // pool of its own.
    const std::string address = AddressOf(family, kind);
    ObjectPool& pool = MakePool(RootOf(family), address, kTagGetByKind);
    // The pool is entered whatever the load gave. After a failed load, later calls answer the same
    // pool with a null prefab instead of blocking again, so the result itself is never null.
    pool.prefab = AsTemplate(AddressU::LoadAsset_Sync(address, AssetKind::Template));
    dic.Set(kind, Ref<ObjectPool>(pool));
    return &pool;
}

// Like the version by kind, this does not warm the pool or use the counts of the last play; it
// only makes sure that a pool exists.
ObjectPool* TilePool::GetPrefabsPool(NameDic& dic, Node& parent, const std::string& name, const std::string& address) {
    if (const Ref<ObjectPool>* live = dic.Find(name); live && *live) return live->Get();
    ObjectPool& pool = MakePool(parent, address, {});
    pool.prefab = AsTemplate(AddressU::LoadAsset_Sync(address, AssetKind::Template));
    dic.Set(name, Ref<ObjectPool>(pool));
    return &pool;
}

ObjectPool* TilePool::GetFlexSpritePool(FlexElementType type) {
    return GetPrefabsPool(Family::Flex, static_cast<int32_t>(type));
}

ObjectPool* TilePool::GetSpecialSpritePool(SpecialElementType type) {
    return GetPrefabsPool(Family::Special, static_cast<int32_t>(type));
}

ObjectPool* TilePool::GetBarrierSpritePool(BarrierElementType type) {
    const auto kind = static_cast<int32_t>(type);
    ObjectPool* pool = GetPrefabsPool(Family::Barrier, kind);
    LevelLogic* logic = LevelLogic::Instance();
    // Covers a pool that has no groups yet, such as one made by this very call. With three entries
    // in diskRackList it asks for three groups. Without a level configuration nothing is made, and
    // a later call tries again because Groups is still empty.
    if (pool && type == BarrierElementType::DiskRack && pool->Groups().empty() && logic && logic->levelConfig)
        pool->CreateGroups(static_cast<int32_t>(logic->levelConfig->diskRackList.size()),
                           std::string(kDiskRackRootPath));
    return pool;
}

ObjectPool* TilePool::GetLargeSpritePool(LargeElementType type) {
    return GetPrefabsPool(Family::Large, static_cast<int32_t>(type));
}

// Shares the root node of the large kinds but has a dictionary of its own, so one template asked
// for both by name and by kind gets two separate pools.
ObjectPool* TilePool::GetLargeSpritePool(std::string_view name) {
    return GetPrefabsPool(largeObjPoolDic_extra, RootOf(Family::Large), std::string(name),
                          std::string(kLargeRoot) + std::string(name));
}

ObjectPool* TilePool::GetGroundPool(GroundType type) {
    return GetPrefabsPool(Family::Ground, static_cast<int32_t>(type));
}

ObjectPool* TilePool::GetSurroundPool(SurroundType type) {
    return GetPrefabsPool(Family::Surround, static_cast<int32_t>(type));
}

ObjectPool* TilePool::GetCoverPool(CoverType type) { return GetPrefabsPool(Family::Cover, static_cast<int32_t>(type)); }

ObjectPool* TilePool::GetSkyPool(SkyType type) { return GetPrefabsPool(Family::Sky, static_cast<int32_t>(type)); }

ObjectPool* TilePool::GetAppendPool(AppendType type) {
    return GetPrefabsPool(Family::Append, static_cast<int32_t>(type));
}

ObjectPool* TilePool::GetBoosterSpritePool(BoosterType type) {
    return GetPrefabsPool(Family::Booster, static_cast<int32_t>(type));
}

ObjectPool* TilePool::GetCollectTargetPool(LevelCollectType type) {
    return GetPrefabsPool(Family::CollectTarget, static_cast<int32_t>(type));
}

ObjectPool* TilePool::GetCollectTargetShadowPool() {
    const std::string name(kCollectShadow);
    return GetPrefabsPool(commonObjPoolDic, Root("commonPoolRoot"), name, std::string(kCollectTargetRoot) + name);
}

ObjectPool* TilePool::GetCommonPool(std::string_view folder, std::string_view name) {
    return GetPrefabsPool(commonObjPoolDic, Root("commonPoolRoot"), std::string(name),
                          std::string(folder) + std::string(name));
}

// --- Tear-down ------------------------------------------------------------------------------------------------------

void TilePool::DestroyPools() {
    // The dictionaries go first, so that none of them still leads to a pool while it is being torn
    // down.
    for (size_t family = 0; family < kFamilies; ++family) DicOf(static_cast<Family>(family)).Clear();
    commonObjPoolDic.Clear();
    largeObjPoolDic_extra.Clear();
    // Walks the nodes instead of the dictionaries, and so also reaches the pools that are in none:
    // the two background pools, those still loading and those whose load failed.
    DestroyPoolsUnder(GetNode());
    mPreWarmingList->clear();
}

}  // namespace vr
