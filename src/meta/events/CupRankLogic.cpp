#include "meta/events/CupRankLogic.h"

#include "engine/base/Log.h"

namespace vr {

void CupRankLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool CupRankLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

bool CupRankLogic::IsNeedShowPreviewBtn() {
    Unbuilt();
    return false;
}

void CupRankLogic::CollectActivityItems() { Unbuilt(); }

void CupRankLogic::RefreshRankInfo(int32_t, int64_t) { Unbuilt(); }

int32_t CupRankLogic::GetSelfRankIndex() {
    Unbuilt();
    return 0;
}

}  // namespace vr
