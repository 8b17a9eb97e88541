// Shoe boxes: which of them hold a bear in this play.
#pragma once

namespace vr {

struct ShoeBoxU {
    // Once the board is built: the shoe box on each cell of the level's draw (LevelLogic::bearBoxGenTypeDynamicDic)
    // holds a bear when the draw says Yes, and is set up again.
    static void SetBear();
};

}  // namespace vr
