// The dress-up record: steps finished and what each model wears.
#pragma once
#include <map>
#include <vector>
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct DressData : BaseData<DressData> {
    static constexpr const char* kKey = "K_DressData";
    std::vector<int32_t> finishedStepIdList{};
    std::map<int32_t, int32_t> selectedDressItemIdDic{};
    std::map<int32_t, int32_t> selectedDressIndexDic{};
    // The dress-up keeps nothing by the day.
    void DayRefresh(int64_t) {}
    VR_SAVED_FIELDS(finishedStepIdList, selectedDressItemIdDic, selectedDressIndexDic)
};

}  // namespace vr
