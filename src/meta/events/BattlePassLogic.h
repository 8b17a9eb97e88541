// The battle pass's rules: whether a season is running.
#pragma once

namespace vr {

struct BattlePassLogic {
    static bool IsModuleOpen();
};

}  // namespace vr
