/*
 * Dresses an offer card according to its product's type and starts the purchase from it. InitUI
 * stores the product, lets one of InitSale, InitTicket or InitSpecial set up the parts that
 * differ, and then fills in coins, title and price for all of them. Special offers load their
 * inner layout and pictures by product name, and the layout is filled only once it has arrived.
 * Sales instead fill contents already in the card and run a countdown to endTime. OnBuyClick works
 * from the stored product, so InitUI has to come first.
 */
#include "meta/daily/shop/CoinStoreCardItem_Offer.h"

#include "app/player/PlayerData.h"
#include "app/text/FontMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "meta/daily/NewbieSaleData.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "meta/events/BattlePassBuyAlert.h"
#include "ui/ShowRef.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(CoinStoreCardItem_Offer)

namespace {

struct SpecialLook {
    std::string_view product;
    std::string_view layout;
    std::string_view coin;
};
// Keyed by the exact product name. A new special offer needs a row here, or its card keeps the
// layout and coin picture it already has.
constexpr std::array<SpecialLook, 7> kSpecialLooks = {{
    {"SpecialOffer_1", "CoinStoreCardItem_Offer_BgSpecial", "Coin1"},
    {"SpecialOffer_2", "CoinStoreCardItem_Offer_BgType1", "Coin1"},
    {"SpecialOffer_3", "CoinStoreCardItem_Offer_BgType2", "Coin2"},
    {"SpecialOffer_4", "CoinStoreCardItem_Offer_BgType2", "Coin3"},
    {"SpecialOffer_5", "CoinStoreCardItem_Offer_BgType3", "Coin4"},
    {"SpecialOffer_6", "CoinStoreCardItem_Offer_BgType3", "Coin5"},
    {"SpecialOffer_7", "CoinStoreCardItem_Offer_BgType3", "Coin6"},
}};

struct BannerLook {
    std::string_view textId;
    std::string_view picture;
    float fontSize;
};
// By banner type 1 to 4: popular, best value, "XX% off", more value.
constexpr std::array<BannerLook, 4> kBannerLooks = {{
    {"2003011", "TipsBG2", 45},
    {"2003012", "TipsBG2", 38},
    {"2003018", "TipsBG5", 45},
    {"2003019", "TipsBG5", 45},
}};
constexpr int32_t kLastBanner = 4;
constexpr std::string_view kTicket = "BattlePass";
constexpr int32_t kTicketWindowFromStore = 1;
// This one offer's title wears an outline of its own.
constexpr std::string_view kOutlinedTitle = "Bundle_1_Once";

const SpecialLook* LookOf(std::string_view productName) {
    for (const SpecialLook& look : kSpecialLooks)
        if (look.product == productName) return &look;
    return nullptr;
}

}  // namespace

std::string CoinStoreCardItem_Offer::GetBGPrefabName(std::string_view productName) {
    const SpecialLook* look = LookOf(productName);
    return look ? std::string(look->layout) : std::string();
}

std::string CoinStoreCardItem_Offer::GetCoinSpriteName(std::string_view productName) {
    const SpecialLook* look = LookOf(productName);
    return look ? std::string(look->coin) : std::string();
}

// A null product is stored but changes nothing on the card, and OnBuyClick then returns at once.
void CoinStoreCardItem_Offer::InitUI(const IapProductPtr& product, bool) {
    iapProduct = product;
    if (!product) return;
    switch (product->productType) {
        case IapProductType::NewbieSale:
        case IapProductType::EventPack:
            InitSale(*product);
            break;
        case IapProductType::BattlePass:
            InitTicket();
            break;
        // Takes every other type, including bundles without a row in kSpecialLooks; those still
        // get their banner.
        default:
            InitSpecial(*product);
            break;
    }
    const IapProductConfig& config = *product->productConfig;
    // Without a coin reward the count text stays as it is.
    if (auto coins = config.GetCoinRewardConfig())
        if (Label* count = coinCountText.Get()) count->SetText(NumberU::GetHumenReadStr(coins->rewardCount));
    if (Label* title = titleNameText.Get()) title->SetText(TextU::GetText(std::to_string(config.textId)));
    if (Label* price = priceText.Get()) price->SetText(product->GetLocalPriceStr());
}

void CoinStoreCardItem_Offer::InitSale(const IapProduct& product) {
    if (CoinStoreCardItemType* contents = coinStoreCardItem.Get()) contents->InitUI(product);
    if (product.productType == IapProductType::EventPack) {
        endTime = WeekendSaleData::Instance().endTime;
        // The weekend offer runs as long as its online switch allows and has no end of its own: its timer shows
        // only while an end lies ahead, rather than reading zero.
        if (Text_Time* countdown = countdownTxt.Get())
            if (Node* timer = countdown->GetNode().Parent()) timer->SetActive(endTime > TimeU::Now());
        // Banner types count from 1; anything lower means no banner.
        const bool bannered = static_cast<int32_t>(product.productConfig->bannerType) >= 1;
        if (Image* banner = bannerBg.Get()) banner->GetNode().SetActive(bannered);
        // False keeps the picture and font size of the sale's own layout, so only the wording
        // changes.
        if (bannered) ShowBanner(*product.productConfig, false);
    } else if (NewbieSaleLogic::Instance().IsModuleOpen()) {
        endTime = NewbieSaleData::Instance().endTime;
        Show(discount90, true);
        Show(discount95, false);
    }
    // Last, because the countdown reads endTime, which the branches above set.
    StartCountdown();
}

