// The base of the cover layer, which sits over the piece of a cell and holds it in place: the piece still matches,
// but it cannot be swapped or fall, nothing falls into the cell, and hits on the cell land on the cover first.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class CoverSprite : public ElementSprite {
    VR_COMPONENT(CoverSprite, ElementSprite)
public:
    CoverType coverType = CoverType::None;
    VR_FIELDS(coverType)

public:
    // The element's warm-up, then the cover pool of its kind.
    void Preload() override;
    // Binds the cover to the cell and stands it there.
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    // Back to the pool; the kinds clear their cell.
    void Destroyed() override;
    int GetPlaneTargetWeight(int targetIndex) override;
};

}  // namespace vr
