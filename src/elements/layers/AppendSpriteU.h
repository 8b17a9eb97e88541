// The level's registry of appends: the bubble of each cell, kept by the level controller for one level scene.
#pragma once
#include "core/ElementTypes.h"

namespace vr {

class AppendSprite;
class Bubble;

struct AppendSpriteU {
    // The cell's bubble; none when it has no entry.
    static Bubble* GetBubble(int tileIndex);
    // Adds or replaces the cell's entry; none clears it.
    static void SetBubble(int tileIndex, Bubble* bubble);
    static bool IsBubble(int tileIndex);
    static bool IsAppend(int tileIndex) { return IsBubble(tileIndex); }
    static AppendSprite* GetAppend(int tileIndex);
    // The first cell (in registry order) that holds the bubble; -1 when none does.
    static int GetTileIndex(const Bubble* bubble);
    // Two pieces changed cells: their bubbles change entries and glide along with them over the swap time; a
    // refused swap glides them back afterwards.
    static void ExchangeBubble(int firstTileIndex, int secondTileIndex, bool kept);
};

}  // namespace vr
