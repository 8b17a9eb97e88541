// The activities' gains of the last level jumping onto their buttons. The buttons were built showing the values of
// before the level; one entry after the other, left column before right at each place, the gains jump in and each
// button then moves its gauge or its rank to the new value. The pop-up queue goes on a second after the last jump.
#include "main/MainSceneUI.h"

#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "main/MainScene.h"
#include "main/activity/ActivityButton.h"
#include "main/activity/ActivityNode.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/events/BattlePassConfig.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "play/SuperColorData.h"
#include "play/SuperColorLogic.h"
#include "services/EventMgr.h"

#include <algorithm>
#include <string>

namespace vr {

namespace {

// Only the first places of each column are visited.
constexpr int kVisitedPlaces = 6;
// Seconds waited after an entry whose jump has started. An entry with nothing to show costs no
// wait.
constexpr double kEntryGap = 0.1;
constexpr double kAfterLastEntry = 1.0;
constexpr float kGaugeTime = 0.5f;
constexpr int32_t kSuperColorFull = 10;
constexpr int32_t kSuperColorActive = 2;
constexpr std::string_view kFaceChild = "Root/ActivityBtn";

// Null when the scroll or its content is missing, and the caller then skips that column for the
// round.
Node* ContentOf(ScrollView* scroll) {
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? &content->GetNode() : nullptr;
}

// False as well when there is no module manager, so a gain is then shown undoubled.
bool IsDoubleTime() {
    const ModuleMgr* modules = ModuleMgr::instance();
    return modules && modules->isDoubleTime;
}

bool IsDoubleReward() {
    const ModuleMgr* modules = ModuleMgr::instance();
    return modules && modules->isDoubleReward;
}

// The face of the new-player task button: under its "Root/ActivityBtn".
ActivityNode* NewFriendTaskFace(const Ref<ButtonEx>& button) {
    ButtonEx* b = button.Get();
    Node* face = b ? b->GetNode().Find(kFaceChild) : nullptr;
    return face ? face->Get<ActivityNode>() : nullptr;
}

// The target level of the task of that id; 0 for none.
int32_t TargetOf(const NewFriendTaskConfig& config, int32_t taskId) {
    const NewFriendOneTaskConfig* task = config.GetTaskConfig(taskId);
    return task ? NewFriendTaskLogic::GetTargetLevel(*task) : 0;
}

}  // namespace

void MainSceneUI::PlayActivityRewards() { StartRoutine(PlayActivityRewardsRoutine()); }

// Visits by place, not by column: with left A, B and right C the order is A, C, B. The name lists
// are copied before the first wait, so the indices stay valid across the waits, while the contents
// are looked up again each round.
Routine MainSceneUI::PlayActivityRewardsRoutine() {
    bool played = false;
    const std::vector<std::string> left = leftOrderNameList();
    const std::vector<std::string> right = rightOrderNameList();
    for (int i = 0; i < kVisitedPlaces; ++i) {
        Node* leftContent = ContentOf(leftBtnScroll.Get());
        // The index test has to come first. It guards the list access, and the call after it has
        // side effects, since it may use up the gain of that entry.
        if (i < static_cast<int>(left.size()) && leftContent &&
            PlayActivityRewardsOf(*leftContent, left[static_cast<size_t>(i)])) {
            played = true;
            co_await Seconds(kEntryGap);
        }
        Node* rightContent = ContentOf(rightBtnScroll.Get());
        if (i < static_cast<int>(right.size()) && rightContent &&
            PlayActivityRewardsOf(*rightContent, right[static_cast<size_t>(i)])) {
            played = true;
            co_await Seconds(kEntryGap);
        }
    }
    // This wait comes on top of the gap after the last entry, so the notification goes out about
    // 1.1 seconds after that entry's jump started.
    if (played) co_await Seconds(kAfterLastEntry);
    // Sent on the path without jumps too, and then without a single wait, so the queue goes on
    // even if the level brought nothing.
    ObserverMgr::Notify_Float(MainScene::kAutoShowEvent, 0);
}

// True only if a jump was started, which is what makes the routine wait. An entry that just
// refreshes its button, or whose name is not handled here, returns false.
bool MainSceneUI::PlayActivityRewardsOf(Node& activityRoot, const std::string& nodeName) {
    // The callbacks run after this call has returned, so they capture this reference by value and
    // test it for null instead of using the bare this.
    Ref<MainSceneUI> self(*this);
    if (nodeName == "BattlePassBtn") {
        BattlePassLogic& pass = BattlePassLogic::Instance();
        const int32_t count = pass.levelBpNum;
        // Taken and cleared in one go, so a second visit finds 0 and does not replay the points.
        // It is cleared whether or not the jump starts.
        pass.levelBpNum = 0;
        const std::string skin(BattlePassSkinName(BattlePassData::Instance().Theme));
        return PlayActsssivityRewards(activityRoot, nodeName, skin, count, IsDoubleTime(),
                                      [self] {
                                          if (MainSceneUI* screen = self.Get()) screen->MoveBattlePassGaugeAfterJump();
                                      },
                                      {});
    }
    if (nodeName == "MergeBtnRoot") {
        const std::string skin(MergeSkinName(MergeData::Instance().Theme));
        return PlayActsssivityRewards(activityRoot, nodeName, skin, MergeLogic::Instance().levelMergeNum,
                                      IsDoubleTime(),
                                      [self] {
                                          MainSceneUI* screen = self.Get();
                                          ActivityNode* face = screen ? screen->mergeBtn.Get() : nullptr;
                                          if (face && MergeLogic::Instance().CheckMergeRedPoint(false)) face->ShowRed();
                                          // Here the count is cleared only in the callback, and
                                          // even if the screen is gone by then. When no jump
                                          // starts, it keeps its value.
                                          MergeLogic::Instance().levelMergeNum = 0;
                                      },
                                      {});
    }
    if (nodeName == "SuperColorBtn") {
        SuperColorLogic& super = SuperColorLogic::Instance();
        // Tested before the count is taken, so a gain made while the module is closed or still
        // downloading is not used up.
        if (!super.IsModuleOpen() || !CDNMgr::IsDownloadFinish(HDModuleType::SuperColor)) return false;
        const int32_t added = super.superColorAddNum;
        super.superColorAddNum = 0;
        // At most one item jumps: 3 added gives 1. In the active state the count is 0, so there is
        // no jump and neither callback runs.
        const int32_t count = super.lastSuperColorState == kSuperColorActive ? 0 : std::min(added, 1);
        return PlayActsssivityRewards(
            activityRoot, nodeName, "SuperColorBtn", count, false,
            [self] {
                MainSceneUI* screen = self.Get();
                // Both sides are cast to float before dividing: a streak of 4 gives 0.4, where
                // integers would give 0.
                if (ActivityNode* face = screen ? screen->superColorBtn.Get() : nullptr)
                    face->SetProgress(static_cast<float>(SuperColorData::Instance().SuperColorWinStreakCount) /
                                          static_cast<float>(kSuperColorFull),
                                      kGaugeTime, false, {});
            },
            [self] {
                MainSceneUI* screen = self.Get();
                if (ActivityNode* face = screen ? screen->superColorBtn.Get() : nullptr)
                    face->SetProgressTxt(SuperColorData::Instance().SuperColorWinStreakCount, kSuperColorFull);
            });
    }
    if (nodeName == "NewFriendTaskBtnRoot") {
        NewFriendTaskLogic& tasks = NewFriendTaskLogic::Instance();
        ButtonEx* button = newFriendTaskBtn.Get();
        const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
        // A level equal to the big reward's target still passes. Beyond it the entry is skipped
        // and the last level stays untouched.
        if (!tasks.IsModuleOpen() || !button || NewFriendTaskConfig::Instance().bigRewardTaskConfig.targetNum < level)
            return false;
        // The gain is the number of levels since the last visit: from 12 to 14, two items jump.
        // Storing the level at once makes the next visit's difference 0.
        const int32_t diff = level - tasks.lastLevelId;
        tasks.lastLevelId = level;
        Node* root = activityRoot.Find(nodeName);
        if (root && BtnIsInLeftViewport(*root))
            return TryPlayActsssivityRewards(button->GetNode(), diff, false,
                                             [self, diff] {
                                                 MainSceneUI* screen = self.Get();
                                                 if (screen && diff > 0)
                                                     screen->RefreshNewFriendTaskBtn_AfterJumpAnim();
                                             },
                                             {});
        // With the button out of view nothing jumps, but its gauge still has to move to the new
        // level.
        if (diff > 0) RefreshNewFriendTaskBtn_AfterJumpAnim();
        return false;
    }
    if (nodeName == "CupRankBtnRoot") {
        CupRankLogic& cup = CupRankLogic::Instance();
        ActivityButton* slot = cupRankBtn.Get();
        if (!cup.IsModuleOpen() || !slot) return false;
        const int32_t added = cup.cupAddNum;
        // Both tests precede the clearing, so cups gained before joining stay counted.
        if (added <= 0 || CupRankData::Instance().status != CupRankStatus::Joined) return false;
        cup.cupAddNum = 0;
        Node* root = activityRoot.Find(nodeName);
        if (root && BtnIsInLeftViewport(*root))
            return TryPlayActsssivityRewards(slot->GetNode(), added, IsDoubleReward(), {}, [self] {
                if (MainSceneUI* screen = self.Get()) screen->RefreshCupRankBtn_AfterJumpAnim();
            });
        RefreshCupRankBtn_AfterJumpAnim();
        return false;
    }
    return false;
}

// Finds the face by name, first the entry's node and then the child named by the skin key; with an
// empty key the face sits on the entry's node itself. On false, neither callback is ever called.
bool MainSceneUI::PlayActsssivityRewards(Node& activityRoot, const std::string& nodeName, const std::string& skinKey,
                                         int32_t count, bool isDouble, std::function<void()> lastJumpHitEndCallback,
                                         std::function<void()> lastJumpHitCallback) {
    if (count <= 0) return false;
    Node* node = activityRoot.Find(nodeName);
    if (!node) return false;
    if (!skinKey.empty()) {
        node = node->Find(skinKey);
        if (!node) {
            Log::Error("皮肤节点不存在！nodeName:{0}/{1}", nodeName, skinKey);
            return false;
        }
    }
    ActivityNode* face = node->Get<ActivityNode>();
    if (!face) return false;
    face->PlayJumpItems(count, isDouble, std::move(lastJumpHitEndCallback), std::move(lastJumpHitCallback));
    return true;
}

// Starts from the button itself and needs it active in the hierarchy. The face is looked for under
// the fixed child path first, then through the button's own slot.
bool MainSceneUI::TryPlayActsssivityRewards(Node& btnObj, int32_t count, bool isDouble,
                                            std::function<void()> lastJumpHitEndCallback,
                                            std::function<void()> lastJumpHitCallback) {
    if (count <= 0 || !btnObj.ActiveInHierarchy()) return false;
    ActivityNode* face = nullptr;
    if (Node* child = btnObj.Find(kFaceChild)) face = child->Get<ActivityNode>();
    if (!face)
        if (ActivityButton* slot = btnObj.Get<ActivityButton>()) face = slot->activityNode.Get();
    if (!face) return false;
    face->PlayJumpItems(count, isDouble, std::move(lastJumpHitEndCallback), std::move(lastJumpHitCallback));
    return true;
}

// The pass's gauge after its points landed: to the new points of the same level, or full when a level was gained,
// after which the badge counts the rewards now to claim.
void MainSceneUI::MoveBattlePassGaugeAfterJump() {
    ActivityNode* face = battlePassBtn.Get();
    if (!face) return;
    const BattlePassData& data = BattlePassData::Instance();
    const BattlePassLogic& logic = BattlePassLogic::Instance();
    const BattlePassConfig& config = BattlePassConfig::Instance();
    const int32_t level = data.BattlePassLv;
    const int32_t last = logic.lastBattlePassLv;
    const int32_t normalMax = config.bpNormalMaxLevel;
    const int32_t repeat = config.bpLastTargetNum;
    // Gives 0 for a level outside the reward table instead of reading past its end.
    const auto goalOf = [&config](int32_t lv) {
        if (lv < 0 || lv >= static_cast<int32_t>(config.battlePassRewards.size())) return 0;
        return config.battlePassRewards[static_cast<size_t>(lv)].GoalNumber;
    };
    if (level - last < 1) {
        // At the top level the points go on in rounds of the repeat target; testing it for above 0
        // also protects the divisions.
        if (level == normalMax && repeat > 0) {
            // Whole rounds completed. With a repeat of 50, going from 120 to 140 stays in round 2
            // and shows 40 of 50, while 90 to 120 enters a new round and shows a full gauge.
            const int32_t now = data.BattlePassNum / repeat;
            const int32_t before = logic.lastBattlePassNum / repeat;
            if (now == before) face->SetProgress(data.BattlePassNum % repeat, repeat, kGaugeTime, true, {});
            if (now > before) face->SetProgress(repeat, repeat, kGaugeTime, false, {});
        } else if (level < normalMax) {
            face->SetProgress(data.BattlePassNum, goalOf(last), kGaugeTime, true, {});
        }
        return;
    }
    // The gauge fills to the goal of the level that was left: from level 3 to 5 it uses the goal
    // of 3. From the top level on, the repeat target takes its place.
    const int32_t full = last >= normalMax ? repeat : goalOf(last);
    Ref<ActivityNode> shown(*face);
    face->SetProgress(full, full, kGaugeTime, true, [shown] {
        if (ActivityNode* f = shown.Get())
            f->ShowRedCount(
                BattlePassLogic::Instance().GetBattlePassUnClaimRewardsCount(BattlePassData::Instance().BattlePassLv));
    });
}

void MainSceneUI::RefreshNewFriendTaskBtn_AfterJumpAnim() {
    const NewFriendTaskLogic& logic = NewFriendTaskLogic::Instance();
    const NewFriendTaskConfig& config = NewFriendTaskConfig::Instance();
    const int32_t n = static_cast<int32_t>(config.normalTaskConfigDic.Size());
    int32_t t = logic.curTaskId;
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
    if (t < 1 || n < 1) return;
    // The task of id t, the first not yet reached; past the last one, the last one.
    int32_t cur = std::min(t, n);
    const int32_t target = TargetOf(config, cur);
    // Going back to the last task makes the stretch below start at the target of the task before
    // it, not at the last target itself.
    if (t >= n && config.bigRewardTaskConfig.targetNum == level) t = n;
    int32_t prev = 0;
    if (t > 1) {
        cur = t - 1;
        prev = TargetOf(config, cur);
    }
    ActivityNode* face = NewFriendTaskFace(newFriendTaskBtn);
    // The level sits exactly on the previous task's target, so that task's own stretch is shown
    // full. With targets 5, 12, 20, task 3 and level 12, the gauge goes to 7 of 7, and the button
    // is updated once it has filled.
    if (level == prev) {
        const int32_t prev2 = t > 2 ? TargetOf(config, t - 2) : 0;
        if (face) {
            Ref<MainSceneUI> self(*this);
            face->SetProgress(level - prev2, level - prev2, kGaugeTime, true, [self] {
                if (MainSceneUI* screen = self.Get()) screen->UpdateNewFriendTaskActivity();
            });
        }
        EventMgr::FibEvent("NewFriendTask", "k1", "FinishTask_" + std::to_string(cur));
        return;
    }
    // Equal targets would divide by zero. With the same targets and level 15 the gauge goes to 3 /
    // 8 = 0.375.
    if (face && target != prev)
        face->SetProgress(static_cast<float>(level - prev) / static_cast<float>(target - prev), kGaugeTime, false, {});
}

void MainSceneUI::RefreshCupRankBtn_AfterJumpAnim() {
    CupRankData& cup = CupRankData::Instance();
    CupRankLogic& logic = CupRankLogic::Instance();
    cup.lastGetCupTime = cup.getCupTime;
    // The ranking is refreshed with the current cups before the own index is read for the text
    // below. The index counts from 0, so index 0 is shown as 1.
    logic.RefreshRankInfo(cup.cupNum, cup.getCupTime);
    ActivityButton* slot = cupRankBtn.Get();
    if (ActivityNode* face = slot ? slot->activityNode.Get() : nullptr)
        face->SetMsg(std::to_string(logic.GetSelfRankIndex() + 1));
}

}  // namespace vr
