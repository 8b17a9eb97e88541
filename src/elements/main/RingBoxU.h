// Ring boxes: whether a box holds a ring follows the level's plan for its cell, or, for a box an entrance spawns, the
// level's share of rings still to give.
#pragma once

namespace vr {

class ElementSprite;

struct RingBoxU {
    // Decides whether a ring box just spawned at an entrance holds a ring.
    static void SetRing_Entrance(ElementSprite* ringBox);
    // Once the board is built: each ring box on the board holds a ring as the level's draw for its cell says.
    static void SetRing();
};

}  // namespace vr
