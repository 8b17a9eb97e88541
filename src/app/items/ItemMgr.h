// The fixed rules of the item catalogue: which ids are boosters, where in-level boosters unlock, each item's icon
// and its name in analytics.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace vr {

struct ItemVo;

struct ItemMgr {
    // The item's table row; none, with an error logged, for an id the table does not have.
    static std::shared_ptr<const ItemVo> GetItemVo(int32_t itemId);
    // "NoDefine" for an id without a sprite.
    static std::string GetItemSpriteName(int32_t itemId);
    // (atlas, sprite) of the small or big icon.
    static std::pair<std::string, std::string> GetItemSpriteLoadPath(int32_t itemId, bool isSmall);
    // 99999, a level never reached, for anything but an in-level booster.
    static int32_t GetLevelIdByUnlockItemId(int32_t itemId);
    // 0 when no in-level booster unlocks at the level.
    static int32_t GetItemIdByUnlockLevelId(int32_t levelId);
};

struct ItemU {
    static bool IsItemUnlock(int32_t unlockValue);
    static bool IsBoosterItem(int32_t itemId) { return IsLevelBoosterItem(itemId) || IsLevelStartBoosterItem(itemId); }
    static bool IsLevelStartBoosterItem(int32_t itemId) { return itemId >= 21 && itemId <= 24; }
    static bool IsLevelBoosterItem(int32_t itemId) { return itemId >= 11 && itemId <= 14; }
    // Empty for items analytics does not name.
    static std::string GetItemName(int32_t itemId);
};

}  // namespace vr
