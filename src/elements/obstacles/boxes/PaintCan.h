// The paint can: an empty tin that no blast or plane can touch until a match beside it splashes it with that match's
// colour (its first layer). From then on only a match of that colour beside it, or any blast, breaks it.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

#include <string>
#include <vector>

namespace vr {

class PaintCan : public BarrierSprite {
    VR_COMPONENT(PaintCan, BarrierSprite)
public:
    // The splash, a skeleton whose clips "HitRed" ... "HitPink" play over the hidden can.
    Ref<ClipPlayer> spineAnim;
    // The can's picture by colour: 0 unpainted, 1 to 5 the match colours.
    std::vector<std::string> colorArr;
    VR_FIELDS(spineAnim, colorArr)

public:
    static constexpr float kAttackRaiseTime = 1.5f;

    // 0 unpainted, else the match colour it was splashed with.
    int color = 0;
    // The goal panel's slot of its goal, once it broke; -1 before.
    int collectIndex = -1;

    void PlaySound_BeAttacked() override;
    void Preload() override;
    // A direct hit reaches only a painted can.
    bool IsHp_CanBeAttack(bool isSide) const override;
    void OnTouchClick() override;
    // Not a target while unpainted.
    int GetPlaneTargetWeight(int targetIndex) override;
    // While unpainted, a plane weighs the can alone, not what lies under or around it.
    bool IgnoreAddWidget() const override { return Hp() > 1; }
    float RemoveDeleyDropTime() const override { return kQuickRemoveDelayDropTime; }
    // Paints an unpainted can and takes its layer; a painted one takes only a match of its colour. A side hit that
    // carries no colour is refused before anything is reserved.
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 1.0f; }
    void Collected() override;

    void SetColor(int matchColorType);
    // The splash of its colour over the can, then the can again.
    void PlayRenderColor();

    static bool IsMatchColour(int colour) { return colour >= 1 && colour <= 5; }
    // "HitRed" ... "HitPink", and the break particles in the same order; empty outside 1 to 5.
    static std::string_view SplashClip(int colour);
    static std::string_view BreakParticle(int colour);

protected:
    void OnEnable() override;

private:
    void Break(bool wasNeeded);
    void ShowSplash(bool show);
};

}  // namespace vr
