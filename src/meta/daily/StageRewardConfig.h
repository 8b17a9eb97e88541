// The weekly collection's stages as its design table gives them: one list for the red round and one for the plane
// round, each in id order. A stage number is the 1-based place in its own list, not the row's id.
#pragma once
#include "app/tables/MetaTables.h"
#include "meta/daily/StageRewardData.h"

#include <cstdint>
#include <vector>

namespace vr {

struct StageRewardConfig {
    // The table's CollectType of each list: the reverse of CollectionType's numbers.
    static constexpr int32_t kRedRow = 2;
    static constexpr int32_t kPlaneRow = 1;

    static StageRewardConfig& Instance();
    // Rebuilds both lists from the loaded table; with no table it changes nothing.
    void ReloadConfig();

    // The plane list for Plane, the red list for anything else.
    const std::vector<StageRewardVo>& GetStageRewardVoList(CollectionType type) const;
    // Stage stageId of that list, or null outside it.
    const StageRewardVo* GetStageRewardVo(CollectionType type, int32_t stageId) const;

    std::vector<StageRewardVo> stageRewardVoList_Red;
    std::vector<StageRewardVo> stageRewardVoList_Plane;
};

}  // namespace vr
