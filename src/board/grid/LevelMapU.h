// Which cell lies under a world position, and how many rows and columns at the border of the running level are
// empty, from which the board's centring shift is made.
#pragma once
#include <glm/vec3.hpp>

#include <memory>

namespace vr {

struct TileConfig;

struct LevelMapU {
    // Positions off the board give off-board indices.
    static int GetTileIndexByWorldPos(glm::vec3 worldPos);
    // The running level's record of that cell, none when it has none.
    static std::shared_ptr<TileConfig> getTileConfigByWorldPosition(glm::vec3 worldPos);
    // Rows from the top (columns from the left, ...) in which every cell of the level is Empty; the whole count when
    // every one is.
    static int GetUpEmptyRow();
    static int GetDownEmptyRow();
    static int GetLeftEmptyCol();
    static int GetRightEmptyCol();
};

}  // namespace vr
