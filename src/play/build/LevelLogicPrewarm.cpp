// Before the board is built the level is read once for everything it can need, and the pools load it all without
// blocking: the templates of every kind on the board or in the entrances' tables, the terrain markers, the
// specials' and boosters' effects and the goal icons. Then one object of each kind is taken out, warms its own
// effects and goes back, so that nothing is loaded while the board is built or played.
#include "app/AudioMgr.h"
#include "app/shell/SceneMgr.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/MagicBox.h"
#include "core/CDNMgr.h"
#include "core/NamePrefab.h"
#include "core/ObjectPool.h"
#include "core/QMEnumEx.h"
#include "elements/AreaConfigs.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/SuperColorData.h"
#include "play/build/BuildU.h"
#include "play/flow/EffectMergeAnimU.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "play/specials/SpecialSprite.h"
#include "services/FireLogU.h"

#include <algorithm>

namespace vr {
namespace {

// The need list's layers: a kind of layer n other than the main layer is listed as n x 100000 + its number.
enum class Layer { Flex = 0, Special = 1, Barrier = 2, Sky = 3, Ground = 4, Surround = 5, Cover = 6, Large = 7 };
// Kind numbers must stay between 1 and 99999 for the layers above Flex. A larger number would run
// into the next layer's range, and a 0 would land exactly on the border that Decode reads as part
// of the layer below.
constexpr int kLayerStep = 100000;

// The Flex layer is number 0, so a main-layer kind is listed as its plain number. Kind 5 stays 5
// on Flex and becomes 300005 on Sky.
constexpr int Code(Layer layer, int kind) { return static_cast<int>(layer) * kLayerStep + kind; }
// Lets callers pass an enum member without a cast. A call with a plain int still goes to the
// function above, since a non-template is preferred on an equal match, so the call inside does not
// recurse.
template <typename E>
constexpr int Code(Layer layer, E kind) {
    return Code(layer, static_cast<int>(kind));
}

// The layer and kind taken back out of one listed number; the helpers below choose their enum type
// and pool by it.
struct Decoded {
    Layer layer = Layer::Flex;
    int kind = 0;
};

// Tested from the top layer down, as the list was made.
Decoded Decode(int value) {
    // The highest layer must be tried first, since a large value is also above the borders of the
    // lower layers. 300005 is not above 700000, 600000, 500000 or 400000 but is above 300000,
    // which gives Sky and kind 5. From the bottom up it would stop at Special with kind 200005.
    for (int layer = static_cast<int>(Layer::Large); layer >= 1; --layer)
        if (value > layer * kLayerStep) return {static_cast<Layer>(layer), value - layer * kLayerStep};
    // Whatever is not above 100000 belongs to the main layer and is its own kind number.
    return {Layer::Flex, value};
}

// Keeps the list free of repeats and in the order the kinds were first met. The search is linear,
// which suits a list with one entry per kind rather than per cell.
void Need(std::vector<int>& list, int value) {
    // Only a plain 0 is dropped. A kind 0 on Special would arrive as 100000 and be listed, which
    // is why the board's special, barrier and surround kinds are compared with None before they
    // are coded.
    if (value != 0 && std::ranges::find(list, value) == list.end()) list.push_back(value);
}

// Board cells holding these kinds add nothing to the list; 1 to 5 and 10 to 14 are added at the
// end of PreWarmPool_BuildList for any level that has a config.
bool IsColourKind(FlexElementType type) {
    const int kind = static_cast<int>(type);
    return (kind >= 1 && kind <= 5) || type == FlexElementType::Jewel_Random || (kind >= 10 && kind <= 15);
}

// The SuperColorState value at which the super colour effects are loaded in place of the plain
// two-colour animation.
constexpr int kSuperColourOn = 2;
// Folder and name are kept apart because SetCommonParticlePool takes them as two arguments; they
// are joined only to ask whether the asset is shipped.
constexpr std::string_view kCoinFlyTailFolder = "Effects/Particle/UI/LevelScene/";
constexpr std::string_view kCoinFlyTail = "CoinFlyTail";
constexpr std::string_view kTerrainFolder = "Effects/Particle/Element/Terrain/";
constexpr std::string_view kExchangeLight = "Total/ElementExchangeLight";
constexpr std::string_view kMainLayerReport = "250429_Rozuz1_1";

// The specials' effects every level warms: skeletal animations, particles, and terrain particles.
constexpr std::string_view kSpecialSpines[] = {"Total/SpecialTwoPlaneExplode", "Total/SpecialTwoBombAnimation"};
// Names are relative to the Special folder under the particle root; SpecialParticle puts the front
// part on for the shipped check, while the pool is given the short name.
constexpr std::string_view kSpecialParticles[] = {"Total/SpecialRowColStripeEffect", "Total/SpecialRowColStripe2Effect",
                                                  "Total/SpecialRowColSpreadEffect", "Total/SpecialRowColHitEffect",
                                                  "Total/DoubleBombExplode",         "Total/DoubleBombExplode_B",
                                                  "Total/SpecialBombExplode_B"};
// These two lie under kTerrainFolder and go through SetTerrianParticlePool, so they cannot be
// moved into the list above without changing the address that is checked.
constexpr std::string_view kSpecialTerrainParticles[] = {"Total/SpecialPlaneLockEffect", "Total/SpecialComboTip"};
constexpr std::string_view kColourTargetParticles[] = {
    "Total/SpecialColorTargetLightning", "Total/SpecialColorTargetRed",    "Total/SpecialColorTargetGreen",
    "Total/SpecialColorTargetBlue",      "Total/SpecialColorTargetYellow", "Total/SpecialColorTargetPurple"};
// The sounds of what any level's matches make and spend (the specials' births, the combos' starts, the plane's
// flight) and of a goal that is met: each would otherwise be read from disk the first time it plays.
constexpr std::string_view kPlaySounds[] = {"LevelScene/Special_Rocket_creation",
                                            "LevelScene/Special_Bomb_creation",
                                            "LevelScene/Special_Plane_creation",
                                            "LevelScene/Special_ColorBall_Creation",
                                            "LevelScene/Special_Plane_Take_Off",
                                            "LevelScene/Special_Plane_Hit",
                                            "LevelScene/Special_Combo_BombActivation",
                                            "LevelScene/Special_Combo_RocketActivation",
                                            "LevelScene/SFX_TargetFinish"};
// Boosters are not part of the need list. Their pools are loaded, but the second pass does not
// take one out to warm it.
constexpr BoosterType kBoosters[] = {BoosterType::Booster_Hammer, BoosterType::Booster_H, BoosterType::Booster_V,
                                     BoosterType::Booster_Exchange};

// Longer addresses are made by nesting calls. The inner result is a temporary that lives until the
// whole expression ends, so viewing it from the outer call is fine, but a view of it must not be
// stored.
std::string Join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// "Total/DoubleColorExplode" becomes the particle root followed by
// "Special/Total/DoubleColorExplode".
std::string SpecialParticle(std::string_view name) { return Join(EffectPool::kParticleRoot, Join("Special/", name)); }
std::string SpecialSpine(std::string_view name) { return Join(EffectPool::kSpineRoot, Join("Special/", name)); }

// The address of a listed kind's template.
std::string AddressOf(Decoded kind) {
    // The switch has no default, so a compiler that warns about unhandled enum members can point
    // here when a layer is added. PoolOf, WordsOf, StartLoad and SetKind need the same new case.
    // Flex breaks out to the return below, which also gives the function a result on its last
    // path.
    switch (kind.layer) {
        case Layer::Large:
            return NamePrefab::GetPrefabFullPath(static_cast<LargeElementType>(kind.kind));
        case Layer::Cover:
            return NamePrefab::GetPrefabFullPath(static_cast<CoverType>(kind.kind));
        case Layer::Surround:
            return NamePrefab::GetPrefabFullPath(static_cast<SurroundType>(kind.kind));
        case Layer::Ground:
            return NamePrefab::GetPrefabFullPath(static_cast<GroundType>(kind.kind));
        case Layer::Sky:
            return NamePrefab::GetPrefabFullPath(static_cast<SkyType>(kind.kind));
        case Layer::Barrier:
            return NamePrefab::GetPrefabFullPath(static_cast<BarrierElementType>(kind.kind));
        case Layer::Special:
            return NamePrefab::GetPrefabFullPath(static_cast<SpecialElementType>(kind.kind));
        case Layer::Flex:
            break;
    }
    return NamePrefab::GetPrefabFullPath(static_cast<FlexElementType>(kind.kind));
}

// The kind's member name and the words of its set-up errors.
struct LayerWords {
    // The name is held by value, while the two views below point at string literals, which last
    // for the whole run. A view of a temporary string must not be put in them.
    std::string name;
    std::string_view noPool;
    std::string_view noObject;
};

// Gives the error texts their layer-specific wording, so that one warming loop can serve the eight
// layers.
LayerWords WordsOf(Decoded kind) {
    switch (kind.layer) {
        case Layer::Large:
            return {QMEnumEx::ToString_Better(static_cast<LargeElementType>(kind.kind)),
                    "pool == null largeType:", "obj == null largeType:"};
        case Layer::Cover:
            return {QMEnumEx::ToString_Better(static_cast<CoverType>(kind.kind)),
                    "pool == null coverType:", "obj == null coverType:"};
        case Layer::Surround:
            return {QMEnumEx::ToString_Better(static_cast<SurroundType>(kind.kind)),
                    "pool == null surroundType:", "obj == null surroundType:"};
        case Layer::Ground:
            return {QMEnumEx::ToString_Better(static_cast<GroundType>(kind.kind)),
                    "pool == null groundType:", "obj == null groundType:"};
        case Layer::Sky:
            return {QMEnumEx::ToString_Better(static_cast<SkyType>(kind.kind)),
                    "pool == null skyType:", "obj == null skyType:"};
        case Layer::Barrier:
            return {QMEnumEx::ToString_Better(static_cast<BarrierElementType>(kind.kind)),
                    "pool == null barriertype:", "obj == null barriertype:"};
        case Layer::Special:
            return {QMEnumEx::ToString_Better(static_cast<SpecialElementType>(kind.kind)),
                    "pool == null specialtype:", "obj == null specialtype:"};
        case Layer::Flex:
            break;
    }
    return {QMEnumEx::ToString_Better(static_cast<FlexElementType>(kind.kind)),
            "pool == null flexType:", "obj == null flexType:"};
}

// The reading side of StartLoad: for a given layer it must ask for the pool that StartLoad's
// setter fills. If the two differ, PreWarmPool_SCSGLayer finds no pool and the map build fails.
ObjectPool* PoolOf(TilePool& pools, Decoded kind) {
    switch (kind.layer) {
        case Layer::Large:
            return pools.GetLargeSpritePool(static_cast<LargeElementType>(kind.kind));
        case Layer::Cover:
            return pools.GetCoverPool(static_cast<CoverType>(kind.kind));
        case Layer::Surround:
            return pools.GetSurroundPool(static_cast<SurroundType>(kind.kind));
        case Layer::Ground:
            return pools.GetGroundPool(static_cast<GroundType>(kind.kind));
        case Layer::Sky:
            return pools.GetSkyPool(static_cast<SkyType>(kind.kind));
        case Layer::Barrier:
            return pools.GetBarrierSpritePool(static_cast<BarrierElementType>(kind.kind));
        case Layer::Special:
            return pools.GetSpecialSpritePool(static_cast<SpecialElementType>(kind.kind));
        case Layer::Flex:
            break;
    }
    return pools.GetFlexSpritePool(static_cast<FlexElementType>(kind.kind));
}

// The setters take the bare kind number, with the layer's offset already removed by Decode. The
// call only starts the load; PreWarmPool waits for the end before a pool is used.
void StartLoad(TilePool& pools, Decoded kind) {
    switch (kind.layer) {
        case Layer::Large:
            return pools.SetLargePrefabsPool(kind.kind);
        case Layer::Cover:
            return pools.SetCoverPool(kind.kind);
        case Layer::Surround:
            return pools.SetSurroundPool(kind.kind);
        case Layer::Ground:
            return pools.SetGroundPool(kind.kind);
        case Layer::Sky:
            return pools.SetSkyPool(kind.kind);
        case Layer::Barrier:
            return pools.SetBarrierPrefabsPool(kind.kind);
        case Layer::Special:
            return pools.SetSpecialPrefabsPool(kind.kind);
        case Layer::Flex:
            return pools.SetFlexPrefabsPool(kind.kind);
    }
}

// Tells the element its kind, as the pool gave it under that kind's key.
void SetKind(ElementSprite& element, Decoded kind) {
    // The static casts below are not checked at run time, so both the layer and the element's real
    // class are tested first. An element of another class is left as it came, with no error.
    const auto is = [&element](const ComponentKind& type) { return element.Kind().IsA(type); };
    if (kind.layer == Layer::Large && is(LargeSprite::StaticKind()))
        static_cast<LargeSprite&>(element).largeType = static_cast<LargeElementType>(kind.kind);
    else if (kind.layer == Layer::Cover && is(CoverSprite::StaticKind()))
        static_cast<CoverSprite&>(element).coverType = static_cast<CoverType>(kind.kind);
    else if (kind.layer == Layer::Surround && is(SurroundSprite::StaticKind()))
        static_cast<SurroundSprite&>(element).surroundType = static_cast<SurroundType>(kind.kind);
    else if (kind.layer == Layer::Ground && is(GroundSprite::StaticKind()))
        static_cast<GroundSprite&>(element).groundType = static_cast<GroundType>(kind.kind);
    else if (kind.layer == Layer::Sky && is(SkySprite::StaticKind()))
        static_cast<SkySprite&>(element).skyType = static_cast<SkyType>(kind.kind);
    else if (kind.layer == Layer::Barrier && is(BarrierSprite::StaticKind()))
        static_cast<BarrierSprite&>(element).barrierType = static_cast<BarrierElementType>(kind.kind);
    else if (kind.layer == Layer::Special && is(SpecialSprite::StaticKind()))
        static_cast<SpecialSprite&>(element).specialType = static_cast<SpecialElementType>(kind.kind);
    else if (kind.layer == Layer::Flex && is(FlexSprite::StaticKind()))
        static_cast<FlexSprite&>(element).flexType = static_cast<FlexElementType>(kind.kind);
}

}  // namespace

// Runs as a coroutine in a fixed order: list the kinds, start the loads, wait, warm one object of
// each kind, wait again. A failed step sets isMapBuildFailed and ends the routine early, so
// whoever runs it has to look at that flag and not only at its end.
Routine LevelLogic::PreWarmPool() {
    std::vector<int> needs;
    int exitCount = 0;
    PreWarmPool_BuildList(needs, exitCount);
    // Both managers are fetched once and these pointers are used across the waits below.
    TilePool* tilePool = TilePool::Instance();
    EffectPool* effectPool = EffectPool::Instance();
    // A manager that does not exist counts as finished, so the waits cannot hang on it. One that
    // exists holds the routine until its IsAllPoolInited answers true.
    const auto loading = [tilePool, effectPool] {
        return (tilePool && !tilePool->IsAllPoolInited()) || (effectPool && !effectPool->IsAllPoolInited());
    };
    if (!PreWarmPool_Element(needs, exitCount)) {
        isMapBuildFailed = true;
        co_return;
    }
    // At least one frame passes before the first question is asked, even when nothing is left to
    // load.
    do {
        co_await NextFrame();
    } while (loading());
    // Must come after the wait, because it takes objects out of the pools whose loads were started
    // above.
    if (!PreWarmPool_SCSGLayer(needs)) {
        isMapBuildFailed = true;
        co_return;
    }
    // Warming an element can ask the pools for more, such as its own effects, so both managers are
    // waited for a second time.
    do {
        co_await NextFrame();
    } while (loading());
    co_await NextFrame();
}

// Fills the list in three parts: what lies on the cells and in the level's own tables, what the
// entrances can drop, and a fixed set. It only reads the level and appends numbers; nothing is
// loaded here.
void LevelLogic::PreWarmPool_BuildList(std::vector<int>& typeCountDic, int& exitCount) const {
    exitCount = 0;
    // Without a config the list stays empty and the exit count is 0; even the fixed kinds at the
    // end are not added.
    if (!levelConfig) return;
    const LevelConfig& level = *levelConfig;
    // The records by cell, in the level's order (row by row); the maps hold every cell of a small board too.
    for (const auto& [index, tile] : level.tileConfigDic) {
        if (!tile) continue;
        // Counted before the element record is looked up, so an exit on a cell without such a
        // record still counts.
        if (tile->tileType == TileType::Exit) ++exitCount;
        const auto record = level.GetElementConfig(index);
        if (!record) continue;
        // One main piece is taken per cell, in the order flex, special, barrier. A special is read
        // only when the cell has no flex kind, and a barrier only when it has neither.
        if (record->flexType == FlexElementType::None) {
            if (record->specialType != SpecialElementType::None)
                Need(typeCountDic, Code(Layer::Special, record->specialType));
            else if (record->barrierType != BarrierElementType::None)
                Need(typeCountDic, Code(Layer::Barrier, record->barrierType));
        } else if (!IsColourKind(record->flexType)) {
            // Listed without Code because the main layer's offset is 0.
            Need(typeCountDic, static_cast<int>(record->flexType));
        }
        // Of the sky kinds only Cloud is taken from the cell records; Blinds, TableCloth and
        // PuzzleMap are found through their own tables after the loop.
        if (record->skyType == SkyType::Cloud) Need(typeCountDic, Code(Layer::Sky, SkyType::Cloud));
        // Only the five kinds named here are listed from a cell. ZhaoPian and Paper come from
        // their own tables below, and a new ground kind has to be added in one of the two places
        // to be warmed.
        const GroundType ground = record->groundType;
        if (ground == GroundType::Blanket1 || ground == GroundType::Blanket2 || ground == GroundType::Blanket3 ||
            ground == GroundType::Carpet || ground == GroundType::FlowerFloor)
            Need(typeCountDic, Code(Layer::Ground, ground));
        if (record->surroundType != SurroundType::None) Need(typeCountDic, Code(Layer::Surround, record->surroundType));
        // Other cover kinds on a cell are passed over, so a new one must be named here to be
        // loaded ahead.
        if (record->coverType == CoverType::ChainLock1 || record->coverType == CoverType::ChainLock2)
            Need(typeCountDic, Code(Layer::Cover, record->coverType));
    }

    // These pieces have tables of their own in the level, and one record is enough to need the
    // kind. However many records there are, the kind is listed once.
    if (!level.blindsDic.Empty()) Need(typeCountDic, Code(Layer::Sky, SkyType::Blinds));
    if (!level.picnicClothDic.Empty()) Need(typeCountDic, Code(Layer::Sky, SkyType::TableCloth));
    if (!level.puzzleMapCfgDic.Empty()) Need(typeCountDic, Code(Layer::Sky, SkyType::PuzzleMap));
    if (!level.glassPaperConfigDic.Empty()) Need(typeCountDic, Code(Layer::Ground, GroundType::ZhaoPian));
    if (!level.origamiDic.Empty()) Need(typeCountDic, Code(Layer::Ground, GroundType::Paper));

    // Large pieces are found through their tables, not through the cell records above.
    const auto large = [&typeCountDic](LargeElementType type) { Need(typeCountDic, Code(Layer::Large, type)); };
    if (!level.bottleBoxConfigDic.Empty()) large(LargeElementType::BottleBox);
    if (!level.columnDic.Empty()) large(LargeElementType::WoodColumn);
    if (!level.tapeMeasure2Dic.Empty()) large(LargeElementType::TapeMeasure2);
    if (!level.iceCrusherDic.Empty()) large(LargeElementType::IceCrusher);
    if (!level.cakeBombConfigDic.Empty()) large(LargeElementType::CakeBomb);
    // The kind stands in the record here, so the records are walked one by one. Three records of
    // two different kinds give two entries, as Need drops the repeat.
    for (const auto& [key, record] : level.safeBoxConfigDic)
        if (record) large(record->largeType);
    if (!level.oilBoxConfigDic.Empty()) large(LargeElementType::OilBox);
    if (!level.gopherBoxConfigDic.Empty()) large(LargeElementType::GopherBox);
    for (const auto& [key, record] : level.catBoxConfigDic)
        if (record) large(record->largeType);
    // One fixed kind stands for the whole table here and on the next line, whatever the records
    // hold.
    if (!level.bigCandyConfigDic.Empty()) large(LargeElementType::BigCandy4);
    if (!level.midCandyConfigDic.Empty()) large(LargeElementType::MidCandy1);
    if (!level.incubatorConfigDic.Empty()) large(LargeElementType::BirdNest);
    if (!level.neonLightConfigDic.Empty()) large(LargeElementType::NeonLight);
    if (!level.stoneColumnDic.Empty()) large(LargeElementType::StoneColumn);
    if (!level.trainConfigDic.Empty()) large(LargeElementType::Train);
    if (!level.shootingTargetBoxConfigDic.Empty()) large(LargeElementType::ShootingTargetBox);
    if (!level.punchBoxConfigDic.Empty()) large(LargeElementType::PunchBox);

    for (const auto& [key, preset] : level.entranceCustomPresetConfigDic) {
        if (!preset) continue;
        for (const PresetElementConfig& drop : preset->presetElementConfigList) {
            // An entry with no pieces left to give can never drop, so its kind is not loaded for
            // nothing.
            if (drop.count <= 0) continue;
            // The flex kind wins over the special, as on the board. Jewel_Random and Puzzle_Random
            // are not listed, but they still count as a kind, so a special in the same entry is
            // not read.
            const bool hasKind = drop.flexType != FlexElementType::None;
            if (hasKind && drop.flexType != FlexElementType::Jewel_Random &&
                drop.flexType != FlexElementType::Puzzle_Random)
                Need(typeCountDic, static_cast<int>(drop.flexType));
            else if (!hasKind && drop.specialType != SpecialElementType::None)
                Need(typeCountDic, Code(Layer::Special, drop.specialType));
            // A surround is needed only with a piece to go round. An entry with Jewel_Random and a
            // surround lists the surround alone; one with neither flex nor special lists nothing.
            const bool makesPiece = hasKind || drop.specialType != SpecialElementType::None;
            if (makesPiece && drop.surroundType != SurroundType::None)
                Need(typeCountDic, Code(Layer::Surround, drop.surroundType));
        }
    }
    // Shared by the common chance list and the custom ones. Only the flex kind is read from these
    // entries, not specials or surrounds.
    const auto spawns = [&typeCountDic](const std::vector<EntranceGenConfig>& list) {
        for (const EntranceGenConfig& entry : list) {
            // An entry without a positive weight is treated as one that cannot be drawn.
            if (entry.weights <= 0) continue;
            const FlexElementType type = entry.flexType;
            if (type == FlexElementType::None || type == FlexElementType::Jewel_Random ||
                type == FlexElementType::Puzzle_Random)
                continue;
            Need(typeCountDic, static_cast<int>(type));
        }
    };
    spawns(level.entranceCommonChanceConfigList);
    for (const auto& [key, chances] : level.entranceCustomChanceConfigDic)
        if (chances) spawns(chances->entranceConfigList);

    // Listed for any level with a config, whether or not the board shows them. Those already met
    // are not added twice.
    for (int kind : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14}) Need(typeCountDic, kind);
    // Play can make these five on a board that starts without them, so they do not depend on the
    // cells or the entrances.
    for (SpecialElementType special :
         {SpecialElementType::SpecialColor, SpecialElementType::SpecialBomb, SpecialElementType::SpecialPlane,
          SpecialElementType::SpecialRow, SpecialElementType::SpecialCol})
        Need(typeCountDic, Code(Layer::Special, special));
}

