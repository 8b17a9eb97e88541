// One picture on a gift-chain card: a gift box, whose contents a tap on the card's help button lists, or one reward
// with its count or, for a reward with time, its duration. It shrinks as a card holds more of them.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

#include <optional>
#include <string>
#include <string_view>

#include <cstdint>

namespace vr {

class MergeEndlessGiftReward : public BaseMono {
    VR_COMPONENT(MergeEndlessGiftReward, BaseMono)
public:
    Ref<Image> icon1;
    Ref<Image> icon2;
    Ref<Image> iconEndless;
    Ref<Label> num1;
    Ref<Label> num2;
    Ref<Label> num3;
    Ref<Label> coinNum;
    Ref<Node> itemEndlessObj;
    Ref<Label> itemTimeText;
    float scale1 = 0.76f;
    VR_FIELDS(icon1, icon2, iconEndless, num1, num2, num3, coinNum, itemEndlessObj, itemTimeText, scale1)

public:
    // The picture's scale when its card holds this many pictures (1 to 3).
    static float ScaleFor(float scale1, int32_t iconType);

    std::optional<RewardConfigSet> boxRewardCfgSet;
    std::optional<RewardConfig> rewardCfg;

    // A gift box of the given contents, shown by its picture; nothing shows without a picture name.
    void Init(int32_t iconType, const std::string& rewardStr, const std::string& boxIcon);
    // One reward.
    void Init(int32_t iconType, const RewardConfig& cfg);

private:
    void HideAll();
    void ShowOnLoad(const Ref<Image>& image, std::string_view sheet, const std::string& sprite);
};

}  // namespace vr
