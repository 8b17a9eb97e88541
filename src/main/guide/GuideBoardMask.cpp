/*
 * Parses a board step's target text into holes, then walks the finished holes a second time to
 * decide which corners are round and which neighbouring cells need a filler piece. The second pass
 * asks Covers about cells around each hole, so it relies on the whole list being in place and on
 * every hole holding at least one cell. GuideDarkAround stands apart from the mask: it takes boxes
 * in any unit and cuts the rest of the screen into strips along the boxes' edges.
 */
#include "main/guide/GuideBoardMask.h"

#include "core/StrU.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace vr {

namespace {
constexpr int32_t kTiles = 3;
constexpr int32_t kRectangles = 4;

// A number missing from the text reads as 0, so a short rectangle entry gets width or height 0 and
// ends up without cells.
int32_t Part(const std::vector<int32_t>& parts, size_t i) { return i < parts.size() ? parts[i] : 0; }

GuideHole TileHole(const std::vector<int32_t>& parts) {
    GuideHole hole;
    hole.anchor = {Part(parts, 0), Part(parts, 1)};
    hole.cells.push_back(hole.anchor);
    return hole;
}

// "3_2_116_58_58_0" gives width 2, height 1, halfRight 1 and halfUp 0, so top is 3+1+0-1 = 3, left
// is 2+2-1-1 = 2, and the cells are (3,2) and (3,3).
GuideHole RectangleHole(const std::vector<int32_t>& parts) {
    GuideHole hole;
    hole.anchor = {Part(parts, 0), Part(parts, 1)};
    // Truncating divisions: the numbers are whole half cells.
    hole.width = Part(parts, 2) / GuideBoardMask::kHalfCell;
    hole.height = Part(parts, 3) / GuideBoardMask::kHalfCell;
    hole.halfRight = Part(parts, 4) / GuideBoardMask::kHalfCell;
    hole.halfUp = Part(parts, 5) / GuideBoardMask::kHalfCell;
    // The cell list stays empty here, which is how Build recognises a rectangle to drop.
    if (hole.width < 1 || hole.height < 1) return hole;
    const int32_t top = hole.anchor.row + hole.height + hole.halfUp - 1;
    const int32_t left = hole.anchor.col + hole.width - hole.halfRight - 1;
    // Columns must stay the outer loop: the corner pass takes front() as the top-left cell and
    // back() as the bottom-right one.
    for (int32_t c = 0; c < hole.width; ++c)
        for (int32_t r = 0; r < hole.height; ++r) hole.cells.push_back({top + r, left + c});
    return hole;
}

// Collects corner bits per cell. Two holes can report the same notch, so a repeated cell gets its
// bits merged instead of a second piece.
class PieceList {
public:
    explicit PieceList(std::vector<GuideCornerPiece>& pieces) : pieces_(pieces) {}
    void Add(GuideCell cell, int32_t bit) {
        auto found = std::find_if(pieces_.begin(), pieces_.end(), [&](const auto& p) { return p.cell == cell; });
        if (found == pieces_.end())
            pieces_.push_back({cell, bit});
        else
            found->corners |= bit;
    }

private:
    std::vector<GuideCornerPiece>& pieces_;
};

}  // namespace

// Coordinates are compared, never used as an index, so asking about row -1 or a column off the
// board is fine and simply finds nothing.
bool GuideBoardMask::Covers(int32_t row, int32_t col) const {
    const GuideCell cell{row, col};
    return std::any_of(holes.begin(), holes.end(), [&](const GuideHole& hole) {
        return std::find(hole.cells.begin(), hole.cells.end(), cell) != hole.cells.end();
    });
}

