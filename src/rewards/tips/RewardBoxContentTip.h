// A tip listing the rewards in a chest: one reward icon per reward with a plus sign between neighbours, in one row
// for up to four, two rows for up to twelve and rows of six beyond. It stays invisible while its icons load, and
// shows itself once they are in when it was asked to.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/AssetQueue.h"
#include "engine/widgets/Canvas.h"
#include "rewards/tips/ContentBaseTip.h"

#include <deque>
#include <optional>
#include <vector>

namespace vr {

class RewardBoxContentTip : public ContentBaseTip {
    VR_COMPONENT(RewardBoxContentTip, ContentBaseTip)
public:
    static constexpr std::string_view RewardPrefabPath = "Prefabs/UI/MainScene/Reward/OneRewardTip";

    std::vector<Ref<RectTransform>> rewardContainerArray;
    Ref<Node> plusSample;
    int32_t shiftLineThreshold = 4;
    int32_t maxCountPerRow = 6;
    Ref<CanvasGroup> m_canvasGroup;
    VR_FIELDS(rewardContainerArray, plusSample, shiftLineThreshold, maxCountPerRow, m_canvasGroup)

public:
    std::optional<RewardConfigSet> m_curRewardConfigSet;
    AssetQueuePtr m_queue;
    bool m_isPreloadEnd = false;
    std::deque<RewardConfig> m_pendingQueue;
    int32_t m_itemCount = 0;

    // The row of reward i of n and whether a plus sign follows it; row -1 when the rows cannot take it.
    struct Place {
        int32_t row = -1;
        bool plus = false;
    };
    Place RowOf(int32_t i, int32_t n) const;

    using ContentBaseTip::Init;
    void Init(const RewardConfigSet& rewardConfigSet, bool isShow, DirectionType direction, Node* go);
    void Show(Node* go) override;
    void Show() override;
    void AutoShow(Node* go) override;

protected:
    void OnDestroy() override;

private:
    void OnRewardItemLoaded(bool loaded);
    void OnPreloadEnd();
    bool Ready();
};

}  // namespace vr
