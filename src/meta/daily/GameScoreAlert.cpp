#include "meta/daily/GameScoreAlert.h"

#include "engine/base/Log.h"

namespace vr {

// No rating window yet: the settings window stays.
void GameScoreAlert::Open() { Unbuilt(); }

}  // namespace vr
