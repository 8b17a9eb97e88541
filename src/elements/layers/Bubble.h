// The bubble resting on a piece: it pops when a coloured piece under it is cleared, moves with its piece in a swap,
// and stays in its cell when the piece falls away. Every append kind plays as a bubble.
#pragma once
#include "elements/layers/AppendSprite.h"

namespace vr {

class Bubble : public AppendSprite {
    VR_COMPONENT(Bubble, AppendSprite)
public:
    // A piece the bubble is bound to; it bursts at once when that piece leaves the board or runs out of hit points.
    Ref<ElementSprite> target;

    void SetTarget(ElementSprite* elementSprite) { target = elementSprite; }
    // Back to the pool, leaving the registry.
    void Destroyed() override;

protected:
    void Update(float dt) override;
    // Its update has work of its own every frame.
    bool RestsWhenStill() const override { return false; }

private:
    // Pops without a landing, counting itself for its goal.
    void DestroyImmediately();
};

}  // namespace vr
