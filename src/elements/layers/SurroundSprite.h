// The base of the surround layer, which wraps the piece of a cell: the piece still matches but cannot be swapped,
// and hits on the cell land on the surround first. A droppable surround travels with its piece when it falls.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class SurroundSprite : public ElementSprite {
    VR_COMPONENT(SurroundSprite, ElementSprite)
public:
    SurroundType surroundType = SurroundType::None;
    VR_FIELDS(surroundType)

public:
    // Stands on the cell; unlike the element's, the shown state is left as it is.
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    void Destroyed() override;
    // The carrying fall: the surround leaves its cell's slot, and registers at each cell its piece reaches.
    void RemoveByDropBind() override;
    void ChangeByDropBind(int dropingToIndex) override;
    int GetPlaneTargetWeight(int targetIndex) override;
    // Fades in from clear over fadeInTime.
    virtual void PlayEntrence(float fadeInTime);
};

}  // namespace vr
