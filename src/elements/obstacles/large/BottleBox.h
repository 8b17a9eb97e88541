// The bottle box: a 2 x 2 crate of milk bottles behind a door. The first hit breaks the door, every later hit breaks
// one bottle and counts it for the goal, and the hit on the last bottle takes the crate away. While the door holds,
// one blast or one clearing reaches the crate once, however many of its cells it covers.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

#include <vector>

namespace vr {

class ClipPlayer;
class SpriteRenderer;

class BottleBox : public LargeSprite {
    VR_COMPONENT(BottleBox, LargeSprite)
public:
    // The crate's shake.
    Ref<ClipPlayer> basketAni;
    // One per bottle, in the order they break; each has a child "np" where its break shows.
    std::vector<Ref<ClipPlayer>> milkAnis;
    Ref<SpriteRenderer> basket;
    // Shown while the crate has all its hit points.
    Ref<Node> door;
    VR_FIELDS(basketAni, milkAnis, basket, door)

public:
    static constexpr float kRefillDelay = 0.26667f;
    static constexpr float kDoorOpensAfter = 0.2f;

    // Set a moment after the door breaks; until then blasts and clearings reach the crate once.
    bool doorOpened = false;

    void UpdateElementSprite() override;
    void PlaySound_BeAttacked() override {}
    bool Excel_IsSideAtkRemoveDuplicate() const override;
    bool Excel_IsAtkRemoveDuplicate() const override;
    void Preload() override;
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return kRefillDelay; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Collected() override;

    // The crate and the bottles still standing wiggle.
    void ShakeByAttack();
    void PlayDoorBroken();
    void PlayMilkBreak();
    void OpenDoor() { doorOpened = true; }

protected:
    void OnEnable() override;

private:
    int BottleCount() const { return static_cast<int>(milkAnis.size()); }
};

}  // namespace vr
