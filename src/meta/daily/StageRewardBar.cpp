/*
 * Animates the way from the stage and count last shown (the logic's last values) to the current
 * ones (its cur values). SetData draws the last shown state; ShowAddNums then flies an object in,
 * and ShowAddAnimation picks a path by how many stages were passed. A single completed stage goes
 * through PlayOneFullProgress, which hands the reward over and pauses until SetEndAni; several at
 * once run through PlayMoreFullProgress without that pause. Each path reaches RunFinish, which
 * releases the caller's callback.
 */
#include "meta/daily/StageRewardBar.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "core/TimeU.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "meta/daily/StageRewardData.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/daily/collect/StageRewardProgressAlert.h"
#include "ui/AlertMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(StageRewardBar)

namespace {

constexpr std::string_view kHitEffect = "Effects/Particle/UI/MainScene/CoinCollectParticle_Hit";
constexpr std::string_view kAppearSound = "MainScene/SFX_PropAppear";
constexpr std::string_view kChestSpineFolder = "Effects/Spine/UI/MainScene/";
constexpr std::string_view kDefaultChestSpine = "GiftBoxSpine4";
constexpr std::string_view kChestIconPrefix = "Icon_RewardBox";
constexpr int32_t kDoubleTimeItem = 31;
constexpr float kFlyTime = 0.62f;
constexpr float kFlyEndScale = 0.45f;
constexpr float kAddDelay = 0.1f;
constexpr float kIconScale = 0.56f;
constexpr float kShownScale = 1.2f;
constexpr float kChestSpineScale = 0.45f;
constexpr int kChestLoadFrames = 999;
constexpr float kFill = 0.58f;
constexpr float kFillMin = 0.5f;
// Seconds for a whole bar to fill when several stages are passed in a row.
constexpr float kStageStep = 0.67f;
constexpr float kPopWait = 0.5833f;
constexpr float kReturnTime = 0.6f;
constexpr float kSquashStep = 1.0f / 12.0f;

StageRewardLogic& Logic() { return StageRewardLogic::Instance(); }

Tweens* TweensOf(const Component& c) { return Tweens::Of(c.GetNode().GetWorld()); }

}  // namespace

void StageRewardBar::Start() {
    // The clip player stays off until PlayOneFullProgress triggers it, and ReturnReward turns it
    // off again before tweening the same node.
    if (ClipPlayer* root = rewardRoot.Get()) root->SetEnabled(false);
    if (ButtonEx* b = bgBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnBgClick(); }));
    if (ButtonEx* b = rewardBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnRewardClick(); }));
}

void StageRewardBar::OnDestroy() {
    if (ButtonEx* b = bgBtn.Get()) b->RemoveAllListeners();
    if (ButtonEx* b = rewardBtn.Get()) b->RemoveAllListeners();
    BaseMono::OnDestroy();
}

void StageRewardBar::SetData() {
    const bool red = StageRewardLogic::IsCollecting_Red();
    const bool plane = StageRewardLogic::IsCollecting_Plane();
    // With no round collecting, the bar keeps whatever it showed before.
    if (!red && !plane) return;
    for (auto [part, shown] : {std::pair{&redBgImg, red},
                               {&progressRedBg, red},
                               {&collectRedImg, red},
                               {&planeBgImg, plane},
                               {&progressPlaneBg, plane},
                               {&collectPlaneImg, plane}})
        if (Node* node = part->Get()) node->SetActive(shown);
    // These are the last shown counts, not the current ones: drawing the current count here would
    // give the gain away before ShowAddNums animates it.
    StageRewardLogic& logic = Logic();
    if (ProgressEx* bar = progress.Get()) {
        bar->SetData(logic.LastHaveCount, logic.LastTargetCount);
    }
    SetCurReward(logic.GetStageRewardVo(logic.lastStageId));
    SetRewardIcon();
    if (cdRedBg && cdPlaneBg) {
        cdRedBg->SetActive(red);
        cdPlaneBg->SetActive(plane);
        if (Text_Time* time = cdTime.Get())
            if (auto* rich = time->GetNode().Get<RichTextEx>())
                rich->SetOutlineColorType(RichOutlineType_Old::Outline7_ButtonTextOutline_Red, true);
    }
    if (Text_Time* time = cdTime.Get()) {
        const int64_t end = StageRewardData::Instance().roundEndTime;
        // An end already reached shows zero and registers no finish callback. The callback holds a
        // Ref because the bar may be destroyed before the countdown ends.
        if (TimeU::Now() < end)
            time->SetEndTime(end, [self = Ref<StageRewardBar>(this)] {
                if (StageRewardBar* bar = self.Get()) bar->OnCountdownFinishCD();
            });
        else
            time->UpdateTime(0);
    }
}

