/*
 * Fills a coin pack's card from its product and hands that product's name to the purchase on a
 * tap. A null product is stored too, which leaves the card's look alone and makes the buy button
 * do nothing.
 */
#include "meta/daily/shop/CoinStoreCardItem_Coin.h"

#include "core/AssetQueue.h"
#include "core/StrU.h"
#include "meta/daily/shop/PayLoadingAlert.h"

namespace vr {

VR_REGISTER_COMPONENT(CoinStoreCardItem_Coin)

void CoinStoreCardItem_Coin::InitUI(const IapProductPtr& product) {
    iapProduct = product;
    if (!product) return;
    if (auto coins = product->productConfig->GetCoinRewardConfig())
        if (Label* label = txtCoin.Get()) label->SetText(NumberU::GetHumenReadStr(coins->rewardCount));
    if (Label* price = txtPrice.Get()) price->SetText(product->GetLocalPriceStr());
    if (Image* coin = imgCoin.Get()) sprPath = AssetUEx::LoadSprite(*coin, *this, kAtlas, "Coin", {}, true);
}

void CoinStoreCardItem_Coin::OnBuyClick() {
    if (iapProduct) PayLoadingAlert::Buy(iapProduct->productName);
}

}  // namespace vr
