// A coin pack's card in the coin store: how many coins, the price, and a buy button that starts the purchase.
#pragma once
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "meta/daily/shop/IapProduct.h"

namespace vr {

class CoinStoreCardItem_Coin : public BaseMono {
    VR_COMPONENT(CoinStoreCardItem_Coin, BaseMono)
public:
    static constexpr std::string_view kAtlas = "Atlas/CoinStoreAlert";

    Ref<Label> txtCoin;
    Ref<Label> txtPrice;
    Ref<Image> imgCoin;
    VR_FIELDS(txtCoin, txtPrice, imgCoin)
    VR_HANDLERS(OnBuyClick)

public:
    IapProductPtr iapProduct;
    std::string sprPath;

    void InitUI(const IapProductPtr& product);
    void OnBuyClick();
};

}  // namespace vr
