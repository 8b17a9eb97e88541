// The cookie tin: a lidded tin, then the open tin of cookies, then the last cookie. Each hit crumbles a layer with its
// own crumbs; a rocket's or a blast's hit shatters it with a louder crack when the template asks for it.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class Biscuit : public FlexSprite {
    VR_COMPONENT(Biscuit, FlexSprite)
public:
    // The next hit plays the shatter instead of the crumble; cleared by it.
    bool hitByRowCol = false;
    VR_FIELDS(hitByRowCol)

public:
    SavedLook mOriPropertyBlock;

    static constexpr std::string_view kClickLast = "Biscuit/BiscuitParticle1_Click";
    static constexpr std::string_view kClickTin = "Biscuit/BiscuitParticle3_2_Click";

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

protected:
    void OnDestroy() override;

private:
    // The crumbs of the layer left: the kind numbered one above the hit points left.
    static FlexElementType CrumbKind(int showHp);
};

}  // namespace vr
