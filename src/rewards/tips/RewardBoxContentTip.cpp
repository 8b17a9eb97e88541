/*
 * Builds a row layout of reward icons for a chest and holds the tip back until they are loaded.
 * Init compares the new set with the current one, clears the rows if it differs and starts loading
 * the icon prefab; OnRewardItemLoaded then places the copies. Each pending load counts in m_queue,
 * and when the count runs out OnPreloadEnd marks the tip ready and shows it if that was asked for.
 * The Show variants all pass through Ready, so none has an effect before that point.
 */
#include "rewards/tips/RewardBoxContentTip.h"

#include "core/AddressU.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "rewards/OneRewardTip.h"

namespace vr {

VR_REGISTER_COMPONENT(RewardBoxContentTip)

namespace {

// Compares item, count and time position by position, so the same rewards in another order count
// as a different set and are rebuilt.
bool SameSet(const RewardConfigSet& a, const RewardConfigSet& b) {
    if (a.rewardConfigList.size() != b.rewardConfigList.size()) return false;
    for (size_t i = 0; i < a.rewardConfigList.size(); ++i) {
        const RewardConfig& x = a.rewardConfigList[i];
        const RewardConfig& y = b.rewardConfigList[i];
        if (x.itemId != y.itemId || x.rewardCount != y.rewardCount || x.rewardTime != y.rewardTime) return false;
    }
    return true;
}

}  // namespace

RewardBoxContentTip::Place RewardBoxContentTip::RowOf(int32_t i, int32_t n) const {
    Place place;
    if (n <= shiftLineThreshold) {
        place = {0, i != n - 1};
    } else if (n <= 2 * maxCountPerRow) {
        // Splits into two halves with the odd one on top: for n = 7, first is 4, so rewards 0 to 3
        // go in row 0 and 4 to 6 in row 1, with no plus after 3 or 6.
        const int32_t first = n - n / 2;
        place = i < first ? Place{0, i != first - 1} : Place{1, i != n - 1};
    } else {
        // Fills full rows in turn: with 6 per row and n = 14, rewards 0 to 5, 6 to 11 and 12 to 13
        // form three rows, and no plus follows 5, 11 or 13.
        place = {i / maxCountPerRow, i != n - 1 && i % maxCountPerRow != maxCountPerRow - 1};
    }
    if (place.row >= static_cast<int32_t>(rewardContainerArray.size())) {
        Log::Error("RewardBoxContentTip:reward count too large!!");
        return {};
    }
    return place;
}

void RewardBoxContentTip::Init(const RewardConfigSet& rewardConfigSet, bool isShow, DirectionType direction, Node* go) {
    ContentBaseTip::Init(direction);
    clickBtnObj = go ? Ref<Node>(*go) : Ref<Node>();
    if (CanvasGroup* group = m_canvasGroup.Get()) group->alpha = 0;
    // An equal set keeps the icons already built or still loading; clearing the rows here would
    // only load them again.
    if (m_curRewardConfigSet && SameSet(*m_curRewardConfigSet, rewardConfigSet)) {
        if (m_isPreloadEnd && isShow) Show(go);
        return;
    }
    m_isPreloadEnd = false;
    m_curRewardConfigSet = rewardConfigSet;
    m_itemCount = static_cast<int32_t>(rewardConfigSet.rewardConfigList.size());
    for (const Ref<RectTransform>& row : rewardContainerArray) {
        RectTransform* rect = row.Get();
        if (!rect) continue;
        // The children are listed first, since destroying one while walking Children() would
        // change the list underneath the loop.
        std::vector<Node*> old;
        for (const auto& child : rect->GetNode().Children()) old.push_back(child.get());
        for (Node* child : old) child->GetWorld().DestroyImmediate(*child);
        rect->GetNode().SetActive(false);
    }
    if (!m_queue) m_queue = AssetQueueU::ApplyQueue();
    m_pendingQueue.assign(rewardConfigSet.rewardConfigList.begin(), rewardConfigSet.rewardConfigList.end());
    AssetQueuePtr queue = m_queue;
    // This count stands for the prefab itself. OnRewardItemLoaded gives it back last, after the
    // icons have added theirs, so the queue cannot finish in between.
    queue->AddLoadingCount(RewardPrefabPath);
    AssetUEx::LoadAsset(*this, RewardPrefabPath,
                        AssetCallback(*this,
                                      [this, queue](const std::string&, const AssetPtr& asset) {
                                          // After OnDestroy has dropped m_queue, a late answer no
                                          // longer matches and is ignored.
                                          if (queue == m_queue) OnRewardItemLoaded(asset != nullptr);
                                      }),
                        AssetKind::Template);
    isOnShow = isShow;
    queue->SetQueueFinishAction(OwnedCallback<>(*this, [this] { OnPreloadEnd(); }));
}

void RewardBoxContentTip::OnRewardItemLoaded(bool loaded) {
    AssetQueuePtr queue = m_queue;
    if (loaded) {
        for (int32_t i = 0; !m_pendingQueue.empty(); ++i) {
            const Place place = RowOf(i, m_itemCount);
            RectTransform* row = place.row >= 0 ? rewardContainerArray[static_cast<size_t>(place.row)].Get() : nullptr;
            if (!row) break;
            const RewardConfig reward = m_pendingQueue.front();
            m_pendingQueue.pop_front();
            Node& rowNode = row->GetNode();
            rowNode.SetActive(true);
            Node* copy = AddressU::GetTemplates().InstantiateNow(RewardPrefabPath, &rowNode);
            if (auto* tip = copy ? copy->Get<OneRewardTip>() : nullptr) {
                // Counted before Init, since the icon's callback takes the count back. The
                // callback holds the queue itself rather than reading m_queue, which may be empty
                // by then.
                queue->AddLoadingCount(RewardPrefabPath);
                tip->Init(reward, -1, true, OwnedCallback<>(*this, [queue] { queue->SubLoadingCount(); }));
            }
            if (!place.plus) continue;
            if (Node* sample = plusSample.Get()) {
                Node& plus = GetNode().GetWorld().Instantiate(*sample, &rowNode);
                plus.SetActive(true);
            }
        }
        // What the rows cannot take is dropped, not kept for a later set.
        m_pendingQueue.clear();
        Layout();
    }
    // Reached after a failed load too; otherwise the count would never run out and OnPreloadEnd
    // would not be called.
    queue->SubLoadingCount();
}

void RewardBoxContentTip::OnPreloadEnd() {
    m_isPreloadEnd = true;
    if (!isOnShow) return;
    isOnShow = false;
    Show(clickBtnObj.Get());
}

// Init sets the alpha to 0, and it returns to 1 only here, once the icons are in. An earlier call
// is not remembered; only Init's isShow is.
bool RewardBoxContentTip::Ready() {
    if (!m_isPreloadEnd) return false;
    if (CanvasGroup* group = m_canvasGroup.Get()) group->alpha = 1;
    return true;
}

void RewardBoxContentTip::Show(Node* go) {
    if (Ready()) ContentBaseTip::Show(go);
}

void RewardBoxContentTip::Show() {
    if (Ready()) ContentBaseTip::Show();
}

void RewardBoxContentTip::AutoShow(Node* go) {
    if (Ready()) ContentBaseTip::AutoShow(go);
}

void RewardBoxContentTip::OnDestroy() {
    if (m_queue) AssetQueueU::ReturnQueue(m_queue);
    m_queue = {};
    m_pendingQueue.clear();
    Super::OnDestroy();
}

}  // namespace vr
