#include "editor/authoring/TerrainU.h"

#include "engine/base/Log.h"

namespace vr {

void TileDirectionU::UpdateSprite_Edit() { Unbuilt(); }

void PortalU::UpdateSprite_Edit() { Unbuilt(); }
void PortalU::MovePortalLineWithScrollContent_Edit(float, float) { Unbuilt(); }
void PortalU::RemovePortal_Edit(const std::shared_ptr<PortalConfig>&) { Unbuilt(); }

void ConveyorU::UpdateSprite_Edit() { Unbuilt(); }

}  // namespace vr
