/*
 * Marks the app as ad-covered first, then raises the black cover.
 */
#include "services/ads/AdFormatFlags.h"

#include "app/GameMgr.h"
#include "services/ads/ADMgr.h"

namespace vr {

void BeforeFullScreenShow() {
    GameMgr::isAppInBackgroundByADorIap() = true;
    ADMgr::ShowBlackBg_Auto();
}

}  // namespace vr
