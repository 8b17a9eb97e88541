// What the single-cell obstacles share beyond their base class: where a cell is in the world, and the flight of a
// goal icon from an obstacle to its slot of the goal panel.
#pragma once
#include <glm/vec3.hpp>

#include <optional>

namespace vr {

class ElementSprite;

struct BarrierU {
    // The world position of a cell.
    static glm::vec3 CellPosition(int tileIndex);
    // Takes a goal icon of the element's goal kind and flies it from the position to the panel's slot, drawn at
    // the scale and sorting order given on the flying layer; it sets out to the left when leavesLeft says so, and
    // by default when the obstacle stands right of the board's middle. False when the kind has no icon to take.
    static bool FlyGoalIcon(const ElementSprite& element, int slot, glm::vec3 from, float scale, int sortingOrder,
                            bool needUpdateFlyingCount, std::optional<bool> leavesLeft = std::nullopt);
};

}  // namespace vr