void CoinStoreCardItem_Offer::StartCountdown() {
    Text_Time* countdown = countdownTxt.Get();
    if (!countdown) return;
    // A passed end shows zero and keeps nothing.
    countdown->SetEndTime(endTime);
}

void CoinStoreCardItem_Offer::InitTicket() {
    // Exactly one of the two discount marks shows: the 95 one for a player who already has ads
    // removed, the 90 one for everybody else.
    const bool adFree = PlayerData::Instance().IsRemoveAdBySomeWay();
    Show(discount90, !adFree);
    Show(discount95, adFree);
}

void CoinStoreCardItem_Offer::InitSpecial(const IapProduct& product) {
    const std::string layout = GetBGPrefabName(product.productName);
    // Checked before anything is destroyed, so a product without a layout of its own keeps the
    // children the holder has.
    if (Node* holder = bgGo.Get(); holder && !layout.empty()) {
        // Goes from the last child to the first, so removing one doesn't shift those still to
        // come. The test comes before the decrement: three children give 2, 1, 0, and the unsigned
        // index is never used after wrapping.
        for (size_t i = holder->ChildCount(); i-- > 0;) GetWorld().Destroy(*holder->Child(i));
        bgPath = std::string(kLayoutFolder) + layout;
        // The layout may arrive later, so the callback keeps its own pointer to the product. It
        // holds the product alive and fills the layout with the one it was requested for, even if
        // the card has since moved on.
        IapProductPtr shown = iapProduct;
        AssetUEx::Instantiate(*this, bgPath, holder, InstanceCallback(*this, [shown](const std::string&, Node* made) {
            if (!made) return;
            if (auto* contents = made->Get<CoinStoreCardItemType>()) contents->InitUI(*shown);
        }));
    }
    const std::string coin = GetCoinSpriteName(product.productName);
    if (Image* picture = coinImg.Get(); picture && !coin.empty())
        coinSprPath = AssetUEx::LoadSprite(*picture, *this, kAtlas, coin, {}, true);
    ShowBanner(*product.productConfig, true);
    // The outline comes through a callback, which holds a Ref to the title and checks it, as the
    // label may be gone by then.
    if (product.productName == kOutlinedTitle) {
        Ref<Label> title = titleNameText;
        FontMgr::Instance().LoadOutlineMaterial(TmpOutlineType_Old::Outline5_ProductItemType_SpecialOfferDesc,
                                                [title](const OutlinePtr& outline) {
                                                    if (Label* label = title.Get(); label && outline)
                                                        label->SetOutline(outline->outline);
                                                });
    }
}

void CoinStoreCardItem_Offer::ShowBanner(const IapProductConfig& config, bool withLook) {
    const int32_t type = static_cast<int32_t>(config.bannerType);
    Image* banner = bannerBg.Get();
    // Hides the banner outright, so one left from an earlier product doesn't stay.
    if (type < 1) {
        if (banner) banner->GetNode().SetActive(false);
        return;
    }
    if (banner) banner->GetNode().SetActive(true);
    // A kind beyond the known ones keeps the layout's own banner.
    if (type > kLastBanner) return;
    // Types start at 1 and the table at 0: type 3 reads entry 2, text "2003018" on "TipsBG5". The
    // two checks above keep the index within 0 to 3.
    const BannerLook& look = kBannerLooks[static_cast<size_t>(type - 1)];
    if (Label* text = bannerText.Get()) {
        // Only the percentage banner has a number to put into its text, taken from the config's
        // bannerNum.
        text->SetText(config.bannerType == CoinStoreBannerType::XXOFF
                          ? TextU::GetFormatText(look.textId, config.bannerNum)
                          : TextU::GetText(look.textId));
        if (withLook) text->fontSize = look.fontSize;
    }
    // The path is kept in bannerSprPath, as the layout's and the coin picture's are in members of
    // their own.
    if (withLook && banner) bannerSprPath = AssetUEx::LoadSprite(*banner, *this, kAtlas, look.picture);
}

void CoinStoreCardItem_Offer::OnBuyClick() {
    if (!iapProduct) return;
    // The ticket is told by product name here but by productType in InitUI, so a renamed ticket
    // product would still look right and yet go to the plain purchase.
    if (iapProduct->productName != kTicket) {
        PayLoadingAlert::Buy(iapProduct->productName);
        return;
    }
    // The ticket is sold by its own window, opened in the state of the store's card.
    BattlePassBuyAlert::Open(kTicketWindowFromStore);
}

}  // namespace vr
