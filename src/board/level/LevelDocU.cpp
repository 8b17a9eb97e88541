/*
 * Turns the recurring JSON shapes of a level document into plain values and back, with callbacks
 * supplying or receiving the content. Both row-layer readers use one walk, and the record and
 * key-value walks share the same object check. A failed check throws at once, so whatever the
 * callbacks stored before it stays stored.
 */
#include "board/level/LevelDocU.h"

#include "board/grid/TileU.h"
#include "core/StrU.h"

#include <cstdlib>

namespace vr {
namespace {

// Gives one piece more than there are separators, so positions match columns: "3,,5," yields "3",
// "", "5" and "", and an empty text yields one empty piece. The pieces are views into text, which
// must outlive them.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// Positions are not kept here: "_a__b_" split at "_" yields just "a" and "b". The pieces are
// copies and do not depend on text.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto piece : SplitKeepingEmpty(text, separator))
        if (!piece.empty()) pieces.emplace_back(piece);
    return pieces;
}

void WriteChoice(JsonValue array, const EntranceGenConfig& choice) {
    JsonValue item = JsonU::Add_Object(array);
    // At most one type is written, and flexType wins when both are set, the same precedence
    // ReadChoice uses.
    if (choice.flexType != FlexElementType::None)
        JsonU::Put(item, "flexType", static_cast<int>(choice.flexType));
    else if (choice.specialType != SpecialElementType::None)
        JsonU::Put(item, "specialType", static_cast<int>(choice.specialType));
    JsonU::Put(item, "weights", choice.weights);
}

// A thousand rows either side of the board; the largest board has a hundred.
constexpr int kMaxTileIndex = 1'000'000;
// The limit is inclusive: rows or columns 100 apart pass, 101 apart fail.
constexpr int kMaxSpan = 100;

}  // namespace

JsonValue LevelDocU::RequireObject(JsonValue item, std::string_view section) {
    if (!item.IsObject()) Fail(fmt::format("{}: an item is not an object", section));
    return item;
}

void LevelDocU::ReadRowLayer(JsonValue document, std::string_view key, int rows, int cols, const CellRead& cell) {
    ReadRowLayerText(document, key, rows, cols, [&](int r, int c, std::string_view piece) {
        // An empty piece arrives as nothing, which the callback can tell apart from a written 0.
        cell(r, c, piece.empty() ? std::nullopt : std::optional<int>(StrU::ToInt(piece)));
    });
}

void LevelDocU::ReadRowLayerText(JsonValue document, std::string_view key, int rows, int cols, const CellText& cell) {
    JsonValue layer = ArrayOf(document, key);
    if (!layer) return;
    // Extra rows, like extra pieces in a row below, are ignored; too few would leave cells without
    // a value and throw.
    if (layer.Size() < static_cast<size_t>(rows))
        Fail(fmt::format("{}: {} rows where the board has {}", key, layer.Size(), rows));
    for (int r = 0; r < rows; ++r) {
        std::string text = JsonU::Text(layer[static_cast<size_t>(r)]);
        // An empty row stands for a whole row of defaults. Splitting it would give a single piece
        // and fail the count check on any board wider than one column.
        if (text.empty()) {
            for (int c = 0; c < cols; ++c) cell(r, c, {});
            continue;
        }
        auto pieces = SplitKeepingEmpty(text, ',');
        // This runs before any cell of the row is handed over, though earlier rows have already
        // reached the callback.
        if (pieces.size() < static_cast<size_t>(cols))
            Fail(fmt::format("{}: row {} has {} cells where the board has {}", key, r, pieces.size(), cols));
        for (int c = 0; c < cols; ++c) cell(r, c, pieces[static_cast<size_t>(c)]);
    }
}

bool LevelDocU::WriteRowLayer(JsonValue document, std::string_view key, int rows, int cols, const CellWrite& cell,
                              bool always) {
    Json layer = Json::Array();
    bool anyDiffers = false;
    for (int r = 0; r < rows; ++r) {
        std::string text;
        bool rowDiffers = false;
        for (int c = 0; c < cols; ++c) {
            if (c > 0) text += ',';
            // A cell counts as differing when the callback returns a value, whatever that value
            // is. With four columns and only a 7 in the third, the text becomes ",,7,".
            if (auto value = cell(r, c)) {
                text += std::to_string(*value);
                rowDiffers = true;
            }
        }
        anyDiffers = anyDiffers || rowDiffers;
        // The flag decides, not the text, because a row of defaults still holds its commas. It is
        // stored as "", which the reader expands again.
        layer.Append(Json(rowDiffers ? text : std::string()));
    }
    if (always || anyDiffers) document.Set(key, layer);
    // Tells whether a cell differed, not whether the layer was written: with always set it can be
    // false although the key was added.
    return anyDiffers;
}

