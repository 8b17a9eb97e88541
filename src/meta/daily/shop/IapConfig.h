// The shop's products as the design table gives them: one configuration per product name, with its five reward texts
// parsed. The reward columns have fixed roles: the coins (one entry of item 2), in-level boosters, level-start
// boosters, lives (the first entry), and whatever else comes with the product.
#pragma once
#include "app/items/RewardConfig.h"
#include "app/tables/MetaTables.h"
#include "core/Singleton.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vr {

VR_ENUM(IapProductType, int32_t, Coin = 1, SpecialOffer = 2, NewbieSale = 3, BattlePass = 4, TeamPack = 5,
        EventPack = 6, RemoveAd = 7, MergeGift = 8, MergeEndlessGift = 9)

struct IapProductConfig {
    std::string productName;
    int32_t textId = 0;
    // The store's id for the platform the game runs on.
    std::string productId;
    IapProductType productType = IapProductType::Coin;
    float priceUSD = 0;
    // Purchases allowed; below 1 is no limit.
    int32_t countLimit = 0;
    CoinStoreBannerType bannerType = CoinStoreBannerType::None;
    int32_t bannerNum = 0;
    bool isRemoveAds = false;
    std::string rewardCfgStr1, rewardCfgStr2, rewardCfgStr3, rewardCfgStr4, rewardCfgStr5;
    RewardConfigSet rewardConfigSet1, rewardConfigSet2, rewardConfigSet3, rewardConfigSet4, rewardConfigSet5;

    // The product's coins: the one entry of the first reward column when it is coins, else none.
    std::optional<RewardConfig> GetCoinRewardConfig() const;
};

class IapConfig : public SingletonClass<IapConfig> {
public:
    // Fills the map again from the design table, one configuration per row; a row of an unknown product type is
    // left out with a logged error.
    void ReloadConfig();
    // Makes a configuration from a table row (the Android id on Android, the other id elsewhere); none when its
    // product type is unknown.
    static std::optional<IapProductConfig> FromRow(const IapProductVo& row, bool android);

    OrderedMap<std::string, std::shared_ptr<const IapProductConfig>> iapProductConfigDic;
};

}  // namespace vr
