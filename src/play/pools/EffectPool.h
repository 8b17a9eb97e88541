// The level's pools of effects, particle and skeletal alike, grouped by the board layer they belong to and keyed by
// name: the effect counterpart of TilePool, with its two ways in (a prewarm that loads without blocking and is
// counted until it arrives, and a get that finds the pool or makes it with a blocking load) and its completion test.
//
// Some gets only look up: they answer the pool a prewarm of the same name made earlier in the level. A name that
// was never warmed, or whose load failed, is loaded on the spot instead (logged), so an effect a kind forgot to warm
// still plays. A scene singleton of the level scene, and the holder of the templates it loads.
#pragma once
#include "core/ElementTypes.h"
#include "core/MonoSingleton.h"
#include "engine/base/OrderedMap.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class ObjectPool;

class EffectPool : public MonoSingleton<EffectPool> {
    VR_COMPONENT(EffectPool, MonoSingleton<EffectPool>)
public:
    // The level scene's effect pools; none outside it.
    static EffectPool* Instance() { return instance(); }

    static constexpr std::string_view kParticleRoot = "Effects/Particle/Element/";
    static constexpr std::string_view kSpineRoot = "Effects/Spine/Element/";
    static constexpr std::string_view kGridTotal = "Effects/Particle/Element/Grid/Total/";

    // The six fixed pools: the exchange glove's marks, the bonus phase's flights, a hit cell's highlight and a
    // start booster's entrance.
    Ref<ObjectPool> mapGridTileHighLight;
    Ref<ObjectPool> mapRewardFlyToGridEffect;
    Ref<ObjectPool> mapRewardFlyToGoalEffect;
    Ref<ObjectPool> boosterStartEffect;
    Ref<ObjectPool> itemExchange_Select;
    Ref<ObjectPool> itemExchange_Target;

    // Empties the pending list and prepares the six fixed pools; right after TilePool::Init.
    void Init();
    bool IsAllPoolInited() const { return mPreWarmingList.empty(); }

    // Prewarms; the dictionary key is the name, or the kind's template name.
    void SetFlexParticlePool(FlexElementType type);
    void SetFlexParticlePool(std::string_view name);
    void SetSpecialParticlePool(std::string_view name);
    void SetSpecialSpinePool(SpecialElementType type);
    void SetSpecialSpinePool(std::string_view name);
    void SetBarrierParticlePool(BarrierElementType type);
    void SetBarrierParticlePool(std::string_view name);
    void SetBarrierSpinePool(std::string_view name);
    void SetLargeParticlePool(std::string_view name);
    void SetLargeSpinePool(std::string_view name);
    void SetTerrianParticlePool(std::string_view name);
    void SetGroundParticlePool(std::string_view name);
    void SetGroundSpinePool(GroundType type);
    void SetGroundSpinePool(std::string_view name);
    void SetSurroundParticlePool(SurroundType type);
    void SetCoverParticlePool(CoverType type);
    void SetCoverParticlePool(std::string_view name);
    void SetSkyParticlePool(std::string_view name);
    void SetCommonParticlePool(std::string_view folder, std::string_view name);
    void SetCommonSpinePool(std::string_view folder, std::string_view name);

    // Lookups of a warmed pool (loaded on the spot, with an error, when it was not warmed).
    ObjectPool* GetFlexParticlePool(FlexElementType type);
    ObjectPool* GetSpecialParticlePool(SpecialElementType type);
    ObjectPool* GetSpecialParticlePool(std::string_view name);
    ObjectPool* GetBarrierParticlePool(BarrierElementType type);
    ObjectPool* GetGroundParticlePool(GroundType type);
    ObjectPool* GetGroundParticlePool(std::string_view name);
    // The warmed pool of that name, or none: for decoration that may be skipped rather than loaded mid-play.
    ObjectPool* FindGroundParticlePool(std::string_view name);
    ObjectPool* GetGroundSpinePool(std::string_view name);
    ObjectPool* GetSurroundParticlePool(SurroundType type);
    ObjectPool* GetCoverParticlePool(CoverType type);
    ObjectPool* GetCoverParticlePool(std::string_view name);
    // Get-or-create by name.
    ObjectPool* GetFlexParticlePool(std::string_view name);
    ObjectPool* GetBarrierParticlePool(std::string_view name);
    ObjectPool* GetBarrierSpinePool(std::string_view name);
    ObjectPool* GetLargeParticlePool(std::string_view name);
    ObjectPool* GetLargeSpinePool(std::string_view name);
    ObjectPool* GetTerrianParticlePool(std::string_view name);
    ObjectPool* GetSkyParticPool(std::string_view name);
    ObjectPool* GetCommonParticlePool(std::string_view folder, std::string_view name);
    ObjectPool* GetCommonSpinePool(std::string_view folder, std::string_view name);

    // Takes an effect from the pool and plays it at the world position; it goes back to its pool by itself when it
    // is done: when its emitters have finished, or, for an effect that is only animated, when the clips it was given
    // to play have ended. None without a pool or a copy.
    static Node* Spawn(ObjectPool* pool, glm::vec3 worldPosition);

    // Empties the dictionaries and tears every pool down; also run when the component is destroyed.
    void DestroyPools();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Dic = OrderedMap<std::string, Ref<ObjectPool>>;
    // Where a family's pools hang and which dictionary keeps them.
    struct Layer {
        Dic* dic;
        std::string_view parent;
        std::string_view folder;
    };
    Layer LayerOf(int layer);
    void SetEffectPool(const Layer& layer, std::string_view name, std::string_view subFolder, std::string_view suffix);
    ObjectPool* GetEffectPool(const Layer& layer, std::string_view name);
    ObjectPool* Lookup(const Layer& layer, std::string_view name, std::string_view subFolder, std::string_view suffix);
    // How often an animated effect is looked at to see whether its clips have ended.
    static constexpr float kClipCheckSeconds = 1.0f / 30.0f;
    static void ReturnWhenClipsEnd(ObjectPool& pool, Node& effect);
    void SetEffectPoolByNameAndPath(Ref<ObjectPool>& pool, std::string_view parent, std::string_view path);
    ObjectPool& MakePool(std::string_view parent, std::string_view path);
    Node& Root(std::string_view name);

    Dic flexEffectDic, specialEffectDic, barrierEffectDic, largeEffectDic, appendEffectDic, groundEffectDic,
        surroundEffectDic, coverEffectDic, skyEffectDic, fullScreenEffectDic, particleEffectPool, spineEffectPool,
        effectPoolDic;
    std::vector<std::string> mPreWarmingList;
};

}  // namespace vr
