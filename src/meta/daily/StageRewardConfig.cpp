/*
 * Splits the table's rows by CollectType into a red and a plane list and serves stages from them
 * by place. With rows 1 to 3 red and row 4 plane, row 4 is stage 1 of the plane round. Until
 * ReloadConfig has read a table, both lists are empty and stage lookups give null.
 */
#include "meta/daily/StageRewardConfig.h"

#include "app/ConfigMgr.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"

#include <string>

namespace vr {

VR_FEATURE_CONFIG(StageRewardConfig)

StageRewardConfig& StageRewardConfig::Instance() { return CoreState::Current().Store<StageRewardConfig>(); }

void StageRewardConfig::ReloadConfig() {
    const StageRewardExcel& table = StageRewardExcel::Instance();
    // An empty table returns before the clearing, so lists loaded earlier stay in use.
    if (table.Count() == 0) return;
    stageRewardVoList_Red.clear();
    stageRewardVoList_Plane.clear();
    for (size_t id = 1; id <= table.Count(); ++id) {
        const auto* found = table.items.Find(std::to_string(id));
        if (!found || !*found) {
            // Stages are counted by their place in the list: a gap would shift every later stage's reward.
            Log::Error("StageReward: no row {} of {}; both rounds stop before it", id, table.Count());
            break;
        }
        const StageRewardVo& row = **found;
        if (row.CollectType == kRedRow)
            stageRewardVoList_Red.push_back(row);
        else if (row.CollectType == kPlaneRow)
            stageRewardVoList_Plane.push_back(row);
        else
            Log::Error("StageReward: row {} has CollectType {}, which is neither round's", id, row.CollectType);
    }
}

const std::vector<StageRewardVo>& StageRewardConfig::GetStageRewardVoList(CollectionType type) const {
    return type == CollectionType::Plane ? stageRewardVoList_Plane : stageRewardVoList_Red;
}

// The pointer leads into the list itself, so a ReloadConfig that rebuilds the lists leaves it
// dangling; copy the row to keep it longer.
const StageRewardVo* StageRewardConfig::GetStageRewardVo(CollectionType type, int32_t stageId) const {
    const auto& list = GetStageRewardVoList(type);
    if (stageId < 1 || static_cast<size_t>(stageId) > list.size()) return nullptr;
    return &list[static_cast<size_t>(stageId) - 1];
}

}  // namespace vr