// A null row leaves the previous reward in place. The row is copied and the set is built from that
// same row, so the two match; change them together, through here.
void StageRewardBar::SetCurReward(const StageRewardVo* row) {
    if (!row) return;
    curRewardVo = *row;
    curRewardSet = RewardConfigSet::Create(row->Reward);
}

void StageRewardBar::SetRewardIcon() {
    if (curRewardVo) SetRewardIcon(curRewardSet, *curRewardVo);
}

// Two or more entries show as a chest, the same test as IsChest; otherwise the single reward is
// shown. The single reward is hidden by zero scale and the chest by deactivation, so showing the
// single one must set its scale again.
void StageRewardBar::SetRewardIcon(const RewardConfigSet& set, const StageRewardVo& row) {
    SingleReward* single = reward.Get();
    Image* chest = boxReward.Get();
    if (set.rewardConfigList.size() >= 2) {
        if (single) single->GetNode().SetLocalScale(0.0f);
        if (chest) {
            chest->GetNode().SetActive(true);
            boxRewardPath = AssetUEx::LoadSprite(*chest, *this, kChestSheet, row.ChestIcon);
        }
        return;
    }
    if (chest) chest->GetNode().SetActive(false);
    if (!single) return;
    single->GetNode().SetLocalScale(kIconScale);
    std::optional<RewardConfig> first;
    if (!set.rewardConfigList.empty()) first = set.rewardConfigList.front();
    single->SetData(first, SingleRewardType::CollectActivity);
}

// Falls back to the single reward's node when the set is a chest but no chest image is bound; null
// when neither can be used.
Node* StageRewardBar::VisibleIcon() const {
    if (IsChest() && boxReward) return &boxReward->GetNode();
    return reward ? &reward->GetNode() : nullptr;
}

void StageRewardBar::OnBgClick() {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert(std::string(StageRewardProgressAlert::kPath), AlertOpenAnim::Play, AlertDim::Own, {},
                          StageRewardProgressAlert::PreLoad());
}

// A press while a tip is open closes it. Otherwise a chest lists its contents, a lone item 31 gets
// the time tip, and another lone item opens the progress window, as does a bar with no reward or
// no tips.
void StageRewardBar::OnRewardClick() {
    RewardBoxContentTip* chestTip = rewardTip.Get();
    DoubleRewardContentTip* timeTip = doubleTip.Get();
    if (!curRewardVo || (!chestTip && !timeTip)) return OnBgClick();
    if (chestTip && chestTip->isOnShow) return chestTip->Hide(true);
    if (timeTip && timeTip->isOnShow) return timeTip->Hide(true);
    const auto& entries = curRewardSet.rewardConfigList;
    if (entries.size() == 1) {
        if (entries.front().itemId != kDoubleTimeItem || !timeTip) return OnBgClick();
        timeTip->Init("", 2, DirectionType::None);
        timeTip->Show(rewardBtn ? &rewardBtn->GetNode() : nullptr);
        return;
    }
    if (chestTip) chestTip->Init(curRewardSet, true, DirectionType::None, rewardBtn ? &rewardBtn->GetNode() : nullptr);
}

void StageRewardBar::OnCountdownFinishCD() {
    // The logic checks its status first, so listeners to the message act after that check.
    Logic().CheckStatus();
    ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityFinished");
}

// The callback waits in finishCallback until RunFinish. With no object to fly, the gain starts
// after the same 0.1 s that otherwise follows the hit effect.
void StageRewardBar::ShowAddNums(Node* obj, OwnedCallback<> callback) {
    AudioMgr::PreLoadSound(kHitSound);
    finishCallback = std::move(callback);
    if (obj) {
        StartRoutine(FlyIn(Ref<Node>(*obj)));
        return;
    }
    After(kAddDelay, [this] { ShowAddAnimation(); });
}