GuideBoardMask GuideBoardMask::Build(int32_t targetType, std::string_view target) {
    GuideBoardMask mask;
    if (targetType != kTiles && targetType != kRectangles) return mask;
    for (const std::string& text : StrU::Split_ToStrList(target, ",")) {
        // TileHole makes a cell even from no numbers, so an empty entry let through would open a
        // hole at (0,0).
        if (text.empty()) continue;
        const std::vector<int32_t> parts = StrU::Split_ToIntList(text, "_");
        GuideHole hole = targetType == kTiles ? TileHole(parts) : RectangleHole(parts);
        // An empty hole must not reach the corner pass, where front() and back() need a cell.
        if (hole.cells.empty()) {
            Log::Error("guide: the board rectangle {} holds no cell", text);
            continue;
        }
        mask.holes.push_back(std::move(hole));
    }
    PieceList pieces(mask.pieces);
    const auto in = [&mask](int32_t r, int32_t c) { return mask.Covers(r, c); };
    for (GuideHole& hole : mask.holes) {
        // Only the two extreme cells are needed: with their rows and columns they give all four
        // corners, for a single tile as for a rectangle.
        const auto [r0, c0] = hole.cells.front();
        const auto [r1, c1] = hole.cells.back();
        int32_t bits = 0;
        // A corner is rounded when both sides meeting there are free. Tiles (3,2) and (3,3) alone
        // become one bar: the left one gets 2+16 = 18, the right one 4+8 = 12.
        if (!in(r0, c0 - 1) && !in(r0 - 1, c0))
            bits |= GuideCorner::kTopLeft;
        else if (in(r0, c0 - 1) && in(r0 - 1, c0 - 1) && !in(r0 - 1, c0))
            pieces.Add({r0 - 1, c0}, GuideCorner::kBottomLeft);
        // With tiles (3,2), (3,3) and (2,3), the free cell (2,2) is a notch. Seen from (3,2), the
        // right and upper-right cells are covered and the one above is not, so (2,2) gets a
        // bottom-right piece.
        if (!in(r0, c1 + 1) && !in(r0 - 1, c1))
            bits |= GuideCorner::kTopRight;
        else if (in(r0 - 1, c1 + 1) && in(r0, c1 + 1) && !in(r0 - 1, c1))
            pieces.Add({r0 - 1, c1}, GuideCorner::kBottomRight);
        if (!in(r1, c1 + 1) && !in(r1 + 1, c1))
            bits |= GuideCorner::kBottomRight;
        else if (in(r1, c1 + 1) && in(r1 + 1, c1 + 1) && !in(r1 + 1, c1))
            pieces.Add({r1 + 1, c1}, GuideCorner::kTopRight);
        else if (in(r1 + 1, c1 + 1) && !in(r1, c1 + 1))
            pieces.Add({r1, c1 + 1}, GuideCorner::kBottomLeft);
        // The last branch sees a notch beside the hole instead of below it. In the same three-tile
        // example, (2,3) finds (2,2) free and (3,2) covered, and adds the same bit to the same
        // piece.
        if (!in(r1, c0 - 1) && !in(r1 + 1, c0))
            bits |= GuideCorner::kBottomLeft;
        else if (in(r1, c0 - 1) && in(r1 + 1, c0 - 1) && !in(r1 + 1, c0))
            pieces.Add({r1 + 1, c0}, GuideCorner::kTopLeft);
        else if (!in(r1, c0 - 1) && in(r1 + 1, c0 - 1))
            pieces.Add({r1, c0 - 1}, GuideCorner::kBottomRight);
        hole.corners = bits;
    }
    return mask;
}

// A 10 by 10 screen with a hole from (4,4) to (6,6) yields four boxes: the full-width strips y 0-4
// and y 6-10, and the two sides x 0-4 and x 6-10 of the strip between. Without holes the result is
// the screen itself.
std::vector<GuideBox> GuideDarkAround(const std::vector<GuideBox>& holes, GuideBox screen) {
    std::vector<float> xs{screen.min.x, screen.max.x}, ys{screen.min.y, screen.max.y};
    for (const GuideBox& hole : holes) {
        // Clamping keeps every grid line on the screen; a hole wholly outside adds only lines at
        // the border, which the step below removes as duplicates.
        xs.push_back(std::clamp(hole.min.x, screen.min.x, screen.max.x));
        xs.push_back(std::clamp(hole.max.x, screen.min.x, screen.max.x));
        ys.push_back(std::clamp(hole.min.y, screen.min.y, screen.max.y));
        ys.push_back(std::clamp(hole.max.y, screen.min.y, screen.max.y));
    }
    // Neighbouring edges must be ascending and distinct, or the grid would contain boxes of no
    // size.
    for (auto* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const auto inHole = [&holes](glm::vec2 p) {
        return std::any_of(holes.begin(), holes.end(), [p](const GuideBox& h) {
            return p.x > h.min.x && p.x < h.max.x && p.y > h.min.y && p.y < h.max.y;
        });
    };
    std::vector<GuideBox> dark;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        size_t runStart = 0;
        bool inRun = false;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // The grid has a line at every hole edge, so a grid box lies wholly inside or outside
            // a hole and its middle can answer for all of it.
            const glm::vec2 middle{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            const bool open = !inHole(middle);
            if (open && !inRun) runStart = i;
            if (!open && inRun) dark.push_back({{xs[runStart], ys[j]}, {xs[i], ys[j + 1]}});
            inRun = open;
        }
        // A run that reaches the right border meets no hole to close it, so it is closed here.
        if (inRun) dark.push_back({{xs[runStart], ys[j]}, {xs.back(), ys[j + 1]}});
    }
    return dark;
}

}  // namespace vr
