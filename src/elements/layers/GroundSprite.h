// The base of the ground layer, the bottom layer of a cell, drawn under the main element: blankets, carpets, flower
// floors and the origami. A ground neither falls nor swaps, and takes its hits only through Attacked, which the hit
// code calls when a hit passes down to the cell's ground.
//
// The shown hit points lead: setting ShowHp brings Hp back in line with it (ShowHp less the locks still held) once
// the two disagree, so a ground's Hp never lags behind a landed hit.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class GroundSprite : public ElementSprite {
    VR_COMPONENT(GroundSprite, ElementSprite)
public:
    GroundType groundType = GroundType::None;
    VR_FIELDS(groundType)

public:
    using ElementSprite::ShowHp;
    void ShowHp(int value) override;
    // The element's warming, then the pool of this kind.
    void Preload() override;
    // Binds the ground to the cell and stands it on the cell's position.
    void Init(int tileIndex) override;
    // The common tap shake, and the ground raised for half a second.
    void OnTouchClick() override;

    // Whether a hit may aim at the ground when nothing else on its cell can take one; the base says no.
    virtual bool IsAttackable();
    // The landing of a hit on the ground; false when it took none. The base only lets go of a plane's reservation.
    virtual bool Attacked();

protected:
    // A plane that chose the ground locked it; its hit has come.
    void ReleasePlaneLock();
};

}  // namespace vr