Routine StageRewardBar::FlyIn(Ref<Node> obj) {
    Node* target = collectRedImg.Get();
    Tweens* tweens = TweensOf(*this);
    Node* node = obj.Get();
    if (node && target && tweens) {
        const glm::vec3 start = node->WorldPosition();
        const glm::vec3 end = target->WorldPosition();
        // The control point lies a fifth of the height difference beyond the start: flying from y
        // 10 to y 0 it is at 12, so the object first swings away from its target.
        const glm::vec3 control{start.x, start.y + 0.2f * (start.y - end.y), start.z};
        tweens
            ->To([] { return 0.0f; },
                 [obj, start, control, end](float t) {
                     if (Node* n = obj.Get())
                         n->SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, start, control, end));
                 },
                 1.0f, kFlyTime)
            .SetEase(Ease::OutSine)
            .SetTarget(*node);
        tweens->Scale(node, kFlyEndScale, kFlyTime).SetEase(Ease::OutSine);
        co_await Seconds(kFlyTime);
    }
    // The wait above goes by time and not by the tween, so the node is looked up again here: it
    // may have been destroyed meanwhile.
    if (Node* flown = obj.Get()) flown->SetActive(false);
    Node* parent = target ? target->Parent() : &GetNode();
    // The gain is animated from this callback even when the effect is null; without that, a failed
    // load would leave the finish callback waiting.
    AssetUEx::Instantiate(*this, kHitEffect, parent, InstanceCallback(*this, [this](const std::string&, Node* effect) {
        if (effect) {
            if (Node* icon = collectRedImg.Get()) effect->SetWorldPosition(icon->WorldPosition());
            AudioMgr::PlaySound(kHitSound);
        }
        After(kAddDelay, [this] { ShowAddAnimation(); });
    }));
}

void StageRewardBar::RunFinish() {
    if (finishCallback) {
        // Moved out and cleared before the call, so that a callback which starts another
        // ShowAddNums keeps the one it stores; clearing afterwards would drop it. A second
        // RunFinish finds nothing to run.
        OwnedCallback<> done = std::move(finishCallback);
        finishCallback = {};
        done();
    }
}

void StageRewardBar::ShowAddAnimation() {
    StageRewardLogic& logic = Logic();
    const int32_t stage = logic.curStageId;
    const int32_t stages = static_cast<int32_t>(logic.GetStageRewardVoList().size());
    if (logic.lastStageId == stage && logic.LastHaveCount == logic.curHaveCount) return RunFinish();
    // Tested before the difference of one: with 8 stages, going from 8 to 9 would otherwise count
    // as an ordinary step and look for a ninth reward.
    if (stage > stages) {
        StageRewardData& record = StageRewardData::Instance();
        // The round is marked finished before the animation starts, so cutting the animation short
        // does not lose the mark.
        record.isCollectFinish = true;
        record.SaveData();
        StartRoutine(PlayOneFullProgress(true));
        return;
    }
    // From stage 2, reaching 3 plays one hand-over, staying at 2 just fills the bar, and reaching
    // 5 runs through the stages between.
    if (stage - logic.lastStageId == 1) {
        StartRoutine(PlayOneFullProgress(false));
        return;
    }
    if (stage == logic.lastStageId) {
        if (ProgressEx* bar = progress.Get()) bar->SetProgress(logic.curHaveCount, true, kFill, kFillMin);
        logic.updateLastStageInfo();
        SetCurReward(logic.GetStageRewardVo(logic.lastStageId));
        RunFinish();
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 1);
        return;
    }
    StartRoutine(PlayMoreFullProgress());
}

