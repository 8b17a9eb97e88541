#include "editor/authoring/AreaU.h"

#include "engine/base/Log.h"

namespace vr {

void BlindsU::UpdateSprite_Edit() { Unbuilt(); }

void TableClothU::UpdateSprite_Edit() { Unbuilt(); }

void PuzzleMapU::UpdateSprite_Edit() { Unbuilt(); }

void CottonCandyU::UpdateSprite_Edit() { Unbuilt(); }

}  // namespace vr
