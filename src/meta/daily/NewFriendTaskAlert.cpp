/*
 * Drives the friend task window: a list of tasks, a progress bar and one big reward for finishing
 * them all. A claim in a row calls ShowMask when it starts and UpdateProgress when it ends; the
 * second starts PlayBar, which flies a trail to the bar, moves it and, after the last task, hands
 * out the big reward. lockCount and endIdxs pair starts with ends when claims overlap, so each
 * start needs its end. Closing by the player goes through CloseView, while the big reward closes
 * the window itself.
 */
#include "meta/daily/NewFriendTaskAlert.h"

#include "app/player/PlayerData.h"
#include "app/save/SaveState.h"
#include "app/save/ServerData.h"
#include "core/AddressU.h"
#include "core/ModuleTypes.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/daily/NewFriendTaskData.h"
#include "services/EventMgr.h"
#include "services/ads/ADU.h"
#include "ui/ShowRef.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(NewFriendTaskAlert)

namespace {

constexpr float kBannerHeight = 140;
constexpr float kRowHeight = 200;
constexpr float kManyRows = 6;
constexpr float kTallScreenExtra = 100;
constexpr float kScrollHint = 1;
constexpr float kTrailSpeed = 20;
constexpr float kMinTrailTime = 0.5f;
constexpr double kBigRewardWait = 0.7;
constexpr float kCloseAfterHandOut = 0.4f;
constexpr float kBigRewardScale = 0.8f;
constexpr float kTrailStepShare = 0.25f;

}  // namespace

AssetQueuePtr NewFriendTaskAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    for (const auto& [id, task] : NewFriendTaskConfig::Instance().normalTaskConfigDic)
        AssetUEx_AssetQueue::LoadSprite(queue, NewFriendTaskConfig::kIconFolder, task.icon);
    AssetUEx_AssetQueue::LoadSprite(queue, "NotAtlas/Common_Icon", "Icon_Coin");
    AssetUEx_AssetQueue::LoadSprite(queue, "NotAtlas/Reward_Icon", "Icon_CoinPileEndless2");
    // The rows' green and coin outlines are looks of the font table, not files: there is nothing to fetch for them.
    return queue;
}

void NewFriendTaskAlert::Start() {
    Super::Start();
    if (ButtonEx* close = closeBtn.Get()) close->AddListener(OwnedCallback<>(*this, [this] { CloseView(); }));
    SetUIPosition();
    Init();
}

// Centres an area of height u in the room above the ad banner. With h = 1600, u = 1334 and b =
// 140, top is -63 and bottom is 203, which leaves 1600 - 63 - 203 = 1334. When u does not fit
// above the banner, the area takes all the room there is, with top 0 and bottom b.
void NewFriendTaskAlert::SetUIPosition() {
    RectTransform* area = content.Get();
    if (!area) return;
    const float h = static_cast<float>(ScreenU::DesignSize_Height());
    const float u = ScreenU::DesignUISize.y;
    const float b = ADU::IsMatchAdShowEnv_Banner() ? kBannerHeight : 0;
    float top = 0, bottom = b;
    if (u <= h && u <= h - b) {
        top = -(h - b - u) / 2;
        bottom = (h - b - u) / 2 + b;
    }
    float listInsets = 0;
    if (RingList* list = itemRingList.Get()) {
        const RectTransform& rect = RectTransform::Of(list->GetNode());
        listInsets = std::abs(rect.OffsetMax().y) + std::abs(rect.OffsetMin().y);
    }
    // Room for more than six rows raises the bottom edge by 100. Continuing the example with list
    // insets of 100, 1234 / 200 is 6.17, so bottom becomes 303; with insets of 200 it is 5.67 and
    // nothing changes.
    if ((h - (std::abs(top) + std::abs(bottom)) - listInsets) / kRowHeight > kManyRows) bottom += kTallScreenExtra;
    area->SetOffsetMin({0, bottom});
    area->SetOffsetMax({0, top});
}

void NewFriendTaskAlert::Init() {
    finishedNormalTaskCount = NewFriendTaskLogic::CollectedNormalCount();
    if (ProgressEx* bar = rewardProgress.Get())
        bar->SetData(finishedNormalTaskCount, NewFriendTaskLogic::NormalTaskCount());
    if (RingList* list = itemRingList.Get())
        list->Init(
            NewFriendTaskLogic::NormalTaskCount(),
            [this](Node& node) -> RingCell* {
                auto* cell = node.Get<NewFriendTaskCell>();
                if (!cell) return nullptr;
                // The row callbacks hold a Ref and test it on each call, so a claim that ends
                // after the window is gone does nothing.
                const Ref<NewFriendTaskAlert> self(*this);
                cell->claimStartCallback = [self] {
                    if (NewFriendTaskAlert* window = self.Get()) window->ShowMask();
                };
                cell->claimEndCallback = [self](Node* from) {
                    if (NewFriendTaskAlert* window = self.Get()) window->UpdateProgress(from);
                };
                return cell;
            },
            kScrollHint);
    // An empty reward set means there is no big reward: the mask, its events and the hand-out are
    // then all skipped.
    bigRewardCfgSet = RewardConfigSet::Create(NewFriendTaskConfig::Instance().bigRewardTaskConfig.rewards);
    if (SingleReward* big = bigReward.Get(); big && !bigRewardCfgSet.rewardConfigList.empty())
        big->SetData(bigRewardCfgSet.rewardConfigList.front(), SingleRewardType::CollectActivity, {}, 0, true,
                     ShowCoinBarType::ShowCoinBarType_None);
    lockCount = 0;
    endIdxs.clear();
    if (RingList* list = itemRingList.Get()) {
        list->SetScrollViewEnable(true);
        // Opens the list at the first reached but uncollected task in the dictionary's order, or
        // at the top if there is none. List positions are id - 1, so task 4 is at index 3; this
        // relies on ids that run from 1 without gaps.
        int32_t first = 0;
        for (const auto& [id, task] : NewFriendTaskConfig::Instance().normalTaskConfigDic)
            if (NewFriendTaskLogic::IsReached(task) && !NewFriendTaskLogic::IsCollected(id)) {
                first = id - 1;
                break;
            }
        list->SkipToIndex(first);
    }
    UpdateGuideFinger();
}

