// The flower pot: a main-layer piece of two hits. The first opens it on its clover; the second breaks it, and the
// pot then sends flower floors out over the 3 x 3 block around its cell. The floor goal stays open for the 0.9 s
// the spread takes, so the level is not won before the new floors are on the board.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/GenFlowerFloorToDoAni.h"
#include "elements/main/PieceU.h"

#include <string>

namespace vr {

class FlowerPot : public FlexSprite {
    VR_COMPONENT(FlowerPot, FlexSprite)
public:
    // Not used by the pot itself; the template may name it.
    Ref<ClipPlayer> shakeAnimator;
    VR_FIELDS(shakeAnimator)

public:
    static constexpr std::string_view kOpenParticle = "FlowerFloor/FlowerPotBreakParticle2";
    static constexpr std::string_view kBreakParticle = "FlowerFloor/FlowerPotBreakParticle1";
    // How long after the break the floor goal is held open.
    static constexpr float kSpreadGoalTime = 0.9f;

    // The spread animation's template; the spread reaches the level without it when it does not load.
    std::string spreadAnimationPath{GenFlowerFloorToDoAni::kPath};
    // The renderer's shader values as the pot first had them.
    SavedLook mOriPropertyBlock;

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void OnTouchClick() override;
    // Leaves the board and starts the spread of flower floors.
    void Destroyed() override;
    float RemoveDeleyDropTime() const override { return 0.266667f; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Swaps the still picture for the animated pot.
    void ShowAnimated(bool animated);
    // The cells the spread covers reach the level without the animation, as late as the animation would have.
    static void SpreadWithoutAnimation(int tileIndex);
};

}  // namespace vr
