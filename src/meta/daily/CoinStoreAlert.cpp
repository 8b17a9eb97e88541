#include "meta/daily/CoinStoreAlert.h"

#include "app/GameMgr.h"
#include "app/text/LangMgr.h"
#include "core/AddressU.h"
#include "core/CDNMgr.h"
#include "core/NameAlert.h"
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

std::string Card(std::string_view folder, std::string_view name) { return std::string(folder) + std::string(name); }

}  // namespace

bool CoinStoreAlert::IsShipped() {
    if (AddressU::IsAssetExist(kPath)) return true;
    Log::Info("the coin store is not among the game's windows: the purchase waits, nothing is spent");
    return false;
}

AssetQueuePtr CoinStoreAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx_AssetQueue::LoadSprite(queue, kBannerFolder, "Shop_" + EnumName(LangMgr::CurrentLangType()));
    for (std::string_view card : kPlainCards) AssetUEx_AssetQueue::LoadAsset(queue, Card(kCardFolder, card));
    BattlePassLogic& pass = BattlePassLogic::Instance();
    if (pass.IsModuleOpen() && !pass.isBpTicketActivated)
        AssetUEx_AssetQueue::LoadAsset(queue, Card(NameAlert::BattlePassFolder(BattlePassData::Instance().Theme),
                                                   "CoinStoreCardBattlePass_Offer"));
    if (CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale)) AssetUEx_AssetQueue::LoadAsset(queue, kNewbieCard);
    if (CDNMgr::IsDownloadFinish(HDModuleType::WeekendGift) && WeekendSaleLogic::Instance().weekendType != 0)
        AssetUEx_AssetQueue::LoadAsset(
            queue, Card(NameAlert::WeekendGiftFolder(WeekendSaleData::Instance().Theme), "CoinStoreCardWeekend_Offer"));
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
