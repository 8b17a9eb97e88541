/*
 * Changes the counts and unlimited-use times of the inventory. The methods work on the record in
 * memory and do not call SaveData themselves.
 */
#include "app/items/ItemData.h"

#include "core/CountU.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"

#include <algorithm>

namespace vr {

VR_DATA_BLOCK(ItemData, 10, Cloud)

void ItemInfo::AddItemCount(int32_t count) { itemCount = std::max(0, CountU::Add(itemCount, count)); }

void ItemInfo::CostItemCount(int32_t count) {
    if (DebugData::Instance().ItemDoNotCost) return;
    itemCount = std::max(0, CountU::Subtract(itemCount, count));
}

void ItemInfo::AddItemTime(int64_t addTime) {
    // With now at 8000, adding 1000 to an end of 5000 gives 9000, and to an end of 10000 gives
    // 11000.
    endlessEndTime = CountU::AddMs(std::max(endlessEndTime, TimeU::Now()), addTime);
}

void ItemInfo::AddItemTime_OnlyForADFix(int64_t time) {
    AddItemTime(time);
    ObserverMgr::Notify("GameStart_RefreshStartItem");
}

bool ItemInfo::IsInEndlessTime() const { return TimeU::Now() < endlessEndTime; }

ItemInfo& ItemData::GetItemInfo(int32_t itemId) {
    // An existing entry is left untouched; only a new one gets its id written. Map entries do not
    // move when others are added.
    auto [entry, made] = itemInfoDic.try_emplace(itemId);
    if (made) entry->second.itemId = itemId;
    return entry->second;
}

}  // namespace vr
