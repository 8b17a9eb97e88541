// The terrain sections of the level file: portals, wooden walls, gravity paths, magic boxes and conveyors.
#include "board/level/LevelConfig.h"
#include "board/level/LevelDocU.h"
#include "board/terrain/ConveyorConfig.h"
#include "board/terrain/ObstructConfig.h"
#include "board/terrain/PortalConfig.h"
#include "board/terrain/TileDirectionConfig.h"
#include "core/StrU.h"

namespace vr {
namespace {

// Each key is shared by the load and the save of its section, so the two cannot drift apart.
// Changing one makes files written with the old key load as if that section were missing.
constexpr std::string_view kPortal = "portalConfigList";
constexpr std::string_view kObstruct = "obstructConfigList";
constexpr std::string_view kTileDirection = "tileDirectionDic";
constexpr std::string_view kMagicBox = "magicBoxConfigDic";
constexpr std::string_view kConveyor = "conveyorDic";

}  // namespace

// Clearing first makes the list mirror the document: a missing section yields no records and
// leaves the list empty instead of holding earlier portals. Records carry no key, so two with
// equal tiles are both kept, in file order.
void LevelConfig::LoadConfig_Portal(JsonValue document, LevelConfig& level) {
    level.portalConfigList.clear();
    LevelDocU::ForEachRecord(document, kPortal, kPortal, [&](JsonValue item) {
        auto portal = std::make_shared<PortalConfig>();
        portal->enterElementIndex = JsonU::GetInt(item, "enterTileIndex");
        portal->exitElementIndex = JsonU::GetInt(item, "exitTileIndex");
        level.portalConfigList.push_back(std::move(portal));
    });
}

void LevelConfig::SaveConfig_Portal(JsonValue document) {
    if (portalConfigList.empty()) return;
    JsonValue array = JsonU::Add_Array(document, kPortal);
    for (const auto& portal : portalConfigList) {
        JsonValue item = JsonU::Add_Object(array);
        JsonU::Put(item, "enterTileIndex", portal->enterElementIndex);
        JsonU::Put(item, "exitTileIndex", portal->exitElementIndex);
    }
}

void LevelConfig::LoadConfig_Obstruct(JsonValue document, LevelConfig& level) {
    level.obstructConfigList.clear();
    LevelDocU::ForEachRecord(document, kObstruct, kObstruct, [&](JsonValue item) {
        // Both tiles come from one string: "12_13" gives tileIndex1 12 and tileIndex2 13. A text
        // without "_" throws, and the walls read before it stay in the list.
        std::string bound = JsonU::GetStr(item, "boundIndex");
        if (bound.find('_') == std::string::npos)
            LevelDocU::Fail(fmt::format("{}: \"boundIndex\" \"{}\" does not name two tiles", kObstruct, bound));
        auto cells = StrU::Split_ToStrList(bound, "_");
        auto wall = std::make_shared<ObstructConfig>();
        wall->tileIndex1 = StrU::ToInt(cells[0]);
        wall->tileIndex2 = StrU::ToInt(cells[1]);
        wall->obstructType = static_cast<ObstructType>(JsonU::GetInt(item, "obstructType"));
        level.obstructConfigList.push_back(std::move(wall));
    });
}

void LevelConfig::SaveConfig_Obstruct(JsonValue document) {
    if (obstructConfigList.empty()) return;
    JsonValue array = JsonU::Add_Array(document, kObstruct);
    for (const auto& wall : obstructConfigList) {
        JsonValue item = JsonU::Add_Object(array);
        // The order must match the load's split, first tile first.
        JsonU::Put(item, "boundIndex", fmt::format("{}_{}", wall->tileIndex1, wall->tileIndex2));
        JsonU::Put(item, "obstructType", static_cast<int>(wall->obstructType));
    }
}

void LevelConfig::LoadConfig_TileDirection(JsonValue document, LevelConfig& level) {
    // Without this, loading into a level that already holds paths would fail in AddUnique on the
    // first key both share.
    level.tileDirectionDic.Clear();
    LevelDocU::ForEachKeyValue(document, kTileDirection, [&](int key, JsonValue value) {
        // An empty array is accepted and stores a path without key points; the loop, where
        // keys.front() is used, then does not run.
        auto keys = LevelDocU::RequireIntList(value, "tileDirectionDic: \"Value\"");
        auto path = std::make_shared<TileDirectionConfig>();
        for (int tile : keys) {
            // Each key point is measured against the first one, not its predecessor, and before
            // addKeyPoint sees it. With the first tile in row 3, a tile in row 103 can pass, while
            // one in row 104 throws.
            LevelDocU::RequireSpan(keys.front(), tile, kTileDirection);
            path->addKeyPoint(tile);
        }
        LevelDocU::AddUnique(level.tileDirectionDic, key, std::move(path), kTileDirection);
    });
}

void LevelConfig::SaveConfig_TileDirection(JsonValue document) {
    if (tileDirectionDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kTileDirection);
    for (const auto& [key, path] : tileDirectionDic)
        LevelDocU::AppendKeyValue(array, key, LevelDocU::IntArray(path->keyPointIndexs));
}

// An entry with "Key" 12 and a "Value" whose "directionType" is 2 stores direction 2 under tile
// 12. A second entry for tile 12 throws instead of overwriting the first.
void LevelConfig::LoadConfig_MagicBox(JsonValue document, LevelConfig& level) {
    level.magicBoxConfigDic.Clear();
    LevelDocU::ForEachKeyValue(document, kMagicBox, [&](int tile, JsonValue value) {
        auto direction = static_cast<DirectionType>(JsonU::GetInt(value, "directionType"));
        LevelDocU::AddUnique(level.magicBoxConfigDic, tile, direction, kMagicBox);
    });
}

void LevelConfig::SaveConfig_MagicBox(JsonValue document) {
    // No section is written for an empty map, which the load reads back as an empty map.
    if (magicBoxConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kMagicBox);
    for (const auto& [tile, direction] : magicBoxConfigDic) {
        Json value = Json::Object();
        JsonU::Put(value, "directionType", static_cast<int>(direction));
        LevelDocU::AppendKeyValue(array, tile, value);
    }
}

void LevelConfig::LoadConfig_Conveyor(JsonValue document, LevelConfig& level) {
    level.conveyorDic.Clear();
    LevelDocU::ForEachKeyValue(document, kConveyor, [&](int key, JsonValue value) {
        if (!value.IsObject()) LevelDocU::Fail(fmt::format("{}: belt {} has no \"Value\" object", kConveyor, key));
        auto belt = std::make_shared<ConveyorConfig>();
        // A belt without "Step" keeps the value a new ConveyorConfig starts with. The save depends
        // on this when it leaves out a step equal to kDefaultStep.
        if (value.Has("Step")) belt->Step = JsonU::GetInt(value, "Step");
        auto cells = LevelDocU::RequireIntList(value["Points"], "conveyorDic: \"Points\"");
        // The cells are drawn and walked in steps between neighbours, so they must lie on some board.
        for (int cell : cells) LevelDocU::RequireTile(cell, kConveyor);
        // Init takes over the list, so the tile checks have to run before it and cells must not be
        // used afterwards.
        belt->Init(std::move(cells));
        LevelDocU::AddUnique(level.conveyorDic, key, std::move(belt), kConveyor);
    });
}

void LevelConfig::SaveConfig_Conveyor(JsonValue document) {
    if (conveyorDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kConveyor);
    for (const auto& [key, belt] : conveyorDic) {
        Json value = Json::Object();
        if (belt->Step != ConveyorConfig::kDefaultStep) JsonU::Put(value, "Step", belt->Step);
        value.Set("Points", LevelDocU::IntArray(belt->editPointIndexList));
        LevelDocU::AppendKeyValue(array, key, value);
    }
}

}  // namespace vr
