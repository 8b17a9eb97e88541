// The new-player offer's rules: its refresh and status check.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class NewbieSaleLogic : public BaseLogic<NewbieSaleLogic> {
    VR_COMPONENT(NewbieSaleLogic, BaseLogic<NewbieSaleLogic>)
public:
    // Does nothing for a time below 1.
    static constexpr std::string_view kAlertPath = "Prefabs_remote/UI/NewbieGift/NewbieGiftAlert";
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();
    bool IsNeedAutoShowAlert();
};

}  // namespace vr
