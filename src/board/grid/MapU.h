// Where a cell is: board-local positions (the centre of the level's rectangle at the origin, y up) and world
// positions, with the tablet scale, the board's vertical place on the level screen and, once the board is ready,
// the shift that centres the cells in use.
#pragma once
#include <glm/vec3.hpp>

namespace vr {

struct MapU {
    // The board's vertical offset as last computed; it stands in when no level screen is open.
    static float& recordOffY();

    static glm::vec3 GetTilePosition_Local(int row, int col);
    static glm::vec3 GetTilePosition_Local(int tileIndex);
    static glm::vec3 FixTilePosition_LocalToWorld(glm::vec3 localPos);
    // The world position of the cell's centre.
    static glm::vec3 GetTilePosition(int tileIndex);
    static glm::vec3 GetTilePosition(int row, int col);
    static float GetLevelMapBeautifulOffsetY();
};

}  // namespace vr
