#include "play/pools/EffectPool.h"

#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/NamePrefab.h"
#include "core/ObjectPool.h"
#include "core/QMEnumEx.h"
#include "elements/ElementLife.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/pools/LastPlayedPools.h"
#include "play/pools/PoolTearDown.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vr {

VR_REGISTER_COMPONENT(EffectPool)

namespace {

// The layers of effects: which dictionary keeps them, under which root they hang, and their folder.
enum EffectLayer {
    kFlexParticle,
    kSpecialParticle,
    kSpecialSpine,
    kBarrierParticle,
    kBarrierSpine,
    kLargeParticle,
    kLargeSpine,
    kTerrainParticle,
    kGroundParticle,
    kGroundSpine,
    kSurroundParticle,
    kCoverParticle,
    kSkyParticle,
    kCommonParticle,
    kCommonSpine,
};

constexpr std::string_view kDisappear = "_Disappear";
constexpr std::string_view kParticleSuffix = "Particle";
constexpr std::string_view kSpineSuffix = "Spine";
constexpr std::string_view kSpecialFolder = "Total/";

std::shared_ptr<const TemplateAsset> AsTemplate(const AssetPtr& asset) {
    return std::dynamic_pointer_cast<const TemplateAsset>(asset);
}

std::string Join(std::string_view a, std::string_view b = {}, std::string_view c = {}, std::string_view d = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size() + d.size());
    return out.append(a).append(b).append(c).append(d);
}

// A spawned effect's way back to its pool.
void GoHome(const Ref<ObjectPool>& home, const Ref<Node>& effect) {
    ObjectPool* pool = home.Get();
    Node* node = effect.Get();
    if (pool && node) pool->ReturnObject(*node);
}

void Nothing(ParticleEmitter&) {}

// What the effect pools made when the level was last played.
struct LastPlayedEffects : LastPlayedPools {};

LastPlayedPools& LastPlayed() { return CoreState::Current().Store<LastPlayedEffects>(); }

// Looks at an animated effect until its clips have ended, for as long as it is in the use it was spawned for.
void WatchClips(Ref<ObjectPool> home, ElementLife<PooledObject> use, float every) {
    ObjectPool* pool = home.Get();
    if (!pool) return;
    pool->After(every, [home, use, every] {
        ObjectPool* p = home.Get();
        PooledObject* marker = use.Get();
        // Handed back already by whoever played it, and perhaps taken again since for another use.
        if (!p || !marker || !marker->GetNode().ActiveSelf()) return;
        Node& node = marker->GetNode();
        std::vector<ClipPlayer*> players = node.GetAllInChildren<ClipPlayer>(false);
        if (auto* own = node.Get<ClipPlayer>(); own && std::ranges::find(players, own) == players.end())
            players.push_back(own);
        const auto loops = [](const ClipPlayer* clips) {
            for (int layer = 0; layer < ClipPlayer::kLayers; ++layer)
                if (clips->Loops(layer)) return true;
            return false;
        };
        // A clip that plays round never ends by itself: the effect is its player's to hand back.
        if (std::ranges::any_of(players, loops)) return;
        const auto finished = [](const ClipPlayer* clips) {
            for (int layer = 0; layer < ClipPlayer::kLayers; ++layer)
                if (!clips->Finished(layer)) return false;
            return true;
        };
        if (std::ranges::all_of(players, finished))
            p->ReturnObject(node);
        else
            WatchClips(home, use, every);
    });
}

// An active effect's emitters in the order a search of its tree meets them: a node's own, then each child's, depth
// first, as GetAllInChildren gives them.
void GatherEmitters(const Node& node, std::vector<ParticleEmitter*>& out) {
    if (!node.ActiveInHierarchy()) return;
    const ComponentKind& kind = ParticleEmitter::StaticKind();
    if (node.KindBits() & kind.Bit())
        for (const auto& c : node.Components())
            if (!c->Destroying() && (c->Kind().LineBits() & kind.Bit()) && c->Kind().IsA(kind))
                out.push_back(static_cast<ParticleEmitter*>(c.get()));
    for (const auto& child : node.Children()) GatherEmitters(*child, out);
}

