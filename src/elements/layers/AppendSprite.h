// The base of the append layer, drawn over a cell's piece: bubbles and holiday collectables.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class AppendSprite : public ElementSprite {
    VR_COMPONENT(AppendSprite, ElementSprite)
public:
    AppendType appendType = AppendType::None;
    VR_FIELDS(appendType)
};

// The bubble over a cell's piece, popped by a match on the cell.
class Bubble : public AppendSprite {
    VR_COMPONENT(Bubble, AppendSprite)
};

struct AppendSpriteU {
    // Registers the bubble as the cell's.
    static void SetBubble(int tileIndex, Bubble* bubble);
};

}  // namespace vr
