// The level editor's previews of the sky areas: blinds, picnic cloths, puzzle maps and cotton-candy clouds.
#pragma once

namespace vr {

// Blinds.
struct BlindsU {
    static void UpdateSprite_Edit();
};

// Picnic cloths.
struct TableClothU {
    static void UpdateSprite_Edit();
};

// Puzzle maps.
struct PuzzleMapU {
    static void UpdateSprite_Edit();
};

// Cotton-candy clouds (the cloud sky; the name CloudU is the cloud service's).
struct CottonCandyU {
    static void UpdateSprite_Edit();
};

}  // namespace vr
