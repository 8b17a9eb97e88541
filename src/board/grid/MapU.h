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
    // How board-local positions map onto the world as the level screen stands now, worked out once for several
    // positions: each comes out as FixTilePosition_LocalToWorld gives it. Finding the board's place on the screen
    // is most of a world position's cost.
    struct LocalToWorld {
        float scale;
        float offsetY;
        bool shifted;
        glm::vec3 shift;

        glm::vec3 operator()(glm::vec3 localPos) const {
            localPos *= scale;
            localPos.y += offsetY;
            if (shifted) localPos += shift;
            return localPos;
        }
    };
    static LocalToWorld LocalToWorldNow();
    // The world position of the cell's centre.
    static glm::vec3 GetTilePosition(int tileIndex);
    static glm::vec3 GetTilePosition(int row, int col);
    static float GetLevelMapBeautifulOffsetY();
    // World units per board unit: the scale the board is drawn at on this screen. What decides the play (a time
    // worked out from a distance, an order by nearness) measures in board units, so that every screen plays alike.
    static float BoardScale();
    // An offset in world units on the board, in board units, and back.
    static glm::vec3 ToBoardUnits(glm::vec3 worldOffset);
    static glm::vec3 ToWorldUnits(glm::vec3 boardOffset);
    // The offset from one world position on the board to another, and the distance between them in the plane of
    // the board, in board units kept to a thousandth: two that are alike on the board are exactly alike, whatever
    // rounding the positions of a screen's own scale and place bring, so they order the same wherever it is shown.
    static glm::vec3 BoardOffset(glm::vec3 worldFrom, glm::vec3 worldTo);
    static float BoardDistance(glm::vec3 worldFrom, glm::vec3 worldTo);
};

}  // namespace vr
