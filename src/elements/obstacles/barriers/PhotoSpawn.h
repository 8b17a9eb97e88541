// The photo booth: every hit prints a photo that flies to the goal panel. It plays at most one hit each 0.53 s, the
// faster ones waiting their turn, and holds itself locked while a photo is printing. Once the level needs no more
// photos every booth closes for good and stays on the board.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

#include <string_view>

namespace vr {

class PhotoSpawn : public BarrierSprite {
    VR_COMPONENT(PhotoSpawn, BarrierSprite)
public:
    static constexpr std::string_view kPrintEffect = "BreadMachine/Bread";
    // One hit plays this long; a queued hit starts this far in.
    static constexpr float kHitSeconds = 32.0f / 60.0f;
    static constexpr float kQueuedStart = 2.0f / 60.0f;
    // The close check runs this long after a photo leaves.
    static constexpr float kCloseCheckSeconds = 0.2f;

    // False once the booth has closed.
    bool isActive = true;
    // Game time at which the last hit started playing.
    float recordAtkTime = 0;
    int waitAtkCount = 0;
    // The goal's slot in the panel, -1 without the goal; fixed at Init.
    int collectIndex = -1;
    bool atkedPlaying = false;

    void SubHp() override {}
    void Preload() override;
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    int GetPlaneTargetWeight(int targetIndex) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // Sends one photo to the goal panel.
    void Collected() override;
    // Every booth on the board closes once the level no longer needs photos.
    void MakeAllBreadDown();
    void OnMakeAllBreadDown();
    // A finished booth closes once its last hit has played and none waits.
    void CheckAllDown();

protected:
    void OnEnable() override;
    void Update(float dt) override;
    // Its update has work of its own every frame.
    bool RestsWhenStill() const override { return false; }

private:
    void AttackedInTime(float startT);
    void Close();
};

}  // namespace vr
