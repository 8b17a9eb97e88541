// The board's steps of the one signed sorting order (the interface's steps are AlertMgr's LayerOrder): everything on
// the board is drawn in it, from the board's background up to the goal icons flying to the panel.
#pragma once

namespace vr {

struct BoardOrder {
    static constexpr int MapBg = -10000;
    static constexpr int Ground = -2000;
    static constexpr int AimTips = -1500;
    static constexpr int SurroundBack = -1000;
    static constexpr int Element = 0;
    // A hit element is raised by this much while its hit shows.
    static constexpr int ElementActive = 400;
    static constexpr int ElementMax = 400;
    static constexpr int Append = 800;
    static constexpr int SurroundFront = 1000;
    // Objects carried along by a falling piece.
    static constexpr int BindMove = 1990;
    static constexpr int Cover = 2000;
    // A falling piece, and a tapped one.
    static constexpr int ElementMove = 2900;
    static constexpr int ElementClick = 2900;
    static constexpr int Sky = 3000;
    static constexpr int OverSky = 3500;
    static constexpr int NormalEffect = 4000;
    static constexpr int SpecialEffect = 5000;
    static constexpr int AreaEffect = 10000;
    static constexpr int AreaBigEffect = 11000;
    static constexpr int FullScreenEffect = 12000;
    static constexpr int BoosterEffect = 13000;
    // Icons flying to the goal panel.
    static constexpr int LevelOrder_FlyGoal = 21000;
};

}  // namespace vr