// A name to look an effect up by, written into a string kept from one look-up to the next: the breaks of a blast look
// their effects up hundreds of times in a few frames, by names too long to be held without an allocation of their own.
const std::string& KeyOf(std::string_view name) {
    static std::string key;
    key.assign(name);
    return key;
}

// The list a spawn gathers its emitters into, kept from one spawn to the next: a blast spawns hundreds of effects
// in a frame, each of which allocated a list of its own. A spawn started while another holds it (an emitter's first
// step that spawns) gathers into a list of its own.
std::vector<ParticleEmitter*>& SpareEmitters() {
    static std::vector<ParticleEmitter*> spare;
    return spare;
}

}  // namespace

void EffectPool::Awake() { Super::Awake(); }

void EffectPool::OnDestroy() {
    DestroyPools();
    Super::OnDestroy();
}

Node& EffectPool::Root(std::string_view name) {
    if (Node* root = GetNode().Find(name)) return *root;
    return GetNode().AddChild(std::string(name));
}

EffectPool::Layer EffectPool::LayerOf(int layer) {
    switch (layer) {
        case kFlexParticle:
            return {&flexEffectDic, "flexEffectPoolRoot", "Effects/Particle/Element/Flex/"};
        case kSpecialParticle:
            return {&specialEffectDic, "specialEffectPoolRoot", "Effects/Particle/Element/Special/"};
        case kSpecialSpine:
            return {&specialEffectDic, "specialEffectPoolRoot", "Effects/Spine/Element/Special/"};
        case kBarrierParticle:
            return {&barrierEffectDic, "barrierEffectRoot", "Effects/Particle/Element/Barrier/"};
        case kBarrierSpine:
            return {&barrierEffectDic, "barrierEffectRoot", "Effects/Spine/Element/Barrier/"};
        case kLargeParticle:
            return {&largeEffectDic, "barrierEffectRoot", "Effects/Particle/Element/Large/"};
        case kLargeSpine:
            return {&largeEffectDic, "barrierEffectRoot", "Effects/Spine/Element/Large/"};
        case kTerrainParticle:
            return {&effectPoolDic, "commonEffectRoot", "Effects/Particle/Element/Terrain/"};
        case kGroundParticle:
            return {&groundEffectDic, "groundEffecPoolRoot", "Effects/Particle/Element/Ground/"};
        case kGroundSpine:
            return {&groundEffectDic, "groundEffecPoolRoot", "Effects/Spine/Element/Ground/"};
        case kSurroundParticle:
            return {&surroundEffectDic, "surroundEffecPoolRoot", "Effects/Particle/Element/Surround/"};
        case kCoverParticle:
            return {&coverEffectDic, "coverEffecPoolRoot", "Effects/Particle/Element/Cover/"};
        case kSkyParticle:
            return {&skyEffectDic, "barrierEffectRoot", "Effects/Particle/Element/Sky/"};
        case kCommonParticle:
            return {&particleEffectPool, "commonEffectRoot", {}};
        default:
            return {&spineEffectPool, "commonEffectRoot", {}};
    }
}

ObjectPool& EffectPool::MakePool(std::string_view parent, std::string_view path) {
    Node& node = Root(parent).AddChild(std::string(path));
    ObjectPool& pool = node.Add<ObjectPool>();
    pool.prefabPath = std::string(path);
    return pool;
}