// The finger shows while a reward can be claimed and none has been taken yet, so the first claim
// hides it.
void NewFriendTaskAlert::UpdateGuideFinger() {
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
    const bool first = NewFriendTaskLogic::Instance().GetCanClaimRewardCount(level) > 0 &&
                       NewFriendTaskData::Instance().hadGetRewardTaskIdList.empty();
    Show(guideFinger, first);
}

// Starts one claim. It expects the row to have saved the task already, because the count it reads
// becomes that claim's target on the bar. Two quick claims that bring the count to 4 and then 5
// leave endIdxs as 4, 5 and lockCount at 2.
void NewFriendTaskAlert::ShowMask() {
    if (RingList* list = itemRingList.Get()) list->SetScrollViewEnable(false);
    ++lockCount;
    finishedNormalTaskCount = NewFriendTaskLogic::CollectedNormalCount();
    endIdxs.push_back(finishedNormalTaskCount);
    // OnDestroy reads this flag and saves to the cloud once, however many rewards were claimed.
    needSaveDataToFirebase = true;
    // The row granted the big reward with the eleventh task, in the same save.
    if (finishedNormalTaskCount >= NewFriendTaskLogic::NormalTaskCount() && !bigRewardCfgSet.rewardConfigList.empty()) {
        // The mask stays up from the last claim until the window closes, and OnEscape is ignored
        // while it is shown.
        Show(mask, true);
        EventMgr::FibEvent("NewFriendTask", "k3", "FinishBigReward");
        EventMgr::FibEvent("NewFriendTask", "k4", "GetBigReward");
    }
    UpdateGuideFinger();
}

// Ends one claim and takes the oldest target, so overlapping claims move the bar in the order they
// began. In the example the first call gets 4 and the second 5, and the list scrolls again once
// lockCount is back at 0. With no target queued, the latest count is used.
void NewFriendTaskAlert::UpdateProgress(Node* from) {
    --lockCount;
    int32_t target = finishedNormalTaskCount;
    if (!endIdxs.empty()) {
        target = endIdxs.front();
        endIdxs.pop_front();
    }
    if (lockCount < 1) {
        if (RingList* list = itemRingList.Get()) list->SetScrollViewEnable(true);
        lockCount = 0;
        endIdxs.clear();
    }
    StartRoutine(PlayBar(from ? from->WorldPosition() : GetNode().WorldPosition(), target));
}

// Returns the world point a quarter of the way into the step being filled. With a fill width of
// 440 and 11 tasks a step is 40, so target 3 gives 2 * 40 + 10 = 90, plus the fill's own offset.
glm::vec3 NewFriendTaskAlert::GetNextPorgressPoint(int32_t target) const {
    ProgressEx* bar = rewardProgress.Get();
    if (!bar) return GetNode().WorldPosition();
    const float step = bar->fillWidth / static_cast<float>(NewFriendTaskLogic::NormalTaskCount());
    const RectTransform* fill = bar->progress.Get();
    const glm::vec3 fillAt = fill ? fill->GetNode().LocalPosition() : glm::vec3(0);
    const glm::vec3 local{step * static_cast<float>(target - 1) + step * kTrailStepShare + fillAt.x, fillAt.y,
                          fillAt.z};
    return bar->GetNode().LocalToWorld(local);
}

