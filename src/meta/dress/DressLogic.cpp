/*
 * Offers, prices and records the steps of the current dress chapter, and carries the player from
 * one chapter to the next. The chapter number lives in PlayerData, the finished steps and choices
 * in DressData and the prices in DressConfig; the static methods read these at each call, while
 * the instance keeps two derived lists. Whatever changes the record here saves it and then
 * rebuilds the worn list. A chapter ends through OnDressFinishStoryEnd, the reward's flight,
 * OnChapterRewardFlown and UnlockNextChapter, which plays the start story; OnDressStartStoryEnd
 * follows that story.
 */
#include "meta/dress/DressLogic.h"

#include "app/AudioMgr.h"
#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "main/MainSceneUI.h"
#include "meta/dress/DressData.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "rewards/RewardFlyConfigSet.h"
#include "services/EventMgr.h"
#include "services/ads/ADMgr.h"

#include <algorithm>
#include <limits>

namespace vr {

VR_REGISTER_COMPONENT(DressLogic)

namespace {

int32_t CurrentChapterId() { return PlayerData::Instance().DressChapterId(); }

// The step of the current chapter at a place in its list (step n is the n-th), or null.
DressStepPtr StepAt(const DressChapterConfig& chapter, int32_t stepId) {
    // The test below 1 matters for id 0, which would pass the size test and then wrap to a huge
    // index. With five steps, ids 1 to 5 read places 0 to 4, while 0 and 6 give null.
    if (stepId < 1 || static_cast<size_t>(stepId) > chapter.stepConfigList.size()) return nullptr;
    return chapter.stepConfigList[static_cast<size_t>(stepId) - 1];
}

// The caches are rebuilt on every refresh, with or without a table to read: a missing chapter says so where it is
// used, not at each refresh.
DressChapterPtr QuietChapter(int32_t chapterId) {
    const DressChapterPtr* found = DressConfig::Instance().dressConfigDic.Find(chapterId);
    return found ? *found : nullptr;
}

int32_t ChapterStars(const DressChapterConfig& chapter) {
    int32_t total = 0;
    for (const auto& step : chapter.stepConfigList) total += step->costStarCount;
    return total;
}

}  // namespace

void DressLogic::RefreshLogic(int64_t now) {
    if (now <= 0) return;
    // The record is refreshed first because the worn list is built from it. Init returns at once
    // after its first run, so a later refresh renews only the worn list.
    DressData::Instance().RefreshData(now);
    Init();
    RefreshFinishedDressIdList();
}

void DressLogic::Init() {
    if (hadInit) return;
    finishChapterCostTotalStarList.clear();
    // Past the table's last chapter every total is the last one again, so the list stops one after it: a damaged save
    // can name a chapter two billion on, and a total for each would not fit in memory.
    int32_t lastInTable = 0;
    for (const auto& [chapterId, chapter] : DressConfig::Instance().dressConfigDic)
        lastInTable = std::max(lastInTable, chapterId);
    // With nine chapters in the table and chapter 3 current, the list gets 3 entries; a save
    // naming chapter 2000000000 gets 10. An empty table gives at most one entry, a zero.
    const int32_t last = std::min(CurrentChapterId(), lastInTable + 1);
    int32_t total = 0;
    for (int32_t k = 1; k <= last; ++k) {
        // A chapter missing from the table adds no stars but still gets its entry, so the total of
        // chapters 1 to k stays at place k - 1. Chapters of 10 and 12 stars give 10, 22.
        if (DressChapterPtr chapter = QuietChapter(k)) total += ChapterStars(*chapter);
        finishChapterCostTotalStarList.push_back(total);
    }
    hadInit = true;
}

// Sums the table afresh instead of reading finishChapterCostTotalStarList, so it can also answer
// for chapters reached after Init ran. GetCostStarCount passes 0 in chapter 1, which skips the
// loop.
int32_t DressLogic::GetFinishChapterCostTotalStar(int32_t chapterId) {
    int32_t total = 0;
    for (int32_t k = 1; k <= chapterId; ++k)
        if (DressChapterPtr chapter = DressConfig::Instance().GetChapterConfig(k)) total += ChapterStars(*chapter);
    return total;
}

void DressLogic::RefreshFinishedDressIdList() {
    std::vector<int32_t>& worn = *finishedDressIdList;
    // The old outfits go before the chapter is looked up, so a chapter the table lacks leaves the
    // list empty and not filled with earlier choices.
    worn.clear();
    DressChapterPtr chapter = QuietChapter(CurrentChapterId());
    if (!chapter) return;
    for (const auto& [stepId, index] : DressData::Instance().selectedDressIndexDic) {
        DressStepPtr step = chapter->GetStepConfig(stepId);
        if (!step) {
            Log::Error("dress chapter {} has no step {}, though the record has it finished (Data block {})",
                       chapter->chapterId, stepId, DressData::kKey);
            continue;
        }
        // The saved index picks among the step's outfits: with {101, 102, 103}, index 2 gives 103.
        // A negative index or one past the end adds no outfit, though the step stays finished.
        if (index >= 0 && static_cast<size_t>(index) < step->dressIdList.size())
            worn.push_back(step->dressIdList[static_cast<size_t>(index)]);
    }
}

std::vector<int32_t> DressLogic::GetShowingStepIdList() {
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return {};
    const DressData& data = DressData::Instance();
    if (data.finishedStepIdList.empty()) return chapter->GetStepIdList_ByUnlockOrder(1);
    // Steps open in groups that share an unlock order, and the next group waits until the present
    // one is done. If the highest order is 1 and holds steps 1 and 2, finishing step 1 leaves only
    // 2 on offer; with both finished, the list for order 2 is returned.
    int32_t highest = data.GetMaxUnlockOrderId();
    std::vector<int32_t> open;
    for (int32_t id : chapter->GetStepIdList_ByUnlockOrder(highest))
        if (!data.IsStepFinished(id)) open.push_back(id);
    if (!open.empty()) return open;
    return chapter->GetStepIdList_ByUnlockOrder(highest + 1);
}

bool DressLogic::FinishDressStep(int32_t stepId, int32_t dressIndex) {
    DressData& data = DressData::Instance();
    if (data.IsStepFinished(stepId)) return false;
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return false;
    if (!chapter->GetStepConfig(stepId)) {
        Log::Error("dress chapter {} has no step {} to finish", chapter->chapterId, stepId);
        return false;
    }
    data.finishedStepIdList.push_back(stepId);
    // The index is stored as given, without a range check; RefreshFinishedDressIdList passes over
    // one that fits no outfit. That rebuild reads this entry, so it has to come after it.
    data.selectedDressIndexDic.Set(stepId, dressIndex);
    data.SaveData();
    Instance().RefreshFinishedDressIdList();
    return true;
}

bool DressLogic::FinishAndPayDressStep(const DressStepConfig& step, int32_t dressIndex) {
    // A step the stars cannot pay for stays open.
    if (step.costStarCount > 0 && PlayerData::Instance().StarCount() < step.costStarCount) {
        Log::Error("dress step {} costs {} stars; the player holds {}", step.stepId, step.costStarCount,
                   PlayerData::Instance().StarCount());
        return false;
    }
    // Recording comes before paying. With 8 stars and a step costing 3, the first call leaves 5; a
    // second call for the same step has stars enough but stops here, so nothing more is taken.
    if (!FinishDressStep(step.stepId, dressIndex)) return false;
    if (step.costStarCount > 0) RewardU::CostItem(kStarItemId, step.costStarCount, kSource);
    return true;
}

float DressLogic::GetProgressValue() {
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    // The empty list is ruled out because the count is the divisor below. Two finished steps of
    // five give 0.4.
    if (!chapter || chapter->stepConfigList.empty()) return 0;
    return static_cast<float>(DressData::Instance().finishedStepIdList.size()) /
           static_cast<float>(chapter->stepConfigList.size());
}

bool DressLogic::isDressFinishAll() {
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return false;
    // Only the counts are compared, not the ids. This relies on a step being listed once, which
    // FinishDressStep keeps by refusing a step already finished.
    return DressData::Instance().finishedStepIdList.size() == chapter->stepConfigList.size();
}

int32_t DressLogic::GetFinishRemainDressStarCount() {
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return 0;
    int32_t remaining = 0;
    for (const auto& step : chapter->stepConfigList)
        if (!DressData::Instance().IsStepFinished(step->stepId)) remaining += step->costStarCount;
    return remaining;
}

int32_t DressLogic::GetCostStarCount() {
    // If chapters 1 and 2 cost 20 and 30 stars, and chapter 3 is current with finished steps of 2
    // and 4, the answer is 56.
    int32_t spent = GetFinishChapterCostTotalStar(CurrentChapterId() - 1);
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return spent;
    for (int32_t stepId : DressData::Instance().finishedStepIdList)
        if (DressStepPtr step = chapter->GetStepConfig(stepId)) spent += step->costStarCount;
    return spent;
}

int32_t DressLogic::GetShowingStepMinStarCount() {
    if (!CDNMgr::IsSceneDownloadFinish_Core(CurrentChapterId())) return kNoTaskStars;
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return kNoTaskStars;
    // The start value is the largest int32_t, so a lower price replaces it and it survives only
    // when no price does. Steps offered at 4 and 2 stars give 2.
    int32_t cheapest = kNoTaskStars;
    for (int32_t stepId : GetShowingStepIdList())
        if (DressStepPtr step = StepAt(*chapter, stepId)) cheapest = std::min(cheapest, step->costStarCount);
    return cheapest;
}

void DressLogic::UnlockNextChapter(bool debugSkipStory) {
    int32_t chapter = CurrentChapterId();
    if (chapter >= kLastChapter) return;
    DressData& data = DressData::Instance();
    data.selectedDressIndexDic.Clear();
    data.finishedStepIdList.clear();
    PlayerData::Instance().SetDressChapterId(chapter + 1);
    // Entering chapters 2 to 4 sets the guide back to Step8; entering chapter 5 or later leaves
    // guideStep as it was.
    if (chapter + 1 <= kLastGuidedChapter) data.guideStep = DressGuideStep::Step8;
    data.SaveData();
    // By now the choices are cleared and the chapter number is raised, so the worn list comes out
    // empty for the new chapter.
    Instance().RefreshFinishedDressIdList();
    if (!debugSkipStory) PlayStartStory();
}

void DressLogic::PlayStartStory() { StoryLogic::Instance().PlayDressStartStory(); }

void DressLogic::OnDressFinishStoryEnd() {
    // A chapter the table lacks (logged) has no reward to give and no end to reach.
    DressChapterPtr config = DressConfig::CurrentChapter();
    if (!config) return;
    // A finish story told again (the game was left between the reward and the next chapter) pays nothing twice.
    StoryData& story = StoryData::Instance();
    // The flag is read before it is set: the first ending finds it false and makes the reward due,
    // a retelling finds it true.
    bool rewardDue = !story.hasShowFinishStory;
    story.hasShowFinishStory = true;
    story.SaveData();

    int32_t chapter = CurrentChapterId();
    // When nothing is due the set stays empty, so the code below skips the flight and goes
    // straight on to the next chapter.
    RewardConfigSet reward = rewardDue ? RewardConfigSet::Create(config->rewardStr) : RewardConfigSet{};
    if (rewardDue) {
        RewardU::PickReward(reward, kSource);
        EventMgr::FibEvent("Dress", "k3", fmt::format("GetBox_{}", chapter));
        EventMgr::FibEvent("Story2", "total", fmt::format("PickReward_{}", chapter));
    }
    if (reward.rewardConfigList.empty()) {
        OnChapterRewardFlown();
        return;
    }
    // Touch stays off during the flight and is turned on again in OnChapterRewardFlown, so the
    // flight's callback must run for the main screen to respond again.
    MainSceneUIEx::SetTouchEnable(MainSceneUI::instance(), false);
    RewardFlyConfigSet flight;
    flight.Add(reward);
    RewardU::FlyReward(flight, OwnedCallback<>(*this, [this] { OnChapterRewardFlown(); }));
}

void DressLogic::OnChapterRewardFlown() {
    PlayerData::Instance().SaveCoinAndItem();
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    ObserverMgr::Notify_WithArray("Life_ShowChange");
    ObserverMgr::Notify("Item_Change");
    ObserverMgr::Notify_WithArray("Star_ShowChange");
    MainSceneUIEx::SetTouchEnable(MainSceneUI::instance(), true);
    UnlockNextChapter(false);
    StoryLogic::UnlockNextChapter();
    // The number is read again after UnlockNextChapter has raised it, so finishing chapter 2
    // reports Unlock_3, while the reward events before the flight carry the 2.
    EventMgr::FibEvent("Story2", "total", fmt::format("Unlock_{}", CurrentChapterId()));
}

void DressLogic::OnDressStartStoryEnd() {
    StoryData& story = StoryData::Instance();
    story.hasShowStartStory = true;
    story.SaveData();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
    ADMgr::ShowBanner();
    // Chapter 1 is not entered through OnChapterRewardFlown, which reports the unlock of later
    // chapters, so its own unlock is reported here.
    if (CurrentChapterId() == 1) {
        AudioMgrU::PlayBGM_InMainScene();
        EventMgr::FibEvent("Story2", "total", "Unlock_1");
    }
    CDNMgr::Instance().DownloadScene_Next2();
}

}  // namespace vr
