// The coin store's last card in its short list: it asks the store for every offer.
#pragma once
#include "engine/scene/Component.h"

namespace vr {

class CoinStoreMoreOffer : public Component {
    VR_COMPONENT(CoinStoreMoreOffer, Component)
public:
    VR_HANDLERS(OnMoreOfferClick)
    void OnMoreOfferClick();
};

}  // namespace vr
