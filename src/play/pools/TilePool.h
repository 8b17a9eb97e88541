// The level's pools of board objects, one pool per template: every main-layer, special, barrier, large, ground,
// surround, cover, sky and append kind, the in-level booster visuals, the goal icons that fly to the goal panel,
// named extras and the cell background. A scene singleton of the level scene, and the holder of every template it
// loads ahead of play, so they are released with the scene.
//
// Two ways in. The Set... operations prewarm: they load a kind's template without blocking while the board is
// built, and IsAllPoolInited tells the construction when every pending load has finished. The Get... operations
// answer a kind's pool, and make it on the spot with a blocking load when nobody prewarmed it, so a missing prewarm
// never leaves a piece without its template. Pools by kind are keyed by the kind's number; the address is the
// family's folder, the kind's sub-folder and its template name.
#pragma once
#include "core/ElementTypes.h"
#include "core/MonoSingleton.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/OrderedMap.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class ObjectPool;

class TilePool : public MonoSingleton<TilePool> {
    VR_COMPONENT(TilePool, MonoSingleton<TilePool>)
public:
    // The level scene's pools; none outside it.
    static TilePool* Instance() { return instance(); }

    static constexpr std::string_view kFlexRoot = "Prefabs/Element/Flex/";
    static constexpr std::string_view kSpecialRoot = "Prefabs/Element/Special/";
    static constexpr std::string_view kSuperSpecialColorPath = "Prefabs_remote/Element/Special/Total/SuperSpecialColor";
    static constexpr std::string_view kBarrierRoot = "Prefabs/Element/Barrier/";
    static constexpr std::string_view kLargeRoot = "Prefabs/Element/Large/";
    static constexpr std::string_view kGroundRoot = "Prefabs/Element/Ground/";
    static constexpr std::string_view kSurroundRoot = "Prefabs/Element/Surround/";
    static constexpr std::string_view kCoverRoot = "Prefabs/Element/Cover/";
    static constexpr std::string_view kSkyRoot = "Prefabs/Element/Sky/";
    static constexpr std::string_view kAppendRoot = "Prefabs/Element/Append/";
    static constexpr std::string_view kBoosterRoot = "Prefabs/Element/Booster/";
    static constexpr std::string_view kCollectTargetRoot = "Prefabs/UI/CollectTarget/";
    static constexpr std::string_view kCollectShadow = "CollectShadow";
    static constexpr std::string_view kTileBgPath = "Prefabs/Element/Tile/Total/TileBgNew";
    static constexpr std::string_view kLightBgTilePath = "Prefabs/Element/Tile/Total/LightBgTile";
    static constexpr std::string_view kDiskRackRootPath = "Prefabs/Element/Barrier/DiskRack/DiskRackRoot";

    // The two fixed cell background pools.
    Ref<ObjectPool> lightBgTilePool;
    Ref<ObjectPool> TileBgPool;

    // Empties the pending list and prepares the background pools; the level calls it before the board is built.
    void Init();
    void SetTileObjPool();
    // No load started by a prewarm is still pending.
    bool IsAllPoolInited() const { return mPreWarmingList->empty(); }

    // Prewarms of one kind's pool.
    void SetFlexPrefabsPool(int32_t kind);
    void SetSpecialPrefabsPool(int32_t kind);
    void SetBarrierPrefabsPool(int32_t kind);
    void SetLargePrefabsPool(int32_t kind);
    void SetGroundPool(int32_t kind);
    void SetSurroundPool(int32_t kind);
    void SetCoverPool(int32_t kind);
    void SetSkyPool(int32_t kind);
    void SetAppendPool(int32_t kind);
    void SetBoosterSpritePool(int32_t kind);
    void SetCollectTargetPool(int32_t kind);
    void SetCollectTargetShadowPool();
    void SetCommonPool(std::string_view folder, std::string_view name);

    // A kind's pool, made with a blocking load when missing.
    ObjectPool* GetFlexSpritePool(FlexElementType type);
    ObjectPool* GetSpecialSpritePool(SpecialElementType type);
    ObjectPool* GetBarrierSpritePool(BarrierElementType type);
    ObjectPool* GetLargeSpritePool(LargeElementType type);
    // A large element's pool by template name.
    ObjectPool* GetLargeSpritePool(std::string_view name);
    ObjectPool* GetGroundPool(GroundType type);
    ObjectPool* GetSurroundPool(SurroundType type);
    ObjectPool* GetCoverPool(CoverType type);
    ObjectPool* GetSkyPool(SkyType type);
    ObjectPool* GetAppendPool(AppendType type);
    ObjectPool* GetBoosterSpritePool(BoosterType type);
    ObjectPool* GetCollectTargetPool(LevelCollectType type);
    ObjectPool* GetCollectTargetShadowPool();
    // The pool of the template at folder + name, made on first use and shared afterwards.
    ObjectPool* GetCommonPool(std::string_view folder, std::string_view name);

    // Called by the hammer and the blast wave; the board does not shake.
    void Shake(float /*shakeSize*/) {}
    // Empties every dictionary and tears every pool down; also run when the component is destroyed.
    void DestroyPools();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The families of pools keyed by kind number.
    enum class Family { Flex, Special, Barrier, Large, Ground, Surround, Cover, Sky, Append, Booster, CollectTarget };
    static constexpr size_t kFamilies = 11;
    using KindDic = OrderedMap<int32_t, Ref<ObjectPool>>;
    using NameDic = OrderedMap<std::string, Ref<ObjectPool>>;

    // The parent node of a family's pools (made under this node on first use).
    Node& RootOf(Family family);
    Node& Root(std::string_view name);
    // The address a kind's pool loads.
    std::string AddressOf(Family family, int32_t kind) const;
    // A kind's pool from the template at its address: a non-blocking load into a new pool (none when a load of
    // the address is already pending), or a blocking one.
    ObjectPool* SetPrefabsPool(Family family, int32_t kind);
    ObjectPool* GetPrefabsPool(Family family, int32_t kind);
    void SetPrefabsPool(NameDic& dic, Node& parent, const std::string& name, const std::string& address);
    ObjectPool* GetPrefabsPool(NameDic& dic, Node& parent, const std::string& name, const std::string& address);
    ObjectPool& MakePool(Node& parent, std::string_view address, std::string_view tag);
    // The template arrived (or not) for a pool made by a prewarm.
    bool Arrived(ObjectPool& pool, const std::string& address, const AssetPtr& asset);
    void PrepareFixedPool(Ref<ObjectPool>& pool, std::string_view name, std::string_view path);
    bool SuperColorActive() const;

    KindDic& DicOf(Family family);

    KindDic flexObjPoolDic, specialObjPoolDic, barrierObjPoolDic, largeObjPoolDic, groundObjPoolDic, surroundObjPoolDic,
        coverObjPoolDic, skyObjPoolDic, appendObjPoolDic, boosterObjPoolDic, collectTargetObjPoolDic;
    NameDic commonObjPoolDic;
    NameDic largeObjPoolDic_extra;
    // Addresses whose load a prewarm started and that have not arrived; shared with group loads.
    std::shared_ptr<std::vector<std::string>> mPreWarmingList = std::make_shared<std::vector<std::string>>();
};

}  // namespace vr
