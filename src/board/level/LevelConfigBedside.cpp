// Bedside tables, hamster boxes and pizza spawners in the level file. Their writers keep a tile only while the
// barrier layer still holds the matching kind there, so settings an edit left behind are dropped on saving.
#include "board/level/LevelConfig.h"
#include "board/level/LevelDocU.h"
#include "elements/obstacles/BarrierConfigs.h"

namespace vr {
namespace {

// Moves three tile-bound sections between the level file and a LevelConfig. Each load empties its
// container before reading, so nothing of an earlier level stays, and it takes the records without
// looking at the board. Each save passes its tiles through one shared barrier test that reads the
// level's element records, so those must be up to date when a save runs.
constexpr std::string_view kBedsideTable = "bedsideTableConfigDic";
constexpr std::string_view kPizzaSpawn = "pizzaConfigDic";
constexpr std::string_view kHamster = "hamsterConfigList";

// Whether the tile has a record whose barrier lies in first..last. A tile without a record (off the board) holds
// none.
bool HoldsBarrier(const LevelConfig& level, int tile, BarrierElementType first, BarrierElementType last) {
    // The record is looked up at the time of saving, so the answer follows the board as it stands
    // now, not as it was loaded.
    auto element = level.GetElementConfig(tile);
    if (!element) return false;
    // Compared as numbers with both ends included. This relies on the kinds of one family being
    // numbered in a row: a foreign kind numbered between first and last would pass as well.
    auto kind = static_cast<int>(element->barrierType);
    return kind >= static_cast<int>(first) && kind <= static_cast<int>(last);
}

}  // namespace

void LevelConfig::LoadConfig_BedsideTable(JsonValue document, LevelConfig& level) {
    level.bedsideTableConfigDic.Clear();
    LevelDocU::ForEachRecord(document, kBedsideTable, kBedsideTable, [&](JsonValue item) {
        auto table = std::make_shared<BedTableConfig>();
        // The number is cast without a range check, so a value that names no colour is kept and
        // written back unchanged.
        table->colorType = static_cast<ElementColorType>(JsonU::GetInt(item, "ColorType"));
        LevelDocU::AddUnique(level.bedsideTableConfigDic, JsonU::GetInt(item, "tileIndex"), std::move(table),
                             kBedsideTable);
    });
}

void LevelConfig::SaveConfig_BedsideTable(JsonValue document) {
    if (bedsideTableConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kBedsideTable);
    for (const auto& [tile, table] : bedsideTableConfigDic) {
        // The array is already in the document at this point. If every table is dropped here, the
        // section is still written, as an empty array.
        if (!HoldsBarrier(*this, tile, BarrierElementType::BedTable1, BarrierElementType::BedTable3)) continue;
        JsonValue item = JsonU::Add_Object(array);
        JsonU::Put(item, "tileIndex", tile);
        JsonU::Put(item, "ColorType", static_cast<int>(table->colorType));
    }
}

void LevelConfig::LoadConfig_MovingHamster(JsonValue document, LevelConfig& level) {
    level.hamsterConfigList.clear();
    // Without the array the list stays empty, as cleared above. Tiles keep the file's order, and
    // saving keeps that order too.
    if (JsonValue array = LevelDocU::ArrayOf(document, kHamster))
        level.hamsterConfigList = LevelDocU::RequireIntList(array, kHamster);
}

void LevelConfig::SaveConfig_MovingHamster(JsonValue document) {
    if (hamsterConfigList.empty()) return;
    JsonValue array = JsonU::Add_Array(document, kHamster);
    for (int tile : hamsterConfigList)
        if (HoldsBarrier(*this, tile, BarrierElementType::HamsterBox1, BarrierElementType::HamsterBox3))
            array.Append(Json(tile));
}

void LevelConfig::LoadConfig_PizzaSpawn(JsonValue document, LevelConfig& level) {
    level.pizzaConfigDic.Clear();
    LevelDocU::ForEachRecord(document, kPizzaSpawn, kPizzaSpawn, [&](JsonValue item) {
        // The tile is the whole record: the spawner object keeps its default state, which is why
        // saving writes nothing but the tile.
        LevelDocU::AddUnique(level.pizzaConfigDic, JsonU::GetInt(item, "tileIndex"),
                             std::make_shared<PizzaSpawnConfig>(), kPizzaSpawn);
    });
}

void LevelConfig::SaveConfig_PizzaSpawn(JsonValue document) {
    if (pizzaConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kPizzaSpawn);
    for (const auto& [tile, spawner] : pizzaConfigDic)
        if (HoldsBarrier(*this, tile, BarrierElementType::PizzaSpawn1, BarrierElementType::PizzaSpawn3))
            JsonU::Put(JsonU::Add_Object(array), "tileIndex", tile);
}

}  // namespace vr
