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
};

}  // namespace vr
