// The waiting window of a purchase: it covers the screen from the buy button until the store has answered, and
// says so when the store takes no money. Sellers open it with Buy, which offers the product once it is open.
#pragma once
#include "meta/daily/shop/IapMgr.h"
#include "ui/BaseAlert.h"

#include <string>
#include <string_view>

namespace vr {

class PayLoadingAlert : public BaseAlert {
    VR_COMPONENT(PayLoadingAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/CoinStoreAlert/PayLoadingAlert";

    // The note that the store takes no money, shown only when it does not.
    Ref<Node> freeNote;
    VR_FIELDS(freeNote)

public:
    // Opens the waiting window and offers the product to the store once it is open. A window that is already
    // waiting refuses a second one, so a second tap buys nothing.
    static void Buy(const std::string& productName, PurchaseSteps steps = {});

protected:
    void Start() override;
};

}  // namespace vr