void EffectPool::Init() {
    mPreWarmingList.clear();
    LastPlayed().Begin();
    SetEffectPoolByNameAndPath(itemExchange_Select, "boosterEffecPoolRoot", Join(kGridTotal, "GloveItemSelect"));
    SetEffectPoolByNameAndPath(itemExchange_Target, "boosterEffecPoolRoot", Join(kGridTotal, "GloveItemTarget"));
    SetEffectPoolByNameAndPath(mapRewardFlyToGridEffect, "poolRoot", Join(kGridTotal, "RewardFlyGridEffect"));
    SetEffectPoolByNameAndPath(mapRewardFlyToGoalEffect, "poolRoot", "Effects/Spine/RewardGold/Total/RewardGoldEffect");
    SetEffectPoolByNameAndPath(mapGridTileHighLight, "poolRoot", Join(kGridTotal, "LevelGird_Highlight"));
    SetEffectPoolByNameAndPath(boosterStartEffect, "poolRoot", Join(kGridTotal, "ShowProps"));
}

void EffectPool::SetEffectPoolByNameAndPath(Ref<ObjectPool>& pool, std::string_view parent, std::string_view path) {
    if (ObjectPool* live = pool.Get()) {
        live->PreWarm();
        return;
    }
    const std::string address(path);
    if (std::ranges::find(mPreWarmingList, address) != mPreWarmingList.end()) return;
    mPreWarmingList.push_back(address);
    ObjectPool& made = MakePool(parent, address);
    pool = &made;
    Ref<ObjectPool> target(made);
    AssetUEx::LoadAsset(*this, address,
                        AssetCallback(*this, [this, target, address](const std::string&, const AssetPtr& asset) {
                            ObjectPool* p = target.Get();
                            if (p) p->prefab = AsTemplate(asset);
                            if (!p || !p->prefab)
                                Log::Error("预加载资源失败 检查路径：{}", address);
                            else if (std::ranges::find(mPreWarmingList, address) != mPreWarmingList.end()) {
                                p->PreWarm();
                                LastPlayed().MakeIdle(*p);
                            }
                            std::erase(mPreWarmingList, address);
                        }));
}

void EffectPool::SetEffectPool(const Layer& layer, std::string_view name, std::string_view subFolder,
                               std::string_view suffix) {
    const std::string key(name);
    if (const Ref<ObjectPool>* live = layer.dic->Find(key); live && *live) {
        (*live)->PreWarm();
        return;
    }
    const std::string address = Join(layer.folder, subFolder, name, suffix);
    if (std::ranges::find(mPreWarmingList, address) != mPreWarmingList.end()) return;
    mPreWarmingList.push_back(address);
    Ref<ObjectPool> target(MakePool(layer.parent, address));
    Dic* dic = layer.dic;
    AssetUEx::LoadAsset(
        *this, address,
        AssetCallback(*this, [this, dic, target, key, address](const std::string&, const AssetPtr& asset) {
            ObjectPool* p = target.Get();
            if (p) p->prefab = AsTemplate(asset);
            if (!p || !p->prefab) {
                Log::Error("预加载资源失败 检查路径：{}", address);
            } else {
                dic->Set(key, target);
                if (std::ranges::find(mPreWarmingList, address) != mPreWarmingList.end()) {
                    p->PreWarm();
                    LastPlayed().MakeIdle(*p);
                }
            }
            std::erase(mPreWarmingList, address);
        }));
}

ObjectPool* EffectPool::GetEffectPool(const Layer& layer, std::string_view name) {
    if (const Ref<ObjectPool>* entry = layer.dic->Find(KeyOf(name)); entry && *entry) return entry->Get();
    const std::string key(name);
    ObjectPool& pool = MakePool(layer.parent, Join(layer.folder, name));
    pool.prefab = AsTemplate(AddressU::LoadAsset_Sync(pool.prefabPath, AssetKind::Template));
    layer.dic->Set(key, Ref<ObjectPool>(pool));
    return &pool;
}

