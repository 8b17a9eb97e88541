/*
 * Reads and updates the per-product purchase counts: a product with no entry counts as 0, and each
 * recorded purchase stamps the time and saves at once.
 */
#include "services/IapData.h"

#include "core/CountU.h"

namespace vr {

VR_DATA_BLOCK(IapData, 11, Cloud)

int32_t IapData::GetIapPurchaseCount(std::string_view productName) const {
    const int32_t* count = nameCountDic.Find(std::string(productName));
    return count ? *count : 0;
}

void IapData::RecordPurchase(const std::string& productName, int64_t now) {
    int32_t& count = nameCountDic[productName];
    count = CountU::Add(count, 1);
    lastIapTime = now;
    SaveData();
}

}  // namespace vr
