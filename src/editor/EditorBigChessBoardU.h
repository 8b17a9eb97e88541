// Boards larger than one screen: the screens a big board scrolls through, their borders and numbers on the grid.
#pragma once

namespace vr {

struct EditorBigChessBoardU {
    // The board being edited is more than 11 rows or 9 columns.
    static bool IsBigChessBoard();
    // Draws the screens' borders over the grid.
    static void InitBigChessBoradLine();
    // Puts each screen's number on its first cell.
    static void UpdateChessScreenNumber();
    static void SetChessScreenNumberEnable(bool enable);
};

}  // namespace vr
