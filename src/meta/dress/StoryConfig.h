// The story lines of the dress-up from the story table, grouped by chapter: each chapter's start story and finish
// story in table order. Chapter 0 holds the launch story as its start story.
#pragma once
#include "app/tables/MetaTables.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vr {

// One line of a story: what kind of moment it is, its text, the background it switches to and the speaker with the
// picture shown, each text empty when unchanged or none, and the extra value the windows read.
struct StoryEventConfig {
    int32_t id = 0;
    StoryEventType type = StoryEventType::None;
    std::string textId;
    std::string bgId;
    StoryRoleId roleId = StoryRoleId::None;
    std::string rolePicId;
    std::string extStr;
};

struct StoryChapterConfig {
    int32_t chapterId = 1;
    std::vector<StoryEventConfig> dressStartEventList;
    std::vector<StoryEventConfig> dressFinishEventList;
};

class StoryConfig {
public:
    static StoryConfig& Instance();
    // Rebuilds the chapters from the story table.
    void ReloadConfig();
    // The chapter's stories, or null when the table has no line of that chapter.
    const StoryChapterConfig* GetStoryConfig(int32_t chapterId) const;

    std::map<int32_t, StoryChapterConfig> storyConfigDic;
};

}  // namespace vr
