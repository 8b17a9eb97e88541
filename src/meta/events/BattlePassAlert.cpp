#include "meta/events/BattlePassAlert.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

AssetQueuePtr BattlePassAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

void BattlePassFinishedAlert::SetStart() { Unbuilt(); }

// No table yet: a pass with no levels.
BattlePassConfig& BattlePassConfig::Instance() { return CoreState::Current().Store<BattlePassConfig>(); }

}  // namespace vr
