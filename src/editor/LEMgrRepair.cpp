// The manager's repair of the edited board.
//
// An obstacle on several cells is stored twice, as a record of its kind and as a mark on each cell it covers, and a
// covered cell holds no piece, special or barrier. Repair makes the marks agree with the records: each record
// claims its cells in a fixed order of kinds, the first claim on a cell wins, and marks that no record claims go.
// The mark a cell must carry comes from the record's kind, never from the mark already on its first cell, which a
// delete of an overlapping element may have reset.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"

#include <unordered_map>

namespace vr {
namespace {

using Claims = std::unordered_map<int, LargeElementType>;

LEGridItem* CellAt(LEMgr& editor, int tile) {
    Ref<LEGridItem>* item = editor.mapGridItemDic.Find(tile);
    return item ? item->Get() : nullptr;
}

// Counts and logs a piece, special or barrier found on a covered cell whose mark was right.
void TellStray(bool tell, int& errors, LargeElementType kind, std::string_view layer, const std::string& value,
               int tile) {
    if (!tell) return;
    ++errors;
    Log::Error("大型元素{0}：覆盖区域元素的区域标记正确但是有意外元素 {1}:{2} - {3}!", EnumName(kind), layer, value,
               tile);
}

// Clears a covered cell's piece, special and barrier, each redrawn; the messages name the stray values when asked.
void ClearCovered(LEMgr& editor, ElementConfig& cell, int tile, LargeElementType kind, int& errors, bool tell) {
    LEGridItem* item = CellAt(editor, tile);
    if (cell.flexType != FlexElementType::None) {
        TellStray(tell, errors, kind, "FlexElementType", EnumName(cell.flexType), tile);
        cell.flexType = FlexElementType::None;
        if (item) item->updateFlexLayer();
    }
    if (cell.specialType != SpecialElementType::None) {
        TellStray(tell, errors, kind, "SpecialElementType", EnumName(cell.specialType), tile);
        cell.specialType = SpecialElementType::None;
        if (item) item->updateSpecialLayer();
    }
    if (cell.barrierType != BarrierElementType::None) {
        TellStray(tell, errors, kind, "BarrierElementType", EnumName(cell.barrierType), tile);
        cell.barrierType = BarrierElementType::None;
        if (item) item->updateBarrierLayer();
    }
}

// Checks one element: each covered cell must exist, be claimed by no element checked before, and carry the kind's
// mark with nothing else in its main layer.
void CheckRepairLargeType(LEMgr& editor, const LargeConfig& config, LargeElementType kind, int& errors,
                          Claims& claims) {
    for (int tile : config.areaIndexList) {
        auto cell = editor.levelConfig->GetElementConfig(tile);
        if (!cell) {
            ++errors;
            Log::Error("大型元素{0}：覆盖区域出现不存在的元素 - {1}!", EnumName(kind), tile);
            continue;
        }
        if (auto claimed = claims.find(tile); claimed != claims.end()) {
            ++errors;
            Log::Error("有大型元素冲突格 {0} {1}：{2}", EnumName(claimed->second), EnumName(kind), tile);
            continue;
        }
        claims.emplace(tile, kind);
        if (cell->largeType == kind) {
            ClearCovered(editor, *cell, tile, kind, errors, true);
            continue;
        }
        ++errors;
        Log::Error("大型元素{0}：覆盖区域元素的区域标记错误{1} - {2}!", EnumName(kind), EnumName(cell->largeType),
                   tile);
        cell->largeType = kind;
        ClearCovered(editor, *cell, tile, kind, errors, false);
    }
}

template <typename Config, typename MarkOf>
void CheckKind(LEMgr& editor, const LevelConfig::Dic<Config>& records, MarkOf markOf, int& errors, Claims& claims) {
    for (const auto& [key, record] : records)
        if (record) CheckRepairLargeType(editor, *record, markOf(*record), errors, claims);
}

// The mark the editor gives the cells of each kind.
template <LargeElementType kMark>
struct Fixed {
    template <typename Config>
    LargeElementType operator()(const Config&) const {
        return kMark;
    }
};
// Safes and the two-cell candy mark their cells with the record's own kind, umbrellas with their charge.
struct OwnKind {
    template <typename Config>
    LargeElementType operator()(const Config& config) const {
        return config.largeType;
    }
};
struct UmbrellaKind {
    LargeElementType operator()(const ExplodeUmbrellaConfig& config) const { return config.umbrellaType; }
};

void CheckAllKinds(LEMgr& editor, int& errors, Claims& claims) {
    const LevelConfig& level = *editor.levelConfig;
    using T = LargeElementType;
    CheckKind(editor, level.bottleBoxConfigDic, Fixed<T::BottleBox>(), errors, claims);
    CheckKind(editor, level.columnDic, Fixed<T::WoodColumn>(), errors, claims);
    CheckKind(editor, level.tapeMeasure2Dic, Fixed<T::TapeMeasure2>(), errors, claims);
    CheckKind(editor, level.iceCrusherDic, Fixed<T::IceCrusher>(), errors, claims);
    CheckKind(editor, level.cakeBombConfigDic, Fixed<T::CakeBomb>(), errors, claims);
    CheckKind(editor, level.safeBoxConfigDic, OwnKind(), errors, claims);
    CheckKind(editor, level.oilBoxConfigDic, Fixed<T::OilBox>(), errors, claims);
    CheckKind(editor, level.catBoxConfigDic, Fixed<T::CatBox5>(), errors, claims);
    CheckKind(editor, level.bigCandyConfigDic, Fixed<T::BigCandy4>(), errors, claims);
    CheckKind(editor, level.midCandyConfigDic, OwnKind(), errors, claims);
    CheckKind(editor, level.incubatorConfigDic, Fixed<T::BirdNest>(), errors, claims);
    CheckKind(editor, level.neonLightConfigDic, Fixed<T::NeonLight>(), errors, claims);
    CheckKind(editor, level.gopherBoxConfigDic, Fixed<T::GopherBox>(), errors, claims);
    CheckKind(editor, level.stoneColumnDic, Fixed<T::StoneColumn>(), errors, claims);
    CheckKind(editor, level.explodeUmbrellaConfigDic, UmbrellaKind(), errors, claims);
    CheckKind(editor, level.bigFishTankConfigDic, Fixed<T::BigFishTank>(), errors, claims);
    CheckKind(editor, level.trainConfigDic, Fixed<T::Train>(), errors, claims);
    CheckKind(editor, level.shootingTargetBoxConfigDic, Fixed<T::ShootingTargetBox>(), errors, claims);
    CheckKind(editor, level.punchBoxConfigDic, Fixed<T::PunchBox>(), errors, claims);
}

// An entrance's own spawn weights belong under its tile; a group's keys start past this.
constexpr int kLastEntranceKey = 99999;

void RepairEntranceKeys(LevelConfig& level) {
    std::vector<std::pair<int, int>> moves;
    for (const auto& [key, entry] : level.entranceCustomChanceConfigDic) {
        if (!entry || key > kLastEntranceKey) continue;
        if (entry->tileIndexList.size() != 1) {
            Log::Error("存在不分组的入口概率配置且多个tileIndex共用一个配置的错误！");
            continue;
        }
        const int tile = entry->tileIndexList.front();
        if (tile == key) continue;
        Log::Error("修复入口概率配置错误索引 {0}=>{1}", key, tile);
        moves.emplace_back(key, tile);
    }
    std::vector<std::shared_ptr<EntranceCustomChanceConfig>> moved;
    moved.reserve(moves.size());
    for (const auto& [from, to] : moves) {
        moved.push_back(*level.entranceCustomChanceConfigDic.Find(from));
        level.entranceCustomChanceConfigDic.Remove(from);
    }
    for (size_t i = 0; i < moves.size(); ++i) level.entranceCustomChanceConfigDic.Set(moves[i].second, moved[i]);
}

}  // namespace

void LEMgr::RepairMap() {
    if (!levelConfig) return;
    Claims claims;
    int errors = 0, warnings = 0;
    CheckAllKinds(*this, errors, claims);
    for (int row = 0; row < editMapRow; ++row)
        for (int col = 0; col < editMapCol; ++col) {
            const int tile = TileU::GetIndex(row, col);
            auto cell = levelConfig->GetElementConfig(tile);
            if (!cell || cell->largeType == LargeElementType::None || claims.contains(tile)) continue;
            Log::Warn("存在非大型元素标记错误：{0} {1}", tile, EnumName(cell->largeType));
            cell->largeType = LargeElementType::None;
            ++warnings;
        }
    if (errors > 0) Log::Error("大型元素检查 错误：{0} 警告：{1}", errors, warnings);
    RepairEntranceKeys(*levelConfig);
}

}  // namespace vr
