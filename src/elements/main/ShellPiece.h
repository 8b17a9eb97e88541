// Pieces in a shell that cracks one layer a hit: the diamond in its settings, the walnut and the boxed pizza. Each hit
// throws out the break effect numbered for the layer being lost and makes the content inside glint; the bare piece
// flies to its goal.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class ShellPiece : public FlexSprite {
    VR_COMPONENT(ShellPiece, FlexSprite)
public:
    // The content's own flash on each hit; may be absent.
    Ref<ClipPlayer> contentAnimator;
    VR_FIELDS(contentAnimator)

public:
    SavedLook mOriPropertyBlock;

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.55f; }

    // The break effects, followed by the number of the layer being lost.
    virtual std::string_view BreakParticle() const { return {}; }

protected:
    void OnDestroy() override;
};

// The diamond: a cut stone on a velvet cushion, in a gold bezel and claws.
class Diamand : public ShellPiece {
    VR_COMPONENT(Diamand, ShellPiece)
public:
    std::string_view BreakParticle() const override { return "Diamand/DiamandParticle_Break"; }
};

// The walnut: cracks its shell, then comes out whole. Its row may refuse side hits; once cracked to its last layer a
// match beside it finishes it all the same.
class NutFruit : public ShellPiece {
    VR_COMPONENT(NutFruit, ShellPiece)
public:
    std::string_view BreakParticle() const override { return "NutFruit/NutFruitParticle_Break"; }
};

// The pizza in its delivery box: the box opens, then the pizza goes.
class Pizza : public ShellPiece {
    VR_COMPONENT(Pizza, ShellPiece)
public:
    std::string_view BreakParticle() const override { return "Pizza/PizzaBreakParticle"; }
};

}  // namespace vr
