// The shapes every section of the level file is made of, read and written in one place: integer values, row-string
// layers, record arrays, key-value arrays and joined item strings. A file that cannot be read throws JsonError.
#pragma once
#include "board/level/LevelRecords.h"
#include "core/JsonU.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct LevelDocU {
    // A cell of a row-string layer: nothing for an empty piece (the layer's default), else its integer value.
    using CellRead = std::function<void(int row, int col, std::optional<int> value)>;
    using CellWrite = std::function<std::optional<int>(int row, int col)>;
    // A cell of a row-string layer as its text; empty for the layer's default.
    using CellText = std::function<void(int row, int col, std::string_view piece)>;

    [[noreturn]] static void Fail(const std::string& message) { throw JsonError(message); }

    // The array under key, or a missing view; throws when the member is of another kind.
    static JsonValue ArrayOf(JsonValue document, std::string_view key) { return JsonU::GetArray(document, key); }
    static JsonValue ObjectOf(JsonValue document, std::string_view key) { return JsonU::GetObject(document, key); }
    // An array item that must be an object.
    static JsonValue RequireObject(JsonValue item, std::string_view section);

    // Calls back for each of rows x cols cells of the layer under key, row by row; throws when it has fewer rows, or a
    // row that is not empty has fewer pieces. Nothing happens when the key is missing.
    static void ReadRowLayer(JsonValue document, std::string_view key, int rows, int cols, const CellRead& cell);
    // The same walk handing over each cell's text, for layers whose cells are not plain integers.
    static void ReadRowLayerText(JsonValue document, std::string_view key, int rows, int cols, const CellText& cell);
    // Writes the layer (a cell's text, or nothing for the default) and answers whether any cell differed. With
    // always set the layer is added even when every cell is default.
    static bool WriteRowLayer(JsonValue document, std::string_view key, int rows, int cols, const CellWrite& cell,
                              bool always);

    // Each object of a record array.
    static void ForEachRecord(JsonValue document, std::string_view key, std::string_view section,
                              const std::function<void(JsonValue)>& record);
    // Each (Key, Value) of a key-value array; Key is an integer value, 0 when missing.
    static void ForEachKeyValue(JsonValue document, std::string_view key,
                                const std::function<void(int, JsonValue)>& entry);
    static void AppendKeyValue(JsonValue array, int key, const Json& value);
    // The integer values of an array that must be there.
    static std::vector<int> RequireIntList(JsonValue array, std::string_view what);

    // Spawn choices: "flexType", else "specialType", and "weights". Writing leaves out choices of weight 0.
    static EntranceGenConfig ReadChoice(JsonValue item);
    static std::vector<EntranceGenConfig> ReadChoices(JsonValue array, std::string_view section);
    static void WriteOfferedChoices(JsonValue array, const std::vector<EntranceGenConfig>& choices);

    // Cells from which a record lays out its footprint. Rows beyond a thousand belong to no board, and their
    // arithmetic would overflow; spans wider than a board would lay out huge footprints. Both fail the read.
    static int RequireTile(int tileIndex, std::string_view section);
    static void RequireSpan(int start, int end, std::string_view section);

    // A map insert that fails the read on a key already present.
    template <typename V>
    static void AddUnique(OrderedMap<int, V>& map, int key, V value, std::string_view section) {
        if (!map.Add(key, std::move(value))) Fail(fmt::format("{}: tile {} appears twice", section, key));
    }

    // A joined item string: items split at "_" and fields at "-", empty pieces dropped.
    static std::vector<std::vector<std::string>> SplitItems(std::string_view text);
    static Json IntArray(const std::vector<int>& values);
};

}  // namespace vr
