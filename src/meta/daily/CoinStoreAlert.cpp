/*
 * Runs the coin store window from preloading its cards to closing it. PreLoad and CardPath build
 * the same asset paths, so a card's folder or name has to change in both. Start fills the short
 * list through MakeCards, and each finished card passes through OnCardMade into productGoList, the
 * list that Entrance animates and OnMoreOffer empties before it builds the full list. The close
 * button and a successful payment both end in OnCloseBtn, which picks between a plain close and a
 * close followed by closeCallback.
 */
#include "meta/daily/CoinStoreAlert.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/text/LangMgr.h"
#include "core/AddressU.h"
#include "core/CDNMgr.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/daily/shop/CoinStoreCardItem_Coin.h"
#include "meta/daily/shop/CoinStoreCardItem_Offer.h"
#include "meta/daily/shop/CoinStoreU.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "services/ads/ADMgr.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(CoinStoreAlert)

namespace {

constexpr std::string_view kBannerFolder = "NotAtlas/CoinStore";
constexpr std::string_view kCardFolder = "Prefabs/UI/CommonUI/CoinStoreAlert/";
// Names here are joined to kCardFolder. The coin and offer names must match
// CoinStoreAlert::itemName and the third must match kMoreCard, or the window would ask for cards
// that were not preloaded.
constexpr std::string_view kPlainCards[] = {"CoinStoreCardItem_Coin", "CoinStoreCardItem_Offer",
                                            "CoinStoreCardItem_More", "CoinStoreCardItem_Empty"};
constexpr std::string_view kMoreCard = "CoinStoreCardItem_More";
constexpr std::string_view kNewbieCard = "Prefabs_remote/UI/NewbieGift/CoinStoreCardNewbie_Offer";
constexpr std::string_view kTicketCard = "CoinStoreCardBattlePass_Offer";
constexpr std::string_view kWeekendCard = "CoinStoreCardWeekend_Offer";
constexpr std::string_view kMoreClip = "ProductMoreItem";
constexpr std::string_view kClickSound = "Common/SFX_ButtonClick";
// The cards come in one after another, this far apart.
constexpr double kEntranceStep = 0.01;

std::string Card(std::string_view folder, std::string_view name) { return std::string(folder) + std::string(name); }

// Before a language is chosen the store shows the English banner.
std::string BannerName() {
    const LangType lang = LangMgr::CurrentLangType();
    return "Shop_" + EnumName(lang == LangType::None ? LangType::EN : lang);
}

// A card comes in by the default clip of its first child.
void PlayEntrance(Node& card) {
    Node* first = card.Child(0);
    ClipPlayer* player = first ? first->Get<ClipPlayer>() : nullptr;
    if (player && !player->defaultClip.empty()) player->Play(player->defaultClip);
}

// Positive y points up, so moving down subtracts. With by = 80 and shorten set, an anchored y of 0
// becomes -80 and a size delta of 1200 becomes 1120. A node without a RectTransform is moved by
// its local position and shorten has no effect on it.
void MoveDown(Node* node, float by, bool shorten) {
    if (!node) return;
    if (RectTransform* box = node->Get<RectTransform>()) {
        box->SetAnchoredPosition(box->AnchoredPosition() - glm::vec2(0, by));
        if (shorten) box->SetSizeDelta(box->SizeDelta() - glm::vec2(0, by));
        return;
    }
    node->SetLocalPosition(node->LocalPosition() - glm::vec3(0, by, 0));
}

}  // namespace

bool CoinStoreAlert::IsShipped() {
    if (AddressU::IsAssetExist(kPath)) return true;
    Log::Info("the coin store is not among the game's windows: the purchase waits, nothing is spent");
    return false;
}

AssetQueuePtr CoinStoreAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx_AssetQueue::LoadSprite(queue, kBannerFolder, BannerName());
    for (std::string_view card : kPlainCards) AssetUEx_AssetQueue::LoadAsset(queue, Card(kCardFolder, card));
    // The ticket card is queued while the pass is open and its ticket is not yet activated. The
    // newbie and weekend cards below wait for their download to finish, and the weekend one also
    // needs a running weekend type.
    BattlePassLogic& pass = BattlePassLogic::Instance();
    if (pass.IsModuleOpen() && !pass.isBpTicketActivated)
        AssetUEx_AssetQueue::LoadAsset(
            queue, Card(NameAlert::BattlePassFolder(BattlePassData::Instance().Theme), kTicketCard));
    if (CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale)) AssetUEx_AssetQueue::LoadAsset(queue, kNewbieCard);
    if (CDNMgr::IsDownloadFinish(HDModuleType::WeekendGift) && WeekendSaleLogic::Instance().weekendType != 0)
        AssetUEx_AssetQueue::LoadAsset(
            queue, Card(NameAlert::WeekendGiftFolder(WeekendSaleData::Instance().Theme), kWeekendCard));
    return queue;
}

