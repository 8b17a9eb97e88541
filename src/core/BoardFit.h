// How much of the screen's board scale the running level's board keeps, so that all it shows stands on the screen:
// its cells between the level screen's bars and the magic boxes beside its edge cells inside the screen's sides too.
// A board that fits keeps all of it; a taller one, on a screen whose width leaves less height than the board needs
// (a 4:3 tablet), or one whose boxes stand beyond a full-width board's sides, is shrunk to the room.
// ScreenU::GetPadMapScale multiplies by it, so every piece, effect and cell position follows. The level sets it as
// its board is built; a scene switch puts it back.
#pragma once
#include <span>

namespace vr {

class BoardFit {
public:
    // How far one end of what the board shows lies from the board's middle along one axis: a length in board units,
    // which the board's scale scales, and one in world units, which it does not (the gap between a magic box and
    // its cell).
    struct Reach {
        float board = 0;
        float world = 0;
    };

    // 1 unless the running level's board had to shrink.
    static float Share();
    // Keeps the share, within (0, 1], and works the board scale out again.
    static void SetShare(float share);
    // The share of `scale` at which every reach lies within `limit` of the middle (world units): 1 when they all
    // lie within limit + slack at the full scale already, or when the limit is unknown (0 or less).
    static float ShareFor(std::span<const Reach> reaches, float scale, float limit, float slack = 0);
};

}  // namespace vr
