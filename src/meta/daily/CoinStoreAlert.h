// The coin store: coin packs and offers for money. The coin bar, the lives shop, the out-of-moves offer, the booster
// purchase window and the special outfit choice open it, each with the store's own asset queue and without an open
// animation; one that opened it because the player was short of coins marks it so once it is open. It opens with a
// short list (one or two offers, two coin packs and a card for more) and swaps it for every offer on request; a
// purchase that went through closes it.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "main/bars/CoinBar.h"
#include "meta/daily/shop/IapProduct.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <any>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace vr {

class CoinStoreAlert : public BaseAlert {
    VR_COMPONENT(CoinStoreAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreAlert";
    // The card template of a product type, by its number; an empty name gets no card.
    static constexpr std::array<std::string_view, 8> itemName = {
        "", "CoinStoreCardItem_Coin", "CoinStoreCardItem_Offer", "", "", "", "", ""};

    Ref<Node> topHub;
    Ref<Image> shopImg;
    // The store's own coin counter.
    Ref<CoinBar> coinBar;
    Ref<ButtonEx> closeBtn;
    Ref<Node> defaultScrollRectGo;
    Ref<Node> defaultContentGo;
    Ref<Node> showAllScrollRectGo;
    Ref<Node> showAllContentGo;
    VR_FIELDS(topHub, shopImg, coinBar, closeBtn, defaultScrollRectGo, defaultContentGo, showAllScrollRectGo,
              showAllContentGo)
    VR_HANDLERS(OnCloseClick)

public:
    std::string shopImgPath;
    // The cards in the order they arrived.
    std::vector<Ref<Node>> productGoList;
    // Run once after the store has closed (it then closes keeping its dim for what the callback opens).
    std::function<void()> closeCallback;
    bool isBannerLogicShowingWhenOpen = true;

    // Whether this install ships the store's window. When it does not, the log says so and the opener stays as it
    // was: nothing is spent and nothing closes.
    static bool IsShipped();
    // The banner picture of the player's language and every card the store's lists can hold, so that all cards are
    // made in list order in the frame the window starts.
    static AssetQueuePtr PreLoad();
    // The card template that shows a product; empty for a product with none.
    static std::string CardPath(const IapProduct& product);
    // The store was reached from a purchase that was short of coins; it stays marked until the store is gone.
    void SetCoinLink();
    void AddCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }

    // The full list in place of the short one.
    void OnMoreOffer();
    void OnCloseClick();
    void OnCloseBtn() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPaySuccess(const std::any& product);
    void MakeCards(const std::vector<IapProductPtr>& products, Node& parent);
    void OnCardMade(const IapProductPtr& product, Node* card);
    void PlaceUnderNotch();
    Routine Entrance(bool withMoreCard);
};

}  // namespace vr
