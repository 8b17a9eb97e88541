// The story being told: which of the chapter's stories plays, the line it has reached (shared by the scene and the
// phone windows, so a story keeps its place when it moves from one to the other), and the rules that open the
// window a story starts in and raise the story's end.
#pragma once
#include "app/modules/BaseLogic.h"
#include "engine/base/Enum.h"
#include "engine/scene/Callback.h"
#include "meta/dress/StoryConfig.h"

#include <cstdint>
#include <vector>

namespace vr {

VR_ENUM(StoryType, int32_t, None = 0, DressStart = 1, DressFinish = 2)

class StoryLogic : public BaseLogic<StoryLogic> {
    VR_COMPONENT(StoryLogic, BaseLogic<StoryLogic>)
public:
    // The events that tell the dress-up a story has ended; raised as empty arrays.
    static constexpr std::string_view kStartStoryEnd = "Story_DressStartStoryEnd";
    static constexpr std::string_view kFinishStoryEnd = "Story_DressFinishStoryEnd";

    StoryType storyType = StoryType::None;
    // The next line of the playing list to show.
    int32_t nowEventIndex = 0;
    // The player skipped the launch story: the chapter's first scene ends the whole start story on its first tap.
    bool skipInStoryLaunch = false;

    // Opens the launch story; alertOpened runs once its window is open.
    void PlayGameLaunchStory(OwnedCallback<> alertOpened = {});
    // The current chapter's start story, in the phone when it opens with a chat, else in the scene window.
    void PlayDressStartStory();
    // The current chapter's finish story; nothing after the last chapter that has one.
    void PlayDressFinishStory();
    // The current chapter's start list while a start story plays, its finish list otherwise; empty when the chapter
    // has no lines.
    const std::vector<StoryEventConfig>& GetNowEvenConfigList() const;
    // The first line of the playing list, or null when the list holds fewer than two lines.
    const StoryEventConfig* GetNowFirstEventConfig() const;
    // Raises the story's end once the playing list is used up, and then plays nothing.
    void CheckNowEventIsFinish();
    // A new chapter has its start and finish stories still to see.
    static void UnlockNextChapter();

    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    void Init();
    void CheckStatus() {}
};

}  // namespace vr
