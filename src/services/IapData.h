// The shop's purchase record: when the player last bought something and how often each product was bought, by
// which the shop stops offering a product that has reached its purchase limit.
#pragma once
#include "app/save/BaseData.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vr {

struct IapData : BaseData<IapData> {
    static constexpr const char* kKey = "J_IapData";
    // Epoch ms; a new record holds the day grid's origin.
    int64_t lastIapTime = 1742198400000;
    OrderedMap<std::string, int32_t> nameCountDic;
    VR_SAVED_FIELDS(lastIapTime, nameCountDic)

    int32_t GetIapPurchaseCount(std::string_view productName) const;
    // Counts one purchase of the product at the time given, and saves the record.
    void RecordPurchase(const std::string& productName, int64_t now);
};

}  // namespace vr
