// Small helpers over elements: the piece an entrance spawns, showing elements again once a sky over them opens, an
// element's cell and its kinds (each answers for a missing element too), and the first pose of a skeletal effect.
#pragma once
#include "core/ElementTypes.h"

#include <vector>

namespace vr {

class ClipPlayer;
class ElementSprite;
class Tile;
struct EntranceGenConfig;

struct ElementSpriteU {
    // The piece for one choice of an entrance's spawn table, taken from its pool and active; none when the choice
    // names no kind. Random colours are drawn from the entrance's colours. The caller initialises and places it.
    static ElementSprite* createElementSprite_ByEntranceGenCfg(const EntranceGenConfig& entranceConfig,
                                                               int entranceElementIndex);
    // Shows the cell's element again.
    static void CancleHiddenTile(int tileIndex);
    static void CancleHiddenAreaTile(const std::vector<int>* tileIndexList);
};

struct ElementSpriteEx {
    // The element's cell; none for a missing element.
    static Tile* GetTile(const ElementSprite* es);
    // Sets that lock on the element's cell, when it has one.
    static void LockTile(const ElementSprite* es, TileLockType lockType);
    // The kind of a main-layer piece, special or barrier; None for any other element and for none.
    static FlexElementType GetFlexElementType(const ElementSprite* es);
    static SpecialElementType GetSpecialElementType(const ElementSprite* es);
    static BarrierElementType GetBarrierElementType(const ElementSprite* es);
};

struct SpineAnimationEx {
    // Puts the figure in its first pose now, in this frame.
    static void ResetToBeginning(ClipPlayer& spine);
};

}  // namespace vr
