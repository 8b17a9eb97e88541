/*
 * Draws one picture in a gift card's reward row, either a box or a single reward. Each Init sets
 * the scale for the number of icons in the row, hides every part, and then shows only the parts
 * this reward needs, because the card reuses its pictures from gift to gift.
 */
#include "meta/merge/MergeEndlessGiftReward.h"

#include "app/items/RewardU.h"
#include "core/AssetQueue.h"
#include "engine/scene/Node.h"
#include "ui/ShowRef.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(MergeEndlessGiftReward)

namespace {

constexpr int32_t kCoin = 2;
constexpr std::string_view kCoinIcon = "Icon_CoinMore";
constexpr float kShrinkPerIcon = 0.11f;
// A duration of four characters or more ("1.5h"; "24h" has three) is shown a little smaller.
constexpr size_t kLongTime = 4;
constexpr float kLongTimeScale = 0.9f;

void Write(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) {
        l->SetText(text);
        l->GetNode().SetActive(true);
    }
}

}  // namespace

// A single icon keeps the full scale: with scale1 at 1, rows of one, two and three icons give 1,
// 0.89 and 0.78.
float MergeEndlessGiftReward::ScaleFor(float scale1, int32_t iconType) {
    return scale1 - kShrinkPerIcon * static_cast<float>(iconType - 1);
}

void MergeEndlessGiftReward::HideAll() {
    Show(icon1, false);
    Show(icon2, false);
    Show(iconEndless, false);
    Show(num1, false);
    Show(num2, false);
    Show(num3, false);
    Show(coinNum, false);
    Show(itemEndlessObj, false);
}

void MergeEndlessGiftReward::ShowOnLoad(const Ref<Image>& image, std::string_view sheet, const std::string& sprite) {
    Image* target = image.Get();
    if (!target) return;
    // The image is switched on only once its sprite has loaded, so a reused picture does not show
    // its former one. The callback holds its own copy of the Ref, as it may outlive the parameter.
    const Ref<Image> shown = image;
    AssetUEx::LoadSprite(*target, *this, sheet, sprite, OwnedCallback<>(*this, [shown] {
        if (Image* loaded = shown.Get()) loaded->GetNode().SetActive(true);
    }));
}

void MergeEndlessGiftReward::Init(int32_t iconType, const std::string& rewardStr, const std::string& boxIcon) {
    GetNode().SetLocalScale(ScaleFor(scale1, iconType));
    HideAll();
    rewardCfg.reset();
    boxRewardCfgSet.reset();
    // Without a box picture everything stays hidden and no box rewards are kept.
    if (boxIcon.empty()) return;
    boxRewardCfgSet = RewardConfigSet::Create(rewardStr);
    ShowOnLoad(icon1, RewardU::kChestSheet, boxIcon);
}

void MergeEndlessGiftReward::Init(int32_t iconType, const RewardConfig& cfg) {
    GetNode().SetLocalScale(ScaleFor(scale1, iconType));
    HideAll();
    boxRewardCfgSet.reset();
    rewardCfg = cfg;
    // There are layouts for one to three icons; outside that range the picture is scaled and keeps
    // cfg but shows nothing.
    if (iconType < 1 || iconType > 3) return;
    const bool small = iconType == 3;
    if (cfg.itemId == kCoin) {
        ShowOnLoad(small ? icon2 : icon1, RewardU::kIconSheet, std::string(kCoinIcon));
        Write(small ? num3 : coinNum, fmt::format("{}", cfg.rewardCount));
        return;
    }
    const std::string icon = RewardU::GetRewardsIcon(cfg.itemId, cfg.rewardTime);
    // A reward with a time shows its duration in place of a count.
    if (cfg.rewardTime >= 1) {
        ShowOnLoad(iconEndless, RewardU::kIconSheet, icon);
        const std::string time = RewardU::GetRewardsShowTime(cfg.rewardTime);
        if (Label* text = itemTimeText.Get()) text->SetText(time);
        if (Node* group = itemEndlessObj.Get()) {
            group->SetLocalScale(time.size() >= kLongTime ? kLongTimeScale : 1.0f);
            group->SetActive(true);
        }
        return;
    }
    ShowOnLoad(small ? icon2 : icon1, RewardU::kIconSheet, icon);
    // The label follows the number of icons in the row; a count of 5 becomes "x5", while coins are
    // written bare.
    const Ref<Label>& count = iconType == 1 ? num1 : iconType == 2 ? num2 : num3;
    Write(count, fmt::format("x{}", cfg.rewardCount));
}

}  // namespace vr
