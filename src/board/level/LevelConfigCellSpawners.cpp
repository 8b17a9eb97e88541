// Per-cell spawner sections of the level file: shoe-box and ring-box prizes, tin-can and snow drop weights,
// colour-box hit points.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/level/LevelDocU.h"
#include "core/StrU.h"
#include "elements/DropConfigs.h"

namespace vr {
namespace {

using ElementFilter = bool (*)(const ElementConfig&);

// Serves as the filter for both reading and writing the shoe-box layer, so a prize on a tile that
// no longer holds a shoe box is dropped in either direction. The range includes both ends and
// counts on the five kinds being numbered in a row.
bool HoldsShoeBox(const ElementConfig& e) {
    auto kind = static_cast<int>(e.barrierType);
    return kind >= static_cast<int>(BarrierElementType::ShoeBox1) &&
           kind <= static_cast<int>(BarrierElementType::ShoeBox5);
}

// Looks at flexType, not barrierType as the shoe-box test does, because the ring-box kinds are
// members of FlexElementType.
bool HoldsRingBox(const ElementConfig& e) {
    auto kind = static_cast<int>(e.flexType);
    return kind >= static_cast<int>(FlexElementType::RingBox1) && kind <= static_cast<int>(FlexElementType::RingBox3);
}

// A cell of these layers names its value by number or by member name; anything else is no value at all.
template <NamedEnum E>
E ParseCell(std::string_view piece, std::string_view key) {
    // The number form is tried first and cast as it stands, so a number outside the enum is
    // accepted. A word has to match a member's name exactly, upper and lower case included.
    if (auto number = StrU::TryParseInt(piece)) return static_cast<E>(*number);
    for (const auto& [name, value] : EnumTableOf<E>().Entries())
        if (name == piece) return static_cast<E>(value);
    // Fail must not return: no value follows it, so control may not reach the end of the function.
    LevelDocU::Fail(fmt::format("{}: \"{}\" is neither a number nor a {}", key, piece, EnumTableOf<E>().TypeName()));
}

template <NamedEnum E>
void ReadCellLayer(JsonValue document, LevelConfig& level, std::string_view key, OrderedMap<int, E>& dic,
                   ElementFilter filter) {
    // Reads the rows into dic, one entry per cell with a value. The level's mapRow and mapCol must
    // be set beforehand, as must its elements when a filter is given, because the filter asks the
    // element at each cell.
    dic.Clear();
    LevelDocU::ReadRowLayerText(document, key, level.mapRow, level.mapCol, [&](int r, int c, std::string_view piece) {
        // An empty field means no entry, which differs from a field of 0: that one is stored as
        // the member numbered 0.
        if (piece.empty()) return;
        if (filter) {
            auto element = level.GetElementConfig(r, c);
            // Cells the filter refuses are left before their text is parsed, so a leftover word
            // there cannot fail the load.
            if (!element || !filter(*element)) return;
        }
        dic.Set(TileU::GetIndex(r, c), ParseCell<E>(piece, key));
    });
}

// Rows of mapCol fields, a row without a value as an empty text; with trailingComma a row with a value ends with one
// more, empty field. Answers whether any cell was written.
template <typename E>
bool BuildCellLayer(const LevelConfig& level, const OrderedMap<int, E>& dic, ElementFilter filter, bool trailingComma,
                    Json& layer) {
    // Whatever the caller's layer held is replaced, and the layer is filled even when the answer
    // is false.
    layer = Json::Array();
    bool any = false;
    for (int r = 0; r < level.mapRow; ++r) {
        std::string text;
        bool rowHasValue = false;
        for (int c = 0; c < level.mapCol; ++c) {
            // The comma comes before the checks that may skip the cell, so skipped cells still
            // hold their column. With mapCol 4 and a single value 2 in column 1, the row becomes
            // ",2,,".
            if (c > 0) text += ',';
            int tile = TileU::GetIndex(r, c);
            const E* value = dic.Find(tile);
            if (!value) continue;
            if (filter) {
                auto element = level.GetElementConfig(tile);
                // A value whose element is gone or is of another kind leaves an empty field. It
                // does not set rowHasValue, so a row of nothing but such values counts as empty.
                if (!element || !filter(*element)) continue;
            }
            text += std::to_string(static_cast<int>(*value));
            rowHasValue = true;
        }
        // Adds the one field more: the row ",2,," from above becomes ",2,,,".
        if (rowHasValue && trailingComma) text += ',';
        any = any || rowHasValue;
        // A row without a value loses its commas but still takes a place in the array, since a row
        // is found by its position.
        layer.Append(Json(rowHasValue ? text : std::string()));
    }
    return any;
}

template <typename E>
void WritePrizeLayer(JsonValue document, const LevelConfig& level, std::string_view key, const OrderedMap<int, E>& dic,
                     ElementFilter filter) {
    // A map without entries or a board without rows leaves the key out of the document.
    if (dic.Empty() || level.mapRow < 1) return;
    Json layer;
    // The key is set only when a cell was written, so a map whose entries are all filtered out
    // leaves no section behind.
    if (BuildCellLayer(level, dic, filter, false, layer)) document.Set(key, layer);
}

template <typename Config>
void ReadLevelWideDrops(JsonValue document, std::string_view key, Config& config) {
    // The choices of several records are joined into this one list in file order. Saving writes
    // them as a single record, so a section of two records comes back as one with the same run of
    // choices.
    config.entranceConfigList.clear();
    LevelDocU::ForEachRecord(document, key, key, [&](JsonValue item) {
        JsonValue list = LevelDocU::ArrayOf(item, "entranceConfigList");
        if (!list) LevelDocU::Fail(fmt::format("{}: an item has no \"entranceConfigList\"", key));
        auto choices = LevelDocU::ReadChoices(list, key);
        config.entranceConfigList.insert(config.entranceConfigList.end(), choices.begin(), choices.end());
    });
}

template <typename Config>
void ReadDropsByCell(JsonValue document, std::string_view key, LevelConfig::Dic<Config>& dic) {
    dic.Clear();
    LevelDocU::ForEachKeyValue(document, key, [&](int tile, JsonValue value) {
        // A value that is no object is turned into an empty JsonValue, so it ends in the same
        // failure as an object without the list.
        JsonValue list = value.IsObject() ? LevelDocU::ArrayOf(value, "entranceConfigList") : JsonValue();
        if (!list) LevelDocU::Fail(fmt::format("{}: the value of tile {} has no \"entranceConfigList\"", key, tile));
        auto config = std::make_shared<Config>();
        config->entranceConfigList = LevelDocU::ReadChoices(list, key);
        LevelDocU::AddUnique(dic, tile, std::move(config), key);
    });
}

Json DropsObject(const std::vector<EntranceGenConfig>& choices) {
    Json object = Json::Object();
    // Shared by the level-wide and the per-cell writers, so both produce the object shape their
    // readers look for.
    LevelDocU::WriteOfferedChoices(JsonU::Add_Array(object, "entranceConfigList"), choices);
    return object;
}

void WriteLevelWideDrops(JsonValue document, std::string_view key, const std::vector<EntranceGenConfig>& choices) {
    // The single object is wrapped in an array because ReadLevelWideDrops goes through the section
    // record by record.
    JsonU::Add_Array(document, key).Append(DropsObject(choices));
}

}  // namespace

void LevelConfig::LoadConfig_ShoeBoxGenType(JsonValue document, LevelConfig& level) {
    // Needs the level's elements in place: run before them, the filter would find no shoe box and
    // drop the prizes.
    ReadCellLayer(document, level, "shoeBoxGenTypeConfigDic", level.shoeBoxGenTypeConfigDic, &HoldsShoeBox);
}

void LevelConfig::SaveConfig_ShoeBoxGenType(JsonValue document) {
    WritePrizeLayer(document, *this, "shoeBoxGenTypeConfigDic", shoeBoxGenTypeConfigDic, &HoldsShoeBox);
}

void LevelConfig::LoadConfig_RingBoxGenType(JsonValue document, LevelConfig& level) {
    // The file's values go in first, and the loop then fills just the ring boxes that have none.
    // The filled-in Random is stored like a value from the file, so the next save writes it out.
    ReadCellLayer(document, level, "ringBoxGenTypeConfigDic", level.ringBoxGenTypeConfigDic, &HoldsRingBox);
    // Ring boxes the designer left open take part in the draw; shoe boxes without a value do not.
    for (const auto& [tile, element] : level.elementConfigDic)
        if (HoldsRingBox(*element) && !level.ringBoxGenTypeConfigDic.Contains(tile))
            level.ringBoxGenTypeConfigDic.Add(tile, RandomGenType::Random);
}

void LevelConfig::SaveConfig_RingBoxGenType(JsonValue document) {
    WritePrizeLayer(document, *this, "ringBoxGenTypeConfigDic", ringBoxGenTypeConfigDic, &HoldsRingBox);
}

void LevelConfig::LoadConfig_ColorBoxGenType(JsonValue document, LevelConfig& level) {
    // Without a filter, a value is kept whatever the cell holds, so this layer does not depend on
    // the elements being loaded.
    ReadCellLayer(document, level, "colorBoxGenTypeConfigDic", level.colorBoxGenTypeConfigDic, nullptr);
}

void LevelConfig::SaveConfig_ColorBoxGenType(JsonValue document) {
    if (colorBoxGenTypeConfigDic.Empty()) return;
    Json layer;
    // The answer is not used: a map with entries writes the section even if none of them lies on
    // the board, each row then being an empty text. With mapCol 3 and a value 5 in column 0, the
    // row is "5,,,".
    BuildCellLayer(*this, colorBoxGenTypeConfigDic, nullptr, true, layer);
    document.Set("colorBoxGenTypeConfigDic", layer);
}

void LevelConfig::LoadConfig_TinCan(JsonValue document, LevelConfig& level) {
    // Fills the object the level already holds, so tinCanConfig must be set before loading.
    ReadLevelWideDrops(document, "tinCanConfig", *level.tinCanConfig);
    ReadDropsByCell(document, "tinCanConfigDic", level.tinCanConfigDic);
}

void LevelConfig::SaveConfig_TinCan(JsonValue document) {
    // Written as soon as it holds a choice, even one that the writer then leaves out for its weight of 0.
    if (tinCanConfig && !tinCanConfig->entranceConfigList.empty())
        WriteLevelWideDrops(document, "tinCanConfig", tinCanConfig->entranceConfigList);
    // Concerns the per-tile part alone; the level-wide part above has been written by then.
    if (tinCanConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, "tinCanConfigDic");
    for (const auto& [tile, config] : tinCanConfigDic)
        LevelDocU::AppendKeyValue(array, tile, DropsObject(config->entranceConfigList));
}

void LevelConfig::LoadConfig_Snow(JsonValue document, LevelConfig& level) {
    // As with the tin cans, snowConfig must already point to an object.
    ReadLevelWideDrops(document, "snowConfig", *level.snowConfig);
    ReadDropsByCell(document, "snowConfigDic", level.snowConfigDic);
}

void LevelConfig::SaveConfig_Snow(JsonValue document) {
    // Snow is held to CheckValidSnowConfig, where tin cans only need a choice in the list. The
    // same check decides for each tile below.
    if (snowConfig && LevelConfigU::CheckValidSnowConfig(*snowConfig))
        WriteLevelWideDrops(document, "snowConfig", snowConfig->entranceConfigList);
    if (snowConfigDic.Empty()) return;
    // Added before the tiles are checked, so the array can end up empty when none of them passes.
    JsonValue array = JsonU::Add_Array(document, "snowConfigDic");
    for (const auto& [tile, config] : snowConfigDic)
        if (LevelConfigU::CheckValidSnowConfig(*config))
            LevelDocU::AppendKeyValue(array, tile, DropsObject(config->entranceConfigList));
}

}  // namespace vr
