/*
 * Writes a bundle's rewards into whichever layout the card uses, chosen by isGift. Both layouts
 * read the same three reward sets: set 2 for in-level boosters, set 3 for level-start boosters and
 * set 4 for lives. The gift layout finds a slot for each booster by its item id, while the plain
 * one shows just the first entry of a set. CountText decides for both whether a reward reads as a
 * number or as hours.
 */
#include "meta/daily/shop/CoinStoreCardItemType.h"

#include "app/items/RewardU.h"
#include "core/AssetQueue.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(CoinStoreCardItemType)

namespace {

constexpr int32_t kLives = 1;
// The gift layout tests these ids as ranges, 11 to 14 and 21 to 23, so a new booster must fit its
// range and also get a case in BoosterSlot.
constexpr int32_t kHammer = 11, kArrow = 12, kCannon = 13, kExchange = 14;
constexpr int32_t kRow = 21, kBomb = 22, kColor = 23;
constexpr double kSecondsPerHour = 3600;
// Long unlimited times get a smaller font, so that "100h" fits where "24h" does.
constexpr double kLongHours = 100;
constexpr float kLongHoursFontSize = 55;
constexpr float kHoursFontSize = 60;

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}
void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void CoinStoreCardItemType::LoadRewardIcon(Image& icon, const RewardConfig& reward) {
    AssetUEx::LoadSprite(icon, *this, RewardU::kIconSheet, RewardU::GetRewardsIcon(reward.itemId, reward.rewardTime));
}

// Divides as a double, so parts of an hour survive: 1800 seconds give "0.5h".
std::string CoinStoreCardItemType::HoursText(int64_t seconds) {
    return fmt::format("{}h", static_cast<double>(seconds) / kSecondsPerHour);
}

std::string CoinStoreCardItemType::CountText(const RewardConfig& reward) {
    // A count of exactly 0 marks a timed reward, whose length is in rewardTime.
    return reward.rewardCount == 0 ? HoursText(reward.rewardTime) : "x" + std::to_string(reward.rewardCount);
}

std::pair<Node*, Label*> CoinStoreCardItemType::BoosterSlot(int32_t itemId) const {
    switch (itemId) {
        case kHammer:
            return {goHammer.Get(), txtHammer.Get()};
        case kArrow:
            return {goArrow.Get(), txtArrow.Get()};
        case kCannon:
            return {goCannon.Get(), txtCannon.Get()};
        case kExchange:
            return {goExchange.Get(), txtExchange.Get()};
        case kRow:
            return {goRow.Get(), txtRow.Get()};
        case kBomb:
            return {goBomb.Get(), txtBomb.Get()};
        case kColor:
            return {goColor.Get(), txtColor.Get()};
        default:
            return {nullptr, nullptr};
    }
}

// The product must have a config, which is dereferenced without a check.
void CoinStoreCardItemType::InitUI(const IapProduct& product) {
    if (isGift)
        InitGift(*product.productConfig);
    else
        InitPlain(*product.productConfig);
}

void CoinStoreCardItemType::InitGift(const IapProductConfig& config) {
    // Every slot is hidden first, so only boosters in this bundle show, even if the layout or an
    // earlier product left others visible.
    for (int32_t item : {kHammer, kArrow, kCannon, kExchange, kRow, kBomb, kColor}) {
        auto [go, label] = BoosterSlot(item);
        Show(go, false);
        if (label) label->GetNode().SetActive(false);
    }
    const auto show = [this](const RewardConfig& reward) {
        auto [go, label] = BoosterSlot(reward.itemId);
        // An item without a slot, or a slot lacking its picture or label, is skipped whole. A
        // count of 0 passes, as it stands for hours.
        if (!go || !label || reward.rewardCount < 0) return;
        Show(go, true);
        label->GetNode().SetActive(true);
        label->SetText(CountText(reward));
    };
    for (const RewardConfig& reward : config.rewardConfigSet2.rewardConfigList) {
        // A lives entry in set 2 only signals that lives are shown; the amount comes from the
        // first entry of set 4. If set 4 is empty, the entry falls through to the range test,
        // which id 1 fails.
        if (reward.itemId == kLives && !config.rewardConfigSet4.rewardConfigList.empty()) {
            SetText(txtLife, CountText(config.rewardConfigSet4.rewardConfigList.front()));
            continue;
        }
        // In-level boosters need a real count, so a timed one with count 0 is left out; the
        // level-start boosters below have no such test and may show hours.
        if (reward.itemId >= kHammer && reward.itemId <= kExchange && reward.rewardCount > 0) show(reward);
    }
    for (const RewardConfig& reward : config.rewardConfigSet3.rewardConfigList)
        if (reward.itemId >= kRow && reward.itemId <= kColor) show(reward);
}

// An empty set leaves its texts and pictures as the layout has them.
void CoinStoreCardItemType::InitPlain(const IapProductConfig& config) {
    const auto& inLevel = config.rewardConfigSet2.rewardConfigList;
    const auto& atStart = config.rewardConfigSet3.rewardConfigList;
    const auto& lives = config.rewardConfigSet4.rewardConfigList;
    if (!inLevel.empty()) {
        // Always a count, never hours, unlike the level-start boosters below.
        SetText(txtGameProps, "x" + std::to_string(inLevel.front().rewardCount));
        if (Image* icon = imgGameProps.Get()) LoadRewardIcon(*icon, inLevel.front());
    }
    if (!atStart.empty()) {
        const RewardConfig& first = atStart.front();
        const bool timed = first.rewardCount == 0;
        SetText(txtOpenProps, CountText(first));
        if (Image* icon = imgOpenProps.Get()) LoadRewardIcon(*icon, first);
        // Only a timed reward touches the font size: 86400 seconds are 24 hours and get 60, while
        // 360000 seconds are exactly 100 hours and already get 55.
        if (Label* label = txtOpenProps.Get(); label && timed)
            label->fontSize = first.rewardTime / kSecondsPerHour >= kLongHours ? kLongHoursFontSize : kHoursFontSize;
        SetCountdownState(timed);
    }
    if (!lives.empty()) SetText(txtLife, CountText(lives.front()));
}

// The layout group is switched together with the clock, so it arranges the row only while the
// clock is there.
void CoinStoreCardItemType::SetCountdownState(bool on) {
    if (Node* countdown = goCountdown.Get()) countdown->SetActive(on);
    if (HorizontalLayoutGroup* layout = group.Get()) layout->SetEnabled(on);
}

}  // namespace vr
