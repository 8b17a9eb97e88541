// The new-player tasks' window: the list of the eleven tasks, a bar of those collected and the big reward beside
// it. Tapping a reached task's row collects its coins and flies a trail to its step on the bar; the eleventh brings
// the big reward, which flies to the coin bar as the window closes.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/AssetQueue.h"
#include "engine/scene/Routine.h"
#include "meta/daily/NewFriendTaskCell.h"
#include "rewards/SingleReward.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/RingList.h"

#include <deque>
#include <functional>
#include <string_view>

namespace vr {

class NewFriendTaskAlert : public BaseAlert {
    VR_COMPONENT(NewFriendTaskAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskAlert";
    static constexpr std::string_view kTrailPath = "Prefabs_remote/UI/NewFriendTask/NewFriendTask_Trail";
    static constexpr int32_t kCloseByPlayer = 2, kCloseAfterBigReward = 1;

    Ref<RectTransform> content;
    Ref<ButtonEx> closeBtn;
    Ref<ProgressEx> rewardProgress;
    Ref<SingleReward> bigReward;
    Ref<RingList> itemRingList;
    Ref<Node> mask;
    Ref<Node> guideFinger;
    VR_FIELDS(content, closeBtn, rewardProgress, bigReward, itemRingList, mask, guideFinger)

public:
    // Set by the level-start banner: called with 2 when the player closes the window, 1 after the big reward.
    std::function<void(int32_t)> closeCallback;
    int32_t finishedNormalTaskCount = 0;
    int32_t lockCount = 0;
    RewardConfigSet bigRewardCfgSet;
    bool needSaveDataToFirebase = false;
    std::deque<int32_t> endIdxs;

    // The tasks' pictures, the coin icons and the outlines the rows use, before the window opens.
    static AssetQueuePtr PreLoad();
    void CloseView();
    // A row's collection starts; its animation ended, with the tick where the trail starts.
    void ShowMask();
    void UpdateProgress(Node* from);
    void OnEscape() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUIPosition();
    void Init();
    void UpdateGuideFinger();
    Routine PlayBar(glm::vec3 from, int32_t target);
    float FlyEnergyToProgressBar(glm::vec3 from, int32_t target);
    glm::vec3 GetNextPorgressPoint(int32_t target) const;
    void HandOutBigReward();
    bool bigRewardHandedOut = false;
};

}  // namespace vr
