#include "main/CoinStoreAlert.h"

#include "engine/base/Log.h"

namespace vr {

// No store yet: the player stays where they are.
void CoinStoreAlert::Open(bool) { Unbuilt(); }

}  // namespace vr
