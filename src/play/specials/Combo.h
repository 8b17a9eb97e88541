// A combo: what two swapped pieces set off together when at least one is a special, or a special fired alone by a
// tap (side B empty). Combos are plain shared objects that live while they play.
#pragma once
#include "engine/scene/Ref.h"

#include <memory>

namespace vr {

class ElementSprite;

class Combo : public std::enable_shared_from_this<Combo> {
public:
    virtual ~Combo() = default;

    // The special, and the piece it was swapped with (none for a tap).
    Ref<ElementSprite> elementSpriteA;
    Ref<ElementSprite> elementSpriteB;

    // Fires the combo; toIndex is the cell the swap moved towards, -1 for none.
    virtual void ActiveSpecial(bool IsCreateCarpet, int toIndex);
};

// The combos of one special with a plain piece.
class PlaneAndJewelCombo : public Combo {};
class BombAndJewelCombo : public Combo {
public:
    // The bomb a plane carried.
    bool isFromPlane = false;
};
class RowColAndJewelCombo : public Combo {};
class ColorAndJewelCombo : public Combo {};
class SuperColorAndJewelCombo : public Combo {};

}  // namespace vr