// Returns the flight time even when no trail can be shown, so PlayBar waits and moves the bar all
// the same.
float NewFriendTaskAlert::FlyEnergyToProgressBar(glm::vec3 from, int32_t target) {
    const glm::vec3 to = GetNextPorgressPoint(target);
    const float time = std::max(glm::length(glm::vec2(to - from)) / kTrailSpeed, kMinTrailTime);
    ProgressEx* bar = rewardProgress.Get();
    Node* parent = bar ? bar->GetNode().Parent() : nullptr;
    if (!parent) return time;
    AssetUEx::Instantiate(*this, kTrailPath, parent,
                          InstanceCallback(*this, [this, from, to, time](const std::string&, Node* trail) {
                              if (!trail) return;
                              trail->SetLocalScale(1);
                              trail->SetWorldPosition(from);
                              trail->SetActive(true);
                              // The control point lies halfway across at the starting height, so
                              // the trail leaves sideways and then bends towards the bar. From (0,
                              // 0) to (4, 8) the control is (2, 0), and at t = 0.5 the trail is at
                              // (2, 2).
                              const glm::vec3 control{from.x + (to.x - from.x) * 0.5f, from.y, from.z};
                              const Ref<Node> held(*trail);
                              if (Tweens* tweens = Tweens::Of(GetWorld()))
                                  tweens
                                      ->To([] { return 0.0f; },
                                           [held, from, control, to](float t) {
                                               // The trail may be destroyed before the tween ends,
                                               // so it is looked up again on each step.
                                               Node* moved = held.Get();
                                               if (!moved) return;
                                               const float v = 1 - t;
                                               moved->SetWorldPosition(v * v * from + 2 * t * v * control + t * t * to);
                                           },
                                           1.0f, time)
                                      .SetEase(Ease::Linear)
                                      .SetTarget(*trail);
                              GetWorld().DestroyAfter(*trail, time + kMinTrailTime);
                          }));
    return time;
}

Routine NewFriendTaskAlert::PlayBar(glm::vec3 from, int32_t target) {
    co_await Seconds(FlyEnergyToProgressBar(from, target));
    if (ProgressEx* bar = rewardProgress.Get()) bar->SetProgress(target);
    // Checked after the flight. If another claim is still open, the reward is left to that claim's
    // own PlayBar, so it comes after the last bar move.
    if (lockCount >= 1 || finishedNormalTaskCount < NewFriendTaskLogic::NormalTaskCount() ||
        bigRewardCfgSet.rewardConfigList.empty() || bigRewardHandedOut)
        co_return;
    // Set before the wait, so another PlayBar that gets here during those 0.7 seconds does not
    // hand out the reward again.
    bigRewardHandedOut = true;
    co_await Seconds(kBigRewardWait);
    HandOutBigReward();
}

// Puts a copy of the big reward in the place of the shown one and passes it to the main screen
// with the notification. The reward list must not be empty, which PlayBar has checked.
void NewFriendTaskAlert::HandOutBigReward() {
    SingleReward* big = bigReward.Get();
    Node* parent = big ? big->GetNode().Parent() : nullptr;
    const auto finish = [this] {
        DelayedCall(kCloseAfterHandOut, [this] {
            Show(mask, false);
            OnCloseBtn();
        });
    };
    // Each way out runs finish, also when the copy could not be made. Without it the mask would
    // stay up and keep OnEscape blocked.
    if (!parent) return finish();
    const RewardConfig first = bigRewardCfgSet.rewardConfigList.front();
    const std::function<void(int32_t)> onClosed = closeCallback;
    AssetUEx::Instantiate(*this, SingleReward::kPrefabPath, parent,
                          InstanceCallback(*this, [this, first, onClosed, finish](const std::string&, Node* made) {
                              SingleReward* shown = bigReward.Get();
                              if (made && shown) {
                                  shown->GetNode().SetActive(false);
                                  made->SetLocalPosition(shown->GetNode().LocalPosition());
                                  made->SetLocalScale(kBigRewardScale);
                                  if (auto* copy = made->Get<SingleReward>()) {
                                      copy->SetData(first, SingleRewardType::NewFriendTaskReward, {}, 0, true,
                                                    ShowCoinBarType::ShowCoinBarType_None);
                                      if (Node* root = copy->root.Get()) root->SetActive(true);
                                  }
                                  // Holds just the copied callback and not the window, so it can
                                  // still be called after finish has closed the window.
                                  const std::function<void()> done = [onClosed] {
                                      if (onClosed) onClosed(kCloseAfterBigReward);
                                  };
                                  ObserverMgr::Notify_WithArray("MainSceneUI_NewFriendTaskRewards", Ref<Node>(*made),
                                                                std::any(), done);
                              }
                              finish();
                          }));
}

void NewFriendTaskAlert::CloseView() {
    if (closeCallback) {
        // Copied before the close so that the call below does not depend on the member. The dim is
        // kept for whatever the callback opens next.
        const std::function<void(int32_t)> reopen = closeCallback;
        OnCloseBtn_KeepBlackBg();
        reopen(kCloseByPlayer);
    } else {
        OnCloseBtn();
    }
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void NewFriendTaskAlert::OnEscape() {
    if (Node* blocker = mask.Get(); blocker && blocker->ActiveSelf()) return;
    CloseView();
}

void NewFriendTaskAlert::OnDestroy() {
    Super::OnDestroy();
    // The game is shutting down: there is no main screen left to tell and no save to send.
    if (!SaveState::HasCurrent()) return;
    // Sent whether or not anything was claimed, so the main screen's task button is brought up to
    // date after each visit.
    ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", static_cast<int32_t>(ModuleType::NewFriendTask));
    if (needSaveDataToFirebase) ServerData::SaveData_Player_ToCloud();
}

}  // namespace vr