void LevelDocU::ForEachRecord(JsonValue document, std::string_view key, std::string_view section,
                              const std::function<void(JsonValue)>& record) {
    JsonValue array = ArrayOf(document, key);
    for (size_t i = 0; i < array.Size(); ++i) record(RequireObject(array[i], section));
}

void LevelDocU::ForEachKeyValue(JsonValue document, std::string_view key,
                                const std::function<void(int, JsonValue)>& entry) {
    JsonValue array = ArrayOf(document, key);
    for (size_t i = 0; i < array.Size(); ++i) {
        JsonValue item = RequireObject(array[i], key);
        // "Value" is passed on unchecked, even when missing, so the callback has to test its kind.
        // Entries without "Key" all arrive as 0, and a second one then fails in callers that use
        // AddUnique.
        entry(JsonU::GetInt(item, "Key"), item["Value"]);
    }
}

void LevelDocU::AppendKeyValue(JsonValue array, int key, const Json& value) {
    JsonValue item = JsonU::Add_Object(array);
    JsonU::Put(item, "Key", key);
    item.Set("Value", value);
}

std::vector<int> LevelDocU::RequireIntList(JsonValue array, std::string_view what) {
    // An empty array passes and gives an empty list, so callers must not assume a first element.
    if (!array.IsArray()) Fail(fmt::format("{} is missing or not an array", what));
    std::vector<int> values;
    values.reserve(array.Size());
    for (size_t i = 0; i < array.Size(); ++i) values.push_back(JsonU::ToInt(array[i]));
    return values;
}

EntranceGenConfig LevelDocU::ReadChoice(JsonValue item) {
    EntranceGenConfig choice;
    // The presence of the key decides, not its value: a "flexType" holding None still hides a
    // "specialType" beside it.
    if (item.Has("flexType"))
        choice.flexType = static_cast<FlexElementType>(JsonU::GetInt(item, "flexType"));
    else if (item.Has("specialType"))
        choice.specialType = static_cast<SpecialElementType>(JsonU::GetInt(item, "specialType"));
    choice.weights = JsonU::GetInt(item, "weights");
    return choice;
}

std::vector<EntranceGenConfig> LevelDocU::ReadChoices(JsonValue array, std::string_view section) {
    std::vector<EntranceGenConfig> choices;
    choices.reserve(array.Size());
    for (size_t i = 0; i < array.Size(); ++i) choices.push_back(ReadChoice(RequireObject(array[i], section)));
    return choices;
}

void LevelDocU::WriteOfferedChoices(JsonValue array, const std::vector<EntranceGenConfig>& choices) {
    for (const auto& choice : choices)
        if (choice.weights != 0) WriteChoice(array, choice);
}

int LevelDocU::RequireTile(int tileIndex, std::string_view section) {
    // Both limits themselves are accepted. The index is returned unchanged, so the check can sit
    // inside an expression.
    if (tileIndex < -kMaxTileIndex || tileIndex > kMaxTileIndex)
        Fail(fmt::format("{}: tile {} lies off any board", section, tileIndex));
    return tileIndex;
}

void LevelDocU::RequireSpan(int start, int end, std::string_view section) {
    // Both tiles are bounded first, so the row and column differences below stay small enough not
    // to overflow. Rows and columns are then measured separately.
    RequireTile(start, section);
    RequireTile(end, section);
    if (std::abs(TileU::GetRow(start) - TileU::GetRow(end)) > kMaxSpan ||
        std::abs(TileU::GetCol(start) - TileU::GetCol(end)) > kMaxSpan)
        Fail(fmt::format("{}: tiles {} and {} lie further apart than any board", section, start, end));
}

std::vector<std::vector<std::string>> LevelDocU::SplitItems(std::string_view text) {
    std::vector<std::vector<std::string>> items;
    // "12-1_13-2" becomes {"12", "1"} and {"13", "2"}. An item made only of "-" yields an empty
    // field list, so callers check the field count before indexing.
    for (const auto& item : SplitDroppingEmpty(text, '_')) items.push_back(SplitDroppingEmpty(item, '-'));
    return items;
}

Json LevelDocU::IntArray(const std::vector<int>& values) {
    Json array = Json::Array();
    for (int v : values) array.Append(Json(v));
    return array;
}

}  // namespace vr
