// Boards larger than one screen: the screens a big board scrolls through, their borders and numbers on the grid.
// A screen is 11 rows by 9 columns from its first cell, the cell the designer marks.
#pragma once
#include <string_view>

namespace vr {

struct EditorBigChessBoardU {
    static constexpr std::string_view kLineTemplate = "Prefabs/LevelEditor/Line";
    static constexpr std::string_view kNumberTemplate = "Prefabs/LevelEditor/ChessScreenNumber";

    // The board being edited is more than 11 rows or 9 columns.
    static bool IsBigChessBoard();
    // Draws the borders between the screens of the board's size: under the last row and right of the last column
    // of each screen.
    static void InitBigChessBoradLine();
    // Every cell of each marked screen shows the screen's number, 1 for the first one marked.
    static void UpdateChessScreenNumber();
    static void SetChessScreenNumberEnable(bool enable);
};

}  // namespace vr
