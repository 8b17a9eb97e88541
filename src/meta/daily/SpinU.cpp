/*
 * Picks the wheel's slot and names its picture, keeping no state of its own: the jackpot counts
 * come from SpinData, the weights from SpinConfig and the level from PlayerData. A forced jackpot
 * returns before the draw, so neither the weights nor the level rule touch it. Other draws repeat,
 * up to a limit, while the level bars the slot.
 */
#include "meta/daily/SpinU.h"

#include "app/items/ItemMgr.h"
#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "core/RandomU.h"
#include "meta/daily/SpinConfig.h"
#include "meta/daily/SpinData.h"

namespace vr {

namespace {

constexpr int32_t kLivesItem = 1;
// Up to this level the boosters are not unlocked yet; at the next the hammer still is not.
constexpr int32_t kBoostersLockedTo = 5;
constexpr int32_t kHammerLockedAt = 6;
constexpr int32_t kHammerSlot = 7;
constexpr int32_t kLivesSlot = 2;
constexpr int32_t kCoinsSlot = 5;

bool JackpotForced() {
    const SpinData& d = SpinData::Instance();
    // Five misses force the first jackpot on the sixth spin; later ones take 49 misses.
    return d.totalJackpotCount < 1 ? d.continueNoJackpotCount >= SpinU::kFirstJackpotAfter
                                   : d.continueNoJackpotCount >= SpinU::kNextJackpotAfter;
}

}  // namespace

int32_t SpinU::RandomItemId() {
    if (JackpotForced()) return SpinConfig::kJackpotSlot;
    RandomMaker<int32_t> picker;
    picker.addKeyWeight(SpinConfig::Instance().keyWeightDic);
    int32_t slot = picker.randomKey();
    for (int redraw = 1; redraw <= kMaxRedraws && !checkRewardIdEnabled(slot); ++redraw) slot = picker.randomKey();
    return slot;
}

bool SpinU::checkRewardIdEnabled(int32_t rewardIndex) {
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
    // At level 3 this leaves slots 2 and 5, plus the jackpot until it has been won once.
    if (level <= kBoostersLockedTo) {
        if (rewardIndex == SpinConfig::kJackpotSlot) return SpinData::Instance().totalJackpotCount < 1;
        return rewardIndex == kLivesSlot || rewardIndex == kCoinsSlot;
    }
    // At level 6 only slot 7 is barred, from level 7 on none.
    return !(level == kHammerLockedAt && rewardIndex == kHammerSlot);
}

std::string SpinU::GetRewardsIcon(int32_t itemId, int64_t itemTime) {
    const auto item = ItemMgr::GetItemVo(itemId);
    std::string icon = item ? item->ItemIcon : std::string();
    if (itemId == kLivesItem && itemTime > 0) icon += "Endless";
    return icon;
}

}  // namespace vr