ObjectPool* EffectPool::Lookup(const Layer& layer, std::string_view name, std::string_view subFolder,
                               std::string_view suffix) {
    if (const Ref<ObjectPool>* entry = layer.dic->Find(KeyOf(name)); entry && *entry) return entry->Get();
    const std::string key(name);
    // Every looked-up effect should have been warmed with the level; one that was not still plays, from a load now.
    const std::string address = Join(layer.folder, subFolder, name, suffix);
    Log::Error("effect {} was not warmed before use; loading {}", key, address);
    ObjectPool& pool = MakePool(layer.parent, address);
    pool.prefab = AsTemplate(AddressU::LoadAsset_Sync(address, AssetKind::Template));
    layer.dic->Set(key, Ref<ObjectPool>(pool));
    return &pool;
}

// --- Prewarms -------------------------------------------------------------------------------------------------------

void EffectPool::SetFlexParticlePool(FlexElementType type) {
    SetEffectPool(LayerOf(kFlexParticle), QMEnumEx::ToString_Better(type), NameEffect::GetParticleFolder(type),
                  kDisappear);
}
void EffectPool::SetFlexParticlePool(std::string_view name) { SetEffectPool(LayerOf(kFlexParticle), name, {}, {}); }
void EffectPool::SetSpecialParticlePool(std::string_view name) {
    SetEffectPool(LayerOf(kSpecialParticle), name, {}, {});
}
void EffectPool::SetSpecialSpinePool(SpecialElementType type) {
    SetEffectPool(LayerOf(kSpecialSpine), QMEnumEx::ToString_Better(type), kSpecialFolder, kDisappear);
}
void EffectPool::SetSpecialSpinePool(std::string_view name) { SetEffectPool(LayerOf(kSpecialSpine), name, {}, {}); }
void EffectPool::SetBarrierParticlePool(BarrierElementType type) {
    SetEffectPool(LayerOf(kBarrierParticle), QMEnumEx::ToString_Better(type), NameEffect::GetParticleFolder(type),
                  kParticleSuffix);
}
void EffectPool::SetBarrierParticlePool(std::string_view name) {
    SetEffectPool(LayerOf(kBarrierParticle), name, {}, {});
}
void EffectPool::SetBarrierSpinePool(std::string_view name) { SetEffectPool(LayerOf(kBarrierSpine), name, {}, {}); }
void EffectPool::SetLargeParticlePool(std::string_view name) { SetEffectPool(LayerOf(kLargeParticle), name, {}, {}); }
void EffectPool::SetLargeSpinePool(std::string_view name) { SetEffectPool(LayerOf(kLargeSpine), name, {}, {}); }
void EffectPool::SetTerrianParticlePool(std::string_view name) {
    SetEffectPool(LayerOf(kTerrainParticle), name, {}, {});
}
void EffectPool::SetGroundParticlePool(std::string_view name) { SetEffectPool(LayerOf(kGroundParticle), name, {}, {}); }
void EffectPool::SetGroundSpinePool(GroundType type) {
    SetEffectPool(LayerOf(kGroundSpine), QMEnumEx::ToString_Better(type), NameEffect::GetSpineFolder(type),
                  kSpineSuffix);
}
void EffectPool::SetGroundSpinePool(std::string_view name) { SetEffectPool(LayerOf(kGroundSpine), name, {}, {}); }
void EffectPool::SetSurroundParticlePool(SurroundType type) {
    SetEffectPool(LayerOf(kSurroundParticle), QMEnumEx::ToString_Better(type), NameEffect::GetParticleFolder(type),
                  kParticleSuffix);
}
void EffectPool::SetCoverParticlePool(CoverType type) {
    SetEffectPool(LayerOf(kCoverParticle), QMEnumEx::ToString_Better(type), NameEffect::GetParticleFolder(type),
                  kParticleSuffix);
}
void EffectPool::SetCoverParticlePool(std::string_view name) { SetEffectPool(LayerOf(kCoverParticle), name, {}, {}); }
void EffectPool::SetSkyParticlePool(std::string_view name) { SetEffectPool(LayerOf(kSkyParticle), name, {}, {}); }
void EffectPool::SetCommonParticlePool(std::string_view folder, std::string_view name) {
    SetEffectPool(LayerOf(kCommonParticle), name, folder, {});
}
void EffectPool::SetCommonSpinePool(std::string_view folder, std::string_view name) {
    SetEffectPool(LayerOf(kCommonSpine), name, folder, {});
}

