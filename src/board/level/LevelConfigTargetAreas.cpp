// The target areas of the level file: one object holding the marked cells of five element kinds, each map as a
// record array or as a joined item string.
#include "board/level/LevelConfig.h"
#include "board/level/LevelDocU.h"
#include "board/level/TargetArea.h"
#include "core/StrU.h"

namespace vr {
namespace {

constexpr std::string_view kSection = "TargetAreaConfig";

enum class Form { Records, Joined };

// A stored map: its key in the section, the form it is written in, and an older key read when the current one is
// missing.
struct StoredAreas {
    LevelConfig::Dic<TargetArea> LevelConfig::*field;
    std::string_view key;
    Form form;
    std::string_view olderKey;
};

// In the section's order.
constexpr StoredAreas kStored[] = {
    {&LevelConfig::bubbleMachineTargetAreaDic, "bubbleMachineTargetAreaDic", Form::Records, {}},
    {&LevelConfig::bedsideTableTargetAreaDic, "bedsideTableTargetAreaDic_new", Form::Joined,
     "bedsideTableTargetAreaDic"},
    {&LevelConfig::pizzaSpawnTargetAreaDic, "pizzaSpawnTargetAreaDic", Form::Joined, {}},
    {&LevelConfig::bigCandyExceptTargetAreaDic, "bigGummyExceptTargetAreaDic_new", Form::Joined,
     "bigGummyExceptTargetAreaDic"},
    {&LevelConfig::incubatorTargetAreaDic, "incubatorTargetAreaDic", Form::Records, {}},
};

void Add(LevelConfig::Dic<TargetArea>& dic, int tile, int type, std::string_view key) {
    LevelDocU::AddUnique(dic, tile, std::make_shared<TargetArea>(tile, static_cast<TargetAreaType>(type)), key);
}

void ReadRecords(JsonValue object, std::string_view key, LevelConfig::Dic<TargetArea>& dic) {
    LevelDocU::ForEachRecord(object, key, key, [&](JsonValue item) {
        Add(dic, JsonU::GetInt(item, "TileIndex"), JsonU::GetInt(item, "AreaType"), key);
    });
}

// Items of exactly two fields, cell and area type; malformed items are skipped.
void ReadJoined(std::string_view text, std::string_view key, LevelConfig::Dic<TargetArea>& dic) {
    for (const auto& item : LevelDocU::SplitItems(text))
        if (item.size() == 2) Add(dic, StrU::ToInt(item[0]), StrU::ToInt(item[1]), key);
}

void Read(JsonValue object, const StoredAreas& stored, std::string_view key, LevelConfig& level) {
    auto& dic = level.*stored.field;
    if (stored.form == Form::Joined && key == stored.key)
        ReadJoined(JsonU::GetStr(object, key), key, dic);
    else
        ReadRecords(object, key, dic);
}

Json Written(const LevelConfig::Dic<TargetArea>& dic, Form form) {
    if (form == Form::Records) {
        Json array = Json::Array();
        for (const auto& [tile, area] : dic) {
            JsonValue item = JsonU::Add_Object(array);
            JsonU::Put(item, "TileIndex", area->tileIndex);
            JsonU::Put(item, "AreaType", static_cast<int>(area->areaType));
        }
        return array;
    }
    std::string text;
    for (const auto& [tile, area] : dic) {
        if (!text.empty()) text += '_';
        text += fmt::format("{}-{}", area->tileIndex, static_cast<int>(area->areaType));
    }
    return Json(text);
}

}  // namespace

void LevelConfig::LoadConfig_TargetAreaConfig(JsonValue document, LevelConfig& level) {
    JsonValue object = LevelDocU::ObjectOf(document, kSection);
    if (!object) return;
    for (const auto& stored : kStored) {
        if (object.Has(stored.key))
            Read(object, stored, stored.key, level);
        else if (!stored.olderKey.empty() && object.Has(stored.olderKey))
            Read(object, stored, stored.olderKey, level);
    }
}

void LevelConfig::SaveConfig_TargetAreaConfig(JsonValue document) {
    bool any = false;
    for (const auto& stored : kStored) any = any || !(this->*stored.field).Empty();
    if (!any) return;
    JsonValue object = JsonU::Add_Object(document, kSection);
    for (const auto& stored : kStored)
        if (!(this->*stored.field).Empty()) object.Set(stored.key, Written(this->*stored.field, stored.form));
}

}  // namespace vr
