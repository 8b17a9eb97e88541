#include "rewards/OneRewardTip.h"

#include "app/items/RewardU.h"
#include "core/AssetQueue.h"
#include "engine/scene/Node.h"
#include "ui/ShowRef.h"

#include <memory>
#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(OneRewardTip)

namespace {

constexpr int32_t kLives = 1;
constexpr int32_t kCoins = 2;

void ShowText(const Ref<Label>& label, bool shown, const std::string& text = {}) {
    if (Label* l = label.Get()) {
        l->GetNode().SetActive(shown);
        if (shown) l->SetText(text);
    }
}

}  // namespace

void OneRewardTip::Init(const RewardConfig& config, int32_t style, bool needUnload, OwnedCallback<> callback) {
    isNeedUnload = needUnload;
    if (style >= 0) iconStyle = style;
    const int32_t id = config.itemId;
    const int64_t seconds = config.rewardTime;
    const std::string picture =
        iconStyle <= 0 ? RewardU::GetRewardsIcon(id, seconds) : RewardU::GetRewardsIcon2(id, seconds);
    if (Image* icon = rewardIcon.Get()) {
        // A picture that never comes still answers, so a row waiting for every tip is not held up. The icon waits
        // hidden for its picture: an image with none is a flat white box.
        auto answered = std::make_shared<bool>(false);
        OwnedCallback<> arrived(*this, [this, answered, callback = std::move(callback)] {
            if (*answered) return;
            *answered = true;
            if (Image* shown = rewardIcon.Get()) shown->GetNode().SetActive(!shown->picture.empty());
            if (callback) callback();
        });
        iconPath = AssetUEx::LoadSprite(*icon, *this, RewardU::kIconSheet, picture, arrived, false);
        // The picture's own answer comes only when it loads; this one comes either way, after it.
        AssetUEx::LoadAsset(*this, iconPath,
                            AssetCallback([arrived](const std::string&, const AssetPtr&) { arrived(); }),
                            AssetKind::Picture);
    } else if (callback) {
        callback();
    }

    const std::string count = "x" + std::to_string(config.rewardCount);
    const bool ownCoinCount = id == kCoins && coinCountText;
    ShowText(coinCountText, ownCoinCount, std::to_string(config.rewardCount));
    if (ownCoinCount) {
        ShowText(countText, false);
        Show(endlessObj, false);
    } else if (id == kCoins) {
        ShowText(countText, true, std::to_string(config.rewardCount));
        Show(endlessObj, false);
    } else if (iconStyle <= 0 && seconds > 0) {
        ShowText(countText, false);
        Show(endlessObj, true);
        ShowText(timeText, true, RewardU::GetRewardsShowTime(seconds));
        Show(itemEndlessIcon, id != kLives);
    } else if (iconStyle <= 0) {
        ShowText(countText, true, count);
        Show(endlessObj, false);
    } else {
        ShowText(countText, true, seconds > 0 ? RewardU::GetRewardsShowTime(seconds) : count);
        Show(endlessObj, false);
    }
}

}  // namespace vr