// Starts the loads and returns without waiting for them. Assets that IsShipped refuses are passed
// over silently; the only failure is a missing highlight pool.
bool LevelLogic::PreWarmPool_Element(const std::vector<int>& typeCountDic, int exitCount) {
    TilePool* tiles = TilePool::Instance();
    EffectPool* effects = EffectPool::Instance();
    // With either manager missing nothing is started, and this is not reported as a failure.
    if (!tiles || !effects) return true;
    // The shipped check uses the joined address, while the pool gets folder and name apart. The
    // local helpers further down follow the same pattern.
    const auto common = [tiles](std::string_view folder, std::string_view name) {
        if (BuildU::IsShipped(Join(folder, name))) tiles->SetCommonPool(folder, name);
    };
    if (exitCount > 0) common("Prefabs/Element/Tile/", "Total/exit");
    if (levelConfig && !levelConfig->magicBoxConfigDic.Empty()) {
        common(MagicBox::kPrefabFolder, MagicBox::kPrefabName);
        if (BuildU::IsShipped(Join(kTerrainFolder, MagicBox::kBirthParticle)))
            effects->SetTerrianParticlePool(MagicBox::kBirthParticle);
    }
    // This pool is not asked for by name but must already be set on the effect manager. Without it
    // the build is given up, though the loads started above go on.
    ObjectPool* highlight = effects->mapGridTileHighLight.Get();
    if (!highlight) {
        Log::Error("InitPreLoadRes FxPool.Instance.mapGridTileHighLight==null");
        return false;
    }
    highlight->PreWarm();

    const auto spine = [effects](std::string_view name) {
        if (BuildU::IsShipped(SpecialSpine(name))) effects->SetSpecialSpinePool(name);
    };
    const auto particle = [effects](std::string_view name) {
        if (BuildU::IsShipped(SpecialParticle(name))) effects->SetSpecialParticlePool(name);
    };
    const auto terrain = [effects](std::string_view name) {
        if (BuildU::IsShipped(Join(kTerrainFolder, name))) effects->SetTerrianParticlePool(name);
    };
    // The check builds the address ending in "Special/Total/SpecialPlane_Disappear", but the pool
    // is set by kind, so the two must keep naming the same asset.
    if (BuildU::IsShipped(SpecialSpine(Join("Total/", Join("SpecialPlane", "_Disappear")))))
        effects->SetSpecialSpinePool(SpecialElementType::SpecialPlane);
    for (std::string_view name : kSpecialSpines) spine(name);
    particle("Total/DoubleColorExplode");
    // Both the finished download and the switched-on state are needed. With only one of them the
    // plain animation is loaded, so the super assets are not asked for before they are on the
    // device.
    if (CDNMgr::IsDownloadFinish(HDModuleType::SuperColor) &&
        SuperColorData::Instance().SuperColorState == kSuperColourOn) {
        spine("Total/SuperSpecialTwoColorAnimation");
        particle("Total/SuperSpecialColorParticle");
    } else {
        spine("Total/SpecialTwoColorAnimation");
    }
    for (std::string_view name : kSpecialParticles) particle(name);
    for (std::string_view name : kSpecialTerrainParticles) terrain(name);
    for (std::string_view name : kColourTargetParticles) particle(name);

    if (levelConfig) {
        // Several cloths may collect the same goal, so the types are gathered without repeats
        // first and one pool is set per type.
        std::vector<LevelCollectType> cloths;
        for (const auto& [key, cloth] : levelConfig->picnicClothDic)
            if (cloth && std::ranges::find(cloths, cloth->collectType) == cloths.end())
                cloths.push_back(cloth->collectType);
        for (LevelCollectType type : cloths)
            if (BuildU::IsShipped(Join(TilePool::kCollectTargetRoot, QMEnumEx::ToString_Better(type))))
                tiles->SetCollectTargetPool(static_cast<int32_t>(type));
    }
    if (BuildU::IsShipped(Join(kCoinFlyTailFolder, kCoinFlyTail)))
        effects->SetCommonParticlePool(kCoinFlyTailFolder, kCoinFlyTail);

    // The exit count and the effects are dealt with above; from here the need list decides which
    // element templates are loaded.
    for (int value : typeCountDic) {
        const Decoded kind = Decode(value);
        if (BuildU::IsShipped(AddressOf(kind))) StartLoad(*tiles, kind);
    }
    for (BoosterType booster : kBoosters) {
        const std::string address = Join(
            TilePool::kBoosterRoot, Join(NamePrefab::GetPrefabFolder(booster), QMEnumEx::ToString_Better(booster)));
        if (BuildU::IsShipped(address)) tiles->SetBoosterSpritePool(static_cast<int32_t>(booster));
    }
    if (BuildU::IsShipped(Join(kTerrainFolder, kExchangeLight)))
        effects->SetCommonParticlePool(kTerrainFolder, kExchangeLight);
    if (BuildU::IsShipped(Join(TilePool::kCollectTargetRoot, TilePool::kCollectShadow)))
        tiles->SetCollectTargetShadowPool();
    EffectMergeAnimU::PreWarm();
    for (std::string_view sound : kPlaySounds) AudioMgr::PreLoadSound(sound);
    return true;
}