Routine StageRewardBar::PlayOneFullProgress(bool isFinished) {
    // Cleared before the hand-over, because SetEndAni may be called as early as during its
    // notification; clearing it later would lose that call and leave the routine waiting.
    isAniEnd = false;
    co_await NextFrame();
    if (ProgressEx* bar = progress.Get()) {
        const float fill = bar->SetProgress(bar->maxValue, true, 1.0f, kFillMin);
        co_await Seconds(fill);
    }
    Node* root = rewardRoot ? &rewardRoot->GetNode() : nullptr;
    // Read before the root is moved to the world origin below; ReturnReward needs it to bring the
    // root back.
    const glm::vec3 home = root ? root->LocalPosition() : glm::vec3(0);
    if (Node* jump = rewardJumpEff.Get()) jump->SetActive(false);
    // Must come before UpdateData, which replaces curRewardVo and curRewardSet: the hand-over
    // reads the completed stage's reward from them.
    co_await HandOverReward();

    StageRewardLogic& logic = Logic();
    if (!isFinished) {
        co_await NextFrame();
        // The new stage starts at zero, and ReturnReward fills in the count carried over. With 3
        // of 20 carried, the bar shows 0 first and runs to 3 after the landing.
        UpdateData(0, logic.curTargetCount, logic.GetStageRewardVo(logic.curStageId), false);
        if (root) root->SetWorldPosition(glm::vec3(0));
    }
    logic.updateLastStageInfo();
    SetCurReward(logic.GetStageRewardVo(logic.lastStageId));
    auto landed = Until([this] { return isAniEnd; });
    co_await landed;
    if (Node* jump = rewardJumpEff.Get()) jump->SetActive(false);
    // After the last stage there is no next reward to bring in, so the root stays scaled to zero
    // and the callback runs without a return flight.
    if (isFinished) {
        ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityFinished");
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
        RunFinish();
        co_return;
    }
    if (ClipPlayer* clips = rewardRoot.Get()) {
        clips->SetEnabled(true);
        clips->SetTrigger("active2");
    }
    if (Node* icon = VisibleIcon()) {
        // The new reward appears large, at 1.2, and ReturnReward shrinks it to 0.56 on its way
        // home.
        icon->SetLocalScale(kShownScale);
        if (Node* jump = rewardJumpEff.Get()) {
            jump->SetActive(true);
            jump->SetWorldPosition(icon->WorldPosition());
        }
    }
    AudioMgr::PlaySound(kAppearSound);
    co_await Seconds(0.5);
    co_await ReturnReward(home);
}

// Icon_RewardBox3 gives GiftBoxSpine3 in the spine folder, and an empty icon gives GiftBoxSpine4.
// An icon name without the prefix is appended whole.
std::string StageRewardBar::ChestSpinePath(const std::string& chestIcon) {
    std::string name(kDefaultChestSpine);
    if (!chestIcon.empty()) {
        std::string number = chestIcon;
        if (number.starts_with(kChestIconPrefix)) number.erase(0, kChestIconPrefix.size());
        name = "GiftBoxSpine" + number;
    }
    return std::string(kChestSpineFolder) + name;
}

// Hands the completed stage's reward to the listeners of MainSceneUI_CollectActivityRewards: a
// chest as its skeleton with the reward set, a single item as a copy alone. The root is scaled to
// zero just before, so that the reward is not seen twice.
Routine StageRewardBar::HandOverReward() {
    Node* root = rewardRoot ? &rewardRoot->GetNode() : nullptr;
    if (IsChest() && boxReward) {
        boxPath = ChestSpinePath(curRewardVo ? curRewardVo->ChestIcon : std::string());
        chestSpine = {};
        chestArrived = false;
        AssetUEx::Instantiate(*this, boxPath, &GetNode(),
                              InstanceCallback(*this, [this](const std::string&, Node* spine) {
                                  // Set even for a null spine, so that a failed load ends the wait
                                  // below at once instead of using up all its frames.
                                  chestArrived = true;
                                  if (!spine) return;
                                  chestSpine = Ref<Node>(*spine);
                                  if (Image* image = boxReward.Get())
                                      spine->SetWorldPosition(image->GetNode().WorldPosition());
                                  spine->SetLocalScale(kChestSpineScale);
                              }));
        // 999 frames are about 17 seconds at 60 a second. After that the message goes out with an
        // empty chestSpine, because the caller goes on to wait for SetEndAni and the reward still
        // has to be handed over.
        for (int frame = 0; frame < kChestLoadFrames && !chestArrived; ++frame) co_await NextFrame();
        if (!chestArrived) Log::Error("The stage chest {} did not load; its reward flies without it", boxPath);
        if (root) root->SetLocalScale(0.0f);
        if (Node* jump = rewardJumpEff.Get()) jump->SetActive(true);
        ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityRewards", chestSpine, curRewardSet);
        co_return;
    }
    Ref<Node> copy;
    if (SingleReward* single = reward.Get()) {
        // The copy hangs from the bar's own node, apart from the rewardRoot that is scaled to zero
        // below. It takes over the world position because its parent may differ from the
        // original's.
        Node& made = GetNode().GetWorld().Instantiate(single->GetNode(), &GetNode());
        made.SetWorldPosition(single->GetNode().WorldPosition());
        if (SingleReward* shown = made.Get<SingleReward>()) {
            std::optional<RewardConfig> first;
            if (!curRewardSet.rewardConfigList.empty()) first = curRewardSet.rewardConfigList.front();
            shown->SetData(first, SingleRewardType::CollectActivity);
        }
        copy = Ref<Node>(made);
    }
    if (root) root->SetLocalScale(0.0f);
    if (Node* jump = rewardJumpEff.Get()) jump->SetActive(true);
    ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityRewards", copy);
}

