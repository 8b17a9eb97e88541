/*
 * Ties the purchase to its waiting window: the product is offered from the window's opening
 * callback, so the window is there to be closed when the answer comes.
 */
#include "meta/daily/shop/PayLoadingAlert.h"

#include "backends/Backends.h"
#include "engine/scene/Node.h"
#include "services/OnlineServices.h"

namespace vr {

VR_REGISTER_COMPONENT(PayLoadingAlert)

void PayLoadingAlert::Buy(const std::string& productName, PurchaseSteps steps) {
    AlertMgr* alerts = AlertMgr::Instance();
    // Without an alert manager nothing is offered to the store.
    if (!alerts) return;
    alerts->ShowAlert(std::string(kPath), AlertOpenAnim::Play, AlertDim::Own,
                      OpenedAs<PayLoadingAlert>([productName, steps = std::move(steps)](PayLoadingAlert&) {
                          IapMgr::Instance().BuyProduct(productName, steps);
                      }));
}

void PayLoadingAlert::Start() {
    Super::Start();
    Backends* services = OnlineServices::Get();
    // With no online services the note is hidden too.
    if (Node* note = freeNote.Get()) note->SetActive(services && !services->GetStore().ChargesMoney());
}

}  // namespace vr
