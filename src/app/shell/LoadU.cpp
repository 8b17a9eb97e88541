/*
 * Queues one sprite load per listed icon, all from one sheet.
 */
#include "app/shell/LoadU.h"

namespace vr {

void LoadU::Preload_Item(const AssetQueuePtr& queue) {
    for (std::string_view icon : kItemIcons) AssetUEx_AssetQueue::LoadSprite(queue, kItemIconSheet, icon);
}

}  // namespace vr
