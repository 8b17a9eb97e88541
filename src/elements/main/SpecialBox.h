// The clockwork box: a wind-up music box with a special inside. The first hit springs it open on a special; a move
// without another hit winds it shut again and the special goes back in; a second hit while it is open drops the
// special out onto its cell, where it stays as an ordinary special. It counts for no goal.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"
#include "engine/anim/Curve.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Routine.h"

#include <memory>

namespace vr {

struct SpecialBoxConfig;

class SpecialBox : public FlexSprite {
    VR_COMPONENT(SpecialBox, FlexSprite)
public:
    // The two halves of the box, drawn before and behind the special; either may be absent.
    Ref<ClipPlayer> spineAnimator_Front;
    Ref<ClipPlayer> spineAnimator_Back;
    // Where the shown special is held.
    Ref<Node> content;
    // Extra renderers lifted with the box.
    Ref<Renderable> render1;
    Ref<Renderable> render2;
    // The special's fall out of the box.
    Curve dropCurve;
    VR_FIELDS(spineAnimator_Front, spineAnimator_Back, content, render1, render2, dropCurve)

public:
    static constexpr int kMaxHp = 2;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.5f;
    // The release: the sound, the special brought forward, its drop, and how long the cell stays closed to falls.
    static constexpr float kReleaseSoundAt = 0.6333333f;
    static constexpr float kReleaseForwardAt = 0.6666667f;
    static constexpr float kReleaseDropAt = 0.76666665f;
    static constexpr float kReleaseHoldSeconds = 1.1333333f;
    static constexpr std::string_view kLandParticle = "SpecialBox/LandParticle";

    bool changing = false;
    bool beAtking = false;
    bool waitDestroyed = false;
    // The special shown inside, and the sorting group that draws it between the halves.
    Ref<FlexSprite> special;
    Ref<SortingGroup> render3;
    std::shared_ptr<SpecialBoxConfig> config;
    int atkedStep = -1;
    SavedLook mOriPropertyBlock;

    void AddOrder(int order) override;
    void PlaySound_BeAttacked() override {}
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    int Excel_OrderAddWhenAttacked() const override { return kOrderAddWhenClick; }
    void Preload() override;
    void Init(int tileIndex) override;
    bool IsHp_CanBeAttack(bool isSide) const override;
    bool IsShowHp_CanBeAttack() const override;
    void OnTouchClick() override;
    // The release of the special; the box leaves its cell when the special drops.
    void Destroyed() override;
    int GetPlaneTargetWeight(int targetIndex) override;
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.52f; }

    // After each move: an open box not hit in the move just made winds shut.
    void ChangeStatus_Clockwork();
    // The special the box shows when it opens: its kind's, or drawn by the cell's weights, or one of the five.
    int GetRandomType() const;
    void PlayIdleByType(int state);
    void PlayClickAniByType();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine AtkPlay();
    Routine ClosePlay();
    void PlayOnHalves(std::string_view front, std::string_view back);
    // Puts the shown special back in its pool.
    void PutSpecialAway();
    void DropSpecial(int recycled);
    void LandSpecial(int recycled);
};

}  // namespace vr
