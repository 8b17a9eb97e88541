// The shoe box: a gift box for shoes in up to five wrappings that may hold a teddy bear. Each hit tears a wrapping;
// the last one opens the box, which leaves 0.13 s later and sends its bear, if it has one, to the bear goal. Once
// that goal is met every box still standing breaks by itself, counting nothing. The box holds its own cell's refill,
// at the last hit and again as it leaves.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace vr {

class ShoeBox : public BarrierSprite {
    VR_COMPONENT(ShoeBox, BarrierSprite)
public:
    // Takes the hit wobble ("PlayBeAttackedAni") and the tap wobble ("PlayClickAni").
    Ref<ClipPlayer> shakeAnimator;
    // The picture of the last wrapping when the box holds no bear.
    std::string emptyBox;
    VR_FIELDS(shakeAnimator, emptyBox)

public:
    static constexpr std::string_view kLightParticle = "ShoeBox/ShoeBoxLightParticle";
    // The box opens this long before it leaves.
    static constexpr float kBreakSeconds = 0.13f;
    // A box cleared after the goal waits this long before it opens.
    static constexpr float kClearWaitSeconds = 0.3f;
    // At most one light effect in this time.
    static constexpr float kLightGapSeconds = 0.4f;

    // False from the last hit, or from the clearing, on: later hits are ignored.
    bool isActive = true;
    // Game time of the last light effect; -1 for none yet.
    float showLightTime = -1;
    // The box holds a bear: set by ShoeBoxU::SetBear for this play.
    bool HasBear = false;

    void UpdateElementSprite() override;
    void PlaySound_BeAttacked() override;
    void Preload() override;
    void Init(int tileIndex) override;
    void Init_Edit(int tileIndex, Node* elementObj) override;
    void OnTouchClick() override;
    void Destroyed() override;
    int GetPlaneTargetWeight(int targetIndex) override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return kQuickRemoveDelayDropTime; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Collected() override;

    // The bear goal is met: the box locks its cell, opens 0.3 s later and leaves 0.13 s after that. A box that is
    // already opening or clearing is left to finish what it started.
    void ClearDestroyed();
    // The light effect at the position, at most once per 0.4 s.
    void ShowLighEffect(glm::vec3 position);

protected:
    // A box taken from the pool starts closed, without a bear.
    void OnEnable() override;

private:
    // Holds the cell's refill from now for the box's refill delay.
    void HoldRefill() const;
    // The particle of the wrapping count (ShoeBox1 ... ShoeBox5) and the light effect on it.
    void ShowLayerParticle(int layers);
    // The box opens: its sound, the base's last hit (removal and collection), the particle and the light.
    void Open(int atkedElementIndex, float delay, bool attackGroundAndAppend);
};

}  // namespace vr
