// The coin store: coin packs and offers for money. The coin bar, the lives shop, the out-of-moves offer, the booster
// purchase window and the special outfit choice open it, each with the store's own asset queue and without an open
// animation; one that opened it because the player was short of coins marks it so once it is open.
#pragma once
#include "core/AssetQueue.h"
#include "main/bars/CoinBar.h"
#include "ui/BaseAlert.h"

#include <functional>
#include <string_view>

namespace vr {

class CoinStoreAlert : public BaseAlert {
    VR_COMPONENT(CoinStoreAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreAlert";

    // The store's own coin counter.
    Ref<CoinBar> coinBar;
    VR_FIELDS(coinBar)

public:
    // Run once after the store has closed (it then closes keeping its dim for what the callback opens).
    std::function<void()> closeCallback;

    // Whether this install ships the store's window. When it does not, the log says so and the opener stays as it
    // was: nothing is spent and nothing closes.
    static bool IsShipped();
    // The banner picture of the player's language and every card the store's lists can hold, so that all cards are
    // made in list order in the frame the window starts.
    static AssetQueuePtr PreLoad();
    // The store was reached from a purchase that was short of coins; it stays marked until the store is gone.
    void SetCoinLink();
    void AddCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace vr
