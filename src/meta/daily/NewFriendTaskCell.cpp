/*
 * Fills one recycled list row from the task at its scroll index and collects that task when the
 * row is tapped. Refresh derives the row's state from the highest unlocked level and the record of
 * collected ids, and ShowState turns that state into visible pages. A tap first has
 * NewFriendTaskLogic pay and record the reward; only when that succeeds does PlayCollect animate
 * it, so the animation never stands for an unpaid reward. PlayCollect ends with another Refresh,
 * which reads the state anew.
 */
#include "meta/daily/NewFriendTaskCell.h"

#include <algorithm>
#include "app/AudioMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "services/EventMgr.h"
#include "ui/ShowRef.h"

namespace vr {

VR_REGISTER_COMPONENT(NewFriendTaskCell)

namespace {

constexpr float kPopOffset = 50, kPopOffset2 = 100;
constexpr double kCollectedWait = 0.45;
constexpr float kTickTime = 0.26666668f;
constexpr float kTickFrom = 0.1f;
constexpr double kHitWait = 0.33333334;
constexpr float kHitSoundDelay = 0.05f;

}  // namespace

void NewFriendTaskCell::Awake() {
    Super::Awake();
    if (ButtonEx* button = rewardBtn.Get()) button->AddListener(OwnedCallback<>(*this, [this] { OnRewardClick(); }));
}

void NewFriendTaskCell::Refresh() {
    Super::Refresh();
    InitView();
}

void NewFriendTaskCell::InitView() {
    // Scroll indexes start at 0 and task ids at 1, so index 0 shows task 1 and index 10 task 11.
    // An id without a normal task leaves the row as it was.
    const NewFriendOneTaskConfig* task = NewFriendTaskConfig::Instance().GetTaskConfig(scrollDataIndex() + 1);
    if (!task) return;
    // A copy, not the pointer: the click needs the task later, and ReloadConfig clears the
    // dictionary the pointer leads into.
    taskConfig = *task;
    // Named after its task, so that a row can be found whichever recycled object shows it.
    GetNode().SetName("Task" + std::to_string(task->id));
    Show(lvText, task->taskType == NewFriendTaskType::PassLevel);
    if (Label* level = lvText.Get()) level->SetText(std::to_string(task->targetNum));
    if (Image* icon = taskIcon.Get()) AssetUEx::LoadSprite(*icon, *this, NewFriendTaskConfig::kIconFolder, task->icon);
    const std::string text = TextU::GetFormatText(task->languageId, task->targetNum);
    // Each of the three pages has its own label. All are filled now, so ShowState has only to
    // switch pages.
    for (const Ref<Label>& desc : {normalDescTxt, claimDescTxt, finishedDescTxt})
        if (Label* label = desc.Get()) label->SetText(text);
    rewardConfig = RewardConfigSet::Create(task->rewards);
    if (SingleReward* shown = reward.Get(); shown && !rewardConfig.rewardConfigList.empty())
        shown->SetData(rewardConfig.rewardConfigList.front(), SingleRewardType::NewFriendTask, {}, 0, true,
                       ShowCoinBarType::ShowCoinBarType_None);
    // With level 4 the highest unlocked, a PassLevel task with target 4 reads 3 and shows 3 of 4;
    // with level 5 it reads 4 and can be collected.
    const int32_t now = NewFriendTaskLogic::GetNowLevel(task->taskType);
    if (now < task->targetNum) {
        state = kUnreached;
        // Before a first level is unlocked the count would read -1: the bar starts from nothing.
        if (ProgressEx* bar = progress.Get()) bar->SetData(std::max(now, 0), task->targetNum);
    } else {
        // The target stands in for the level here, so a task passed long ago shows 4 of 4 and not
        // 29 of 4.
        if (ProgressEx* bar = progress.Get()) bar->SetData(task->targetNum, task->targetNum);
        state = NewFriendTaskLogic::IsCollected(task->id) ? kCollected : kCollectable;
    }
    ShowState(state);
}

// Switches the pages for the given state without storing it; the caller sets the state field
// itself.
void NewFriendTaskCell::ShowState(int32_t shownState) {
    Show(normalObj, shownState == kUnreached);
    Show(bg1, shownState == kUnreached);
    Show(claimObj, shownState == kCollectable);
    Show(bg2, shownState == kCollectable);
    Show(finishedObj, shownState == kCollected);
    Show(bg3, shownState == kCollected);
    Show(completeObj, shownState == kCollected);
    Show(reward, shownState != kCollected);
    // The glow belongs to the collection's moment only: a recycled row must not carry it to another task.
    Show(claimEff, false);
    // An unreached row keeps its button enabled; OnRewardClick turns that tap away.
    if (ButtonEx* button = rewardBtn.Get()) button->SetInteractable(shownState != kCollected);
}

void NewFriendTaskCell::OnRewardClick() {
    // A Refresh during the animation may rewrite state, so collecting is what blocks a second tap
    // until PlayCollect has ended.
    if (state != kCollectable || !taskConfig || rewardConfig.rewardConfigList.empty() || collecting) return;
    // The logic checks level and record again. On false, a failed save included, nothing is
    // animated and the row stays tappable.
    if (!NewFriendTaskLogic::Instance().CollectTask(taskConfig->id)) return;
    collecting = true;
    PlayerData::Instance().SaveCoinAndItem();
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    ObserverMgr::Notify_WithArray("Life_ShowReward");
    if (claimStartCallback) claimStartCallback();
    StartRoutine(PlayCollect());
    EventMgr::FibEvent("NewFriendTask", "k2", "GetTask_" + std::to_string(taskConfig->id));
}

// Runs about 1.05 seconds: 0.45 with the glow, 0.27 while the tick grows, then the hit effect and
// 0.33 more before the row is refreshed.
Routine NewFriendTaskCell::PlayCollect() {
    Node* shown = reward.Get() ? &reward->GetNode() : nullptr;
    RewardU::PopUpRewards(*this, rewardConfig, &GetNode(), shown ? shown->WorldPosition() : GetNode().WorldPosition(),
                          kPopOffset, kPopOffset2, true);
    state = kCollected;
    ShowState(kCollected);
    // These two lines undo part of ShowState, which hides the glow and shows the tick at once, so
    // they must come after it.
    Show(claimEff, true);
    Show(completeObj, false);
    AudioMgr::PlaySound("MainScene/50_Consecutive_Victories_Light");
    co_await Seconds(kCollectedWait);

    Node* tick = completeObj.Get();
    if (tick) {
        // Shrunk before it is activated, so that the tick is not seen at full size first. OutBack
        // carries it a little past 1 before it settles.
        tick->SetLocalScale(kTickFrom);
        tick->SetActive(true);
        if (Tweens* tweens = Tweens::Of(GetWorld())) tweens->Scale(tick, 1, kTickTime).SetEase(Ease::OutBack);
    }
    co_await Seconds(kTickTime);

    if (ButtonEx* button = rewardBtn.Get()) {
        Node* under = button->img1.Get() ? &button->img1->GetNode() : &button->GetNode();
        // Taken by value now, since the effect's callback may run after the tick has moved or
        // changed.
        const glm::vec3 at = tick ? tick->LocalPosition() : glm::vec3(0);
        AssetUEx::Instantiate(*this, kHitEffect, under,
                              InstanceCallback(*this, [this, at](const std::string&, Node* hit) {
                                  if (!hit) return;
                                  hit->SetLocalPosition(at);
                                  hit->SetLocalScale(1);
                                  hit->SetActive(true);
                                  GetWorld().DestroyAfter(*hit, 1.0f);
                                  After(kHitSoundDelay, [] { AudioMgr::PlaySound("MainScene/Prop_Hit3"); });
                              }));
    }
    // The tick is null when the row has no completeObj, so the callback has to accept null.
    if (claimEndCallback) claimEndCallback(tick);
    co_await Seconds(kHitWait);
    collecting = false;
    Refresh();
}

}  // namespace vr
