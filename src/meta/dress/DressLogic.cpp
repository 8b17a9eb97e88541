#include "meta/dress/DressLogic.h"

#include "engine/base/Log.h"

namespace vr {

void DressLogic::RefreshLogic(int64_t) { Unbuilt(); }

void DressLogic::Init() { Unbuilt(); }

int32_t DressLogic::GetFinishChapterCostTotalStar(int32_t) {
    Unbuilt();
    return 0;
}

void DressLogic::RefreshFinishedDressIdList() { Unbuilt(); }

std::vector<int32_t> DressLogic::GetShowingStepIdList() {
    Unbuilt();
    return {};
}

bool DressLogic::FinishDressStep(int32_t, int32_t) {
    Unbuilt();
    return false;
}

bool DressLogic::FinishAndPayDressStep(const DressStepConfig&, int32_t) {
    Unbuilt();
    return false;
}

void DressLogic::UnlockNextChapter(bool) { Unbuilt(); }

float DressLogic::GetProgressValue() {
    Unbuilt();
    return 0;
}

bool DressLogic::isDressFinishAll() {
    Unbuilt();
    return false;
}

int32_t DressLogic::GetFinishRemainDressStarCount() {
    Unbuilt();
    return 0;
}

int32_t DressLogic::GetCostStarCount() {
    Unbuilt();
    return 0;
}

int32_t DressLogic::GetShowingStepMinStarCount() {
    Unbuilt();
    return kNoTaskStars;
}

void DressLogic::OnDressFinishStoryEnd() { Unbuilt(); }

void DressLogic::OnDressStartStoryEnd() { Unbuilt(); }

void DressLogic::OnChapterRewardFlown() { Unbuilt(); }

}  // namespace vr
