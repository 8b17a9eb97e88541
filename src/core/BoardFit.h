// How much of the screen's board scale the running level's board keeps, so that the whole board stands between the
// level screen's bars. A board that fits keeps all of it; a taller one, on a screen whose width leaves less height
// than the board needs (a 4:3 tablet), is shrunk to the room. ScreenU::GetPadMapScale multiplies by it, so every
// piece, effect and cell position follows. The level sets it as its board is built; a scene switch puts it back.
#pragma once

namespace vr {

class BoardFit {
public:
    // 1 unless the running level's board had to shrink.
    static float Share();
    // Keeps the share, within (0, 1], and works the board scale out again.
    static void SetShare(float share);
    // The share that fits a board of boardHeight into a room of roomHeight (any one unit): 1 when it fits or when
    // either is unknown (0 or less).
    static float ShareFor(float boardHeight, float roomHeight);
};

}  // namespace vr
