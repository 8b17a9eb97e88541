// The flower floor: a ground of clover leaves that flower pots lay around themselves and that matches on it wear
// away. Each cell draws a border on every side where the floor ends.
#pragma once
#include "elements/layers/GroundSprite.h"
#include "engine/render/SpriteRenderer.h"

namespace vr {

class FlowerFloor : public GroundSprite {
    VR_COMPONENT(FlowerFloor, GroundSprite)
public:
    Ref<SpriteRenderer> leftFlowerFloor, rightFlowerFloor, upFlowerFloor, downFlowerFloor;
    VR_FIELDS(leftFlowerFloor, rightFlowerFloor, upFlowerFloor, downFlowerFloor)

public:
    static constexpr std::string_view kBreakParticle = "FlowerFloor/FlowerFloorBreakParticle";
    static constexpr std::string_view kClickParticle = "FlowerFloor/FlowerFloor_Click";

    void PlaySound_BeAttacked() override;
    void Preload() override;
    // Shows the leaves' animation rather than the plain picture, and no border until the frame is redrawn.
    void Init(int tileIndex) override;
    // A tap only scatters a few petals.
    void OnTouchClick() override;
    bool IsAttackable() override;
    // One leaf layer goes; at none the floor leaves its cell and its neighbours redraw their borders.
    bool Attacked() override;

    // The leaves sprout, drawn over the board's other grounds while they do.
    void PlayGrowAni();
    void PlayIdleAni();
    // A border shows on each side whose neighbour is off the board or has no flower floor.
    void refreshFlowerFloorFrame();
};

}  // namespace vr
