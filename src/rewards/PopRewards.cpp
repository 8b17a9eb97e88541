/*
 * Loads one tip per reward, then raises the tips one after another. The three public calls differ
 * only in prefab, height and layout, and all go through SetUp. SetUp counts each tip into a queue,
 * and the queue's finish action starts the Rise routine. The two share rewardList, filled as tips
 * load, and posList, worked out beforehand from the number of rewards asked for.
 */
#include "rewards/PopRewards.h"

#include "app/AudioMgr.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "rewards/OneRewardTip.h"

namespace vr {

VR_REGISTER_COMPONENT(PopRewards)

namespace {

constexpr std::string_view kCollectSound = "MainScene/Collect";

}  // namespace

// Gives at most three places in a row or four in a box, so Rise wraps round for larger sets. A box
// of exactly three still gets the single row.
std::vector<glm::vec3> PopRewards::Places(size_t n, float offset2, float offset3, float offsetY, bool box) {
    if (n == 1) return {{0, offsetY, 0}};
    if (n == 2) return {{-offset2, offsetY, 0}, {offset2, offsetY, 0}};
    if (box && n != 3)
        return {
            {-offset2, offsetY + 100, 0}, {offset2, offsetY + 100, 0}, {-offset2, offsetY, 0}, {offset2, offsetY, 0}};
    return {{-offset3, offsetY, 0}, {0, offsetY, 0}, {offset3, offsetY, 0}};
}

void PopRewards::ShowPopup1(const RewardConfigSet& set, float offset2, float offset3, bool needUnload) {
    SetUp(set, offset2, offset3, 0, needUnload, PopKind::Row);
}

void PopRewards::ShowPopup2(const RewardConfigSet& set, float offset2, float offset3, float offsetY, bool needUnload) {
    SetUp(set, offset2, offset3, offsetY, needUnload, PopKind::RaisedRow);
}

void PopRewards::ShowBoxPopup(const RewardConfigSet& set, float offset2, float offset3, float offsetY,
                              bool needUnload) {
    SetUp(set, offset2, offset3, offsetY, needUnload, PopKind::Box);
}

void PopRewards::SetUp(const RewardConfigSet& set, float offset2, float offset3, float offsetY, bool needUnload,
                       PopKind kind) {
    isNeedUnload = needUnload;
    GetNode().SetLocalScale(0.0f);  // nothing shows while the tips load
    curRewardConfigSet = set;
    if (queue) AssetQueueU::ReturnQueue(queue);
    queue = AssetQueueU::ApplyQueue();
    rewardList.clear();
    posList = Places(set.rewardConfigList.size(), offset2, offset3, offsetY, kind == PopKind::Box);
    rewardTipPath = std::string(kind == PopKind::Row ? OneRewardTip::kPath : OneRewardTip::kPath2);

    // The callbacks hold this batch rather than the member, so each count comes off the queue it
    // was added to even if a later call has replaced queue.
    AssetQueuePtr batch = queue;
    for (const RewardConfig& reward : set.rewardConfigList) {
        batch->AddLoadingCount(rewardTipPath);
        AssetUEx::Instantiate(*this, rewardTipPath, &GetNode(),
                              InstanceCallback(*this, [this, batch, reward](const std::string&, Node* node) {
                                  OneRewardTip* tip = node ? node->Get<OneRewardTip>() : nullptr;
                                  // A tip that fails to load still gives its count back, or the
                                  // finish action would wait for it.
                                  if (!tip) {
                                      batch->SubLoadingCount();
                                      return;
                                  }
                                  // The pop-up's own scale returns to one for all tips together,
                                  // so each stays at zero until its turn in Rise.
                                  node->SetLocalScale(0.0f);
                                  auto& group = node->Add<CanvasGroup>();
                                  group.alpha = 1;
                                  rewardList.emplace_back(group);
                                  tip->Init(reward, -1, isNeedUnload,
                                            OwnedCallback<>(*this, [batch] { batch->SubLoadingCount(); }));
                              }));
    }
    batch->SetQueueFinishAction(OwnedCallback<>(*this, [this, kind] {
        GetNode().SetLocalScale(1.0f);
        if (kind == PopKind::Row) isPreloadEnd = true;
        StartRoutine(Rise(kind));
    }));
}

Routine PopRewards::Rise(PopKind kind) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) co_return;
    Tweens& tweens = engine->GetTweens();
    // A copy, as the routine is suspended between tips and another SetUp clears rewardList.
    const std::vector<Ref<CanvasGroup>> tips = rewardList;
    const size_t n = tips.size();
    const size_t places = kind == PopKind::Box ? 4 : 3;
    for (size_t i = 0; i < n; ++i) {
        CanvasGroup* group = tips[i].Get();
        if (!group || posList.empty()) continue;
        Node* tip = &group->GetNode();
        // From four tips on, places are reused: in a row the fourth (i = 3) takes place 3 % 3 = 0,
        // in a box the fifth takes 4 % 4 = 0.
        const glm::vec3 place = posList[(n < 4 ? i : i % places) % posList.size()];
        tip->SetLocalPosition(place);
        if (kind == PopKind::Row) {
            tweens.LocalMoveY(tip, place.y + 240, 2.0f).SetEase(Ease::InQuad);
            tweens.Scale(tip, 1.2f, 0.2f);
            tweens.Fade(group, 0.0f, 1.0f).SetDelay(1.0f);
            AudioMgr::PlaySound(kCollectSound);
            co_await Seconds(0.4);
            continue;
        }
        Sequence rise = tweens.MakeSequence();
        rise.Append(tweens.Scale(tip, 1.2f, 0.4f).SetEase(scaleCurve));
        rise.AppendInterval(1.0f / 60.0f);
        rise.Append(tweens.LocalMoveY(tip, place.y + 220, 0.8f).SetEase(Ease::InQuad));
        // The move runs from about 0.417 s to 1.217 s; the fade starts at 0.917 s and ends at
        // 1.183 s, just before the tip stops.
        rise.Insert(0.4f + 1.0f / 60.0f + 0.5f, tweens.Fade(group, 0.0f, 0.26666668f));
        co_await Seconds(0.1);
        AudioMgr::PlaySound(kCollectSound);
        co_await Seconds(0.05);
        if (auto* shown = tip->Get<OneRewardTip>())
            if (Node* effect = shown->eff.Get()) effect->SetActive(true);
        // With the 0.15 s already waited, the next tip starts after 0.25 s in a box and 0.333 s in
        // a raised row, while this one is still growing.
        co_await Seconds(kind == PopKind::Box ? 0.1 : 0.18333334);
    }
}

void PopRewards::OnDestroy() {
    if (queue) AssetQueueU::ReturnQueue(queue);
    queue = {};
    Super::OnDestroy();
}

}  // namespace vr
