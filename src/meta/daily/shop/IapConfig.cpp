/*
 * Turns the rows of the design table into immutable, shared product configurations keyed by row
 * name. A reload empties the map and converts each row for the current platform, and a row that
 * cannot be converted is logged and skipped without stopping the rest.
 */
#include "meta/daily/shop/IapConfig.h"

#include "app/ConfigMgr.h"
#include "app/DeviceU.h"
#include "engine/base/Log.h"

namespace vr {

VR_FEATURE_CONFIG(IapConfig)

namespace {

constexpr int32_t kCoinItemId = 2;

// A number counts as known when the enum's table has a name for it, so a new enum entry is
// accepted without a change here.
bool KnownType(int32_t type) { return !EnumTableOf<IapProductType>().NameOf(type).empty(); }

}  // namespace

std::optional<RewardConfig> IapProductConfig::GetCoinRewardConfig() const {
    const auto& entries = rewardConfigSet1.rewardConfigList;
    // Two entries give none even if one of them is coins, and an empty column gives none too.
    if (entries.size() != 1 || entries.front().itemId != kCoinItemId) return std::nullopt;
    return entries.front();
}

std::optional<IapProductConfig> IapConfig::FromRow(const IapProductVo& row, bool android) {
    // This check has to come before the cast to the enum below, which would accept any number.
    if (!KnownType(row.ProductType)) {
        Log::Error("the shop's product {} has the unknown product type {}; it is not sold (IapProductExcel)",
                   row.ProductName, row.ProductType);
        return std::nullopt;
    }
    IapProductConfig config;
    config.productName = row.ProductName;
    config.textId = row.TextId;
    config.productId = android ? row.ProductId_Google : row.ProductId_Ios;
    config.productType = static_cast<IapProductType>(row.ProductType);
    config.priceUSD = row.PriceUSD;
    config.countLimit = row.CountLimit;
    config.bannerType = static_cast<CoinStoreBannerType>(row.BannerType);
    config.bannerNum = row.BannerNum;
    config.isRemoveAds = row.IsRemoveAds > 0;
    // The raw reward texts are kept beside their parsed sets.
    config.rewardCfgStr1 = row.Reward1;
    config.rewardCfgStr2 = row.Reward2;
    config.rewardCfgStr3 = row.Reward3;
    config.rewardCfgStr4 = row.Reward4;
    config.rewardCfgStr5 = row.Reward5;
    config.rewardConfigSet1 = RewardConfigSet::Create(row.Reward1);
    config.rewardConfigSet2 = RewardConfigSet::Create(row.Reward2);
    config.rewardConfigSet3 = RewardConfigSet::Create(row.Reward3);
    config.rewardConfigSet4 = RewardConfigSet::Create(row.Reward4);
    config.rewardConfigSet5 = RewardConfigSet::Create(row.Reward5);
    return config;
}

void IapConfig::ReloadConfig() {
    // Products made earlier share ownership of their configuration, so clearing the map does not
    // leave them with a dangling one.
    iapProductConfigDic.Clear();
    for (const auto& [name, row] : IapProductExcel::Instance().items) {
        auto config = FromRow(*row, DeviceU::IsAndroid());
        if (config) iapProductConfigDic.Set(name, std::make_shared<const IapProductConfig>(std::move(*config)));
    }
}

}  // namespace vr
