/*
 * Clears the three seen flags together and saves the record at once.
 */
#include "meta/dress/StoryData.h"

namespace vr {

VR_DATA_BLOCK(StoryData, 17, Cloud)

void StoryData::ResetData(int64_t) {
    hasShowLaunchStory = false;
    hasShowStartStory = false;
    hasShowFinishStory = false;
    SaveData();
}

}  // namespace vr
