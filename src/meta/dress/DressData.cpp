/*
 * Keeps the dress-up record in line with the chapter tables: choices saved as outfit ids become
 * positions in each step's list, and the highest unlock order reached is worked out from the
 * finished steps. Both look up the player's chapter without logging and still give a result when
 * it is absent.
 */
#include "meta/dress/DressData.h"

#include "app/player/PlayerData.h"
#include "meta/dress/DressConfig.h"

#include <algorithm>

namespace vr {

VR_DATA_BLOCK(DressData, 16, Cloud)

void DressData::RefreshData(int64_t) {
    // The old choices are emptied once converted, so later refreshes stop here without saving.
    if (selectedDressItemIdDic.Empty()) return;
    // Quietly: a save from an older chapter layout must not log an error at every refresh.
    const DressChapterPtr* chapter =
        DressConfig::Instance().dressConfigDic.Find(PlayerData::Instance().DressChapterId());
    for (const auto& [stepId, dressId] : selectedDressItemIdDic) {
        // Stays 0 when the chapter, step or outfit is not found, so the step still counts as
        // finished; outfit 12 in {11, 12, 13} gives 1.
        int32_t index = 0;
        DressStepPtr step = chapter && *chapter ? (*chapter)->GetStepConfig(stepId) : nullptr;
        if (step) {
            auto found = std::ranges::find(step->dressIdList, dressId);
            if (found != step->dressIdList.end()) index = static_cast<int32_t>(found - step->dressIdList.begin());
        }
        selectedDressIndexDic.Set(stepId, index);
        if (std::ranges::find(finishedStepIdList, stepId) == finishedStepIdList.end())
            finishedStepIdList.push_back(stepId);
    }
    selectedDressItemIdDic.Clear();
    SaveData();
}

void DressData::ResetData(int64_t) {
    PlayerData::Instance().SetDressChapterId(1);
    selectedDressIndexDic.Clear();
    finishedStepIdList.clear();
    guideStep = DressGuideStep::None;
    lastStarEnoughGuideShowTime = 0;
    SaveData();
}

int32_t DressData::GetMaxUnlockOrderId() const {
    int32_t highest = 1;
    const DressChapterPtr* chapter =
        DressConfig::Instance().dressConfigDic.Find(PlayerData::Instance().DressChapterId());
    if (!chapter || !*chapter) return highest;
    // Finished steps the chapter does not have are passed over; orders 1, 1 and 2 give 2.
    for (int32_t stepId : finishedStepIdList)
        if (DressStepPtr step = (*chapter)->GetStepConfig(stepId)) highest = std::max(highest, step->unlockOrderId);
    return highest;
}

}  // namespace vr
