/*
 * Turns each row of the dress step table into a chapter of shared, read-only steps. A row's step
 * cells are first packed without gaps, then its unlock orders set how many steps are made, and
 * each step takes its cost, special choice and dialogue from the same position in the other lists.
 * Chapters are then looked up by id: a missing chapter is logged, a missing step just gives null.
 */
#include "meta/dress/DressConfig.h"

#include "app/ConfigMgr.h"
#include "app/player/PlayerData.h"
#include "app/tables/MetaTables.h"
#include "core/CoreState.h"
#include "core/StrU.h"
#include "engine/base/Log.h"

#include <array>

namespace vr {

VR_FEATURE_CONFIG(DressConfig)

namespace {

// The step cells joined by "_": the first cell always holds the first place, and each later one that is empty is
// left out, so that the steps after it move up.
std::vector<std::string> StepCells(const DressStepVo& row) {
    const std::array<const std::string*, 14> later = {
        &row.DressStep2,  &row.DressStep3,  &row.DressStep4,  &row.DressStep5,  &row.DressStep6,
        &row.DressStep7,  &row.DressStep8,  &row.DressStep9,  &row.DressStep10, &row.DressStep11,
        &row.DressStep12, &row.DressStep13, &row.DressStep14, &row.DressStep15};
    std::vector<std::string> cells{row.DressStep1};
    for (const std::string* cell : later)
        if (!cell->empty()) cells.push_back(*cell);
    return cells;
}

// One outfit, or three to choose from; any other count is malformed and gives none.
std::vector<int32_t> StepOutfits(const std::vector<std::string>& cells, size_t index) {
    // Reached when a row has more unlock orders than packed cells; the step is still made, with no
    // outfits.
    if (index >= cells.size()) return {};
    // "101-102-103" gives three outfits to choose from, while "101-102" gives two ids and so none.
    std::vector<int32_t> ids = StrU::Split_ToIntList(cells[index], "-");
    if (ids.size() == 1 || ids.size() == 3) return ids;
    return {};
}

// The index counts packed cells, not table columns: with only DressStep2 empty, DressStep3 becomes
// step 2 and takes the second entry of every list. It must lie inside unlockOrders, which is read
// unchecked; the other lists may be shorter and then leave the step's defaults.
std::shared_ptr<DressStepConfig> MakeStep(const DressStepVo& row, const std::vector<std::string>& cells,
                                          const std::vector<int32_t>& unlockOrders, size_t index) {
    std::vector<int32_t> costs = StrU::Split_ToIntList(row.CostStar, "_");
    std::vector<std::string> specials = StrU::Split_ToStrList(row.DressSpecialOpt, "_");
    std::vector<std::string> dialogs = StrU::Split_ToStrList(row.DressDialog, "_");

    auto step = std::make_shared<DressStepConfig>();
    step->stepId = static_cast<int32_t>(index) + 1;
    step->dressIdList = StepOutfits(cells, index);
    step->costStarCount = index < costs.size() ? costs[index] : 0;
    // A "0" entry holds the place of a step without a special choice, so that the entries after it
    // stay in line.
    if (index < specials.size() && StrU::IsNotNullOrEmptyOrZero(specials[index])) {
        std::vector<int32_t> special = StrU::Split_ToIntList(specials[index], "-");
        // "2-500" makes the second choice cost 500 coins; any other number of parts leaves the
        // step without a priced choice.
        if (special.size() == 2) {
            step->specialOptNo = special[0];
            step->specialOptCost = special[1];
        }
    }
    step->unlockOrderId = unlockOrders[index];
    if (index < dialogs.size() && StrU::IsNotNullOrEmptyOrZero(dialogs[index])) step->textId = dialogs[index];
    return step;
}

DressChapterPtr MakeChapter(const DressStepVo& row) {
    auto chapter = std::make_shared<DressChapterConfig>();
    chapter->chapterId = row.Id;
    std::vector<std::string> cells = StepCells(row);
    std::vector<int32_t> unlockOrders = StrU::Split_ToIntList(row.UnlockOrder, "_");
    // "1_1_2" makes three steps, two of order 1 and one of order 2. Packed cells past the end of
    // this list make no step.
    for (size_t i = 0; i < unlockOrders.size(); ++i) {
        DressStepPtr step = MakeStep(row, cells, unlockOrders, i);
        chapter->stepConfigList.push_back(step);
        chapter->stepConfigDic.Set(step->stepId, step);
    }
    chapter->originDressIdList = StrU::Split_ToIntList(row.OriginalDress, "_");
    chapter->rewardStr = row.ChapterReward;
    return chapter;
}

}  // namespace

DressConfig& DressConfig::Instance() { return CoreState::Current().Store<DressConfig>(); }

void DressConfig::ReloadConfig() {
    DressConfig& config = Instance();
    // Chapters already handed out stay alive through their shared pointers, still holding the old
    // values.
    config.dressConfigDic.Clear();
    for (const auto& [key, row] : DressStepExcel::Instance().items) {
        if (!row) continue;
        config.dressConfigDic.Set(row->Id, MakeChapter(*row));
    }
}

// A miss logs an error, so code that may well meet an unknown chapter searches dressConfigDic
// itself, as DressData does.
DressChapterPtr DressConfig::GetChapterConfig(int32_t chapterId) const {
    const DressChapterPtr* found = dressConfigDic.Find(chapterId);
    if (found && *found) return *found;
    Log::Error("装扮章节配置不存在 Id:{0} (DressStepExcel)", chapterId);
    return nullptr;
}

DressChapterPtr DressConfig::CurrentChapter() {
    return Instance().GetChapterConfig(PlayerData::Instance().DressChapterId());
}

DressStepPtr DressChapterConfig::GetStepConfig(int32_t stepId) const {
    const DressStepPtr* found = stepConfigDic.Find(stepId);
    return found ? *found : nullptr;
}

std::vector<int32_t> DressChapterConfig::GetStepIdList_ByUnlockOrder(int32_t unlockOrder) const {
    std::vector<int32_t> ids;
    for (const auto& step : stepConfigList)
        if (step->unlockOrderId == unlockOrder) ids.push_back(step->stepId);
    return ids;
}

}  // namespace vr
