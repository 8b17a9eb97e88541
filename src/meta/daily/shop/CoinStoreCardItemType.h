// What a bundle holds, on an offer card: a gift layout with a picture and count per booster, or a plain one with a
// count of in-level boosters, the level-start boosters (a count, or hours of unlimited use with a clock) and lives.
// Any element may be missing from a layout; it is then skipped.
#pragma once
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "meta/daily/shop/IapProduct.h"

namespace vr {

class CoinStoreCardItemType : public BaseMono {
    VR_COMPONENT(CoinStoreCardItemType, BaseMono)
public:
    bool isGift = false;
    Ref<Label> txtGameProps;
    Ref<Label> txtOpenProps;
    // The pictures of the plain layout's first in-level and level-start boosters, which follow what the bundle holds.
    Ref<Image> imgGameProps;
    Ref<Image> imgOpenProps;
    Ref<Label> txtLife;
    Ref<Node> goCountdown;
    Ref<HorizontalLayoutGroup> group;
    Ref<Node> goColor, goBomb, goRow, goHammer, goArrow, goCannon, goExchange;
    Ref<Label> txtColor, txtBomb, txtRow, txtHammer, txtArrow, txtCannon, txtExchange;
    VR_FIELDS(isGift, txtGameProps, txtOpenProps, imgGameProps, imgOpenProps, txtLife, goCountdown, group, goColor,
              goBomb, goRow, goHammer, goArrow, goCannon, goExchange, txtColor, txtBomb, txtRow, txtHammer, txtArrow,
              txtCannon, txtExchange)

public:
    void InitUI(const IapProduct& product);
    void SetCountdownState(bool on);

    // "x3" for a count; hours of time ("0.5h") for a count of 0.
    static std::string CountText(const RewardConfig& reward);
    static std::string HoursText(int64_t seconds);

private:
    void InitGift(const IapProductConfig& config);
    void InitPlain(const IapProductConfig& config);
    void LoadRewardIcon(Image& icon, const RewardConfig& reward);
    // The picture and label of a booster in the gift layout; null pair for another item.
    std::pair<Node*, Label*> BoosterSlot(int32_t itemId) const;
};

}  // namespace vr
