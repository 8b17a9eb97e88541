// The plane: when it fires it hits the cells around it, then takes off and flies to the cell that most needs a hit.
#pragma once
#include "engine/anim/Curve.h"
#include "engine/base/OrderedMap.h"
#include "play/specials/SpecialSprite.h"

#include <string>

namespace vr {

class SpecialPlane : public SpecialSprite {
    VR_COMPONENT(SpecialPlane, SpecialSprite)
public:
    // The template of the mark shown on the cell the plane flies to.
    std::string planeLockEffect;
    // Flight time 0..1 to position along the path 0..1.
    Curve animationCurve;
    // The take-off fire and the blast at the target.
    Ref<ClipPlayer> fireAnimation;
    Ref<ClipPlayer> targetAnimation;
    VR_FIELDS(planeLockEffect, animationCurve, fireAnimation, targetAnimation)

public:
    // The cell's refill waits this long after the plane leaves it.
    static constexpr float kRemoveDeleyDropTime = 1.0f / 12.0f;

    // What the two animations draw with, taken each time the plane comes on the board.
    Ref<Renderable> fireRender;
    Ref<Renderable> targetRender;

    // Cells that show a plane's target mark now; emptied as each level starts.
    static OrderedMap<int, bool>& lockGridDic();

    void OnActiveSpecial(bool isCreateCarpet) override;
    void AddOrder(int order) override;
    float RemoveDeleyDropTime() const override { return kRemoveDeleyDropTime; }
    int GetPlaneTargetWeight(int targetIndex) override;

protected:
    void OnEnable() override;
};

}  // namespace vr