Routine StageRewardBar::ReturnReward(glm::vec3 home) {
    // From here the tweens drive the root's position and scale, so the clip player is switched off
    // first.
    if (ClipPlayer* clips = rewardRoot.Get()) clips->SetEnabled(false);
    Node* root = rewardRoot ? &rewardRoot->GetNode() : nullptr;
    Tweens* tweens = TweensOf(*this);
    if (root && tweens) {
        if (Node* icon = VisibleIcon()) tweens->Scale(icon, kIconScale, kReturnTime);
        const glm::vec3 start = root->LocalPosition();
        const glm::vec3 control1 = start;
        // With the start at 0, 0 and home at 100, 50 this point is 80, 65: the path rises past
        // home and drops into it.
        const glm::vec3 control2{home.x - 0.2f * (home.x - start.x), home.y + 0.3f * (home.y - start.y), home.z};
        Ref<Node> flying(*root);
        tweens
            ->To([] { return 0.0f; },
                 [flying, start, control1, control2, home](float t) {
                     if (Node* n = flying.Get())
                         n->SetLocalPosition(BezierU::CalculateCubicBezierPoint(t, start, control1, control2, home));
                 },
                 1.0f, kReturnTime)
            .SetEase(Ease::OutSine)
            .SetTarget(*root);
    }
    // The caller is released at take-off, not at landing, so the rest of this routine overlaps
    // with whatever the callback starts.
    RunFinish();
    co_await Seconds(kReturnTime);
    AudioMgr::PlaySound(kHitSound);
    if (Node* jump = rewardJumpEff.Get()) {
        jump->SetActive(true);
        jump->SetLocalPosition(home);
        jump->SetLocalScale(0.5f);
    }
    if (root && tweens) {
        root->SetLocalPosition(home);
        tweens->MakeSequence()
            .Append(tweens->Scale(root, glm::vec3(1.1f, 0.9f, 1), kSquashStep))
            .Append(tweens->Scale(root, glm::vec3(1), kSquashStep).SetDelay(kSquashStep));
    }
    StageRewardLogic& logic = Logic();
    // Fills in the carried-over count that PlayOneFullProgress left at zero.
    if (ProgressEx* bar = progress.Get()) bar->SetProgress(logic.curHaveCount, true, kFill, kFillMin);
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 1);
    logic.CheckStatus();
    co_await Seconds(1.0);
    if (root) root->SetLocalPosition(home);
    if (Node* jump = rewardJumpEff.Get()) jump->SetActive(false);
}

