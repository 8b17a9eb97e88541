/*
 * Looks up and appends finished guide ids; saving is left to the caller, who learns from
 * AddFinished whether anything changed.
 */
#include "main/guide/GuideData.h"

#include <algorithm>

namespace vr {

VR_DATA_BLOCK(GuideData, 14, Cloud)

bool GuideData::IsFinished(int32_t guideId) const {
    return std::find(finishIdList.begin(), finishIdList.end(), guideId) != finishIdList.end();
}

bool GuideData::AddFinished(int32_t guideId) {
    if (IsFinished(guideId)) return false;
    finishIdList.push_back(guideId);
    return true;
}

}  // namespace vr