// Themed and downloaded cards have folders of their own and are handled by the switch. Other types
// use their number as an index into itemName: number 2 gives CoinStoreCardItem_Offer, while number
// 3 has an empty name and gives an empty path.
std::string CoinStoreAlert::CardPath(const IapProduct& product) {
    switch (product.productType) {
        case IapProductType::BattlePass:
            return Card(NameAlert::BattlePassFolder(BattlePassData::Instance().Theme), kTicketCard);
        case IapProductType::NewbieSale:
            return std::string(kNewbieCard);
        case IapProductType::EventPack:
            return Card(NameAlert::WeekendGiftFolder(WeekendSaleData::Instance().Theme), kWeekendCard);
        default:
            break;
    }
    // A negative type would become a huge index here and fail the same range check as a number
    // past the end of the table.
    const auto type = static_cast<size_t>(product.productType);
    if (type >= itemName.size() || itemName[type].empty()) return {};
    return Card(kCardFolder, itemName[type]);
}

void CoinStoreAlert::SetCoinLink() { GameMgr::isLinkCointStore() = true; }

void CoinStoreAlert::OnEnable() {
    Super::OnEnable();
    // Read before HideBanner, since OnDisable uses it to decide whether the ad banner comes back.
    // A banner that was not showing when the store opened stays hidden afterwards.
    isBannerLogicShowingWhenOpen = ADMgr::IsBannerLogicShowing();
    ADMgr::HideBanner();
    ObserverMgr::Add("CoinStore_MoreOffer", this, &CoinStoreAlert::OnMoreOffer);
    ObserverMgr::Add_Object("CoinStore_PaySuccess", this, &CoinStoreAlert::OnPaySuccess);
}

void CoinStoreAlert::OnDisable() {
    if (isBannerLogicShowingWhenOpen) ADMgr::ShowBanner();
    // Each Remove mirrors an Add in OnEnable, so the window listens just while it is enabled.
    ObserverMgr::Remove("CoinStore_MoreOffer", this, &CoinStoreAlert::OnMoreOffer);
    ObserverMgr::Remove_Object("CoinStore_PaySuccess", this, &CoinStoreAlert::OnPaySuccess);
    Super::OnDisable();
}

void CoinStoreAlert::Start() {
    Super::Start();
    // The picture node stays hidden until its sprite has loaded, so the player does not see an
    // empty frame. The callback asks shopImg again because the image may be gone by then.
    if (Image* banner = shopImg.Get()) {
        banner->SetPicture(nullptr, {});
        banner->GetNode().SetActive(false);
        shopImgPath = AssetUEx::LoadSprite(*banner, *this, kBannerFolder, BannerName(),
                                           OwnedCallback<>(*this,
                                                           [this] {
                                                               if (Image* shown = shopImg.Get())
                                                                   shown->GetNode().SetActive(true);
                                                           }),
                                           true);
    }
    if (CoinBar* bar = coinBar.Get()) bar->ShowCount(GameMgr::currShowCoinCount());
    PlaceUnderNotch();
    if (Node* content = defaultContentGo.Get()) {
        MakeCards(CoinStoreU::GetDefaultShowProduct(), *content);
        // Requested after the product cards so that it lands last in productGoList, where
        // Entrance(true) expects it. The entrance starts from this callback, when the list is
        // complete.
        AssetUEx::Instantiate(*this, Card(kCardFolder, kMoreCard), content,
                              InstanceCallback(*this, [this](const std::string&, Node* more) {
                                  if (!more) return;
                                  productGoList.emplace_back(*more);
                                  StartRoutine(Entrance(true));
                              }));
    }
}

