// The base of the single-cell obstacles of the main layer: boxes, spawners, bow ties, key cabinets. A barrier never
// falls and cannot be swapped; its cell waits a moment before a falling piece may enter it after it leaves, and a
// tap lifts it above its neighbours for half a second.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class BarrierSprite : public ElementSprite {
    VR_COMPONENT(BarrierSprite, ElementSprite)
public:
    // Every kind's template carries its own; the board build sets it again on the sample it warms.
    BarrierElementType barrierType = BarrierElementType::None;
    VR_FIELDS(barrierType)

public:
    // 17/60 s: the refill delay after a barrier leaves its cell.
    static constexpr float kRemoveDelayDropTime = 17.0f / 60.0f;
    // 16/60 s, for the boxes that break at once.
    static constexpr float kQuickRemoveDelayDropTime = 16.0f / 60.0f;

    // The element's own warm-up, then the pool of this barrier type. Runs on a sample that never stands on the
    // board, so it only warms pools.
    void Preload() override;
    // The tap shake, and the barrier lifted above its neighbours for half a second.
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return kRemoveDelayDropTime; }
};

}  // namespace vr
