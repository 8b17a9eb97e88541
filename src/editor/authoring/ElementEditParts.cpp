// The editor-only parts of element helpers that the authoring tools build: previews of photos, origami and key
// cabinets, and the bear and ring counts checked before a test play.
#include "elements/AreaConfigs.h"
#include "elements/layers/GlassPaper.h"
#include "elements/main/RingBoxU.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "elements/obstacles/barriers/ShoeBoxU.h"
#include "engine/base/Log.h"

namespace vr {

bool ShoeBoxU::checkBearCountIsEnough_Editor() {
    Unbuilt();
    return true;
}

bool RingBoxU::checkRingCountIsEnough_Editor() {
    Unbuilt();
    return true;
}

void OrigamiU::UpdateSprite_Edit() { Unbuilt(); }
void GlassPaperU::UpdateSprite_Edit() { Unbuilt(); }
void KeyCabinetU::UpdateSprite_Edit() { Unbuilt(); }

}  // namespace vr
