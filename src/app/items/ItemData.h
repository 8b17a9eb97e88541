// The inventory: per item id, how many the player owns and until when it may be used without limit. Coins, stars and
// lives live in the profile instead; the grant routes every id to the store that keeps it.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>
#include <map>

namespace vr {

struct ItemInfo {
    int32_t itemId = 0;
    int32_t itemCount = 0;
    // Epoch ms of the server clock; 0 or a past time means no unlimited use.
    int64_t endlessEndTime = 0;

    // Never below 0.
    void AddItemCount(int32_t count);
    // Never below 0; takes nothing while the debug switch ItemDoNotCost is on.
    void CostItemCount(int32_t count);
    // The end becomes the later of the current end and now, plus addTime milliseconds.
    void AddItemTime(int64_t addTime);
    void AddItemTimeSecond(int64_t second) { AddItemTime(second * 1000); }
    // Gives back time a full-screen ad used up, and tells the level start to show it.
    void AddItemTime_OnlyForADFix(int64_t time);
    bool IsInEndlessTime() const;

    VR_SAVED_FIELDS(itemId, itemCount, endlessEndTime)
};

struct ItemData : BaseData<ItemData> {
    static constexpr const char* kKey = "J_ItemData";
    std::map<int32_t, ItemInfo> itemInfoDic;

    // The entry of the id, made (count 0, no end) on first use. The reference stays valid for the block's life.
    ItemInfo& GetItemInfo(int32_t itemId);

    VR_SAVED_FIELDS(itemInfoDic)
};

}  // namespace vr