// Stops at the first kind that cannot be warmed, so the kinds after it in the list stay cold. It
// relies on the loads of PreWarmPool_Element having ended.
bool LevelLogic::PreWarmPool_SCSGLayer(const std::vector<int>& typeCountDic) {
    TilePool* tiles = TilePool::Instance();
    if (!tiles) return true;
    for (int value : typeCountDic) {
        if (value == static_cast<int>(FlexElementType::Jewel_Random)) continue;
        const Decoded kind = Decode(value);
        const std::string address = AddressOf(kind);
        // The same test as in the loading pass. Without it a kind that was skipped there would be
        // looked up here, found without a pool, and fail the whole build.
        if (!BuildU::IsShipped(address)) continue;
        ObjectPool* pool = PoolOf(*tiles, kind);
        const LayerWords words = WordsOf(kind);
        if (!pool) {
            Log::Error("{}{}", words.noPool, words.name);
            return false;
        }
        Node* node = pool->ApplyObject(true);
        // A missing object and an object without an ElementSprite are handled alike: in both cases
        // there is nothing to warm.
        ElementSprite* element = node ? node->Get<ElementSprite>() : nullptr;
        if (!element) {
            // A main-layer failure gets a longer report with the pool's path, prefab, idle count
            // and tag, which goes to FireLogU as well as to the log. The other layers log one
            // line.
            if (kind.layer == Layer::Flex) {
                const std::string report = fmt::format(
                    "{}{} pool.prfabPath: {} pool.prefab=null?: {} pool.transform=null?: {} objList.Count: {} "
                    "pool.tag: {}",
                    words.noObject, words.name, pool->prefabPath, pool->prefab ? "false" : "true", "false",
                    pool->IdleCount(), pool->tag);
                Log::Error("pool.ApplyObject() == null flexType:{}", words.name);
                FireLogU::Log_DebugLog(std::string(kMainLayerReport), report);
                Log::Error("{}", report);
            } else {
                Log::Error("{}{}", words.noObject, words.name);
            }
            // An object that came out without the right component is handed back before giving up,
            // so the pool does not lose it.
            if (node) pool->ReturnObject(*node);
            return false;
        }
        // The kind goes in before Preload, so that an element whose warming depends on its kind
        // does not read the one left from before.
        SetKind(*element, kind);
        element->Preload();
        // Handed back at once, which leaves the warmed object ready for the board to take.
        pool->ReturnObject(*node);
    }
    return true;
}

}  // namespace vr
