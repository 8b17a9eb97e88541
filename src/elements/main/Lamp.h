// The table lamp: two hit points that must go in consecutive moves. The first hit switches it on; a lit lamp that
// gets through a whole move without a hit switches itself off again and is back to two. A hit on a lit lamp breaks
// it.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Routine.h"

#include <utility>
#include <vector>

namespace vr {

class Lamp : public FlexSprite {
    VR_COMPONENT(Lamp, FlexSprite)
public:
    // The glow of the lit lamp, shown from the lighting hit until it switches off.
    Ref<Node> hitEffect;
    VR_FIELDS(hitEffect)

public:
    static constexpr int kMaxLampLife = 2;
    // The lighting hit's shake keeps the lamp from switching off this long.
    static constexpr float kLightUpSeconds = 0.15f;
    static constexpr float kTurnOffSeconds = 0.166667f;

    bool beAtking = false;
    // The move count at the lamp's last hit.
    int atkedStep = -1;
    // Switching off.
    bool changing = false;
    SavedLook mOriPropertyBlock;

    void UpdateElementSprite() override;
    void PlayAnimation(uint32_t hash) override;
    using FlexSprite::PlayAnimation;
    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    void Destroyed() override;
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void PlayMoveEndAnim() override;
    void BirthRecoverAnim() override;

    // After each move: a lit lamp not hit in the move just made switches off and regains its hit point.
    void ChangeStatus_Lamp();

protected:
    void OnDestroy() override;

private:
    Routine AtkPlay();
    Routine TurnOff();
    // A pending switch of the look to the lit picture.
    CallId litLookCall;
    // The glow's renderers with their orders as the template gives them.
    std::vector<std::pair<Ref<Renderable>, int>> hitEffectOrders;
};

}  // namespace vr
