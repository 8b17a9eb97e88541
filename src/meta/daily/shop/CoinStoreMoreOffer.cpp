/*
 * Tapping the card only broadcasts a notification; no list is changed here.
 */
#include "meta/daily/shop/CoinStoreMoreOffer.h"

#include "core/ObserverMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(CoinStoreMoreOffer)

void CoinStoreMoreOffer::OnMoreOfferClick() { ObserverMgr::Notify("CoinStore_MoreOffer"); }

}  // namespace vr