// Shifts the top bar and both lists down by the notch height. The full list is also shortened by
// that amount, while the short one keeps its height.
void CoinStoreAlert::PlaceUnderNotch() {
    const float notch = static_cast<float>(ScreenU::GetNotchHeight());
    if (notch <= 0) return;
    MoveDown(topHub.Get(), notch, false);
    MoveDown(defaultScrollRectGo.Get(), notch, false);
    MoveDown(showAllScrollRectGo.Get(), notch, true);
}

void CoinStoreAlert::MakeCards(const std::vector<IapProductPtr>& products, Node& parent) {
    for (const IapProductPtr& product : products) {
        const std::string path = CardPath(*product);
        // A product without a card template is skipped and leaves no gap in the list.
        if (path.empty()) continue;
        AssetUEx::Instantiate(
            *this, path, &parent,
            InstanceCallback(*this, [this, product](const std::string&, Node* card) { OnCardMade(product, card); }));
    }
}

// Coin products look for the coin component; the other types, themed offers included, look for the
// offer component. A card with neither is still recorded, so that OnMoreOffer can destroy it with
// the rest.
void CoinStoreAlert::OnCardMade(const IapProductPtr& product, Node* card) {
    if (!card) return;
    if (product->productType == IapProductType::Coin) {
        if (auto* coin = card->Get<CoinStoreCardItem_Coin>()) coin->InitUI(product);
    } else if (auto* offer = card->Get<CoinStoreCardItem_Offer>()) {
        offer->InitUI(product, false);
    }
    productGoList.emplace_back(*card);
}

// The number of cards is taken once at the start, so they must already be in productGoList. With
// three products and the card for more, the size is 4 and cards is 3: those play after about 0.01,
// 0.02 and 0.03 seconds, and the last one plays kMoreClip after 0.04.
Routine CoinStoreAlert::Entrance(bool withMoreCard) {
    const size_t cards = productGoList.size() - (withMoreCard && !productGoList.empty() ? 1 : 0);
    for (size_t i = 0; i < cards; ++i) {
        co_await Seconds(kEntranceStep);
        // The list is checked again after each wait, because cards can go away while the routine
        // sleeps.
        if (i < productGoList.size())
            if (Node* card = productGoList[i].Get()) PlayEntrance(*card);
    }
    if (!withMoreCard || productGoList.empty()) co_return;
    co_await Seconds(kEntranceStep);
    if (Node* more = productGoList.back().Get())
        if (ClipPlayer* player = more->Get<ClipPlayer>()) player->Play(kMoreClip);
}

void CoinStoreAlert::OnMoreOffer() {
    AudioMgr::PlaySound(kClickSound);
    // Stops a running Entrance before its list is replaced. Otherwise it would go on with its old
    // index into the new cards and play kMoreClip on the last of them.
    StopAllRoutines();
    for (auto card = productGoList.rbegin(); card != productGoList.rend(); ++card)
        if (Node* node = card->Get()) GetWorld().Destroy(*node);
    productGoList.clear();
    if (Node* content = defaultContentGo.Get()) content->SetActive(false);
    Node* content = showAllContentGo.Get();
    if (!content) return;
    MakeCards(CoinStoreU::GetAllShowProduct(), *content);
    if (Node* shortList = defaultScrollRectGo.Get()) shortList->SetActive(false);
    if (Node* fullList = showAllScrollRectGo.Get()) fullList->SetActive(true);
    StartRoutine(Entrance(false));
}

void CoinStoreAlert::OnCloseClick() {
    AudioMgr::PlaySound(kClickSound);
    OnCloseBtn();
    // Sent after the close and just for the player's own click; a close after a payment does not
    // send it.
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void CoinStoreAlert::OnCloseBtn() {
    if (Image* banner = shopImg.Get()) banner->SetPicture(nullptr, {});
    // Taking the callback out of the member before closing makes it run at most once, even if
    // OnCloseBtn is called again or the callback sets a new one.
    std::function<void()> then = std::exchange(closeCallback, {});
    if (!then) {
        Super::OnCloseBtn();
        return;
    }
    OnCloseBtn_KeepBlackBg();
    then();
}

void CoinStoreAlert::OnPaySuccess(const std::any&) { OnCloseBtn(); }

void CoinStoreAlert::OnDestroy() {
    // The mark set by SetCoinLink is global to the game, so it is cleared here or the next visit
    // to the store would still count as one made for lack of coins.
    GameMgr::isLinkCointStore() = false;
    Super::OnDestroy();
}

}  // namespace vr
