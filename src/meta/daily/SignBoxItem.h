// The month bar's milestone boxes and the bubble that tells what a box holds and how many more sign-ins open it.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/BaseMono.h"
#include "core/DelayCallU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "rewards/OneRewardTip.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/LayoutGrids.h"

#include <cstdint>
#include <vector>

namespace vr {

class SignBoxItem : public BaseMono {
    VR_COMPONENT(SignBoxItem, BaseMono)
public:
    Ref<ButtonEx> btn;
    Ref<Node> box;
    Ref<Node> geted;
    Ref<Label> CountEx;
    Ref<ClipPlayer> spine;
    // The tag the milestone label sits on.
    Ref<Node> countTag;
    VR_FIELDS(btn, box, geted, CountEx, spine, countTag)

public:
    // A box taken shows its mark; one still ahead can be tapped for its bubble.
    void SetGeted(bool taken);
    void SetMilestone(int32_t day);
    // Fades the closed box and its label away.
    void PlayGet();
    void PlayClick() {}
};

class TipsRewardsPage : public BaseMono {
    VR_COMPONENT(TipsRewardsPage, BaseMono)
public:
    // Text ids of "n more sign-ins": the Russian forms for 1, for 2 to 4 and for the rest, the others' singular and
    // plural; Chinese, Japanese and Korean always take the first.
    static constexpr std::string_view kOneMoreTextId = "2107005";
    static constexpr std::string_view kFewMoreTextId = "2107006";
    static constexpr std::string_view kManyMoreTextId = "2107007";
    static constexpr float kOpenTime = 0.2f;
    static constexpr float kCloseTime = 0.15f;
    static constexpr float kShowFor = 3;

    Ref<Node> point;
    Ref<Label> tipsMsg;
    Ref<Node> itemParent;
    Ref<Node> itemGo;
    Ref<UpdateAnchorPosYInRect> rectTool;
    Ref<Node> emptyBg;
    VR_FIELDS(point, tipsMsg, itemParent, itemGo, rectTool, emptyBg)

public:
    std::vector<Ref<OneRewardTip>> itemList;
    bool isOnShow = false;

    // The bubble over a box, for a box still remaining more sign-ins away, with the box's rewards.
    void Show(const Node& boxNode, int32_t remaining, const RewardConfigSet& rewards);
    void Close(bool force = false);
    // Which text says "remaining more sign-ins" in a language.
    static std::string_view MessageTextId(int32_t languageType, int32_t remaining);

protected:
    void Awake() override;

private:
    void Fill(const Node& boxNode, int32_t remaining, const RewardConfigSet& rewards);
    void Open();
    void CancelMotion();
    DelayCallHandle autoClose;
};

}  // namespace vr
