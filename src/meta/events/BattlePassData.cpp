#include "meta/events/BattlePassData.h"

#include "core/NameAlert.h"

namespace vr {

VR_DATA_BLOCK(BattlePassData, 24, Device)

// The season's windows come from its theme's folder.
VR_ANSWER(NameAlert::runningTheme, ModuleType::BattlePass, [] { return BattlePassData::Instance().Theme; })

}  // namespace vr
