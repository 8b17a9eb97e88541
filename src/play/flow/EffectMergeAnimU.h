// The merge of a match into a special: the pieces fly into the one that becomes the special, with their lights.
#pragma once

namespace vr {

struct EffectMergeAnimU {
    // Warms the pools of the merge's point-light and line-light effects.
    static void PreWarm();
};

}  // namespace vr
