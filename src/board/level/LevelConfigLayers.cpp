// The grid layers of the level file: the tile type, fall directions and one kind per element layer for every cell,
// as row-string layers, and the bubble-machine counts that differ from the default.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelDocU.h"

namespace vr {
namespace {

// Packs both fall directions of a cell into one number: the tens digit is where pieces come from,
// the ones digit where they go. 22 is therefore direction 2 for both. The load puts it into blank
// cells and the save leaves it blank, so both must use this same value.
constexpr int kDownDown = 22;

// Gives the position in the flat arrays. The maps are keyed by TileU::GetIndex instead, and the
// two numbers must not be swapped.
int SlotOf(int r, int c) { return TileU::GetSmallIndex(r, c); }

// Drops a record whose slot lies outside the array and does not grow the array. Nothing is lost by
// that, since both callers also add the record to the map under its tile index.
template <typename T>
void PutInArray(std::vector<std::shared_ptr<T>>& array, int slot, const std::shared_ptr<T>& record) {
    if (slot >= 0 && static_cast<size_t>(slot) < array.size()) array[static_cast<size_t>(slot)] = record;
}

// Stops the load with the cell and the section at fault when LoadConfig_Tile has made no record
// for it. The callers use the result without a null check.
std::shared_ptr<TileConfig> RequireTile(const LevelConfig& level, int r, int c, std::string_view key) {
    auto tile = level.GetTileConfig(r, c);
    if (!tile) LevelDocU::Fail(fmt::format("{}: cell ({}, {}) has no tile; \"tileConfigs\" is missing", key, r, c));
    return tile;
}

// An element layer: which field of the record it holds. Every one defaults to 0.
template <typename E>
void ReadElementLayer(JsonValue document, LevelConfig& level, std::string_view key, E ElementConfig::*field) {
    // A blank cell arrives without a value and is stored as 0, which overwrites whatever the field
    // held before.
    LevelDocU::ReadRowLayer(document, key, level.mapRow, level.mapCol, [&](int r, int c, std::optional<int> value) {
        // A cell without an element record is passed over silently. LoadConfig_Flex makes those
        // records, so it has to run before any layer read through here.
        if (auto element = level.GetElementConfig(r, c)) (*element).*field = static_cast<E>(value.value_or(0));
    });
}

// The reverse of ReadElementLayer: it takes the same key and field pointer, and the two calls for
// one layer must name the same pair.
template <typename E>
void WriteElementLayer(JsonValue document, const LevelConfig& level, std::string_view key, E ElementConfig::*field) {
    LevelDocU::WriteRowLayer(
        document, key, level.mapRow, level.mapCol,
        [&](int r, int c) -> std::optional<int> {
            auto element = level.GetElementConfig(r, c);
            // A missing record and a kind of 0 both end up as a blank cell, which the reader turns
            // back into 0.
            int value = element ? static_cast<int>((*element).*field) : 0;
            return value != 0 ? std::optional<int>(value) : std::nullopt;
        },
        false);
}

}  // namespace

// Needs mapRow, mapCol and the length of tileConfigArr to be set already. It comes before the fall
// directions and the element layers, which look up the records made here.
void LevelConfig::LoadConfig_Tile(JsonValue document, LevelConfig& level) {
    // Assigning the array its own size keeps the length and empties every slot, so no tile of an
    // earlier load stays behind.
    level.tileConfigArr.assign(level.tileConfigArr.size(), nullptr);
    level.tileConfigDic.Clear();
    // A level without this section is left with no tiles at all. That is no error yet, but
    // LoadConfig_Flex then fails on the first cell of the board.
    if (!document.Has("tileConfigs")) return;
    // Every cell gets a record, so the layer's pieces fill in what they give.
    for (int r = 0; r < level.mapRow; ++r) {
        for (int c = 0; c < level.mapCol; ++c) {
            auto tile = std::make_shared<TileConfig>();
            tile->tileIndex = TileU::GetIndex(r, c);
            // Array and map share one record, so a change made through either is seen through
            // both.
            PutInArray(level.tileConfigArr, SlotOf(r, c), tile);
            level.tileConfigDic.Add(tile->tileIndex, tile);
        }
    }
    LevelDocU::ReadRowLayer(document, "tileConfigs", level.mapRow, level.mapCol,
                            [&](int r, int c, std::optional<int> value) {
                                // The lookup needs no null check because the loop above gave every
                                // cell a record. A blank cell becomes type 1, while the save
                                // leaves Normal cells blank, so a round trip rests on Normal
                                // having that number.
                                level.GetTileConfig(r, c)->tileType = static_cast<TileType>(value.value_or(1));
                            });
}

void LevelConfig::SaveConfig_Tile(JsonValue document) {
    LevelDocU::WriteRowLayer(
        document, "tileConfigs", mapRow, mapCol,
        [&](int r, int c) -> std::optional<int> {
            auto tile = GetTileConfig(r, c);
            // A cell without a record is written blank just like a Normal one, so it comes back
            // from the file as a tile of type 1.
            if (!tile || tile->tileType == TileType::Normal) return std::nullopt;
            return static_cast<int>(tile->tileType);
        },
        true);
}

void LevelConfig::LoadConfig_TileExt(JsonValue document, LevelConfig& level) {
    LevelDocU::ReadRowLayer(document, "tileConfigsExt", level.mapRow, level.mapCol,
                            [&](int r, int c, std::optional<int> value) {
                                auto tile = RequireTile(level, r, c, "tileConfigsExt");
                                int v = value.value_or(kDownDown);
                                // Splits the packed number: 13 gives 1 as the direction pieces
                                // come from and 3 as the one they go to.
                                tile->moveFromDirection = static_cast<DirectionType>(v / 10);
                                tile->moveToDirection = static_cast<DirectionType>(v % 10);
                            });
}

void LevelConfig::SaveConfig_TileExt(JsonValue document) {
    LevelDocU::WriteRowLayer(
        document, "tileConfigsExt", mapRow, mapCol,
        [&](int r, int c) -> std::optional<int> {
            auto tile = GetTileConfig(r, c);
            if (!tile) return std::nullopt;
            // Packing works only while the second direction is a single digit. With 2 and 10 the
            // sum would be 30, which the load would split into 3 and 0.
            int v = static_cast<int>(tile->moveFromDirection) * 10 + static_cast<int>(tile->moveToDirection);
            return v != kDownDown ? std::optional<int>(v) : std::nullopt;
        },
        false);
}

// Builds all element records anew, so it runs after LoadConfig_Tile and before the other element
// layers and ElementConfigExt. Those only fill in records that exist, and whatever they had set
// earlier is lost here.
void LevelConfig::LoadConfig_Flex(JsonValue document, LevelConfig& level) {
    level.elementConfigArr.assign(level.elementConfigArr.size(), nullptr);
    level.elementConfigDic.Clear();
    for (int r = 0; r < level.mapRow; ++r) {
        for (int c = 0; c < level.mapCol; ++c) {
            // Each cell must have a tile, even when the document holds no "FlexConfig" at all.
            auto tile = RequireTile(level, r, c, "FlexConfig");
            auto element = std::make_shared<ElementConfig>();
            element->tileIndex = tile->tileIndex;
            // The starting kind follows the tile: nothing on an Empty one, a random jewel
            // elsewhere. It stands for every cell the layer read below does not set.
            element->flexType =
                tile->tileType == TileType::Empty ? FlexElementType::None : FlexElementType::Jewel_Random;
            PutInArray(level.elementConfigArr, SlotOf(r, c), element);
            level.elementConfigDic.Add(element->tileIndex, element);
        }
    }
    LevelDocU::ReadRowLayer(
        document, "FlexConfig", level.mapRow, level.mapCol, [&](int r, int c, std::optional<int> value) {
            // A blank cell in the layer becomes 9 even on an Empty tile, replacing the None set
            // above. The save must therefore write None as a number.
            level.GetElementConfig(r, c)->flexType = static_cast<FlexElementType>(value.value_or(9));
        });
}

void LevelConfig::SaveConfig_Flex(JsonValue document) {
    LevelDocU::WriteRowLayer(
        document, "FlexConfig", mapRow, mapCol,
        [&](int r, int c) -> std::optional<int> {
            auto element = GetElementConfig(r, c);
            // Only Jewel_Random, or a cell without a record, is left blank. The load turns a blank
            // into 9, so that must remain the number of Jewel_Random.
            if (!element || element->flexType == FlexElementType::Jewel_Random) return std::nullopt;
            return static_cast<int>(element->flexType);
        },
        true);
}

// The pairs from here to "AppendConfig" differ only in key and field. A further layer needs a load
// and a save that agree on both, or its kinds land in another field on the next load.
void LevelConfig::LoadConfig_Special(JsonValue d, LevelConfig& l) {
    ReadElementLayer(d, l, "SpecialConfig", &ElementConfig::specialType);
}
void LevelConfig::SaveConfig_Special(JsonValue d) {
    WriteElementLayer(d, *this, "SpecialConfig", &ElementConfig::specialType);
}
void LevelConfig::LoadConfig_Barrier(JsonValue d, LevelConfig& l) {
    ReadElementLayer(d, l, "BarrierConfig", &ElementConfig::barrierType);
}
void LevelConfig::SaveConfig_Barrier(JsonValue d) {
    WriteElementLayer(d, *this, "BarrierConfig", &ElementConfig::barrierType);
}
void LevelConfig::LoadConfig_Large(JsonValue d, LevelConfig& l) {
    ReadElementLayer(d, l, "LargeConfig", &ElementConfig::largeType);
}
void LevelConfig::SaveConfig_Large(JsonValue d) {
    WriteElementLayer(d, *this, "LargeConfig", &ElementConfig::largeType);
}
void LevelConfig::LoadConfig_Ground(JsonValue d, LevelConfig& l) {
    ReadElementLayer(d, l, "GroundConfig", &ElementConfig::groundType);
}
void LevelConfig::SaveConfig_Ground(JsonValue d) {
    WriteElementLayer(d, *this, "GroundConfig", &ElementConfig::groundType);
}
void LevelConfig::LoadConfig_Surround(JsonValue d, LevelConfig& l) {
    ReadElementLayer(d, l, "SurroundConfig", &ElementConfig::surroundType);
}
void LevelConfig::SaveConfig_Surround(JsonValue d) {
    WriteElementLayer(d, *this, "SurroundConfig", &ElementConfig::surroundType);
}
void LevelConfig::LoadConfig_Cover(JsonValue d, LevelConfig& l) {
    ReadElementLayer(d, l, "CoverConfig", &ElementConfig::coverType);
}
void LevelConfig::SaveConfig_Cover(JsonValue d) {
    WriteElementLayer(d, *this, "CoverConfig", &ElementConfig::coverType);
}
void LevelConfig::LoadConfig_Sky(JsonValue d, LevelConfig& l) {
    ReadElementLayer(d, l, "SkyConfig", &ElementConfig::skyType);
}
void LevelConfig::SaveConfig_Sky(JsonValue d) { WriteElementLayer(d, *this, "SkyConfig", &ElementConfig::skyType); }
void LevelConfig::LoadConfig_Append(JsonValue d, LevelConfig& l) {
    ReadElementLayer(d, l, "AppendConfig", &ElementConfig::appendType);
}
void LevelConfig::SaveConfig_Append(JsonValue d) {
    WriteElementLayer(d, *this, "AppendConfig", &ElementConfig::appendType);
}

void LevelConfig::LoadConfig_ElementConfigExt(JsonValue document, LevelConfig& level) {
    // The section is sparse: each entry is keyed by the tile index from TileU::GetIndex, not by
    // array slot or row and column.
    LevelDocU::ForEachKeyValue(document, "ElementConfigExt", [&](int key, JsonValue value) {
        auto element = level.GetElementConfig(key);
        // An entry for an unknown tile fails the load, unlike the element layers, which pass over
        // a cell without a record.
        if (!element) LevelDocU::Fail(fmt::format("ElementConfigExt: tile {} is not on the board", key));
        // An entry that is no object or lacks the count changes nothing, so the record keeps the
        // count it already had.
        if (value.IsObject() && value.Has("BubbleMachineGenBubbleCount"))
            element->BubbleMachineGenBubbleCount = JsonU::GetInt(value, "BubbleMachineGenBubbleCount");
    });
}

void LevelConfig::SaveConfig_ElementConfigExt(JsonValue document) {
    // Walk the cells in row order through the map: the array misses cells on boards not nine wide and keeps an
    // older record after SetElementConfigByElementIndex.
    Json counts = Json::Array();
    for (int r = 0; r < mapRow; ++r) {
        for (int c = 0; c < mapCol; ++c) {
            auto element = GetElementConfig(r, c);
            // Cells with the default count are skipped, as a freshly loaded record is expected to
            // start with it.
            if (!element || element->BubbleMachineGenBubbleCount == QMC::BubbleMachineGenBubbleDefaultCount) continue;
            Json value = Json::Object();
            JsonU::Put(value, "BubbleMachineGenBubbleCount", element->BubbleMachineGenBubbleCount);
            LevelDocU::AppendKeyValue(counts, TileU::GetIndex(r, c), value);
        }
    }
    // The section is attached only when some cell differs, so a level with default counts
    // throughout gets no empty list.
    if (counts.Size() > 0) document.Set("ElementConfigExt", counts);
}

}  // namespace vr
