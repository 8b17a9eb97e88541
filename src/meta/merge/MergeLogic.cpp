#include "meta/merge/MergeLogic.h"

#include "engine/base/Log.h"

namespace vr {

void MergeLogic::RefreshLogic(int64_t) { Unbuilt(); }

void MergeLogic::CheckMergeEndlessGiftActivity() { Unbuilt(); }

}  // namespace vr
