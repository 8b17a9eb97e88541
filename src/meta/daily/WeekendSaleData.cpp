#include "meta/daily/WeekendSaleData.h"

#include "core/NameAlert.h"

namespace vr {

VR_DATA_BLOCK(WeekendSaleData, 30, Device)

// The season's windows come from its theme's folder.
VR_ANSWER(NameAlert::runningTheme, ModuleType::WeekendSale, [] { return WeekendSaleData::Instance().Theme; })

}  // namespace vr
