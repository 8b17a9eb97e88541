// One stage of the collection's stage list: its number, its reward (a chest or one item) and whether it is done,
// being collected or still locked; a tap shows what a chest holds or what a locked stage needs.
#pragma once
#include "app/items/RewardConfig.h"
#include "app/tables/MetaTables.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "rewards/SingleReward.h"
#include "rewards/tips/ContentBaseTip.h"
#include "rewards/tips/DoubleRewardContentTip.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/RichTextEx.h"
#include "ui/widgets/RingList.h"

#include <functional>
#include <optional>
#include <string>

namespace vr {

class StageRewardCell : public RingCell {
    VR_COMPONENT(StageRewardCell, RingCell)
public:
    Ref<Node> UpBg;
    Ref<Node> MidBg;
    Ref<Node> DownBg;
    Ref<Node> RedLvBg;
    Ref<Node> PlaneLvBg;
    Ref<Node> DoneLvBg;
    Ref<Node> CompleteObj;
    Ref<ClipPlayer> UnlockObj;
    Ref<RichTextEx> lvText;
    Ref<SingleReward> reward;
    Ref<Image> boxReward;
    Ref<ButtonEx> rewardBtn;
    Ref<Node> iconLight;
    Ref<RewardBoxContentTip> rewardTip;
    Ref<TxtContentTip> txtTip;
    Ref<DoubleRewardContentTip> doubleTip;
    glm::vec2 tipDownPos{0, -80};
    glm::vec2 tipUpPos{0, 82};
    VR_FIELDS(UpBg, MidBg, DownBg, RedLvBg, PlaneLvBg, DoneLvBg, CompleteObj, UnlockObj, lvText, reward, boxReward,
              rewardBtn, iconLight, rewardTip, txtTip, doubleTip, tipDownPos, tipUpPos)

public:
    std::function<void()> clickCallback;
    std::function<void(const std::string&)> loadCallback;
    int32_t curLv = 0;
    std::optional<StageRewardVo> curRewardVo;
    RewardConfigSet curRewardSet;
    std::string boxRewardPath;

    void UpdateIndex(int index) override;
    void Refresh() override;
    void ResetState() override;

protected:
    void Start() override;

private:
    void InitView();
    void OnPress();
    void OnClick();
    void ShowChestTip(DirectionType direction, glm::vec2 offset, Node* asker);
};

}  // namespace vr
