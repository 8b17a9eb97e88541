// Where a multi-cell obstacle stands and which cells it holds.
#pragma once
#include <glm/vec3.hpp>

#include <vector>

namespace vr {

class LargeSprite;

struct LargeSpriteU {
    // The world centre of a sizeX x sizeY block of cells whose top-left cell is tileIndex.
    static glm::vec3 GetElementPos(int tileIndex, int sizeX, int sizeY);
    // Makes the obstacle the main element of every listed cell.
    static void SetAreaElementSprite(const std::vector<int>& areaIndexList, LargeSprite* largeSprite);
    // A hit aimed at the cell may reach the obstacle standing on it: the cell's own sky takes it, or no other cell of
    // the obstacle lies under a sky. False for a cell without such an obstacle.
    static bool IsLargeElementCanAttacked(int tileIndex);
};

}  // namespace vr
