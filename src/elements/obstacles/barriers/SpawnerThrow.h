// What the three throwers (top hat, bedside table, pizza spawner) share once their targets are chosen: a thrown
// piece taken off the board while it flies, and its landing, which knocks out what stands on the target cell, gives
// the cell back to play and makes the piece that cell's own with a little squash.
#pragma once
#include "core/ElementTypes.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace vr {

class ElementSprite;

struct SpawnerThrowU {
    // The cell lock a target holds from its choice to its landing.
    static constexpr TileLockType kTargetLock = TileLockType::CreatElement;

    // A piece of the kind from its pool, a guest of no cell until it lands, placed at the world position and scale
    // and locked for its flight. None when the kind has no piece to give.
    static ElementSprite* TakePiece(FlexElementType type, glm::vec3 at, float scale);
    // Lands the piece on the target cell: the landing sound, the cell's element knocked out without chain
    // reactions, the target given up by its kind (unlock) and its cell lock released, then the piece becomes the
    // cell's element, drops its flight lock and squashes. missingTileError, when given, is logged with the cell
    // when the cell no longer exists; the piece is placed all the same.
    static void Land(ElementSprite& piece, int target, std::string_view sound, void (*unlock)(int),
                     std::string_view missingTileError);
};

}  // namespace vr
