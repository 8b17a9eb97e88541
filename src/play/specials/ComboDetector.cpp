#include "play/specials/ComboDetector.h"

#include "engine/base/Log.h"
#include "play/specials/Combo.h"

namespace vr {

std::shared_ptr<Combo> ComboDetector::GetCombo(ElementSprite*, ElementSprite*) {
    Unbuilt();
    return nullptr;
}

}  // namespace vr
