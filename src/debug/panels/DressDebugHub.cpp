/*
 * Moves the dress-up progress about for testing by writing the player's chapter number and
 * finishing steps through DressLogic. The handlers change the data first and then notify
 * observers, so that whoever redraws reads the new state. Two of them check that a chapter is
 * downloaded before touching any step, and start a download and stop if it is not. Chapter() reads
 * the number afresh at each call, so what it returns depends on whether the handler has already
 * changed it.
 */
#include "debug/panels/DressDebugHub.h"

#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/CDNMgr.h"
#include "core/ObserverMgr.h"
#include "core/RandomU.h"
#include "core/TimeU.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "ui/AlertMgr.h"
#include "ui/widgets/TipU.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(DressDebugHub)

namespace {

constexpr int32_t kFirstChapter = 1;
// The last chapter with one after it.
constexpr int32_t kLastChapterWithNext = DressLogic::kLastChapter - 1;

void ShowDone() { TipU::ShowTip(std::string(DressDebugHub::kDoneTip)); }

void ResetOriginalDress() { ObserverMgr::Notify_Bool("Dress_ResetOriginalDress", true); }
void RefreshFinishedDress() { ObserverMgr::Notify("Dress_RefreshFinishedDress"); }

int32_t Chapter() { return PlayerData::Instance().DressChapterId(); }

bool ChapterDownloaded(int32_t chapter) { return CDNMgr::IsSceneDownloadFinish_Core(chapter); }

void ToastNotDownloaded() {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowTipAlert(TextU::GetText(DressDebugHub::kNotDownloadedText));
}

// Finishes a step with an outfit of its list drawn at random; a step already chosen keeps its choice.
void FinishStepAtRandom(const DressStepConfig& step) {
    // An empty list would make the last index -1 and leave nothing to draw from.
    if (step.dressIdList.empty()) return;
    const int32_t last = static_cast<int32_t>(step.dressIdList.size()) - 1;
    DressLogic::FinishDressStep(step.stepId, RandomU::RandomInt(0, last));
}

// Finishes the chapter's steps in table order, leaving the last `leaveOpen` of them.
void FinishChapterSteps(int32_t chapter, size_t leaveOpen) {
    DressChapterPtr config = DressConfig::Instance().GetChapterConfig(chapter);
    if (!config) return;
    const auto& steps = config->stepConfigList;
    // The comparison keeps the unsigned subtraction from wrapping: 5 steps with 1 left open finish
    // 4, while 1 step with 1 left open finishes none.
    const size_t count = steps.size() > leaveOpen ? steps.size() - leaveOpen : 0;
    for (size_t i = 0; i < count; ++i)
        if (steps[i]) FinishStepAtRandom(*steps[i]);
}

}  // namespace

void DressDebugHub::OnClickResetData() {
    ShowDone();
    // Read once, so both records are reset with the same time.
    const int64_t now = TimeU::Now();
    DressData::Instance().ResetData(now);
    StoryData::Instance().ResetData(now);
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

void DressDebugHub::ResetNowDress() {
    ShowDone();
    DressData& dress = DressData::Instance();
    // The choices and the finished steps are cleared together; the chapter number stays.
    dress.selectedDressIndexDic.Clear();
    dress.finishedStepIdList.clear();
    dress.SaveData();
    ResetOriginalDress();
}

void DressDebugHub::OnClickSkipToReview() {
    if (!ChapterDownloaded(Chapter())) {
        CDNMgr::Instance().DownloadScene_Current();
        ToastNotDownloaded();
        return;
    }
    ShowDone();
    // One step stays open, so the chapter is one step short of its end.
    FinishChapterSteps(Chapter(), 1);
    RefreshFinishedDress();
}

void DressDebugHub::OnClickPreChapter() {
    ShowDone();
    // Two back, then the next unlocked afresh: one chapter back, with its choices cleared.
    PlayerData::Instance().SetDressChapterId(std::max(0, Chapter() - 2));
    // From chapter 5 the number was set to 3 and the unlock brings it to 4. From chapter 1 it was
    // held at 0, and the unlock brings it to 1 again.
    DressLogic::UnlockNextChapter(true);
    CDNMgr::Instance().DownloadScene_Current();
    ResetOriginalDress();
}

void DressDebugHub::OnClickNextChapter() {
    ShowDone();
    DressLogic::UnlockNextChapter(true);
    CDNMgr::Instance().DownloadScene_Current();
    ResetOriginalDress();
}

void DressDebugHub::OnClickPreStory() {
    ShowDone();
    // The first chapter has none before it whose story could be played.
    if (Chapter() <= kFirstChapter) return;
    PlayerData::Instance().SetDressChapterId(Chapter() - 1);
    // Chapter() now returns the lowered number, so these are the earlier chapter's steps. They are
    // finished before the story is asked for.
    FinishChapterSteps(Chapter(), 0);
    RefreshFinishedDress();
    StoryLogic::Instance().PlayDressFinishStory();
}

void DressDebugHub::OnClickNextStory() {
    ShowDone();
    // Stops at the last chapter, which has no next one to check below.
    if (Chapter() > kLastChapterWithNext) return;
    // The next chapter must be downloaded, although the steps finished below are still the current
    // one's.
    if (!ChapterDownloaded(Chapter() + 1)) {
        CDNMgr::Instance().DownloadScene_Next2();
        ToastNotDownloaded();
        return;
    }
    FinishChapterSteps(Chapter(), 0);
    ResetOriginalDress();
    // The refresh comes kRefreshDelay after the reset notice instead of together with it, and the
    // call is owned by this panel.
    GetWorld().Calls().After(kRefreshDelay, [] { RefreshFinishedDress(); }, {.owner = Ref<DressDebugHub>(this)});
    StoryLogic::Instance().PlayDressFinishStory();
}

}  // namespace vr
