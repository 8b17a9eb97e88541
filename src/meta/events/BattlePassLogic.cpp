#include "meta/events/BattlePassLogic.h"

#include "engine/base/Log.h"

namespace vr {

bool BattlePassLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

void BattlePassLogic::CheckBattlePassActivity() { Unbuilt(); }

void BattlePassLogic::AddBattlePassActivityItems(int32_t) { Unbuilt(); }

}  // namespace vr