// --- Lookups --------------------------------------------------------------------------------------------------------

ObjectPool* EffectPool::GetFlexParticlePool(FlexElementType type) {
    return Lookup(LayerOf(kFlexParticle), QMEnumEx::ToString_Better(type), NameEffect::GetParticleFolder(type),
                  kDisappear);
}
ObjectPool* EffectPool::GetSpecialParticlePool(SpecialElementType type) {
    // The kind-keyed effect of a special is its skeletal disappearance, warmed under the same key.
    return Lookup(LayerOf(kSpecialSpine), QMEnumEx::ToString_Better(type), kSpecialFolder, kDisappear);
}
ObjectPool* EffectPool::GetSpecialParticlePool(std::string_view name) {
    return Lookup(LayerOf(kSpecialParticle), name, {}, {});
}
ObjectPool* EffectPool::GetBarrierParticlePool(BarrierElementType type) {
    return Lookup(LayerOf(kBarrierParticle), QMEnumEx::ToString_Better(type), NameEffect::GetParticleFolder(type),
                  kParticleSuffix);
}
ObjectPool* EffectPool::GetGroundParticlePool(GroundType type) {
    // Ground kinds warm their skeletal effect under the kind's name; particles and skeletons share the dictionary.
    return Lookup(LayerOf(kGroundSpine), QMEnumEx::ToString_Better(type), NameEffect::GetSpineFolder(type),
                  kSpineSuffix);
}
ObjectPool* EffectPool::GetGroundParticlePool(std::string_view name) {
    return Lookup(LayerOf(kGroundParticle), name, {}, {});
}
ObjectPool* EffectPool::FindGroundParticlePool(std::string_view name) {
    const Ref<ObjectPool>* entry = LayerOf(kGroundParticle).dic->Find(std::string(name));
    return entry ? entry->Get() : nullptr;
}
ObjectPool* EffectPool::GetGroundSpinePool(std::string_view name) {
    return Lookup(LayerOf(kGroundSpine), name, {}, {});
}
ObjectPool* EffectPool::GetSurroundParticlePool(SurroundType type) {
    return Lookup(LayerOf(kSurroundParticle), QMEnumEx::ToString_Better(type), NameEffect::GetParticleFolder(type),
                  kParticleSuffix);
}
ObjectPool* EffectPool::GetCoverParticlePool(CoverType type) {
    return Lookup(LayerOf(kCoverParticle), QMEnumEx::ToString_Better(type), NameEffect::GetParticleFolder(type),
                  kParticleSuffix);
}
ObjectPool* EffectPool::GetCoverParticlePool(std::string_view name) {
    return Lookup(LayerOf(kCoverParticle), name, {}, {});
}

// --- Get-or-create --------------------------------------------------------------------------------------------------

ObjectPool* EffectPool::GetFlexParticlePool(std::string_view name) {
    return GetEffectPool(LayerOf(kFlexParticle), name);
}
ObjectPool* EffectPool::GetBarrierParticlePool(std::string_view name) {
    return GetEffectPool(LayerOf(kBarrierParticle), name);
}
ObjectPool* EffectPool::GetBarrierSpinePool(std::string_view name) {
    return GetEffectPool(LayerOf(kBarrierSpine), name);
}
ObjectPool* EffectPool::GetLargeParticlePool(std::string_view name) {
    return GetEffectPool(LayerOf(kLargeParticle), name);
}
ObjectPool* EffectPool::GetLargeSpinePool(std::string_view name) { return GetEffectPool(LayerOf(kLargeSpine), name); }
ObjectPool* EffectPool::GetTerrianParticlePool(std::string_view name) {
    return GetEffectPool(LayerOf(kTerrainParticle), name);
}
ObjectPool* EffectPool::GetSkyParticPool(std::string_view name) { return GetEffectPool(LayerOf(kSkyParticle), name); }
ObjectPool* EffectPool::GetCommonParticlePool(std::string_view folder, std::string_view name) {
    Layer layer = LayerOf(kCommonParticle);
    layer.folder = folder;
    return GetEffectPool(layer, name);
}
ObjectPool* EffectPool::GetCommonSpinePool(std::string_view folder, std::string_view name) {
    Layer layer = LayerOf(kCommonSpine);
    layer.folder = folder;
    return GetEffectPool(layer, name);
}

