// One reward's icon with its count or how long it lasts, for lists and previews of rewards. Style 0 shows a count
// ("x3") or a time badge; style 1 and above always write the count label, the time in it for timed rewards.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "engine/text/Label.h"

#include <string>

namespace vr {

class OneRewardTip : public BaseMono {
    VR_COMPONENT(OneRewardTip, BaseMono)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/OneRewardTip";
    static constexpr std::string_view kPath2 = "Prefabs/UI/MainScene/Reward/OneRewardTip2";

    Ref<Image> rewardIcon;
    Ref<Node> endlessObj;
    Ref<Node> itemEndlessIcon;
    Ref<Label> countText;
    // Where the template has it, a coin's count: centred under the coin, as its three or four digits would cover a
    // corner count's share of the coin.
    Ref<Label> coinCountText;
    Ref<Label> timeText;
    Ref<Node> eff;
    int32_t iconStyle = 0;
    VR_FIELDS(rewardIcon, endlessObj, itemEndlessIcon, countText, coinCountText, timeText, eff, iconStyle)

public:
    std::string iconPath;
    bool isNeedUnload = true;

    // A negative style keeps the template's; callback runs once the picture has arrived (or failed to).
    void Init(const RewardConfig& config, int32_t style, bool needUnload, OwnedCallback<> callback = {});
};

}  // namespace vr
