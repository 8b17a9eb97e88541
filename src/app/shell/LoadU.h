// Preloads shared by several windows.
#pragma once
#include "core/AssetQueue.h"

#include <array>
#include <string_view>

namespace vr {

// Holds no state: both constants are fixed at compile time, and their views point at string
// literals, so a name stays valid however long a load takes.
struct LoadU {
    // Passed along with each name below, so an icon kept in another sheet can't simply join the
    // list.
    static constexpr std::string_view kItemIconSheet = "NotAtlas/Common_Icon";
    // The count is part of the type: a fifteenth name without raising 14 fails to compile, while
    // removing one without lowering it leaves an empty name at the end, which would be queued too.
    static constexpr std::array<std::string_view, 14> kItemIcons{"Icon_Coin",
                                                                 "Icon_Life",
                                                                 "Icon_LifeEndless2",
                                                                 "Icon_SpecialRow",
                                                                 "Icon_SpecialRowEndless",
                                                                 "Icon_SpecialBomb",
                                                                 "Icon_SpecialBombEndless",
                                                                 "Icon_SpecialColor",
                                                                 "Icon_SpecialColorEndless",
                                                                 "Icon_SpecialPlane",
                                                                 "Icon_ItemHammer",
                                                                 "Icon_ItemArrow",
                                                                 "Icon_ItemCannon",
                                                                 "Icon_ItemExchange"};

    // Counts the common item icons into the queue, in the order above.
    static void Preload_Item(const AssetQueuePtr& queue);
};

}  // namespace vr
