// The board build's sections after the grid: the background, the terrain (exits, portals, magic boxes, conveyors)
// and one piece per cell and layer for the ground, sky, surround, cover and append layers, each from the level's
// records and the level's pools.
#include "board/grid/GroundU.h"
#include "board/grid/MapU.h"
#include "board/grid/MeshCombine.h"
#include "board/grid/SkyU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileBg.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/Conveyor.h"
#include "board/terrain/ConveyorConfig.h"
#include "board/terrain/MagicBox.h"
#include "board/terrain/PortalConfig.h"
#include "board/terrain/PortalMark.h"
#include "core/DirectionTurn.h"
#include "core/NamePrefab.h"
#include "core/ObjectPool.h"
#include "core/ScreenU.h"
#include "elements/AreaConfigs.h"
#include "elements/layers/AppendSpriteU.h"
#include "elements/layers/Blanket.h"
#include "elements/layers/Blinds.h"
#include "elements/layers/Bubble.h"
#include "elements/layers/Carpet.h"
#include "elements/layers/ChainLock.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/FlowerFloor.h"
#include "elements/layers/GlassPaper.h"
#include "elements/layers/IceCube.h"
#include "elements/layers/Origami.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/build/BuildU.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"

#include <array>

namespace vr {
namespace {

// Fills the board's background, terrain and layers from levelConfig. Most sections follow one
// path: take a pooled node, position and initialise it, then register it with a grid helper such
// as GroundU, SkyU or TileMgr, or in a container that LevelLogic keeps. Kinds that sit on one cell
// are found by walking the cell records, while kinds that span cells come from their own
// dictionary in the level. A piece that cannot be taken is skipped and the build goes on without
// it. InitTile, InitGroundType and InitSkyType run their parts in a fixed order.
constexpr std::string_view kExitFolder = "Prefabs/Element/Tile/";
constexpr std::string_view kExitName = "Total/exit";
// The origami's picture is centred on its four-by-four block, a cell and a half from its top-left cell.
constexpr float kOrigamiReach = 1.695f;

// An exit marker stands on the side pieces leave from, turned to face them (it is drawn facing down).
struct ExitPlacement {
    // Matched against the exit tile's moveFromDirection; the offset is then added to the cell's
    // world position without any scaling.
    DirectionType from;
    glm::vec3 offset;
};
constexpr std::array kExitPlacements = {
    ExitPlacement{DirectionType::Up, {0.0f, 0.8f, 0.0f}},
    ExitPlacement{DirectionType::Down, {0.0f, -0.8f, 0.0f}},
    ExitPlacement{DirectionType::Left, {0.6f, 0.0f, 0.0f}},
    ExitPlacement{DirectionType::Right, {-0.6f, 0.0f, 0.0f}},
};

// One piece of a layer kind from its pool, active; none for a kind the game does not ship yet.
template <typename T, typename Type>
T* TakePiece(Type type, ObjectPool* (TilePool::*get)(Type)) {
    // Type is deduced from both arguments, so the enum value and the pool getter must agree or the
    // call does not compile. Callers have to handle null, which comes back when there are no
    // pools, the kind is not shipped, no node was handed out, or the node lacks the component.
    TilePool* pools = TilePool::Instance();
    if (!pools || !BuildU::IsShipped(NamePrefab::GetPrefabFullPath(type))) return nullptr;
    Node* node = BuildU::Take((pools->*get)(type));
    T* piece = node ? node->Get<T>() : nullptr;
    if (node && !piece) Log::Error("{} is not a {}", NamePrefab::GetPrefabFullPath(type), T::StaticKind().Name());
    return piece;
}

glm::vec3 Midpoint(int tileIndex1, int tileIndex2) {
    // For two opposite corner cells this is the centre of their block, and the order of the two
    // does not matter: x positions 0 and 3 give 1.5 either way.
    return (MapU::GetTilePosition(tileIndex1) + MapU::GetTilePosition(tileIndex2)) * 0.5f;
}

// Calls visit(tileIndex, record) for every cell record of the level's rectangle, row by row.
template <typename Visit>
void ForEachCell(const LevelConfig& level, Visit visit) {
    // With 2 rows and 3 columns the visits run (0,0), (0,1), (0,2), (1,0) and so on. A cell
    // without a record is passed over, so visitors get a valid record and need no null check.
    for (int row = 0; row < level.mapRow; ++row)
        for (int col = 0; col < level.mapCol; ++col)
            if (auto record = level.GetElementConfig(row, col)) visit(TileU::GetIndex(row, col), *record);
}

}  // namespace

// --- Background and terrain -----------------------------------------------------------------------------------------

void LevelLogic::InitTileBg() {
    TilePool* pools = TilePool::Instance();
    Node* stamp = pools ? BuildU::Take(pools->TileBgPool.Get()) : nullptr;
    TileBg* background = stamp ? stamp->Get<TileBg>() : nullptr;
    // Returning here leaves meshCombine as it was, because the new combiner is made only once
    // there is a background to stamp with.
    if (!background) {
        Log::Error("level {}: the board has no cell background", levelConfig->levelId);
        return;
    }
    meshCombine = std::make_shared<MeshCombine>();
    // One pooled tile serves as a stamp for the whole board. It is moved to a cell first, and then
    // that cell's background and border go to the shared combiner.
    for (const auto& [index, tile] : levelConfig->tileConfigDic) {
        stamp->SetLocalPosition(MapU::GetTilePosition_Local(index));
        background->genTileBgAndBorder1(index, meshCombine.get());
    }
    // Combining has to wait until the loop has added every cell.
    meshCombine->CombineMesh();
    // The stamp still stands on the last cell it was moved to, so it is switched off once the
    // combined mesh exists.
    stamp->SetActive(false);
}

void LevelLogic::InitTile() {
    InitExit();
    InitPortal();
    InitMagicBox();
    InitConveyor();
}

void LevelLogic::InitExit() {
    exitIndexList.clear();
    TilePool* pools = TilePool::Instance();
    for (const auto& [index, tile] : levelConfig->tileConfigDic) {
        if (!tile || tile->tileType != TileType::Exit) continue;
        // Recorded before the marker is taken, so the cell counts as an exit even when no marker
        // can be drawn.
        exitIndexList.push_back(index);
        Node* marker = pools ? BuildU::Take(pools->GetCommonPool(kExitFolder, kExitName)) : nullptr;
        if (!marker) continue;
        // This is the fallback position: if no entry of the table matches the tile's direction,
        // the marker stays on the cell itself.
        marker->SetWorldPosition(MapU::GetTilePosition(index));
        for (const ExitPlacement& place : kExitPlacements) {
            if (place.from != tile->moveFromDirection) continue;
            // The marker is drawn facing down, so the turn is measured from Down. For an Up exit
            // it is the turn from Down to Up, and the marker ends 0.8 above the cell's position.
            marker->SetLocalRotation(DirectionTurn::Degrees(DirectionType::Down, place.from));
            marker->SetWorldPosition(MapU::GetTilePosition(index) + place.offset);
        }
    }
}

void LevelLogic::InitPortal() {
    portalConfigArr.Clear();
    for (const auto& portal : levelConfig->portalConfigList) {
        if (!portal) continue;
        // The same record is stored under both ends, so a lookup from either cell finds the
        // portal: with entrance 12 and exit 40, keys 12 and 40 lead to one record.
        portalConfigArr.Set(portal->enterElementIndex, portal);
        portalConfigArr.Set(portal->exitElementIndex, portal);
    }
    TilePool* pools = TilePool::Instance();
    // The portal records are already in place here, so without pools only the marks are missing.
    if (!pools) return;
    ObjectPool* marks = pools->GetCommonPool(PortalMark::kPrefabFolder, PortalMark::kPrefabName);
    // MarkLevel gets a function instead of a node, so it can take a mark from the pool each time
    // it needs one.
    PortalMark::MarkLevel(*levelConfig, [marks] { return BuildU::Take(marks); });
}

void LevelLogic::InitMagicBox() {
    magicBoxDic.Clear();
    // The clear above also covers a level without magic boxes, where nothing is created and the
    // dictionary stays empty.
    if (!levelConfig->magicBoxConfigDic.Empty()) magicBoxDic = MagicBoxU::CreateMagicBoxes();
}

void LevelLogic::InitConveyor() {
    conveyorDic.Clear();
    for (const auto& [key, config] : levelConfig->conveyorDic) {
        auto conveyor = std::make_shared<Conveyor>();
        conveyor->Init(config);
        conveyorDic.Set(key, std::move(conveyor));
    }
}

// --- Ground ---------------------------------------------------------------------------------------------------------

void LevelLogic::InitGroundType() {
    InitGlass();
    InitPhoto();
    InitCarpet();
    InitOrigami();
    // Bow tie lines are kept per graph in bowTieGraphLineDic and are not registered with GroundU.
    InitBowTieLine();
    InitLuckyCloverLeaf();
}

void LevelLogic::InitGlass() {
    ForEachCell(*levelConfig, [](int index, const ElementConfig& record) {
        const GroundType type = record.groundType;
        if (type != GroundType::Blanket1 && type != GroundType::Blanket2 && type != GroundType::Blanket3) return;
        // The record's own type picks the pool, so the three blanket kinds share this path while
        // each draws from the pool for its type.
        if (auto* blanket = TakePiece<Blanket>(type, &TilePool::GetGroundPool)) {
            blanket->Init(index);
            GroundU::AddBlanket(index, blanket);
        }
    });
}

void LevelLogic::InitPhoto() {
    glassPaperDic.Clear();
    for (const auto& [index, config] : levelConfig->glassPaperConfigDic) {
        auto* photo = TakePiece<GlassPaper>(GroundType::ZhaoPian, &TilePool::GetGroundPool);
        if (!photo) continue;
        photo->Init(config, MapU::GetTilePosition(index));
        glassPaperDic.Set(index, Ref<GlassPaper>(photo));
    }
}

void LevelLogic::InitCarpet() {
    ForEachCell(*levelConfig, [](int index, const ElementConfig& record) {
        if (record.groundType != GroundType::Carpet) return;
        if (auto* carpet = TakePiece<Carpet>(GroundType::Carpet, &TilePool::GetGroundPool)) {
            carpet->Init(index);
            GroundU::AddCarpet(index, carpet);
        }
    });
}

void LevelLogic::InitOrigami() {
    origamisDic.Clear();
    const float scale = ScreenU::GetPadMapScale(false);
    for (const auto& [index, config] : levelConfig->origamiDic) {
        auto* origami = TakePiece<Origami>(GroundType::Paper, &TilePool::GetGroundPool);
        if (!origami) continue;
        // The offset goes right and down from the top-left cell. At scale 1 it is 1.695 each way,
        // and at 0.8 it is 1.356, so the centre follows the map's scale.
        origami->GetNode().SetWorldPosition(MapU::GetTilePosition(index) +
                                            glm::vec3(kOrigamiReach * scale, -kOrigamiReach * scale, 0.0f));
        origami->Init(config);
        // Init also makes the paper the ground of every cell it covers, so the hits on those cells reach it.
        origamisDic.Set(index, Ref<Origami>(origami));
    }
}

void LevelLogic::InitLuckyCloverLeaf() {
    bool any = false;
    ForEachCell(*levelConfig, [&any](int index, const ElementConfig& record) {
        if (record.groundType != GroundType::FlowerFloor) return;
        if (auto* floor = TakePiece<FlowerFloor>(GroundType::FlowerFloor, &TilePool::GetGroundPool)) {
            floor->Init(index);
            GroundU::AddLuckyCloverLeaf(index, floor);
            any = true;
        }
    });
    // Runs once, after the last floor is registered, so the refresh can take the whole set into
    // account. It is skipped when no floor was placed.
    if (any) GroundU::refreshFlowerFloorFrame();
}

// --- Sky ------------------------------------------------------------------------------------------------------------

void LevelLogic::InitSkyType() {
    InitSkyByElementConfig();
    InitBlinds();
    InitPicnicCloth();
    InitPuzzleMap();
}

void LevelLogic::InitSkyByElementConfig() {
    const auto& level = *levelConfig;
    ForEachCell(level, [&level](int index, const ElementConfig& record) {
        if (record.skyType != SkyType::Cloud) return;
        auto tile = level.GetTileConfig(index);
        // A cloud needs a real cell under it: an element record alone is not enough if the tile
        // record is missing or Empty.
        if (!tile || tile->tileType == TileType::Empty) return;
        if (auto* cloud = TakePiece<Cloud>(SkyType::Cloud, &TilePool::GetSkyPool)) {
            cloud->Init(index);
            SkyU::AddCloud(index, cloud);
        }
    });
}

void LevelLogic::InitBlinds() {
    for (const auto& [index, config] : levelConfig->blindsDic) {
        auto* blinds = TakePiece<Blinds>(SkyType::Blinds, &TilePool::GetSkyPool);
        if (!blinds) continue;
        blinds->GetNode().SetWorldPosition(MapU::GetTilePosition(index));
        blinds->Init(config);
        // Set after Init, so the start cell stands whatever Init left in this field.
        blinds->tileIndex = config->StartElementIndex;
        // One blinds piece is registered under each cell it covers: an area of 5, 6 and 7 gives
        // three entries for the same piece.
        for (int cell : config->areaIndexList) SkyU::AddBlinds(cell, blinds);
    }
}

void LevelLogic::InitPicnicCloth() {
    picnicClothLocatedArr.assign(levelConfig->picnicClothDic.Size(), 0);
    size_t slot = 0;
    for (const auto& [index, config] : levelConfig->picnicClothDic) {
        // The slot is claimed before the piece can be skipped, which keeps the array in step with
        // the dictionary's order. If the second of three cloths cannot be taken, the array holds
        // the first key, 0 and the third key.
        const size_t at = slot++;
        auto* cloth = TakePiece<TableCloth>(SkyType::TableCloth, &TilePool::GetSkyPool);
        if (!cloth) continue;
        cloth->GetNode().SetWorldPosition(Midpoint(config->StartElementIndex, config->EndElementIndex));
        cloth->Init(config);
        for (int cell : config->areaIndexList) SkyU::AddPicnicCloth(cell, cloth);
        picnicClothLocatedArr[at] = index;
    }
}

void LevelLogic::InitPuzzleMap() {
    puzzleMapLocatedArr.assign(levelConfig->puzzleMapCfgDic.Size(), 0);
    size_t slot = 0;
    bool any = false;
    for (const auto& [index, config] : levelConfig->puzzleMapCfgDic) {
        const size_t at = slot++;
        auto* map = TakePiece<PuzzleMap>(SkyType::PuzzleMap, &TilePool::GetSkyPool);
        if (!map) continue;
        map->GetNode().SetWorldPosition(Midpoint(config->StartElementIndex, config->EndElementIndex));
        map->Init(config);
        for (int cell : config->areaIndexList) SkyU::AddPuzzleMap(cell, map);
        // Unlike the picnic cloth array, this one stores the first covered cell and not the
        // dictionary key. The check is needed because front() on an empty list is undefined; such
        // a slot keeps its 0.
        if (!config->areaIndexList.empty()) puzzleMapLocatedArr[at] = config->areaIndexList.front();
        any = true;
    }
    // Comes after the loop so that all the placed maps are registered with SkyU before the
    // refresh.
    if (any) SkyU::refreshPuzzleMapAfterInit(*levelConfig);
}

// --- Surround, cover, append ----------------------------------------------------------------------------------------

void LevelLogic::InitSurroundType() {
    ForEachCell(*levelConfig, [](int index, const ElementConfig& record) {
        // A barrier record gets no surround piece, even if it names a surround type.
        if (record.IsBarrierElementType() || record.surroundType == SurroundType::None) return;
        // Asking for the common SurroundSprite type lets one path serve the different surround
        // kinds, with the record's type choosing the pool.
        if (auto* ice = TakePiece<SurroundSprite>(record.surroundType, &TilePool::GetSurroundPool)) {
            ice->Init(index);
            TileMgr::AddSurround(index, ice);
        }
    });
}

void LevelLogic::InitCoverType() {
    ForEachCell(*levelConfig, [](int index, const ElementConfig& record) {
        // Other cover types are passed over silently; nothing is placed or logged for them here.
        if (record.coverType != CoverType::ChainLock1 && record.coverType != CoverType::ChainLock2) return;
        if (auto* chain = TakePiece<ChainLock>(record.coverType, &TilePool::GetCoverPool)) {
            chain->Init(index);
            TileMgr::AddChainLock(index, chain);
        }
    });
}

void LevelLogic::InitAppendType() {
    ForEachCell(*levelConfig, [](int index, const ElementConfig& record) {
        if (record.appendType == AppendType::None) return;
        if (auto* bubble = TakePiece<Bubble>(record.appendType, &TilePool::GetAppendPool)) {
            // No Init call follows for a bubble, so its position has to be set here before it is
            // handed over with its cell.
            bubble->GetNode().SetWorldPosition(MapU::GetTilePosition(index));
            AppendSpriteU::SetBubble(index, bubble);
        }
    });
}

}  // namespace vr
