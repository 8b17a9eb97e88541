// Line obstacles and trains in the level file: wooden and stone columns, tape measures, ice crushers, trains and
// punch boxes.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/level/LevelDocU.h"
#include "elements/obstacles/LargeConfigs.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>

namespace vr {
namespace {

constexpr std::string_view kColumn = "Column";
// Holds wooden columns too, despite its name; tape measures have their own key, "tapeMeasure2Dic".
// It is only read: the save writes under "Column", so a level loaded from this key moves to the
// other one when saved.
constexpr std::string_view kColumnOlder = "tapeMeasureDic";
constexpr std::string_view kStoneColumn = "stoneColumnDic";
constexpr std::string_view kTapeMeasure = "tapeMeasure2Dic";
constexpr std::string_view kIceCrusher = "IceCrusherDic";
constexpr std::string_view kTrain = "trainConfigDic";
constexpr std::string_view kPunchBox = "punchBoxConfigDic";

// Wooden columns and ice crushers store their head, the end cell, under "StartIndex"; the other straight kinds
// store each cell under its own name.
enum class Members { HeadFirst, InOrder };

// Adds to the map without clearing it, so the caller clears first. That lets LoadConfig_Column
// read two sections into one map.
template <typename Config>
void ReadLines(JsonValue document, std::string_view key, Members members, LevelConfig::Dic<Config>& dic) {
    LevelDocU::ForEachRecord(document, key, key, [&](JsonValue item) {
        int first = JsonU::GetInt(item, "StartIndex"), second = JsonU::GetInt(item, "EndIndex");
        // Undoes the stored order. With "StartIndex" 40 and "EndIndex" 10, HeadFirst gives a line
        // from 10 to 40, while InOrder gives one from 40 to 10.
        int start = members == Members::HeadFirst ? second : first;
        int end = members == Members::HeadFirst ? first : second;
        LevelDocU::RequireSpan(start, end, key);
        // A line runs along one row or one column; any other pair of cells has no head to stand on.
        if (TileU::GetDirection4(start, end) == DirectionType::None) {
            Log::Error("{}: tiles {} and {} share neither a row nor a column; the line is left out{}", key, start, end,
                       LevelConfigU::FileNote());
            // Leaves only this record's callback; the lines after it are still read.
            return;
        }
        // The key is the start after the swap, so two lines of one kind that begin on the same
        // tile clash wherever they end.
        LevelDocU::AddUnique(dic, start, std::make_shared<Config>(start, end), key);
    });
}

// The reverse of ReadLines. It must be given the same Members value as the load of that kind, or
// each line comes back with its ends exchanged.
template <typename Config>
void WriteLines(JsonValue document, std::string_view key, Members members, const LevelConfig::Dic<Config>& dic) {
    // A level without such lines gets no key at all, not an empty array.
    if (dic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, key);
    for (const auto& [tile, line] : dic) {
        JsonValue item = JsonU::Add_Object(array);
        bool headFirst = members == Members::HeadFirst;
        // A HeadFirst line from 10 to 40 is written as "StartIndex" 40 and "EndIndex" 10, which
        // ReadLines turns round again.
        JsonU::Put(item, "StartIndex", headFirst ? line->EndElementIndex : line->StartElementIndex);
        JsonU::Put(item, "EndIndex", headFirst ? line->StartElementIndex : line->EndElementIndex);
    }
}

}  // namespace

void LevelConfig::LoadConfig_Column(JsonValue document, LevelConfig& level) {
    // Cleared once, ahead of both reads. Clearing between them would lose the columns of the first
    // section.
    level.columnDic.Clear();
    ReadLines(document, kColumn, Members::HeadFirst, level.columnDic);
    // A start tile that occurs in both sections meets AddUnique as a duplicate, just as it would
    // within one section.
    ReadLines(document, kColumnOlder, Members::HeadFirst, level.columnDic);
}

void LevelConfig::SaveConfig_Column(JsonValue document) {
    WriteLines(document, kColumn, Members::HeadFirst, columnDic);
}

void LevelConfig::LoadConfig_StoneColumn(JsonValue document, LevelConfig& level) {
    level.stoneColumnDic.Clear();
    // Stone columns keep the order of the file, unlike the wooden ones, although the two kinds use
    // the same member names.
    ReadLines(document, kStoneColumn, Members::InOrder, level.stoneColumnDic);
}

void LevelConfig::SaveConfig_StoneColumn(JsonValue document) {
    WriteLines(document, kStoneColumn, Members::InOrder, stoneColumnDic);
}

void LevelConfig::LoadConfig_TapeMeasure2(JsonValue document, LevelConfig& level) {
    level.tapeMeasure2Dic.Clear();
    ReadLines(document, kTapeMeasure, Members::InOrder, level.tapeMeasure2Dic);
}

void LevelConfig::SaveConfig_TapeMeasure2(JsonValue document) {
    WriteLines(document, kTapeMeasure, Members::InOrder, tapeMeasure2Dic);
}

void LevelConfig::LoadConfig_IceCrusher(JsonValue document, LevelConfig& level) {
    level.iceCrusherDic.Clear();
    // Ice crushers store the end cell first, as wooden columns do, so load and save both pass
    // HeadFirst.
    ReadLines(document, kIceCrusher, Members::HeadFirst, level.iceCrusherDic);
}

void LevelConfig::SaveConfig_IceCrusher(JsonValue document) {
    WriteLines(document, kIceCrusher, Members::HeadFirst, iceCrusherDic);
}

void LevelConfig::LoadConfig_Train(JsonValue document, LevelConfig& level) {
    level.trainConfigDic.Clear();
    LevelDocU::ForEachRecord(document, kTrain, kTrain, [&](JsonValue item) {
        auto corners = LevelDocU::RequireIntList(item["cornerIndexList"], "trainConfigDic: \"cornerIndexList\"");
        // A rail needs two corners for its first stretch, and the code below reads both without
        // asking. A shorter list is skipped with no log entry.
        if (corners.size() < 2) return;
        // Checks every corner against the first one, including the first against itself, before
        // directions are worked out from them.
        for (int corner : corners) LevelDocU::RequireSpan(corners[0], corner, kTrain);
        // Each corner lies in line with the one before it, or the rail breaks there: a train without its whole
        // rail has nowhere sound to run, so it is left out.
        for (size_t i = 1; i < corners.size(); ++i) {
            if (TileU::GetDirection4(corners[i - 1], corners[i]) != DirectionType::None) continue;
            Log::Error("trainConfigDic: corners {} and {} share neither a row nor a column; the train is left out{}",
                       corners[i - 1], corners[i], LevelConfigU::FileNote());
            return;
        }
        // The constructor lays the first stretch and each further corner adds one, so three
        // corners mean one constructor call and one AppendLine. The corners must go in file order,
        // since each stretch continues from the last.
        auto train = std::make_shared<TrainConfig>(corners[0], corners[1]);
        for (size_t i = 2; i < corners.size(); ++i) train->AppendLine(corners[i]);
        // A rail that runs back over itself would put two cars on one cell.
        std::vector<int> cells = train->areaIndexList;
        std::ranges::sort(cells);
        if (std::ranges::adjacent_find(cells) != cells.end()) {
            Log::Error("trainConfigDic: the rail from {} passes a cell twice; the train is left out{}", corners[0],
                       LevelConfigU::FileNote());
            return;
        }
        train->tileIndex = JsonU::GetInt(item, "tileIndex");
        train->hideLen = JsonU::GetInt(item, "hideLen");
        // Its hit points are the hidden cars and the rail's cells together, and must be countable.
        const auto railCells = static_cast<int>(train->areaIndexList.size());
        // The limit is found by subtraction so that the test cannot overflow itself. With 12 rail
        // cells the largest hideLen allowed is the int maximum less 12; adding first would already
        // overflow for anything above that.
        if (train->hideLen < 0 || train->hideLen > std::numeric_limits<int>::max() - railCells) {
            Log::Error("trainConfigDic: the train at {} hides {} cars; the train is left out{}", corners[0],
                       train->hideLen, LevelConfigU::FileNote());
            return;
        }
        train->layer = JsonU::GetInt(item, "layer");
        // The key is copied out first because the next call moves the train away, and C++ does not
        // fix the order in which arguments are evaluated. It is the "tileIndex" of the file, while
        // the log messages above name a train by its first corner.
        int key = train->tileIndex;
        LevelDocU::AddUnique(level.trainConfigDic, key, std::move(train), kTrain);
    });
}

void LevelConfig::SaveConfig_Train(JsonValue document) {
    if (trainConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kTrain);
    for (const auto& [tile, train] : trainConfigDic) {
        JsonValue item = JsonU::Add_Object(array);
        // Only the corners are stored. The cells between them are laid again on load from the same
        // corner order.
        item.Set("cornerIndexList", LevelDocU::IntArray(train->cornerIndexList));
        JsonU::Put(item, "tileIndex", train->tileIndex);
        JsonU::Put(item, "hideLen", train->hideLen);
        JsonU::Put(item, "layer", train->layer);
    }
}

// A punch box stands on a cell and the neighbour its glove faces, and wants jewels of one of the five colours.
void LevelConfig::LoadConfig_PunchBox(JsonValue document, LevelConfig& level) {
    level.punchBoxConfigDic.Clear();
    LevelDocU::ForEachRecord(document, kPunchBox, kPunchBox, [&](JsonValue item) {
        const int start = JsonU::GetInt(item, "StartIndex"), end = JsonU::GetInt(item, "EndIndex");
        LevelDocU::RequireSpan(start, end, kPunchBox);
        // A shared row or column alone would accept cells far apart; the distance of 1 narrows it
        // to the next cell.
        if (TileU::GetDirection4(start, end) == DirectionType::None || TileU::GetDistance(start, end) != 1) {
            Log::Error("punchBoxConfigDic: tiles {} and {} are not neighbours; the box is left out{}", start, end,
                       LevelConfigU::FileNote());
            return;
        }
        auto box = std::make_shared<PunchBoxConfig>(start, end);
        const int colour = JsonU::GetInt(item, "collectType");
        // The number is tested before the cast, so a value outside the range does not become a
        // LevelCollectType. The test counts on the jewel colours being numbered without a gap from
        // JewelRed to JewelPink.
        if (colour < static_cast<int>(LevelCollectType::JewelRed) ||
            colour > static_cast<int>(LevelCollectType::JewelPink)) {
            Log::Error("punchBoxConfigDic: the box at {} wants colour {}, no jewel's; the box is left out{}", start,
                       colour, LevelConfigU::FileNote());
            return;
        }
        box->collectType = static_cast<LevelCollectType>(colour);
        // Without the member the box keeps the count it was constructed with. That count passes
        // through the check below as well, and a written 0 is refused.
        if (item["collectCount"].Exists()) box->collectCount = JsonU::GetInt(item, "collectCount");
        if (box->collectCount < 1) {
            Log::Error("punchBoxConfigDic: the box at {} wants {} jewels; the box is left out{}", start,
                       box->collectCount, LevelConfigU::FileNote());
            return;
        }
        box->collectPriority = JsonU::GetInt(item, "collectPriority");
        // Added last, once every check has passed, so a refused box leaves nothing in the map. Two
        // boxes on the same start cell clash even when their gloves face different ways.
        LevelDocU::AddUnique(level.punchBoxConfigDic, start, std::move(box), kPunchBox);
    });
}

void LevelConfig::SaveConfig_PunchBox(JsonValue document) {
    if (punchBoxConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kPunchBox);
    for (const auto& [tile, box] : punchBoxConfigDic) {
        JsonValue item = JsonU::Add_Object(array);
        // Both cells go out under their own names with no exchange, matching the load.
        JsonU::Put(item, "StartIndex", box->StartElementIndex);
        JsonU::Put(item, "EndIndex", box->EndElementIndex);
        JsonU::Put(item, "collectType", static_cast<int>(box->collectType));
        // Written even when it equals the constructed count, so a saved level does not depend on
        // that default.
        JsonU::Put(item, "collectCount", box->collectCount);
        JsonU::Put(item, "collectPriority", box->collectPriority);
    }
}

}  // namespace vr
