#include "meta/merge/MergeLogic.h"

#include "engine/base/Log.h"

namespace vr {

void MergeLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool MergeLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

void MergeLogic::CheckMergeEndlessGiftActivity() { Unbuilt(); }

void MergeLogic::AddMergeActivityItems(int32_t) { Unbuilt(); }

bool MergeLogic::IsNeedAutoShowAlert() {
    Unbuilt();
    return false;
}

bool MergeLogic::CheckMergeRedPoint(bool) {
    Unbuilt();
    return false;
}

void MergeLogic::GetMergeUnClaimEndlessGifts() { Unbuilt(); }

}  // namespace vr
