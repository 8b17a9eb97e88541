// The base of the sky layer, the top layer of a cell: it shields the whole cell and takes one pending hit at a time.
// A hit aimed at a cell with a sky is reserved on the sky (its Hp and its LockCount) and lands through Attacked;
// the pieces beneath are neither damaged nor matched nor swapped while it stands.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class SkySprite : public ElementSprite {
    VR_COMPONENT(SkySprite, ElementSprite)
public:
    SkyType skyType = SkyType::None;
    VR_FIELDS(skyType)

public:
    // Records the cell and stands on it.
    void Init(int tileIndex) override;
    // The element's warm-up, then the sky pool of its kind.
    void Preload() override;
    void OnTouchClick() override {}
    // The landing of a hit on the sky; it releases the sky's own lock.
    virtual void Attacked();
    // How much a plane wants this cell: the row's weight, with its goal weight while the sky is still wanted.
    virtual int GetPlaneTargetSkyWeight(int tileIndex);

protected:
    // The level editor's previews skip the element's take and hand-back.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vr
