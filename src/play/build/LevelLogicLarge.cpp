// The board build's multi-cell things: every large obstacle of the level, placed over its cells after the main
// layer is filled, and the lines that link the level's bow ties.
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "core/NamePrefab.h"
#include "core/ObjectPool.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/UndirectedGraph.h"
#include "elements/obstacles/barriers/BowTieLine.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "elements/obstacles/large/MidCandy.h"
#include "elements/obstacles/large/NeonLight.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/build/BuildU.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"

namespace vr {
namespace {

constexpr std::string_view kBowTieFolder = "Prefabs/Element/Barrier/";
constexpr std::string_view kBowTieLineName = "BowTie/BowTieLine";
constexpr float kQuarterTurn = 90.0f;

// Where a large obstacle stands: the centre of a block of cells from its key cell, or one cell.
struct Footing {
    int tile = 0;
    int sizeX = 1;
    int sizeY = 1;
};

glm::vec3 PositionOf(const Footing& footing) {
    return LargeSpriteU::GetElementPos(footing.tile, footing.sizeX, footing.sizeY);
}

LargeSprite* TakeLarge(ObjectPool* pool, std::string_view address) {
    if (!BuildU::IsShipped(address)) return nullptr;
    Node* node = BuildU::Take(pool);
    LargeSprite* large = node ? node->Get<LargeSprite>() : nullptr;
    if (node && !large) Log::Error("{} is not a large element", address);
    return large;
}

LargeSprite* TakeLarge(LargeElementType type) {
    TilePool* pools = TilePool::Instance();
    if (!pools) return nullptr;
    const std::string& address = NamePrefab::GetPrefabFullPath(type);
    if (!BuildU::IsShipped(address)) return nullptr;
    return TakeLarge(pools->GetLargeSpritePool(type), address);
}

LargeSprite* TakeLarge(std::string_view templateName) {
    TilePool* pools = TilePool::Instance();
    if (!pools) return nullptr;
    const std::string address = std::string(TilePool::kLargeRoot) + std::string(templateName);
    if (!BuildU::IsShipped(address)) return nullptr;
    return TakeLarge(pools->GetLargeSpritePool(templateName), address);
}

// Stands the obstacle, hidden under a sky unless it shows through one, and makes it the element of its cells. One
// that refused its record has gone back to its pool and stands nowhere.
void Place(LargeSprite& large, glm::vec3 position, const std::vector<int>& area, bool hidesUnderSky = true) {
    if (large.isDestory) return;
    large.GetNode().SetWorldPosition(position);
    if (hidesUnderSky) large.InitSkyCoverHidden();
    LargeSpriteU::SetAreaElementSprite(area, &large);
}

// A piece the main layer put on a cell that a large obstacle covers is taken away: the level has named two things for
// one cell, which is logged. Left there, the piece would be replaced as the cell's element and stay off the board.
void TakeAwayCovered(LevelLogic& logic, const std::vector<int>& area, int key) {
    for (int cell : area) {
        ElementSprite* there = TileMgr::GetElementSprite(cell);
        if (!there || there->Kind().IsA(LargeSprite::StaticKind())) continue;
        Log::Error(
            "the large obstacle at tile {} covers tile {}, where the level also puts {}; that piece is taken away{}",
            key, cell, there->GetNode().Name(), LevelConfigU::FileNote());
        logic.SetElementSprite(cell, nullptr);
        there->MarkDestryAndReturnPool();
    }
}

// Whether an obstacle of a fixed shape can stand on its cells: each a cell of the board that no other large obstacle
// holds. A piece the main layer put on one of them is taken away.
bool ClearFooting(LevelLogic& logic, const std::vector<int>& area, int key) {
    for (int cell : area) {
        const Tile* tile = TileMgr::GetTile(cell);
        if (TileEx::IsNullOrBare(tile)) {
            Log::Error("the large obstacle at tile {} reaches tile {}, which is no cell of the board; it is left out{}",
                       key, cell, LevelConfigU::FileNote());
            return false;
        }
        const ElementSprite* there = tile->elementSprite.Get();
        if (there && there->Kind().IsA(LargeSprite::StaticKind())) {
            Log::Error("the large obstacle at tile {} overlaps the one on tile {}; it is left out{}", key, cell,
                       LevelConfigU::FileNote());
            return false;
        }
    }
    TakeAwayCovered(logic, area, key);
    return true;
}

// Every record of one block kind: each from its pool, initialised from its record, then placed.
template <typename Config, typename KindOf>
void PlaceBlocks(LevelLogic& logic, const LevelConfig::Dic<Config>& dic, int side, KindOf kindOf) {
    for (const auto& [key, record] : dic) {
        if (!record || !ClearFooting(logic, record->areaIndexList, key)) continue;
        LargeSprite* large = TakeLarge(kindOf(*record));
        if (!large) continue;
        large->Init(record);
        Place(*large, PositionOf({key, side, side}), record->areaIndexList);
    }
}

// The straight kinds stand on their end cell, whatever their key; a piece on one of their cells is taken away.
template <typename Config>
void PlaceLines(LevelLogic& logic, const LevelConfig::Dic<Config>& dic) {
    for (const auto& [key, record] : dic) {
        if (!record) continue;
        LargeSprite* large = TakeLarge(Config::GetPrefabNameByDirType());
        if (!large) continue;
        large->Init(record);
        if (!large->isDestory) TakeAwayCovered(logic, record->areaIndexList, key);
        Place(*large, MapU::GetTilePosition(record->EndElementIndex), record->areaIndexList);
    }
}

}  // namespace

void LevelLogic::InitLargeType() {
    const LevelConfig& level = *levelConfig;
    const auto fixed = [](LargeElementType type) { return [type](const auto&) { return type; }; };
    const auto ownType = [](const auto& record) { return record.largeType; };
    PlaceBlocks(*this, level.bottleBoxConfigDic, 2, fixed(LargeElementType::BottleBox));
    PlaceBlocks(*this, level.explodeUmbrellaConfigDic, 2,
                [](const ExplodeUmbrellaConfig& r) { return r.umbrellaType; });
    PlaceBlocks(*this, level.oilBoxConfigDic, 2, fixed(LargeElementType::OilBox));
    PlaceBlocks(*this, level.gopherBoxConfigDic, 2, fixed(LargeElementType::GopherBox));
    PlaceBlocks(*this, level.safeBoxConfigDic, 2, ownType);
    PlaceBlocks(*this, level.catBoxConfigDic, 2, ownType);
    PlaceBlocks(*this, level.bigCandyConfigDic, 2, ownType);

    for (const auto& [key, record] : level.midCandyConfigDic) {
        if (!record || !ClearFooting(*this, record->areaIndexList, key)) continue;
        auto* candy = static_cast<MidCandy*>(TakeLarge(record->largeType));
        if (!candy || !candy->Kind().IsA(MidCandy::StaticKind())) continue;
        candy->Init(record);
        candy->InitDir(record->directionType);
        const bool across = record->directionType == DirectionType::Horizontal;
        if (across) candy->GetNode().SetLocalRotation(kQuarterTurn);
        Place(*candy, PositionOf({key, across ? 2 : 1, across ? 1 : 2}), record->areaIndexList);
    }

    PlaceBlocks(*this, level.incubatorConfigDic, 2, fixed(LargeElementType::BirdNest));

    for (const auto& [key, record] : level.neonLightConfigDic) {
        if (!record || !ClearFooting(*this, record->areaIndexList, key)) continue;
        LargeSprite* large = TakeLarge(LargeElementType::NeonLight);
        if (!large || !large->Kind().IsA(NeonLight::StaticKind())) continue;
        auto* light = static_cast<NeonLight*>(large);
        light->InitData(record);
        Place(*light, PositionOf({key, 3, 3}), record->areaIndexList);
        neonLightDic.Set(key, Ref<NeonLight>(light));
    }

    PlaceBlocks(*this, level.cakeBombConfigDic, 2, fixed(LargeElementType::CakeBomb));
    PlaceLines(*this, level.columnDic);
    PlaceLines(*this, level.stoneColumnDic);
    PlaceLines(*this, level.iceCrusherDic);

    // The train is set up on the rail it stands on.
    for (const auto& [key, record] : level.trainConfigDic) {
        if (!record) continue;
        LargeSprite* train = TakeLarge(LargeElementType::Train);
        if (!train) continue;
        train->GetNode().SetWorldPosition(MapU::GetTilePosition(key));
        train->Init(record);
        if (train->isDestory) continue;
        train->InitSkyCoverHidden();
        LargeSpriteU::SetAreaElementSprite(record->areaIndexList, train);
    }

    PlaceBlocks(*this, level.shootingTargetBoxConfigDic, 2, fixed(LargeElementType::ShootingTargetBox));

    // A punch box shows through a sky over its cells.
    for (const auto& [key, record] : level.punchBoxConfigDic) {
        if (!record) continue;
        LargeSprite* box = TakeLarge(LargeElementType::PunchBox);
        if (!box) continue;
        box->Init(record);
        Place(*box, MapU::GetTilePosition(key), record->areaIndexList, false);
    }
}

void LevelLogic::InitBowTieLine() {
    bowTieGraphLineDic.Clear();
    TilePool* pools = TilePool::Instance();
    const std::string address = std::string(kBowTieFolder) + std::string(kBowTieLineName);
    for (const auto& graph : levelConfig->bowTieGraphList) {
        if (!graph) continue;
        auto lines = std::make_shared<BowTieGraphLine>();
        for (const auto& node : graph->Nodes) {
            for (const auto* neighbour : node->Neighbors) {
                const std::string id1 = std::to_string(node->Data) + std::to_string(neighbour->Data);
                const std::string id2 = std::to_string(neighbour->Data) + std::to_string(node->Data);
                if (lines->Contain(id1, id2)) continue;
                auto line = std::make_shared<BowTieLine>();
                line->id1 = id1;
                line->id2 = id2;
                Node* drawn = pools && BuildU::IsShipped(address)
                                  ? BuildU::Take(pools->GetCommonPool(kBowTieFolder, kBowTieLineName))
                                  : nullptr;
                if (drawn) {
                    line->lineObj = drawn;
                    line->lineAni = drawn->GetInChildren<ClipPlayer>(true);
                    drawn->SetWorldPosition(
                        (MapU::GetTilePosition(node->Data) + MapU::GetTilePosition(neighbour->Data)) * 0.5f);
                    const DirectionType way = TileU::GetDirection4(node->Data, neighbour->Data);
                    if (way == DirectionType::Up || way == DirectionType::Down) drawn->SetLocalRotation(kQuarterTurn);
                }
                lines->lineList.push_back(std::move(line));
            }
        }
        bowTieGraphLineDic.Set(graph.get(), std::move(lines));
    }
}

}  // namespace vr