// --- Playing and tear-down ------------------------------------------------------------------------------------------

void EffectPool::ReturnWhenClipsEnd(ObjectPool& pool, Node& effect) {
    auto* marker = effect.Get<PooledObject>();
    if (!marker) return;
    WatchClips(Ref<ObjectPool>(pool), ElementLife<PooledObject>(marker), kClipCheckSeconds);
}

Node* EffectPool::Spawn(ObjectPool* pool, glm::vec3 worldPosition) {
    const bool makesOne = pool && pool->IdleCount() == 0;
    Node* effect = pool ? pool->ApplyObject(true) : nullptr;
    if (!effect) return nullptr;
    if (makesOne) LastPlayed().NoteMade(*pool);
    effect->SetWorldPosition(worldPosition);
    std::vector<ParticleEmitter*> emitters = std::move(SpareEmitters());
    emitters.clear();
    GatherEmitters(*effect, emitters);
    struct GiveBack {
        std::vector<ParticleEmitter*>& list;
        ~GiveBack() {
            if (list.capacity() > SpareEmitters().capacity()) SpareEmitters() = std::move(list);
        }
    } giveBack{emitters};
    if (auto* own = effect->Get<ParticleEmitter>(); own && std::ranges::find(emitters, own) == emitters.end())
        emitters.insert(emitters.begin(), own);
    if (emitters.empty()) {
        // An animated effect with no particles (a rug rolling out) goes back once its clips have played out.
        if (!effect->GetAllInChildren<ClipPlayer>(false).empty() || effect->Get<ClipPlayer>())
            ReturnWhenClipsEnd(*pool, *effect);
        return effect;
    }
    Ref<ObjectPool> home(pool);
    Ref<Node> self(effect);
    // The effect goes back once its last emitter is done. Several share a count of those still playing. Most
    // effects have one emitter: the effect goes back at its first finish, whose callback, holding the two handles
    // alone, needs no allocation of its own, and then leaves one that does nothing for the later finishes of this
    // use, as a count past zero did.
    std::shared_ptr<size_t> left;
    if (emitters.size() > 1) left = std::make_shared<size_t>(emitters.size());
    for (ParticleEmitter* emitter : emitters) {
        if (left)
            emitter->SetFinishedCallback(OwnedCallback<ParticleEmitter&>(*pool, [left, home, self](ParticleEmitter&) {
                if (--*left == 0) GoHome(home, self);
            }));
        else
            emitter->SetFinishedCallback(OwnedCallback<ParticleEmitter&>(*pool, [home, self](ParticleEmitter& done) {
                if (ObjectPool* p = home.Get()) done.SetFinishedCallback(OwnedCallback<ParticleEmitter&>(*p, Nothing));
                GoHome(home, self);
            }));
        emitter->Play();
        // The bursts at its start come out now: an effect that takes over from a piece hidden this frame shows in
        // this frame, not after a frame of empty cell.
        emitter->Simulate(0);
    }
    return effect;
}

void EffectPool::DestroyPools() {
    for (Dic* dic : {&flexEffectDic, &specialEffectDic, &barrierEffectDic, &largeEffectDic, &appendEffectDic,
                     &groundEffectDic, &surroundEffectDic, &coverEffectDic, &skyEffectDic, &fullScreenEffectDic})
        dic->Clear();
    mPreWarmingList.clear();
    DestroyPoolsUnder(GetNode());
}

}  // namespace vr
