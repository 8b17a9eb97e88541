/*
 * Answers questions about a level's cells and keeps its per-play values. Lookups turn a row and
 * column into a tile index and search the maps keyed by it, giving null or None when there is no
 * entry; the ByElementIndex accessors for element records also refuse tiles outside the 11 x 9
 * area. The row count and the editor's check are built on these lookups, so they see the maps and
 * not the parallel arrays. ResetDynamicConfig derives its counts from the level's goals, which
 * must be filled in first.
 */
#include "board/level/LevelConfig.h"

#include "board/grid/TileU.h"
#include "board/level/LevelConfigU.h"
#include "core/DictionaryEx.h"
#include "elements/DropConfigs.h"
#include "engine/base/Log.h"

namespace vr {

// The header only forward-declares TinCanConfig and SnowConfig; make_shared needs the complete
// types, so the two records are created here.
LevelConfig::LevelConfig()
    : tinCanConfig(std::make_shared<TinCanConfig>()), snowConfig(std::make_shared<SnowConfig>()) {}
LevelConfig::~LevelConfig() = default;

// The switch has no default: a value outside the enumerators falls through to the log line and
// counts as bare.
bool TileConfig::IsBareTile() const {
    switch (tileType) {
        case TileType::Empty:
            return true;
        case TileType::Normal:
        case TileType::Enter:
        case TileType::Exit:
        case TileType::MagicBox:
            return false;
    }
    Log::Error("IsBareTile 存在类型未定义！{}", LevelConfigU::FileNote());
    return true;
}

// Picks a table row by the wanted direction and a column by the tile's own fall direction, then
// steps to that neighbour. For example, wanted value 1 on tile 3004 with moveFromDirection Left
// reads the first row's forLeft, which is Right, and returns 3005. The result may lie off the
// board, so callers have to check it.
int TileConfig::GetIndexByRelativeDirection(DirectionType direction) const {
    using D = DirectionType;
    // Per wanted direction: which fall direction governs it, and the board direction for a field of Up, Down, Left,
    // Right. Left and Right exist only when both fall directions agree.
    struct Rule {
        bool byArrival;
        D forUp, forDown, forLeft, forRight;
    };
    static constexpr Rule kRules[8] = {
        {true, D::Down, D::Up, D::Right, D::Left},
        {false, D::Up, D::Down, D::Left, D::Right},
        {true, D::Right, D::Left, D::Down, D::Up},
        {true, D::Left, D::Right, D::Up, D::Down},
        {true, D::RightDown, D::LeftUp, D::RightUp, D::LeftDown},
        {true, D::LeftDown, D::RightUp, D::RightDown, D::LeftUp},
        {false, D::RightUp, D::LeftDown, D::LeftUp, D::RightDown},
        {false, D::LeftUp, D::RightDown, D::LeftDown, D::RightUp},
    };
    int wanted = static_cast<int>(direction);
    // The rows follow the enum's values 1 to 8; any other value would index outside the table.
    if (wanted < 1 || wanted > 8) return -1;
    if ((direction == D::Left || direction == D::Right) && moveFromDirection != moveToDirection) return -1;
    const Rule& rule = kRules[wanted - 1];
    D field = rule.byArrival ? moveFromDirection : moveToDirection;
    D board;
    switch (field) {
        case D::Up:
            board = rule.forUp;
            break;
        case D::Down:
            board = rule.forDown;
            break;
        case D::Left:
            board = rule.forLeft;
            break;
        case D::Right:
            board = rule.forRight;
            break;
        // A fall direction that is not one of the four straight ones has no column, and board
        // would stay unset, so the answer is -1.
        default:
            return -1;
    }
    return TileU::GetIndex_ByDirection(tileIndex, board);
}

// Only 2, 3 and 4 are cast; 1, 0 and unknown numbers all give Up.
DirectionType TileConfigU::getTileDirection(int editType) {
    if (editType >= 2 && editType <= 4) return static_cast<DirectionType>(editType);
    return DirectionType::Up;
}

// The record is not stored in any level; the caller has to put it into the map.
std::shared_ptr<ElementConfig> ElementConfig::createRandomFlex(int tileIndex) {
    auto record = std::make_shared<ElementConfig>();
    record->tileIndex = tileIndex;
    record->flexType = FlexElementType::Jewel_Random;
    return record;
}

void EntranceCustomPresetConfig::AddPresetElement(FlexElementType flexType, SpecialElementType specialType, int count,
                                                  SurroundType surroundType) {
    presetElementConfigList.push_back({flexType, specialType, count, surroundType});
}

// An index outside the list is ignored. Removing an entry moves the later ones down by one, so
// indices held for them go stale.
void EntranceCustomPresetConfig::RemovePresetElement(int index) {
    if (index < 0 || static_cast<size_t>(index) >= presetElementConfigList.size()) return;
    presetElementConfigList.erase(presetElementConfigList.begin() + index);
}

// The range is half open: start 3 with subTypeCount 2 accepts 3 and 4 but not 5, and a count of 0
// accepts nothing. None is refused even if the range would include it.
bool CountControlConfig::CheckHasType(FlexElementType flexType) const {
    int k = static_cast<int>(flexType), start = static_cast<int>(startFlexType);
    return flexType != FlexElementType::None && k >= start && k < start + subTypeCount;
}

std::shared_ptr<TileConfig> LevelConfig::GetTileConfig(int row, int col) const {
    return GetTileConfig(TileU::GetIndex(row, col));
}

std::shared_ptr<TileConfig> LevelConfig::GetTileConfig(int tileIndex) const {
    return DictionaryEx::Get(tileConfigDic, tileIndex, std::shared_ptr<TileConfig>());
}

std::shared_ptr<ElementConfig> LevelConfig::GetElementConfig(int row, int col) const {
    return GetElementConfig(TileU::GetIndex(row, col));
}

std::shared_ptr<ElementConfig> LevelConfig::GetElementConfig(int tileIndex) const {
    return DictionaryEx::Get(elementConfigDic, tileIndex, std::shared_ptr<ElementConfig>());
}

std::shared_ptr<ElementConfig> LevelConfig::GetElementConfigByElementIndex(int tileIndex) const {
    // Checked before the map is searched, so a record stored for a border cell is not returned
    // here, though GetElementConfig would find it.
    if (TileU::IsOutOfMap911(tileIndex)) return nullptr;
    return GetElementConfig(tileIndex);
}

void LevelConfig::SetElementConfigByElementIndex(int tileIndex, std::shared_ptr<ElementConfig> record) {
    if (TileU::IsOutOfMap911(tileIndex)) {
        Log::Error("SetElementConfigByElementIndex Error: tileIndex out of range");
        return;
    }
    elementConfigDic.Set(tileIndex, std::move(record));
}

std::shared_ptr<SpecialBoxConfig> LevelConfig::GetClockworkBoxConfig(int tileIndex) const {
    return DictionaryEx::Get(clockworkBoxConfigDic, tileIndex, std::shared_ptr<SpecialBoxConfig>());
}

void LevelConfig::SetColorBoxHpByConfigByElementIndex(int tileIndex, ColorBoxHpType type) {
    colorBoxGenTypeConfigDic.Set(tileIndex, type);
}

ColorBoxHpType LevelConfig::GetColorBoxHpByConfigByElementIndex(int tileIndex) const {
    return DictionaryEx::Get(colorBoxGenTypeConfigDic, tileIndex, ColorBoxHpType::None);
}

// Counts the empty rows at each end and subtracts them. With 11 rows and tiles only in rows 2 and
// 8, top is 2 and bottom is 2, giving 7; empty rows in between still count.
int LevelConfig::GetRealRowCount() const {
    auto rowHasTile = [&](int r) {
        for (int c = 0; c < QMC::kColMax; ++c)
            if (auto tile = GetTileConfig(r, c); tile && tile->tileType != TileType::Empty) return true;
        return false;
    };
    int top = 0;
    while (top < QMC::kRowMax && !rowHasTile(top)) ++top;
    // With no tile at all the board spans no rows; counting from both ends would give a negative span.
    if (top == QMC::kRowMax) return 0;
    int bottom = 0;
    while (bottom < QMC::kRowMax - 1 && !rowHasTile(QMC::kRowMax - 1 - bottom)) ++bottom;
    return QMC::kRowMax - top - bottom;
}

// Reads levelTargetConfig and each preset without a null check, so both must be set. It overwrites
// the counts instead of adjusting them, so calling it again is harmless.
void LevelConfig::ResetDynamicConfig() {
    shoeBoxGenShoeCount = levelTargetConfig->getLevelCollectTypeCount(LevelCollectType::Shoe);
    for (auto& [key, preset] : entranceCustomPresetConfigDic) preset->ResetEntrancePresetDynamicConfig();
    ringBoxGenRingCount = levelTargetConfig->getLevelCollectTypeCount(LevelCollectType::RingBox);
}

// Tests an uncovered, sky-free cell of a fixed colour against three shapes: the two cells above,
// the two to the right, and the 2 x 2 square it is the lower-left corner of. For tile 4003 these
// are 3003 and 2003, then 4004 and 4005, then 3003, 4004 and 3004. One shape wholly under sky in
// the same colour fails the level.
bool LevelConfig::CheckEditLevelConfig() const {
    auto fixedColour = [](FlexElementType f) {
        int n = static_cast<int>(f);
        return n >= 1 && n <= 8;
    };
    // All the cells have records, lie under sky and hold the colour.
    auto allSkyOf = [&](std::initializer_list<int> cells, FlexElementType f) {
        for (int t : cells) {
            // Near the top and right edges the neighbours run off the board; this lookup gives
            // null for them, so the shape simply does not match and needs no edge check of its
            // own.
            auto e = GetElementConfigByElementIndex(t);
            if (!e || e->skyType == SkyType::None || e->flexType != f) return false;
        }
        return true;
    };
    for (int r = 0; r < mapRow; ++r) {
        for (int c = 0; c < mapCol; ++c) {
            int t = TileU::GetIndex(r, c);
            int u1 = TileU::GetIndex_ByDirection(t, DirectionType::Up);
            int u2 = TileU::GetIndex_ByDirection(u1, DirectionType::Up);
            int r1 = TileU::GetIndex_ByDirection(t, DirectionType::Right);
            int r2 = TileU::GetIndex_ByDirection(r1, DirectionType::Right);
            int ur = TileU::GetIndex_ByDirection(r1, DirectionType::Up);
            bool covered = IsCoveredByArea(t);
            auto e = GetElementConfigByElementIndex(t);
            if (!e) continue;
            if (e->skyType != SkyType::None) break;
            if (covered) continue;
            FlexElementType f = e->flexType;
            if (!fixedColour(f)) continue;
            if (allSkyOf({u1, u2}, f) || allSkyOf({r1, r2}, f) || allSkyOf({u1, r1, ur}, f)) return false;
        }
    }
    return true;
}

}  // namespace vr
