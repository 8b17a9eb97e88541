#include "meta/events/BattlePassLogic.h"

#include "engine/base/Log.h"

namespace vr {

bool BattlePassLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

}  // namespace vr
