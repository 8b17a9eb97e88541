// The lives shop: lives for coins, and the wait for the next free one.
#pragma once
#include "ui/AlertMgr.h"

namespace vr {

class LifeStoreAlert {
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/LifeStore/LifeStoreAlert";
    // Opens the shop for a player who pressed play with no life; dim is the dim it opens with.
    static void OpenFromGameStart(AlertDim dim);
};

}  // namespace vr
