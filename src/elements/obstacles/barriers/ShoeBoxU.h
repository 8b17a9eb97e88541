// Shoe boxes: which of them hold a bear in this play, and the level editor's mark of each box's choice.
#pragma once

namespace vr {

class Node;

struct ShoeBoxU {
    static constexpr const char* kMarkTemplate = "Prefabs/LevelEditor/RandomGenTypeMark";

    // Once the board is built: the shoe box on each cell of the level's draw (LevelLogic::bearBoxGenTypeDynamicDic)
    // holds a bear when the draw says Yes, and is set up again.
    static void SetBear();
    // The editor's mark under a box: "1" for a bear, "0" for none, blank for the level's draw.
    static void ShowBearBoxGenTypeMark_Edit(Node* shoeBoxObj, int tileIndex);
    // The level editor's check before a test play: the boxes hold enough bears for the goal.
    static bool checkBearCountIsEnough_Editor();
};

}  // namespace vr
