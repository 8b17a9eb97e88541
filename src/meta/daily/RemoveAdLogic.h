// The remove-ads offer's rules.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class RemoveAdLogic : public BaseLogic<RemoveAdLogic> {
    VR_COMPONENT(RemoveAdLogic, BaseLogic<RemoveAdLogic>)
public:
    // Nothing to check: the offer stays as its record says.
    void CheckRemoveAdsActivity() {}
    bool IsModuleOpen();
    bool IsNeedAutoShowAlert();
};

}  // namespace vr
