// The weekend offer's window (its path follows the season's theme): a character beside the weekend pack as a shop
// card with its own buy button. Any purchase that goes through while it is open closes it.
#pragma once
#include "core/AssetQueue.h"
#include "meta/daily/shop/CoinStoreCardItem_Offer.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <any>
#include <string>

namespace vr {

class WeekendGiftAlert : public BaseAlert {
    VR_COMPONENT(WeekendGiftAlert, BaseAlert)
public:
    Ref<Node> roleRoot;
    Ref<CoinStoreCardItem_Offer> coinStoreCardItem;
    Ref<ButtonEx> closeBtn;
    VR_FIELDS(roleRoot, coinStoreCardItem, closeBtn)

public:
    IapProductPtr iapProduct;

    // The character of the running theme.
    static AssetQueuePtr PreLoad();
    static std::string RolePath();
    void OnCloseBtn() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPaySuccess(const std::any&);
    Ref<Node> role_;
};

}  // namespace vr
