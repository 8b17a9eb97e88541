// The level editor's sky areas: blinds, picnic cloths, puzzle maps and cotton-candy clouds, each laid by a drag from
// one cell to another with its checks, and the previews of every area of a kind drawn again from the edited level.
// A refused area shows its tip and changes nothing.
#pragma once

namespace vr {

// Blinds: a straight strip from the start cell, where the roller hangs, to the end cell.
struct BlindsU {
    static void Add_Edit(int startIndex, int endIndex);
    static void UpdateSprite_Edit();
};

// Picnic cloths: a rectangle of two rows and two columns at least, collecting 99 red jewels until its dialog says
// otherwise.
struct TableClothU {
    static void Add_Edit(int startIndex, int endIndex);
    static void UpdateSprite_Edit();
};

// Puzzle maps laid as a rectangle; the ones picked cell by cell are finished by the editor's manager.
struct PuzzleMapU {
    static void Add_Edit(int startIndex, int endIndex);
    // A cell of the rectangle already belongs to a stored puzzle map.
    static bool isPuzzleMapOverlapping(int startIndex, int endIndex);
    static void UpdateSprite_Edit();
};

// Cotton-candy clouds, kept as each cell's sky (the name CloudU is the cloud service's).
struct CottonCandyU {
    static void Add_Edit(int startIndex, int endIndex);
    static void Remove_Edit(int startIndex, int endIndex);
    // Every cell of the board draws its sky again.
    static void UpdateSprite_Edit();
};

}  // namespace vr
