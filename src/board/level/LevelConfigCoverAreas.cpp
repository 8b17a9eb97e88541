// Tile-layer and module sections of the level file: glass paper, blinds, picnic cloths, puzzle maps, origami and
// the module counts.
#include "board/level/LevelConfig.h"
#include "board/level/LevelDocU.h"
#include "core/StrU.h"
#include "elements/AreaConfigs.h"

namespace vr {
namespace {

// Converts the sections for areas that lie over tiles, and a small object of module counts,
// between the level file and LevelConfig. The area loads clear their map, build one record per
// item and key it by a start or top-left tile; the saves walk the same maps and write the corners
// or cells back. The module counts go through a table that both directions share. IsCoveredByArea
// asks the loaded maps for blinds, cloths and puzzle maps whether a tile lies under one.
constexpr std::string_view kGlassPaper = "glassPaperConfigDic";
constexpr std::string_view kBlinds = "blindsDic";
constexpr std::string_view kPicnicCloth = "picnicClothDic";
constexpr std::string_view kPuzzleMap = "puzzleMapCfgDic";
constexpr std::string_view kOrigami = "origamiDic";
constexpr std::string_view kModule = "ModuleConfigDic";

// Module counts in the file's order, with the level field each one sets.
struct ModuleCount {
    // The name as it stands in the file, which need not resemble the field it fills.
    std::string_view key;
    // A pointer to member, so one loop can read or set the field on whichever level it is given.
    int LevelConfig::*field;
};
// Loading and saving both walk this table, so a count added here is handled in both directions.
// The first key speaks of bears but sets shoeBoxGenShoeCount; changing a key's text would cut off
// files already written with it.
constexpr ModuleCount kModuleCounts[] = {
    {"bearBoxGenBearCount", &LevelConfig::shoeBoxGenShoeCount},
    {"colorBoxGenBearCount", &LevelConfig::colorBoxGenCount},
    {"ringBoxGenRingCount", &LevelConfig::ringBoxGenRingCount},
};

// The counterpart of ReadCorners: the two must agree on the member names.
void PutCorners(JsonValue item, int start, int end) {
    JsonU::Put(item, "StartIndex", start);
    JsonU::Put(item, "EndIndex", end);
}

std::pair<int, int> ReadCorners(JsonValue item, std::string_view section) {
    // A missing corner is read as 0, so an item with neither corner arrives at the span check as 0
    // to 0.
    int start = JsonU::GetInt(item, "StartIndex"), end = JsonU::GetInt(item, "EndIndex");
    LevelDocU::RequireSpan(start, end, section);
    return {start, end};
}

std::vector<int> ReadIndexList(std::string_view text, std::string_view section) {
    std::vector<int> cells;
    // Empty pieces are skipped, so "_3__7" gives 3 and 7, while "_" and an empty text give no
    // cells. Order and repeats are kept as written.
    for (const auto& piece : StrU::Split_ToStrList(text, "_"))
        if (!piece.empty()) cells.push_back(LevelDocU::RequireTile(StrU::ToInt(piece), section));
    return cells;
}

std::string JoinIndexList(const std::vector<int>& cells) {
    std::string text;
    for (int cell : cells) {
        // The text is empty only before the first cell, so the separator goes between cells and
        // never in front: 3, 7 and 8 give "3_7_8".
        if (!text.empty()) text += '_';
        text += std::to_string(cell);
    }
    return text;
}

}  // namespace

void LevelConfig::LoadConfig_GlassPaper(JsonValue document, LevelConfig& level) {
    level.glassPaperConfigDic.Clear();
    LevelDocU::ForEachKeyValue(document, kGlassPaper, [&](int tile, JsonValue value) {
        auto photo = std::make_shared<GlassPaperConfig>();
        // Direction and type are cast without a range check, so unknown numbers survive a load and
        // a save.
        photo->Direction = static_cast<DirectionType>(JsonU::GetInt(value, "direction"));
        photo->Type = static_cast<ZhaoPianType>(JsonU::GetInt(value, "type"));
        // The key is the photo's top-left cell, from which its cells are laid out.
        LevelDocU::AddUnique(level.glassPaperConfigDic, LevelDocU::RequireTile(tile, kGlassPaper), std::move(photo),
                             kGlassPaper);
    });
}

void LevelConfig::SaveConfig_GlassPaper(JsonValue document) {
    if (glassPaperConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kGlassPaper);
    // The tile written is the map's key, since the fields set on load do not include it.
    for (const auto& [tile, photo] : glassPaperConfigDic) {
        Json value = Json::Object();
        JsonU::Put(value, "direction", static_cast<int>(photo->Direction));
        JsonU::Put(value, "type", static_cast<int>(photo->Type));
        LevelDocU::AppendKeyValue(array, tile, value);
    }
}

void LevelConfig::LoadConfig_Blinds(JsonValue document, LevelConfig& level) {
    level.blindsDic.Clear();
    LevelDocU::ForEachRecord(document, kBlinds, kBlinds, [&](JsonValue item) {
        auto [start, end] = ReadCorners(item, kBlinds);
        // Keyed by StartIndex as the file gives it, so two blinds with the same start meet in
        // AddUnique even if their ends differ.
        LevelDocU::AddUnique(level.blindsDic, start, std::make_shared<BlindsConfig>(start, end), kBlinds);
    });
}

void LevelConfig::SaveConfig_Blinds(JsonValue document) {
    if (blindsDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kBlinds);
    // The corners come from the record and the map key is not written; the next load takes its key
    // from StartIndex again.
    for (const auto& [tile, blinds] : blindsDic)
        PutCorners(JsonU::Add_Object(array), blinds->StartElementIndex, blinds->EndElementIndex);
}

void LevelConfig::LoadConfig_PicnicCloth(JsonValue document, LevelConfig& level) {
    level.picnicClothDic.Clear();
    LevelDocU::ForEachRecord(document, kPicnicCloth, kPicnicCloth, [&](JsonValue item) {
        auto [start, end] = ReadCorners(item, kPicnicCloth);
        auto cloth = std::make_shared<TableClothConfig>(start, end);
        // The collect data is set apart from the corners; members missing from the item are read
        // as 0.
        cloth->SetCollectData(static_cast<LevelCollectType>(JsonU::GetInt(item, "CollectType")),
                              JsonU::GetInt(item, "CollectCount"), JsonU::GetInt(item, "collectPriority"));
        LevelDocU::AddUnique(level.picnicClothDic, start, std::move(cloth), kPicnicCloth);
    });
}

void LevelConfig::SaveConfig_PicnicCloth(JsonValue document) {
    if (picnicClothDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kPicnicCloth);
    for (const auto& [tile, cloth] : picnicClothDic) {
        JsonValue item = JsonU::Add_Object(array);
        // The same five members the load reads, so a cloth keeps its area and its collect data
        // over a save and a load.
        PutCorners(item, cloth->StartElementIndex, cloth->EndElementIndex);
        JsonU::Put(item, "CollectType", static_cast<int>(cloth->collectType));
        JsonU::Put(item, "CollectCount", cloth->collectCount);
        JsonU::Put(item, "collectPriority", cloth->collectPriority);
    }
}

void LevelConfig::LoadConfig_PuzzleMap(JsonValue document, LevelConfig& level) {
    level.puzzleMapCfgDic.Clear();
    LevelDocU::ForEachRecord(document, kPuzzleMap, kPuzzleMap, [&](JsonValue item) {
        // A list that names no cell ("_") is no list: read as one, the map would cover nothing, which the file can
        // only write as the rectangle form, so that the level would gain a map over cell 0 when saved.
        std::vector<int> cells = ReadIndexList(JsonU::GetStr(item, "IndexList"), kPuzzleMap);
        std::shared_ptr<PuzzleMapConfig> map;
        // The cell list wins: when an item has both a list and corners, the corners are not even
        // read.
        if (!cells.empty()) {
            map = std::make_shared<PuzzleMapConfig>(std::move(cells));
        } else {
            auto [start, end] = ReadCorners(item, kPuzzleMap);
            map = std::make_shared<PuzzleMapConfig>(start, end);
        }
        // Read as 0 when absent, not the record's own default.
        map->collectPriority = JsonU::GetInt(item, "collectPriority");
        // Copied out first, because the order in which call arguments are evaluated is not fixed:
        // read inside the call, the key might be taken from a pointer already moved away.
        int key = map->StartElementIndex;
        LevelDocU::AddUnique(level.puzzleMapCfgDic, key, std::move(map), kPuzzleMap);
    });
}

void LevelConfig::SaveConfig_PuzzleMap(JsonValue document) {
    if (puzzleMapCfgDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kPuzzleMap);
    for (const auto& [tile, map] : puzzleMapCfgDic) {
        JsonValue item = JsonU::Add_Object(array);
        // The list form is keyed by its top-left cell when read, so a rectangle given from another corner keeps its
        // corners: as a list it would come back under another key, which may be another map's, and the level would
        // no longer read.
        bool keyedByTopLeft = !map->areaIndexList.empty() &&
                              PuzzleMapConfig(map->areaIndexList).StartElementIndex == map->StartElementIndex;
        // The test above builds a throwaway map from the list to learn the key a load would give
        // it. If the map starts at 12 and the rebuilt one at 10, the corners are written and the
        // map returns under 12. An empty list stops the test early and takes the corner form as
        // well.
        if (!keyedByTopLeft)
            PutCorners(item, map->StartElementIndex, map->EndElementIndex);
        else
            JsonU::Put(item, "IndexList", JoinIndexList(map->areaIndexList));
        // Written for both forms, even when 0, since the load reads it in either case.
        JsonU::Put(item, "collectPriority", map->collectPriority);
    }
}

void LevelConfig::LoadConfig_Origami(JsonValue document, LevelConfig& level) {
    level.origamiDic.Clear();
    LevelDocU::ForEachRecord(document, kOrigami, kOrigami, [&](JsonValue item) {
        // The same tile serves as the key and as the origin given to Init, so the two cannot
        // differ after loading.
        int leftUp = LevelDocU::RequireTile(JsonU::GetInt(item, "LeftUpIndex"), kOrigami);
        auto origami = std::make_shared<OrigamiConfig>();
        origami->Init(leftUp, static_cast<DirectionType>(JsonU::GetInt(item, "Direction")));
        LevelDocU::AddUnique(level.origamiDic, leftUp, std::move(origami), kOrigami);
    });
}

void LevelConfig::SaveConfig_Origami(JsonValue document) {
    if (origamiDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, kOrigami);
    for (const auto& [tile, origami] : origamiDic) {
        JsonValue item = JsonU::Add_Object(array);
        // Written from the record, not from the map key.
        JsonU::Put(item, "LeftUpIndex", origami->leftUpIndex);
        JsonU::Put(item, "Direction", static_cast<int>(origami->direction));
    }
}

void LevelConfig::LoadConfig_ModuleConfig(JsonValue document, LevelConfig& level) {
    JsonValue object = LevelDocU::ObjectOf(document, kModule);
    // Nothing is reset here, unlike in the other loads: without the section, the counts stay as
    // the level had them.
    if (!object) return;
    // A missing key leaves its field alone, whereas a key that is present with 0 sets it to 0.
    for (const auto& count : kModuleCounts)
        if (object.Has(count.key)) level.*count.field = JsonU::GetInt(object, count.key);
}

void LevelConfig::SaveConfig_ModuleConfig(JsonValue document) {
    bool any = false;
    // Looks ahead for a positive count, so that no empty object is added to the document.
    for (const auto& count : kModuleCounts) any = any || this->*count.field > 0;
    if (!any) return;
    JsonValue object = JsonU::Add_Object(document, kModule);
    // Counts of 0 or less are left out. With 3, 0 and 2 the object gets the first and the third
    // key, and on loading the second field keeps what it held.
    for (const auto& count : kModuleCounts)
        if (this->*count.field > 0) JsonU::Put(object, count.key, this->*count.field);
}

// Glass paper and origami are not asked, so a tile under one of those alone is not covered in this
// sense. Each call walks the three maps until a record claims the tile.
bool LevelConfig::IsCoveredByArea(int tileIndex) const {
    for (const auto& [key, blinds] : blindsDic)
        if (blinds->Contain(tileIndex)) return true;
    for (const auto& [key, cloth] : picnicClothDic)
        if (cloth->Contain(tileIndex)) return true;
    for (const auto& [key, map] : puzzleMapCfgDic)
        if (map->Contain(tileIndex)) return true;
    return false;
}

}  // namespace vr
