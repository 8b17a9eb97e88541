// The hamster boxes: stacked cardboard boxes, one to three high, some with a hamster sitting on top. A hit on a box
// with a hamster sends it leaping to a neighbouring box that can take it; only a hamster cornered on a box that breaks
// under it, or one whose landing box broke while it leapt, is caught and counted for the goal.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class MovingHamster;

class HamsterBox : public BarrierSprite {
    VR_COMPONENT(HamsterBox, BarrierSprite)
public:
    // The hamster sitting on the box or leaping onto it.
    Ref<MovingHamster> hamster;
    // A hamster is in the air towards this box.
    bool isHamBoxLockByMovingHamster = false;

    // The hamster of a cell the level lists, on its box.
    void Init(int tileIndex) override;
    using BarrierSprite::Init;
    void Preload() override;
    void PlaySound_BeAttacked() override;
    // The box's own weight, and its hamster's.
    int GetPlaneTargetWeight(int targetIndex) override;
    // The hamster tries to get away first; then the box takes the hit.
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // The box's hamster goes back to its pool with it.
    void MarkDestryAndReturnPool() override;

    void SetHamster(MovingHamster* movingHamster);
    void DestryMovingHamster();
    // A hamster sits on the box or is leaping onto it: no other may come.
    bool isCoveredByMovingHamster() const;
    bool isHamBoxLockedByHamster() const { return isHamBoxLockByMovingHamster; }
    void setHamBoxLockedByMovingHamster(bool locked) { isHamBoxLockByMovingHamster = locked; }

protected:
    void OnEnable() override;
};

// The hamster: never on the board itself, always riding the box it sits on or is leaping to (its tileIndex).
class MovingHamster : public BarrierSprite {
    VR_COMPONENT(MovingHamster, BarrierSprite)
public:
    static constexpr float kJumpTime = 0.5f;
    static constexpr std::string_view kJumpClip = "Jump";

    // Counts the leaps begun, so that a leap's landing knows whether it is still the hamster's latest.
    int jumpCount = 0;
    // Caught and counted in this life.
    bool isCaught = false;

    // Runs as its box is hit: leaps to a free neighbouring box and answers true, stays on a box that still stands
    // and answers false, or is caught when its box is breaking with nowhere to go (true).
    bool Escape();

protected:
    void OnEnable() override;

private:
    // The landing on the box it leapt to.
    void Land(int jump, Ref<HamsterBox> box);
    // Once per life: back to the pool, and counted when wanted.
    void Catch(bool count);
};

struct MovingHamsterU {
    // The hamster box of a cell, if its main element is one.
    static HamsterBox* BoxAt(int tileIndex);
    // Puts the level editor's hamsters on the cells the edited level starts them on, in place of those it showed.
    static void UpdateSprite_Edit();
};

}  // namespace vr
