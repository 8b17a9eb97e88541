// The tape measure: a case on the start cell with its tape run out to the end cell. It takes its hits one at a time,
// one every cool-down however fast they come; each frees the cell at the tape's tip and winds the tape in a cell, and
// the last pops the case open. Level files store tape measures and the editor shows them; play places none.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Routine.h"

#include <glm/vec3.hpp>

namespace vr {

class ClipPlayer;
struct LargeLineConfig;

class TapeMeasure2 : public LargeSprite {
    VR_COMPONENT(TapeMeasure2, LargeSprite)
public:
    // The tape, and the clip players of the tape and of the case.
    Ref<Node> mainBodyObj;
    Ref<ClipPlayer> rulerAnimator;
    Ref<ClipPlayer> boxAnimator;
    // The ease of the tape's winding in.
    Curve animationCurve;
    float attackCdTime = 0.45f;
    float onceMoveTime = 0.33f;
    VR_FIELDS(mainBodyObj, rulerAnimator, boxAnimator, animationCurve, attackCdTime, onceMoveTime)

public:
    static constexpr float kServeDelay = 0.25f;

    DirectionType directionType = DirectionType::None;
    // Hits waiting to be served, and the time since the last was.
    int waitAttackCount = 0;
    float curTime = 0;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};

    void Init(std::shared_ptr<LargeConfig> config) override;
    using LargeSprite::Init;
    void InitData(const LargeLineConfig& config);
    void InitView();

    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Destroyed() override;
    void OnTouchClick() override;
    void PlaySound_BeAttacked() override;
    void Preload() override;
    // The tape's place for the hit points shown.
    glm::vec3 GetMainBodyPos() const;
    // The editor's preview shows the tape at its length, laid out as play lays it.
    void SetMainBodyScaleY_Edit();

protected:
    void OnEnable() override;
    void Update(float dt) override;
    // Its update has work of its own every frame.
    bool RestsWhenStill() const override { return false; }

private:
    void BeRealAttacked();
    Routine AttackRoutine();
    void UpdateRulerPosition();
    void PlayRulerBoxBreakParticle();
    void PlayIdle();
};

}  // namespace vr
