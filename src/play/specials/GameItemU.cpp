#include "play/specials/GameItemU.h"

#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"

namespace vr {

// Until start boosters are built, none is placed and the level goes on at once.
Routine GameItemU::UseStartItem() {
    Unbuilt();
    if (LevelLogic* logic = LevelLogic::Instance()) logic->isGameStartItemReady = true;
    co_return;
}

}  // namespace vr
