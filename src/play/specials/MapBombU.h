// Blasts that hit many cells at once, ring by ring outward from their centre: every hit is reserved at the blast,
// and each ring lands its hits after its own delay.
#pragma once
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

#include <functional>
#include <utility>
#include <vector>

namespace vr {

class ElementSprite;

struct MapBombU {
    // What a square blast does beside its hits. With showShader the screen ripples (raduis, shakeSize, waveSpeed)
    // after shaderDelay and the pieces of the two rings beyond the square shake; a bombDropTime above 0 holds the
    // falls into the square for that long.
    struct RangeWave {
        float raduis = 0, shakeSize = 0;
        bool showShader = false;
        float shaderDelay = 0, waveSpeed = 0, bombDropTime = 0;
    };
    // The square of half-width rangeMax around the cell (a bomb is 2, two bombs 4); position is the blast's world
    // position and the attacker, which may be none, the special that went off.
    static void BombRange(glm::vec3 position, int tileIndex, ElementSprite* attackerElementSprite, int rangeMax,
                          bool isCreateCarpet, const RangeWave& wave);

    // The whole board, in groups outward from the cell at column startX and row startY (world position startPos);
    // attackTile is taken and not used, showBomb shows the blast's effect.
    static void BombAll(int startX, int startY, glm::vec3 startPos, ElementSprite* attackTile, bool isCreateCarpet,
                        bool showBomb);
    // The cake's whole-board blast: centred on the cell under startPos whatever the column and row say, quicker
    // over pieces than over empty cells, and with no push.
    static void BombAllByCake(int startCol, int startRow, glm::vec3 startPos, ElementSprite* attackTile,
                              bool isCreateCarpet, bool showBomb);
    // Leaves each piece that takes one hit a blast in the list once, undoing the reservations of its other entries.
    static void RemoveDuplicate(std::vector<Ref<ElementSprite>>& list);

    // A ring's key: the larger offset times 1000 plus the smaller.
    static int DisKey(int dr, int dc);
    // The actions of a blast by ring, each ring in the order it was first filed.
    using RingActions = std::vector<std::pair<int, std::function<void()>>>;
    static void AddEventToDic(RingActions& deleCallDic, int disKey, std::function<void()> delayCall);
    // What a blast does to a cell with no piece to hit: takes its cover, else its surround, else its ground, with
    // carpet spread from the centre first.
    static std::function<void()> EmptyCellHit(int cell, int centre, bool isCreateCarpet);
};

}  // namespace vr
