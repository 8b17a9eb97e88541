// How rewards are shown: their icons, their durations and the gift box's layout.
#include "app/items/ItemMgr.h"
#include "app/items/RewardU.h"
#include "app/tables/BoardTables.h"
#include "app/tables/MetaTables.h"
#include "core/AssetQueue.h"
#include "core/PathU.h"
#include "meta/merge/MergeData.h"

#include <fmt/format.h>

#include <cfenv>
#include <cmath>

namespace vr {
namespace {

constexpr int32_t kLives = 1, kCoins = 2, kStars = 3;
constexpr int32_t kSuperColor = 25;
constexpr int32_t kMergeBox = 41;
// Items whose timed form is their unlimited icon.
constexpr int32_t kTimedSpecials[] = {21, 22, 23, 31};
// A time so long that a timed item always shows its unlimited form.
constexpr int64_t kAlwaysUnlimited = 9999;

constexpr int32_t kSmallPile = 500, kMiddlePile = 1000, kHugePile = 9999;

// An id without a table row gives an empty name, which QueueIcon takes as no icon.
std::string TableIcon(int32_t itemId) {
    auto vo = ItemMgr::GetItemVo(itemId);
    return vo ? vo->ItemIcon : std::string();
}

bool IsTimedSpecial(int32_t itemId) {
    for (int32_t id : kTimedSpecials)
        if (id == itemId) return true;
    return false;
}

// The two lower limits belong to the larger pile and the top one does not: 499 gives pile 1, 500
// pile 2, 1000 to 9999 pile 3, and 10000 pile 4.
std::string_view CoinPile(int32_t amount) {
    if (amount < kSmallPile) return "Icon_CoinPileEndless1";
    if (amount < kMiddlePile) return "Icon_CoinPileEndless2";
    if (amount > kHugePile) return "Icon_CoinPileEndless4";
    return "Icon_CoinPileEndless3";
}

// The one icon that stands for a set of rewards: (sheet, sprite); an empty sprite for none.
struct RewardIcon {
    std::string_view sheet;
    std::string sprite;
};

// The number of entries is tested first, so two entries of the same item still show the chest. A
// single coin entry takes coinSprite, or a pile chosen by amount when coinSprite is empty.
RewardIcon IconOfSet(const RewardConfigSet& set, const std::string& chest, std::string_view coinSprite) {
    const auto& list = set.rewardConfigList;
    if (list.size() > 1) return {RewardU::kChestSheet, chest};
    if (list.empty()) return {};
    const RewardConfig& only = list.front();
    if (only.itemId == kStars) return {};
    if (only.itemId == kCoins)
        return coinSprite.empty() ? RewardIcon{RewardU::kCoinPileSheet, std::string(CoinPile(only.rewardCount))}
                                  : RewardIcon{RewardU::kIconSheet, std::string(coinSprite)};
    // The constant stands in for the entry's own time, so a lone 21_1 shows the same unlimited
    // icon as 21_0_1800.
    return {RewardU::kIconSheet, RewardU::GetRewardsIcon(only.itemId, kAlwaysUnlimited)};
}

void QueueIcon(const std::shared_ptr<AssetQueue>& queue, const RewardIcon& icon) {
    if (!icon.sprite.empty()) AssetUEx_AssetQueue::LoadSprite(queue, icon.sheet, icon.sprite);
}

}  // namespace

std::string RewardU::GetRewardsIcon(int32_t itemId, int64_t itemTime) {
    if (itemId == kSuperColor) return "Icon_SuperColor";
    // The merge item's picture follows the current theme, and its time is ignored.
    if (itemId == kMergeBox) {
        switch (MergeData::Instance().Theme) {
            case ActivityTheme::Halloween:
                return "Icon_Box";
            case ActivityTheme::ThanksgivingDay:
            case ActivityTheme::Christmas:
                return "Icon_ThanksgivingBox";
            default:
                return TableIcon(itemId);
        }
    }
    std::string icon = TableIcon(itemId);
    // The suffix is added to the table name: items in kTimedSpecials get Endless and lives get
    // Endless2. Other items keep their plain icon even with a time.
    if (itemTime >= 1) {
        if (IsTimedSpecial(itemId)) icon += "Endless";
        if (itemId == kLives) icon += "Endless2";
    }
    return icon;
}

// Unlike GetRewardsIcon, this makes no exception for theme or item 25, and lives with time end in
// Endless instead of Endless2.
std::string RewardU::GetRewardsIcon2(int32_t itemId, int64_t itemTime) {
    std::string icon = TableIcon(itemId);
    if (itemId == kLives && itemTime > 0) icon += "Endless";
    return icon;
}

std::string RewardU::GetRewardsShowTime(int64_t time) {
    constexpr int64_t kHour = 3600, kMinute = 60, kTenthOfHour = 360;
    if (time < kHour) {
        // Division truncates towards zero, so the correction rounds negative times down: 90 gives
        // 1m, 3599 gives 59m and -30 gives -1m.
        int64_t minutes = time / kMinute - (time % kMinute < 0 ? 1 : 0);
        return fmt::format("{}m", minutes);
    }
    // Halves go to the even neighbour: 3780 s is 10.5 tenths and reads 1h.
    const int previous = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set for this one call and the
    // caller's mode is put back afterwards.
    std::fesetround(FE_TONEAREST);
    auto tenths = static_cast<int64_t>(std::nearbyint(static_cast<double>(time) / kTenthOfHour));
    std::fesetround(previous);
    // Whole hours drop the decimal: 86400 s is 240 tenths and reads 24h, while 5400 s is 15 tenths
    // and reads 1.5h.
    if (tenths % 10 == 0) return fmt::format("{}h", tenths / 10);
    return fmt::format("{}.{}h", tenths / 10, tenths % 10);
}

void RewardU::PreLoadItemIcons(BaseMono& baseMono, const std::vector<RewardConfig>& rewardConfigs,
                               const AssetCallback& everyOnecallback) {
    for (const RewardConfig& reward : rewardConfigs) {
        if (reward.itemId == kCoins || reward.itemId == kStars) {
            // This answer comes before the function returns, while a loaded icon may arrive later,
            // so a caller must have its state ready before calling.
            everyOnecallback(std::string(), nullptr);
            continue;
        }
        AssetUEx::LoadSprite(baseMono, kIconSheet, GetRewardsIcon(reward.itemId, reward.rewardTime), everyOnecallback);
    }
}

void RewardU::PreLoadStageRewardIcon(const StageRewardVo& vo, const std::shared_ptr<AssetQueue>& queue) {
    // The empty last argument asks for a coin pile sized by amount.
    QueueIcon(queue, IconOfSet(RewardConfigSet::Create(vo.Reward), vo.ChestIcon, {}));
}

std::string RewardU::GetStageRewardPath(const StageRewardVo& vo, const RewardConfigSet* rewardSet) {
    // A given set replaces the stage's own text, which is then not parsed.
    const RewardConfigSet parsed = rewardSet ? *rewardSet : RewardConfigSet::Create(vo.Reward);
    RewardIcon icon = IconOfSet(parsed, vo.ChestIcon, {});
    if (icon.sprite.empty()) return {};
    // The atlas of the same name as the sheet the picture is loaded from.
    std::string_view atlas = icon.sheet.substr(icon.sheet.find('/') + 1);
    // The atlas name is what follows the slash: NotAtlas/Common_Icon gives Common_Icon.
    return PathU::GetAtlasSpriteResPath(atlas, icon.sprite);
}

void RewardU::PreLoadBpRewardIcon(const BattlePassVo& vo, const std::shared_ptr<AssetQueue>& queue) {
    constexpr std::string_view kCoinIcon = "Icon_Coin";
    QueueIcon(queue, IconOfSet(RewardConfigSet::Create(vo.FreeReward), vo.FreeChest, kCoinIcon));
    // The free icon is queued first. A row with Id 1 queues no paid icon, whatever its PaidReward
    // holds.
    if (vo.Id >= 2) QueueIcon(queue, IconOfSet(RewardConfigSet::Create(vo.PaidReward), vo.PaidChest, kCoinIcon));
}

// The three tables share one index and must change together. Six rewards use index 4: start height
// -500 and rows of 3, 2 and 1. The height follows the number of rows: -80 for one, -320 for two,
// -500 for three.
const std::array<float, 8> RewardU::boxPosYList = {-80, -80, -320, -320, -500, -320, -320, -500};

// The numbers of each entry add up to its reward count, index plus 2.
const std::array<std::vector<int32_t>, 8> RewardU::boxPosFormationList = {{
    {2},
    {3},
    {3, 1},
    {3, 2},
    {3, 2, 1},
    {5, 2},
    {5, 3},
    {5, 3, 1},
}};

// Places are listed row by row in the order of boxPosFormationList, one per reward. For six
// rewards the first three lie at heights 450 and 550, the next two at 220 and the last at -10.
const std::array<std::vector<glm::vec3>, 8> RewardU::boxRewardPos = {{
    {{-170, 360, 0}, {170, 360, 0}},
    {{-320, 360, 0}, {0, 460, 0}, {320, 360, 0}},
    {{-320, 360, 0}, {0, 460, 0}, {320, 360, 0}, {0, 130, 0}},
    {{-320, 360, 0}, {0, 460, 0}, {320, 360, 0}, {-150, 130, 0}, {150, 130, 0}},
    {{-320, 450, 0}, {0, 550, 0}, {320, 450, 0}, {-150, 220, 0}, {150, 220, 0}, {0, -10, 0}},
    {{-400, 300, 0}, {-240, 460, 0}, {0, 550, 0}, {240, 460, 0}, {400, 300, 0}, {-140, 150, 0}, {140, 150, 0}},
    {{-400, 300, 0},
     {-240, 460, 0},
     {0, 550, 0},
     {240, 460, 0},
     {400, 300, 0},
     {-230, 100, 0},
     {0, 220, 0},
     {230, 100, 0}},
    {{-400, 300, 0},
     {-240, 460, 0},
     {0, 550, 0},
     {240, 460, 0},
     {400, 300, 0},
     {-230, 100, 0},
     {0, 220, 0},
     {230, 100, 0},
     {0, -70, 0}},
}};

}  // namespace vr
