// The new-player offer's window: the starter pack as a shop card, with its own buy button and the time left of its
// 48 hours. Any purchase that goes through while it is open closes it.
#pragma once
#include "meta/daily/shop/CoinStoreCardItem_Offer.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <any>

namespace vr {

class NewbieSaleAlert : public BaseAlert {
    VR_COMPONENT(NewbieSaleAlert, BaseAlert)
public:
    Ref<CoinStoreCardItem_Offer> coinStoreCardItem;
    // A glow behind the pack, left out on slow devices.
    Ref<Node> rewardEff;
    Ref<ButtonEx> closeBtn;
    VR_FIELDS(coinStoreCardItem, rewardEff, closeBtn)

public:
    IapProductPtr iapProduct;

    void OnCloseBtn() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPaySuccess(const std::any&);
};

}  // namespace vr
