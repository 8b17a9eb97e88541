// Pieces that a running combo keeps off their cells on purpose: a colour ball fired with a bomb, a rocket or a plane
// gives its cell to the first special it makes and stays a guest there while it scans its colour and fires. The
// developer watchdog takes such a piece for held, not lost, for as long as the combo lives and the piece keeps the
// life it had when the hold began. Developer builds alone keep the holds.
#pragma once
#include <memory>

namespace vr {

class ElementSprite;

struct ComboHolds {
    // The holder is the combo, or any shared object whose life the hold should last.
    static void Hold(ElementSprite& element, const std::shared_ptr<const void>& holder);
    static bool IsHeld(const ElementSprite& element);
};

}  // namespace vr
