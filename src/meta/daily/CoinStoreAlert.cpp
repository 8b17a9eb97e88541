#include "meta/daily/CoinStoreAlert.h"

#include "app/GameMgr.h"
#include "app/text/LangMgr.h"
#include "core/AddressU.h"
#include "core/CDNMgr.h"
#include "engine/base/Log.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"

#include <fmt/format.h>

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(CoinStoreAlert)

namespace {

constexpr std::string_view kBannerFolder = "NotAtlas/CoinStore";
constexpr std::string_view kCardFolder = "Prefabs/UI/CommonUI/CoinStoreAlert/";
constexpr std::string_view kPlainCards[] = {"CoinStoreCardItem_Coin", "CoinStoreCardItem_Offer",
                                            "CoinStoreCardItem_More", "CoinStoreCardItem_Empty"};
constexpr std::string_view kNewbieCard = "Prefabs_remote/UI/NewbieGift/CoinStoreCardNewbie_Offer";

std::string BattlePassCard(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Christmas:
            return "Prefabs_remote/UI/BattlePass_Christmas/CoinStoreCardBattlePass_Offer";
        case ActivityTheme::ThanksgivingDay:
            return "Prefabs_remote/UI/BattlePass_Thanksgiving/CoinStoreCardBattlePass_Offer";
        case ActivityTheme::Halloween:
            return "Prefabs_remote/UI/BattlePass_Halloween/CoinStoreCardBattlePass_Offer";
        default:
            return "Prefabs_remote/UI/BattlePass/CoinStoreCardBattlePass_Offer";
    }
}

std::string WeekendCard(ActivityTheme theme) {
    return theme == ActivityTheme::BlackFriday ? "Prefabs_remote/UI/WeekendGift_BlackFriday/CoinStoreCardWeekend_Offer"
                                               : "Prefabs_remote/UI/WeekendGift/CoinStoreCardWeekend_Offer";
}

}  // namespace

bool CoinStoreAlert::IsShipped() {
    if (AddressU::IsAssetExist(kPath)) return true;
    Log::Info("the coin store is not among the game's windows: the purchase waits, nothing is spent");
    return false;
}

AssetQueuePtr CoinStoreAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx_AssetQueue::LoadSprite(queue, kBannerFolder, "Shop_" + EnumName(LangMgr::CurrentLangType()));
    for (std::string_view card : kPlainCards)
        AssetUEx_AssetQueue::LoadAsset(queue, std::string(kCardFolder) + std::string(card));
    BattlePassLogic& pass = BattlePassLogic::Instance();
    if (pass.IsModuleOpen() && !pass.isBpTicketActivated)
        AssetUEx_AssetQueue::LoadAsset(queue, BattlePassCard(BattlePassData::Instance().Theme));
    if (CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale)) AssetUEx_AssetQueue::LoadAsset(queue, kNewbieCard);
    if (CDNMgr::IsDownloadFinish(HDModuleType::WeekendGift) && WeekendSaleLogic::Instance().weekendType != 0)
        AssetUEx_AssetQueue::LoadAsset(queue, WeekendCard(WeekendSaleData::Instance().Theme));
    return queue;
}

void CoinStoreAlert::SetCoinLink() { GameMgr::isLinkCointStore() = true; }

// The banner picture, the two product lists with their cards and entrance, the more-offers switch, the banner ad
// kept hidden and the close that runs closeCallback come with the store's window.
void CoinStoreAlert::Start() {
    Super::Start();
    Unbuilt();
}

void CoinStoreAlert::OnDestroy() {
    GameMgr::isLinkCointStore() = false;
    Super::OnDestroy();
}

}  // namespace vr
