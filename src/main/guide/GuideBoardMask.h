// The shape of a board step's dark layer: one hole per listed cell or rectangle, each hole's outer corners rounded
// where no neighbouring hole goes on, and small inner-corner pieces where two holes meet, so that several holes read
// as one rounded shape. Pure geometry in cells; the guide window turns it into pictures.
#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace vr {

struct GuideCell {
    int32_t row = 0;
    int32_t col = 0;
    bool operator==(const GuideCell&) const = default;
};

// Corner bits of a hole or piece, as the hole material reads them.
struct GuideCorner {
    static constexpr int32_t kTopLeft = 2;
    static constexpr int32_t kTopRight = 4;
    static constexpr int32_t kBottomRight = 8;
    static constexpr int32_t kBottomLeft = 16;
    static constexpr int32_t kAll = 30;
};

struct GuideHole {
    // Centred on this cell moved by half cells (right, up), and this many cells wide and high.
    GuideCell anchor;
    int32_t halfRight = 0;
    int32_t halfUp = 0;
    int32_t width = 1;
    int32_t height = 1;
    // Its cells column by column, each column top to bottom: the first is its top-left, the last its bottom-right.
    std::vector<GuideCell> cells;
    int32_t corners = 0;
};

struct GuideCornerPiece {
    GuideCell cell;
    int32_t corners = 0;
};

struct GuideBoardMask {
    // Half a cell in design pixels: the unit of a rectangle's numbers.
    static constexpr int32_t kHalfCell = 58;

    std::vector<GuideHole> holes;
    // In the order the cells were first given a bit.
    std::vector<GuideCornerPiece> pieces;

    // From a step's target: type 3 "row_col,row_col", type 4 "row_col_w_h_dx_dy,...". A rectangle too small to hold
    // a cell is logged and left out.
    static GuideBoardMask Build(int32_t targetType, std::string_view target);
    bool Covers(int32_t row, int32_t col) const;
};

// An axis-aligned box, in any one unit.
struct GuideBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool operator==(const GuideBox&) const = default;
};

// The area outside every hole, within the screen, as few boxes as the holes' edges allow (each a run of a row of
// the grid the edges make): where the dark lies when holes are cut into it.
std::vector<GuideBox> GuideDarkAround(const std::vector<GuideBox>& holes, GuideBox screen);

}  // namespace vr
