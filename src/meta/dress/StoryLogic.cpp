/*
 * Starts a story and announces its end. A Play method that goes ahead sets storyType and resets
 * nowEventIndex, then opens a window; GetNowEvenConfigList derives the playing list from storyType
 * and the player's chapter, and CheckNowEventIsFinish compares the index with that list and
 * notifies observers. An empty chapter list takes the same way out without a window, so those
 * waiting for the end still hear it.
 */
#include "meta/dress/StoryLogic.h"

#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "meta/dress/DressData.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "meta/dress/story/StoryPhoneAlert.h"
#include "meta/dress/story/StorySceneAlert.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"

#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(StoryLogic)

namespace {

constexpr int32_t kLaunchChapter = 0;
constexpr int32_t kLastFinishStoryChapter = 8;

// Lets GetNowEvenConfigList return a reference even when there is no chapter to refer into.
const std::vector<StoryEventConfig>& NoEvents() {
    static const std::vector<StoryEventConfig> none;
    return none;
}

void OpenStoryWindow(std::string_view path, AssetQueuePtr queue, AlertOpened onOpened = {}) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) {
        // The callback and the queue are dropped here, so onOpened does not run.
        Log::Error("the story window {} cannot open without the window manager", path);
        return;
    }
    alerts->ShowAlert(std::string(path), AlertOpenAnim::None, AlertDim::None, std::move(onOpened), std::move(queue));
}

}  // namespace

void StoryLogic::PlayGameLaunchStory(OwnedCallback<> alertOpened) {
    storyType = StoryType::DressStart;
    nowEventIndex = 0;
    const StoryChapterConfig* launch = StoryConfig::Instance().GetStoryConfig(kLaunchChapter);
    if (!launch || launch->dressStartEventList.empty()) {
        // With no launch story to tell the player goes straight on to the first chapter's.
        Log::Error("the story table (StoryExcel) has no launch story; the first chapter's story plays instead");
        // Marked as seen though nothing was shown: StoryU::IsPlayingStoryBGM and
        // IsShowingStroyAlert hold for as long as this flag is false.
        StoryData& data = StoryData::Instance();
        data.hasShowLaunchStory = true;
        data.SaveData();
        PlayDressStartStory();
        alertOpened();
        return;
    }
    OpenStoryWindow(StoryLaunchAlert::kPath, StoryLaunchAlert::PreLoad(),
                    AlertOpened([alertOpened = std::move(alertOpened)](BaseAlert&) { alertOpened(); }));
}

void StoryLogic::PlayDressStartStory() {
    // Set before the list is asked for, since GetNowEvenConfigList chooses by it.
    storyType = StoryType::DressStart;
    nowEventIndex = 0;
    if (GetNowEvenConfigList().empty()) {
        // A chapter with no start story: nothing to tell, and the chapter goes on as if it had been told.
        Log::Error("dress chapter {} has no start story in the story table (StoryExcel)",
                   PlayerData::Instance().DressChapterId());
        CheckNowEventIsFinish();
        return;
    }
    const StoryEventConfig* first = GetNowFirstEventConfig();
    if (first && first->type == StoryEventType::PhoneTalk)
        OpenStoryWindow(StoryPhoneAlert::kPath, StoryPhoneAlert::PreLoad());
    else
        OpenStoryWindow(StorySceneAlert::kPath, StorySceneAlert::PreLoad());
    ADMgr::HideBanner();
}

void StoryLogic::PlayDressFinishStory() {
    const int32_t chapterId = PlayerData::Instance().DressChapterId();
    // Leaves before any state changes: in chapter 9 no window opens and kFinishStoryEnd is not
    // raised, so a caller can't wait for it.
    if (chapterId > kLastFinishStoryChapter) return;
    storyType = StoryType::DressFinish;
    nowEventIndex = 0;
    if (GetNowEvenConfigList().empty()) {
        Log::Error("dress chapter {} has no finish story in the story table", chapterId);
        CheckNowEventIsFinish();
        return;
    }
    OpenStoryWindow(StorySceneAlert::kPath, StorySceneAlert::PreLoad());
    ADMgr::HideBanner();
}

const std::vector<StoryEventConfig>& StoryLogic::GetNowEvenConfigList() const {
    // Looked up afresh at each call, so a change of the player's chapter in mid-story swaps the
    // list under nowEventIndex.
    const StoryChapterConfig* chapter = StoryConfig::Instance().GetStoryConfig(PlayerData::Instance().DressChapterId());
    if (!chapter) return NoEvents();
    return storyType == StoryType::DressStart ? chapter->dressStartEventList : chapter->dressFinishEventList;
}

const StoryEventConfig* StoryLogic::GetNowFirstEventConfig() const {
    const auto& list = GetNowEvenConfigList();
    return list.size() < 2 ? nullptr : &list.front();
}

void StoryLogic::CheckNowEventIsFinish() {
    // The index is the next line to show: of 5 lines, 4 still returns and 5 ends the story. With
    // an empty list 0 < 0 fails, so the end is raised at once; a repeated call finds None and
    // raises nothing.
    if (nowEventIndex < static_cast<int32_t>(GetNowEvenConfigList().size())) return;
    const StoryType ended = storyType;
    // Cleared before the news goes out, so that a story its hearers start at once keeps its own type.
    storyType = StoryType::None;
    if (ended == StoryType::DressFinish)
        ObserverMgr::Notify_WithArray(kFinishStoryEnd);
    else if (ended == StoryType::DressStart)
        ObserverMgr::Notify_WithArray(kStartStoryEnd);
}

void StoryLogic::UnlockNextChapter() {
    StoryData& data = StoryData::Instance();
    // hasShowLaunchStory stays as it is, since the launch story is not told again for a new
    // chapter.
    data.hasShowStartStory = false;
    data.hasShowFinishStory = false;
    data.SaveData();
}

void StoryLogic::RefreshLogic(int64_t now) {
    if (now < 1) return;
    DressData::Instance().RefreshData(now);
    hadInit = true;
}

void StoryLogic::Init() { hadInit = true; }

}  // namespace vr
