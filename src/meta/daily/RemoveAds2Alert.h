// The remove-ads offer: its price and, struck through, twice that; the buy button sells the pack of the player's
// test group. The main screen opens it from its button, and pops it up by itself once. The banner ad hides while it
// is open.
#pragma once
#include "core/AssetQueue.h"
#include "engine/text/Label.h"
#include "meta/daily/shop/IapProduct.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <any>
#include <string>
#include <string_view>

namespace vr {

class RemoveAds2Alert : public BaseAlert {
    VR_COMPONENT(RemoveAds2Alert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/RemoveAds/RemoveAds2Alert";

    Ref<Label> priceTxt;
    Ref<Label> oldPriceTxt;
    Ref<ButtonEx> sureBtn;
    Ref<ButtonEx> closeBtn;
    VR_FIELDS(priceTxt, oldPriceTxt, sureBtn, closeBtn)
    VR_HANDLERS(OnBuyClick)

public:
    IapProductPtr iapProduct;

    // Nothing to load ahead.
    static AssetQueuePtr PreLoad();
    // The product of the player's test group: the second group is offered the other pack.
    static std::string ProductName(int32_t group);
    // The price text with its amount doubled, to two decimals rounded away from zero, its currency marks where they
    // were; a text with no amount in it, or one too long to be a price, stays as it is.
    static std::string DoublePriceText(const std::string& price);

    void OnBuyClick();
    void OnCloseBtn() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnPaySuccess(const std::any&);
};

}  // namespace vr
