#include "play/flow/GameStartItem.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(GameStartItem)

// Until the start boosters are built none can be chosen.
bool GameStartItem::Selected() const {
    Unbuilt();
    return false;
}

void GameStartItem::SetSelected(bool) { Unbuilt(); }
void GameStartItem::UpdateUI() { Unbuilt(); }
void GameStartItem::ShowLockTip(bool) { Unbuilt(); }

}  // namespace vr
