// Ring boxes: whether a box holds a ring follows the level's plan for its cell, or, for a box an entrance spawns, the
// level's share of rings still to give.
#pragma once

namespace vr {

class ElementSprite;
class Node;

struct RingBoxU {
    // Gives the boxes laid with the board their rings, by the choice drawn for each cell.
    static void SetRing();
    // Decides whether a ring box just spawned at an entrance holds a ring: it does while the level has rings left.
    static void SetRing_Entrance(ElementSprite* newRingBox);
    // The level editor's mark of a cell's ring choice: "1" yes, "0" no, nothing for chance.
    static void ShowRingBoxGenTypeMark_Edit(Node* ringBoxObj, int tileIndex);

    static constexpr const char* kMarkTemplate = "Prefabs/LevelEditor/RandomGenTypeMark";
    // The level editor's check before a test play: the boxes hold enough rings for the goal.
    static bool checkRingCountIsEnough_Editor();
};

}  // namespace vr
