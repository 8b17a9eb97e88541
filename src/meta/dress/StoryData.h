// The story's record: whether the launch story and the current chapter's start and finish stories have been seen.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct StoryData : BaseData<StoryData> {
    static constexpr const char* kKey = "K_StoryData";
    bool hasShowLaunchStory = false;
    bool hasShowStartStory = false;
    bool hasShowFinishStory = false;
    VR_SAVED_FIELDS(hasShowLaunchStory, hasShowStartStory, hasShowFinishStory)

    // Forgets every story seen (developer tools).
    void ResetData(int64_t now);
};

}  // namespace vr
