// The level editor's previews and tools of the board's structures: gravity paths, portals and conveyors.
#pragma once
#include <memory>

namespace vr {

struct PortalConfig;

// Gravity paths: one arrow per cell of each path.
struct TileDirectionU {
    static void UpdateSprite_Edit();
};

// Portal pairs: the two ends and the red link between them.
struct PortalU {
    static void UpdateSprite_Edit();
    // The links follow the scrolled grid.
    static void MovePortalLineWithScrollContent_Edit(float dx, float dy);
    // Takes the pair off the level with its previews.
    static void RemovePortal_Edit(const std::shared_ptr<PortalConfig>& portal);
};

// Conveyor belts.
struct ConveyorU {
    static void UpdateSprite_Edit();
};

}  // namespace vr
