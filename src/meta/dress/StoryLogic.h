// The story scenes told at the start and the end of each dress-up chapter.
#pragma once
#include <string>
#include <vector>

namespace vr {

// One line of a story: the background it switches to and the character shown, each empty when unchanged or none.
struct StoryEventConfig {
    std::string bgId;
    std::string rolePicId;
};

class StoryLogic {
public:
    static StoryLogic& Instance();
    // The current chapter's start story while it is being told, else its end story.
    std::vector<StoryEventConfig> GetNowEvenConfigList();
};

}  // namespace vr
