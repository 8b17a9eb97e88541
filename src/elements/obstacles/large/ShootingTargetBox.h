// The shooting booth: a 2 x 2 fairground booth whose curtains hide a row of targets. The first hit opens the
// curtains and counts nothing; every later hit knocks down a target and counts it for the goal, and the hit on the
// last target takes the booth away. While the curtains are shut, matches beside it do nothing and a blast over
// several of its cells hits it once.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

#include <vector>

namespace vr {

class ClipPlayer;
class SpriteRenderer;

class ShootingTargetBox : public LargeSprite {
    VR_COMPONENT(ShootingTargetBox, LargeSprite)
public:
    Ref<ClipPlayer> basketAni;
    // One per target, in the order they fall.
    std::vector<Ref<ClipPlayer>> targetAnis;
    // The curtains.
    std::vector<Ref<SpriteRenderer>> doorRenders;
    VR_FIELDS(basketAni, targetAnis, doorRenders)

public:
    static constexpr float kRefillDelay = 0.26667f;
    static constexpr float kOpenAfter = 0.43333f;

    bool doorOpened = false;

    bool Excel_IsSideAtkRemoveDuplicate() const override;
    bool Excel_IsAtkRemoveDuplicate() const override;
    bool Excel_IsCanBeSide() const override;
    void Preload() override;
    void OnTouchClick() override;
    void Destroyed() override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return kRefillDelay; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Collected() override;

    // The targets still up wiggle, once the curtains are open.
    void ShakeByAttack();
    void OpenDoor();

protected:
    // A booth from the pool has its curtains shut and every target up.
    void OnEnable() override;

private:
    void PlayHit();
    void Shake();
    void Play(const Ref<ClipPlayer>& player, std::string_view state);
};

}  // namespace vr
