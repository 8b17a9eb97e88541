// An offer's card: the coin store's special offers and sales, and the card that the new-player and weekend windows
// embed. It shows the coins, the title, the price, a banner, the bundle's contents and, for a timed sale, the time
// left; its buy button starts the purchase (the pass's ticket opens the ticket window instead). Every element but
// the price may be missing from a layout and is then skipped.
#pragma once
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "meta/daily/shop/CoinStoreCardItemType.h"
#include "meta/daily/shop/IapProduct.h"
#include "ui/widgets/TimeLabels.h"

#include <string>
#include <string_view>

namespace vr {

class CoinStoreCardItem_Offer : public BaseMono {
    VR_COMPONENT(CoinStoreCardItem_Offer, BaseMono)
public:
    static constexpr std::string_view kAtlas = "Atlas/CoinStoreAlert";
    static constexpr std::string_view kLayoutFolder = "Prefabs/UI/CommonUI/CoinStoreAlert/";

    Ref<Node> bgGo;
    Ref<Image> coinImg;
    Ref<Image> bannerBg;
    Ref<Label> bannerText;
    Ref<Label> coinCountText;
    Ref<Label> titleNameText;
    Ref<Label> priceText;
    Ref<Text_Time> countdownTxt;
    Ref<Node> discount90;
    Ref<Node> discount95;
    Ref<CoinStoreCardItemType> coinStoreCardItem;
    VR_FIELDS(bgGo, coinImg, bannerBg, bannerText, coinCountText, titleNameText, priceText, countdownTxt, discount90,
              discount95, coinStoreCardItem)
    VR_HANDLERS(OnBuyClick)

public:
    IapProductPtr iapProduct;
    int64_t endTime = -1;
    std::string coinSprPath;
    std::string bannerSprPath;
    std::string bgPath;

    // isInStore changes nothing: every caller passes false.
    void InitUI(const IapProductPtr& product, bool isInStore);
    void OnBuyClick();

    // The background layout and the coin picture of a special offer; empty for any other product.
    static std::string GetBGPrefabName(std::string_view productName);
    static std::string GetCoinSpriteName(std::string_view productName);

private:
    void InitSale(const IapProduct& product);
    void InitTicket();
    void InitSpecial(const IapProduct& product);
    // The banner's text; with withLook also its picture and font size.
    void ShowBanner(const IapProductConfig& config, bool withLook);
    void StartCountdown();
};

}  // namespace vr
