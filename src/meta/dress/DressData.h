// The dress-up record: the steps finished in the current chapter with the choice made in each, and how far the
// dress-up guide has gone. The chapter itself is the player's (PlayerData::DressChapterId); moving on to the next one
// empties the step lists. A step is finished exactly when it has a recorded choice.
#pragma once
#include "app/save/BaseData.h"
#include "core/DressTypes.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <vector>

namespace vr {

struct DressData : BaseData<DressData> {
    static constexpr const char* kKey = "K_DressData";

    int64_t lastDayRefreshTime = 0;
    // In the order they were finished.
    std::vector<int32_t> finishedStepIdList{};
    // The older form of the choices, step id to outfit id; RefreshData moves it into selectedDressIndexDic.
    OrderedMap<int32_t, int32_t> selectedDressItemIdDic{};
    // Step id to the index of the chosen outfit in the step's list, in the order recorded: later outfits of one kind
    // are worn over earlier ones.
    OrderedMap<int32_t, int32_t> selectedDressIndexDic{};
    DressGuideStep guideStep = DressGuideStep::None;
    // When the guide last pointed out that the player has stars enough for the chapter (epoch ms).
    int64_t lastStarEnoughGuideShowTime = 0;

    // Moves choices of the older form into the index form, and saves.
    void RefreshData(int64_t now);
    // The dress-up keeps nothing by the day.
    void DayRefresh(int64_t) {}
    // Back to chapter 1 with nothing done and the guide from its start; saves.
    void ResetData(int64_t now);
    // The highest unlock order among the current chapter's finished steps, at least 1.
    int32_t GetMaxUnlockOrderId() const;
    bool IsStepFinished(int32_t stepId) const { return selectedDressIndexDic.Contains(stepId); }

    VR_SAVED_FIELDS(lastDayRefreshTime, finishedStepIdList, selectedDressItemIdDic, selectedDressIndexDic, guideStep,
                    lastStarEnoughGuideShowTime)
};

}  // namespace vr
