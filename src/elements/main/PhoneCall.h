// The telephone: it rings (open) and falls quiet (closed) by turns, one step each. Only a ringing phone can be hit;
// a quiet one shrugs off matches, blasts and boosters and planes pass it by. With one step left every phone rings so
// that the player can still reach it.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace vr {

class PhoneCall : public FlexSprite {
    VR_COMPONENT(PhoneCall, FlexSprite)
public:
    // Ringing: set on the template (the kind's state when it is placed).
    bool isOpening = true;
    // The phone's idle, ringing and hanging-up animation.
    Ref<ClipPlayer> spineAnimator;
    // The tap wobbles of the ringing and of the quiet phone.
    Ref<ClipPlayer> openClickAnimator;
    Ref<ClipPlayer> closeClickAnimator;
    // Holds the two tap wobbles; shown only while one plays.
    Ref<Node> spriteRoot;
    VR_FIELDS(isOpening, spineAnimator, openClickAnimator, closeClickAnimator, spriteRoot)

public:
    static constexpr float kFlipSeconds = 0.5f;
    static constexpr std::string_view kBreakParticle = "PhoneCall/PhoneCallParticle_Break";

    // Flipping between ringing and quiet.
    bool changing = false;
    // Hit at least once: it rings for the rest of its life.
    bool beAtking = false;
    bool isWaitDestroyed = false;
    // The renderers under spriteRoot, lifted with the phone.
    std::vector<Ref<Renderable>> renders;
    SavedLook mOriPropertyBlock;

    void AddOrder(int order) override;
    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    bool IsHp_CanBeAttack(bool isSide) const override;
    bool IsShowHp_CanBeAttack() const override;
    void OnTouchClick() override;
    void Destroyed() override;
    int GetPlaneTargetWeight(int targetIndex) override;
    bool IgnoreAddWidget() const override { return !isOpening; }
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.52f; }

    // After each move: a phone not hit and not held flips; with isMustBeOpen (one step left) a quiet one rings and
    // a ringing one stays so.
    void ChangeStatus(bool isMustBeOpen);
    void PlayIdleByType();
    void PlayChangeStatusAni();
    void PlayClickAniByType();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine Flip();
    // The template's state: a phone taken from the pool again starts as its kind does.
    bool startsOpen_ = true;
    // The last step came while the phone was hanging up: it rings again once that is done.
    bool mustOpenAfterFlip_ = false;
};

}  // namespace vr
