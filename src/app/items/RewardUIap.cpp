// Crediting a bought product.
#include "app/items/RewardMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/shell/SceneMgr.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/RemoveAdData.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/daily/shop/IapProduct.h"
#include "services/ads/ADMgr.h"

namespace vr {

namespace {

constexpr std::string_view kSource = "IAP";
// Added to the ticket's waiting perks when the ticket is what removed the ads, so that the main screen shows it.
constexpr std::string_view kAdFreePerk = "|34_0_0";

bool InLevelScene() {
    SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->IsInLevelScene();
}

void RemoveAds(const IapProduct& product) {
    PlayerData::Instance().SetIsRemvoeAdByIap(true);
    if (product.productType == IapProductType::RemoveAd) {
        RemoveAdData& offer = RemoveAdData::Instance();
        offer.isHadBuy = true;
        offer.SaveData();
    }
}

// The product's coins, in-level and level-start boosters, further rewards and first lives entry.
bool PickRewards(const IapProduct& product, bool wasAdFree) {
    const IapProductConfig& config = *product.productConfig;
    std::vector<RewardConfig> grants;
    if (auto coins = config.GetCoinRewardConfig()) grants.push_back(*coins);
    for (const RewardConfigSet* set : {&config.rewardConfigSet2, &config.rewardConfigSet3})
        grants.insert(grants.end(), set->rewardConfigList.begin(), set->rewardConfigList.end());
    if (product.productType == IapProductType::BattlePass && InLevelScene()) {
        // The ticket's perks change the running level's rules; the main screen grants and shows them afterwards.
        std::string perks = config.rewardCfgStr5;
        if (product.isRemoveAds && !wasAdFree) perks += kAdFreePerk;
        if (!perks.empty()) RewardMgr::Instance().AddCacheRewards(ModuleType::BattlePass, perks);
    } else {
        const auto& further = config.rewardConfigSet5.rewardConfigList;
        grants.insert(grants.end(), further.begin(), further.end());
    }
    if (!config.rewardConfigSet4.rewardConfigList.empty())
        grants.push_back(config.rewardConfigSet4.rewardConfigList[0]);
    return RewardU::PickReward(grants, kSource);
}

}  // namespace

bool RewardU::PickIapProduct(IapProduct& product) {
    const bool wasAdFree = PlayerData::Instance().IsRemoveAdBySomeWay();
    SaveBatch batch;
    if (product.productType == IapProductType::NewbieSale) NewbieSaleLogic::Instance().BuyNewbieSale();
    if (product.productType == IapProductType::EventPack) {
        WeekendSaleLogic::Instance().BuyCurWeekendActivitySale();
        WeekendSaleData::Instance().SaveData();
    }
    const bool removesAds = product.isRemoveAds || product.productType == IapProductType::RemoveAd;
    if (removesAds) RemoveAds(product);
    if (product.productType != IapProductType::MergeEndlessGift && !PickRewards(product, wasAdFree)) return false;
    if (!batch.Commit()) return false;
    if (removesAds) ADMgr::RemoveBanner();
    return true;
}

}  // namespace vr
