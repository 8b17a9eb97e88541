// The blinds: a roller blind pulled down over a straight strip of cells. Every cell of the strip holds the one
// blinds in its sky slot. Each landed hit, wherever it strikes, opens the cell at the far end: the body slides one
// cell back towards the roller, and when the last cell opens the blind rolls up and leaves. The body is as long as
// the longest strip and slides inside a mask cut to this strip.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/layers/SkySprite.h"
#include "engine/render/Masks.h"

#include <memory>
#include <vector>

namespace vr {

class Blinds : public SkySprite {
    VR_COMPONENT(Blinds, SkySprite)
public:
    // The body that slides along its local y axis; the roller at the start cell; the cord.
    Ref<Node> mainBodyObj;
    Ref<ClipPlayer> topAnimator;
    Ref<ClipPlayer> ropeAnimator;
    // The clip of the strip, sized to it at set-up.
    Ref<SpriteMask> bodyMask;
    VR_FIELDS(mainBodyObj, topAnimator, ropeAnimator, bodyMask)

public:
    // The cells still covered, from the start cell to the end cell; the last is the next to open.
    std::vector<int> areaElementIndexList;

    // The body's reach: a blind covers at most this many cells.
    static constexpr int kBodyCells = 11;
    // An opening waits this long before the body slides, which takes kSlideSeconds.
    static constexpr float kOpenDelay = 0.05f;
    static constexpr float kSlideSeconds = 1.0f / 6.0f;
    // The uncovered piece may match this long after the slide starts.
    static constexpr float kMatchCheckDelay = 0.25f;
    // After the last opening: the roller winds up after kSlideSeconds, and the blind leaves after kLeaveDelay.
    static constexpr float kLeaveDelay = 1.45f;

    // Covers the strip: one hit point per cell, turned from the start cell towards the end cell.
    void Init(const std::shared_ptr<BlindsConfig>& config);
    using SkySprite::Init;
    // Puts the body where the covered cells end; force stops any slide and places it at once.
    void UpdatePostion(bool force);
    // Opens the far cell.
    void Attacked() override;
    void PlaySound_BeAttacked() override;
    void OnTouchClick() override;
    // The level editor's still picture of the blind.
    void SetEditShow();

    // The body's local y with n cells still covered.
    static float BodyY(int coveredCells);

protected:
    // A blind taken again from the pool stands whole.
    void OnEnable() override;

private:
    void AfterOpening(bool wasLast);
};

}  // namespace vr
