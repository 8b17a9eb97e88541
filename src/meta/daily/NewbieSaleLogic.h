// The new-player offer's rules: a starter pack offered once, for 48 hours from the first refresh that finds the
// player past level 25 with the offer's module downloaded and its online switch on.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class NewbieSaleLogic : public BaseLogic<NewbieSaleLogic> {
    VR_COMPONENT(NewbieSaleLogic, BaseLogic<NewbieSaleLogic>)
public:
    static constexpr std::string_view kAlertPath = "Prefabs_remote/UI/NewbieGift/NewbieGiftAlert";
    static constexpr std::string_view kProductName = "NewbieSale";
    static constexpr int64_t kDurationMs = 172'800'000;
    // The offer's window starts above this level; its module is fetched above kDownloadLevel.
    static constexpr int32_t kOpenLevel = 25;
    static constexpr int32_t kDownloadLevel = 19;

    // Does nothing for a time below 1; otherwise fetches the module when due and starts the window.
    void RefreshLogic(int64_t now);
    // Starts the 48 hours once everything allows it.
    void CheckStatus(int64_t now);
    // The offer can be shown and bought now (the end is not included).
    bool IsModuleOpen();
    // Never: the offer opens from its button only.
    bool IsNeedAutoShowAlert() { return false; }
    // The pack was granted; saved at once.
    void BuyNewbieSale();
    void Init() {}

private:
    // The switch, the module and the level allow the offer.
    static bool Allowed();
};

}  // namespace vr
