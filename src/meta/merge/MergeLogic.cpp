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

}  // namespace vr