// Runs the bar through several stages and hands over all their rewards at once. From stage 2 to 5
// the loop runs three times: 2 fills and 3 pops in, 3 fills and 4 pops in, 4 fills and 5 pops in
// with the current count. The rewards collected on the way are those of 2, 3 and 4, not 5.
Routine StageRewardBar::PlayMoreFullProgress() {
    StageRewardLogic& logic = Logic();
    const int32_t from = logic.lastStageId;
    const int32_t passed = logic.curStageId - from;
    ProgressEx* bar = progress.Get();
    int32_t maximum = bar ? bar->maxValue : 0;
    const StageRewardVo* first = logic.GetStageRewardVo(from);
    std::string rewards = first ? first->Reward : std::string();
    const float fraction = bar ? bar->GetProgress() : 0;
    if (Node* jump = rewardJumpEff.Get()) jump->SetActive(false);
    for (int32_t i = 0; i < passed; ++i) {
        co_await NextFrame();
        bar = progress.Get();
        if (bar) bar->SetProgress(maximum, true, kFill, kFillMin);
        // The first bar has only its rest to fill: from 0.4 that takes 0.6 of 0.67 s, about 0.4 s.
        // A bar that is already full waits a single frame instead.
        const float step = i == 0 ? (1 - fraction) * kStageStep : kStageStep;
        if (i < passed - 1) {
            if (step > 0)
                co_await Seconds(step);
            else
                co_await NextFrame();
            const StageRewardVo* next = logic.GetStageRewardVo(from + i + 1);
            ShowRewardChangeAni(next);
            // The pop's sequence lasts 1.1 s. This wait and the next stage's 0.67 s make about
            // 1.25 s, so one pop ends before the next begins; keep that in mind when changing any
            // of these times.
            co_await Seconds(kPopWait);
            if (next) {
                // The next pass fills the bar up to this target.
                maximum = next->CollectNum;
                UpdateData(0, maximum, next, false);
                if (!next->Reward.empty()) rewards += (rewards.empty() ? "" : "|") + next->Reward;
            }
            continue;
        }
        co_await Seconds(kStageStep);
        const StageRewardVo* current = logic.GetStageRewardVo(logic.curStageId);
        ShowRewardChangeAni(current);
        co_await Seconds(kPopWait);
        UpdateData(0, logic.curTargetCount, current, false);
        if (ProgressEx* shown = progress.Get()) shown->SetProgress(logic.curHaveCount, true, kFill, kFillMin);
        logic.updateLastStageInfo();
        SetCurReward(current);
        // The joined strings are read as one set, and entries repeated across stages are merged.
        // An empty Ref goes with it: this path makes no copy or chest to fly, and does not wait
        // for SetEndAni.
        RewardConfigSet all = RewardConfigSet::Create(rewards);
        all.MergeDuplicate(true);
        ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityRewards", Ref<Node>(), all);
    }
    RunFinish();
    co_await Seconds(kPopWait);
}

void StageRewardBar::UpdateData(int32_t collectNum, int32_t targetNum, const StageRewardVo* rewardVo, bool isAni) {
    if (ProgressEx* bar = progress.Get()) bar->SetData(collectNum, targetNum);
    // The sequence swaps the reward itself, at its smallest scale, so nothing is swapped here.
    if (isAni) return ShowRewardChangeAni(rewardVo);
    SetCurReward(rewardVo);
    SetRewardIcon();
}

void StageRewardBar::ShowRewardChangeAni(const StageRewardVo* rewardVo) {
    Node* root = rewardRoot ? &rewardRoot->GetNode() : nullptr;
    Tweens* tweens = TweensOf(*this);
    // With no root, tweens or row there is nothing to animate and the swap is immediate; a null
    // row just redraws the current reward.
    if (!root || !tweens || !rewardVo) {
        SetCurReward(rewardVo);
        SetRewardIcon();
        return;
    }
    if (Node* jump = rewardJumpEff.Get()) jump->SetActive(true);
    AudioMgr::PlaySound(kHitSound);
    // The sequence outlives this call, so it holds a copy of the row and a Ref to the bar: by the
    // swap, about 0.68 s later, the caller's row or the bar may be gone.
    const StageRewardVo row = *rewardVo;
    Ref<StageRewardBar> self(this);
    tweens->MakeSequence()
        .AppendInterval(0.1f)
        .Append(tweens->Scale(root, 1.2f, 0.2f))
        .Append(tweens->Scale(root, 0.4f, 0.3833f))
        .AppendCallback([self, row] {
            if (StageRewardBar* bar = self.Get()) {
                bar->SetCurReward(&row);
                bar->SetRewardIcon();
            }
        })
        .Append(tweens->Scale(root, 1.1f, 0.25f))
        .Append(tweens->Scale(root, 1.0f, 0.1667f))
        .AppendCallback([self] {
            if (StageRewardBar* bar = self.Get())
                if (Node* jump = bar->rewardJumpEff.Get()) jump->SetActive(false);
        })
        .SetTarget(*root);
}

void StageRewardBar::SetEndAni() { isAniEnd = true; }

}  // namespace vr
