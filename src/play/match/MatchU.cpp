/*
 * Answers whether the element on one cell stands in a ready line or square, by walking the tiles'
 * neighbour links outward from it. HasMatch first rejects a bare tile, a missing element and an
 * element that cannot match there, then tries row, column and square and stops at the first hit.
 */
#include "play/match/MatchU.h"

#include "board/grid/Tile.h"
#include "elements/ElementSprite.h"

namespace vr {

namespace {

constexpr int kLineLength = 3;

// Reads the element unchecked. HasMatch tests for it first; a direct caller of the three shape
// tests must do the same.
int ColourOf(const Tile* grid) { return grid->elementSprite->Excel_MatchType(); }

bool Matches(const Tile* tile, int colour) { return !TileEx::IsNullOrBare(tile) && tile->IsCanMatch_Status(colour); }

// Counting the cell as one, two matching cells one way give a line at once; otherwise the other way must make up
// the three.
bool HasLine(const Tile* grid, Tile* Tile::*back, Tile* Tile::*forward) {
    const int colour = ColourOf(grid);
    int count = 1;
    for (const Tile* t = grid->*back; Matches(t, colour); t = t->*back)
        if (++count >= kLineLength) return true;
    // The count carries over from the other side: one match behind makes 2, so a single match
    // ahead completes the three. The first cell that fails ends the test.
    for (const Tile* t = grid->*forward; count < kLineLength; t = t->*forward) {
        if (!Matches(t, colour)) return false;
        ++count;
    }
    return true;
}

}  // namespace

bool MatchU::HasMatch(const Tile* grid) {
    if (TileEx::IsNullOrBare(grid) || !grid->elementSprite) return false;
    if (!grid->IsCanMatch_Status(ColourOf(grid))) return false;
    return HasHorizontalMatch(grid) || HasVerticalMatch(grid) || HasTianMatch(grid);
}

bool MatchU::HasHorizontalMatch(const Tile* grid) { return HasLine(grid, &Tile::leftTile, &Tile::rightTile); }

bool MatchU::HasVerticalMatch(const Tile* grid) { return HasLine(grid, &Tile::upTile, &Tile::downTile); }

bool MatchU::HasTianMatch(const Tile* grid) {
    const int colour = ColourOf(grid);
    auto all = [colour](const Tile* a, const Tile* b, const Tile* c) {
        return Matches(a, colour) && Matches(b, colour) && Matches(c, colour);
    };
    return all(grid->downTile, grid->rightDownTile, grid->rightTile) ||
           all(grid->rightTile, grid->upTile, grid->rightUpTile) ||
           all(grid->downTile, grid->leftDownTile, grid->leftTile) ||
           all(grid->upTile, grid->leftTile, grid->leftUpTile);
}

}  // namespace vr
