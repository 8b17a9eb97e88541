// The dress-up's rules: which tasks are offered, what they cost, recording a finished step, the chapter's progress,
// and moving on to the next chapter. Also what follows a chapter's stories: the chapter reward and the next chapter
// after the finish story, and the main screen's return after a start story. Its lists are caches, rebuilt from the
// design table and the saved record after every refresh and every recorded step.
#pragma once
#include "app/modules/BaseLogic.h"
#include "meta/dress/DressConfig.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vr {

class DressLogic : public BaseLogic<DressLogic> {
    VR_COMPONENT(DressLogic, BaseLogic<DressLogic>)
public:
    static constexpr int32_t kLastChapter = 9;
    // Up to this chapter a new chapter brings the guide's reminder that the stars are enough.
    static constexpr int32_t kLastGuidedChapter = 4;
    // The answer of GetShowingStepMinStarCount when nothing can be bought.
    static constexpr int32_t kNoTaskStars = 2147483647;
    // The stars' item id, and the source named for what the dress-up spends and grants.
    static constexpr int32_t kStarItemId = 3;
    static constexpr std::string_view kSource = "Dress";

    // Does nothing for a time below 1; else migrates the record, runs Init once and rebuilds the worn list.
    void RefreshLogic(int64_t now);
    // Once a run: the star totals of chapters 1 to k for every k up to the current chapter.
    void Init();
    // The stars of every step of chapters 1 to chapterId; 0 below 1.
    static int32_t GetFinishChapterCostTotalStar(int32_t chapterId);
    // Rebuilds finishedDressIdList from the recorded choices.
    void RefreshFinishedDressIdList();
    void CheckStatus() { RefreshFinishedDressIdList(); }

    // The tasks offered now, in step order.
    static std::vector<int32_t> GetShowingStepIdList();
    // Records a finished step and its choice, and saves. False, with nothing changed, when the step was recorded
    // already or the current chapter has no such step: only a step newly recorded is paid for.
    static bool FinishDressStep(int32_t stepId, int32_t dressIndex);
    // Records the step and, only when it is newly recorded, takes its stars. True when it was recorded now.
    static bool FinishAndPayDressStep(const DressStepConfig& step, int32_t dressIndex);
    // Moves on to the next chapter (nothing after the last) and, unless told not to, plays its start story.
    static void UnlockNextChapter(bool debugSkipStory);
    // Finished steps over the chapter's steps, 0 to 1.
    static float GetProgressValue();
    static bool isDressFinishAll();
    // The stars the current chapter's unfinished steps still cost.
    static int32_t GetFinishRemainDressStarCount();
    // The stars spent on dress-up so far: every earlier chapter whole, and this one's finished steps.
    static int32_t GetCostStarCount();
    // The cheapest task offered, or kNoTaskStars while the chapter's art is missing or nothing is offered.
    static int32_t GetShowingStepMinStarCount();

    // The dress-up screen runs these when it hears the story's ends ("Story_DressFinishStoryEnd" and
    // "Story_DressStartStoryEnd"). After a finish story: the chapter reward (once, even when the story is told again
    // after a restart), flown in, then the next chapter and its start story.
    void OnDressFinishStoryEnd();
    // After a start story: marks it seen and gives the main screen back its pop-ups, its banner and, in the first
    // chapter, its music; the next two chapters' art starts downloading.
    void OnDressStartStoryEnd();

    // The stars of chapters 1 to k, for k from 1 to the chapter current at the run's first refresh.
    std::vector<int32_t> finishChapterCostTotalStarList;
    // The outfits of the current chapter's finished steps, in the order they were chosen. Rebuilt in place, so the
    // model that wears it sees every change.
    std::shared_ptr<std::vector<int32_t>> finishedDressIdList = std::make_shared<std::vector<int32_t>>();

private:
    // The end of the reward's flight: the next chapter.
    void OnChapterRewardFlown();
    static void PlayStartStory();
};

}  // namespace vr
