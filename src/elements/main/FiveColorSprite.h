// The coloured piece that makes matches: the five jewels and the five puzzle pieces. It owns what a cleared coloured
// piece does: its break effect and sound, the side hits it deals its four neighbours, the hit it passes to the ground
// and the append of its own cell, its count for a level goal or a board collector, and its weight as a plane target.
#pragma once
#include "elements/main/FlexSprite.h"

namespace vr {

class FiveColorSprite : public FlexSprite {
    VR_COMPONENT(FiveColorSprite, FlexSprite)
public:
    // The normal look and the look while a colour ball has taken the piece.
    std::string normalSprite;
    std::string lightSprite;
    // A glow shown with the light look; may be absent.
    Ref<Node> lightObj;
    VR_FIELDS(normalSprite, lightSprite, lightObj)

public:
    // Set while a colour-ball combo holds the piece: a match that contains it is not cleared.
    bool cannotNormalMatch = false;
    // The highlight has raised the sorting order by one.
    bool lighting = false;

    // The break effect (under the main-layer effect folder) and the break sound of a colour; empty for others.
    static std::string_view BreakParticle(FlexElementType type);
    static std::string_view BreakSound(FlexElementType type);
    static constexpr std::string_view kCollectParticleFolder = "Effects/Particle/Element/Terrain/";
    static constexpr std::string_view kCollectParticle = "Total/CollectParticle";

    void Preload() override;
    void Init(int tileIndex) override;
    void SetHighLight(bool light, bool isColor, float value) override;
    void PlayAnimation(uint32_t hash) override;
    using FlexSprite::PlayAnimation;

    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Destroyed() override;
    // Counts the piece for its goal and hands it back to its pool 0.25 s later; the flight is the clearing's.
    // leftOrRight is unused by the coloured piece.
    void Collected(bool leftOrRight, bool needParticleAnimation);
    using FlexSprite::Collected;
    // The break: a shrink and the break effect when matched, the effect alone otherwise; none under a layer.
    void ShowMatchDestroyedParticle(int index, bool isMatch);
    // The break sound and particles at the piece.
    void PlayBreak();
    void AttackSide(std::vector<Ref<ElementSprite>>* removeDuplicateList,
                    std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList, int matchColorType) override;
    // One hit on the ground and one on the append of the cell; a negative index is the piece's own cell.
    virtual void DestroyGroundAndAppend(int attackedTileIndex);
    int GetPlaneTargetWeight(int targetIndex) override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return 1.0f / 15.0f; }

    void OnDropingToIndexChanged() override {}
    void PlayMoveBeginAnim() override;
    void PlayMoveEndAnim() override;
    void DropEndShakeMove() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetLook();
    // Hides the piece where it stands, for the break and for the count.
    void HideSelf();
    // The end of a hit that took the last shown hit point: counted for a goal, or destroyed.
    void FinishHit(bool lockedForCollect, bool delayed);
    void DestroySideSky(SkySprite* sky, std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList);
    void DestroySideElement(int tileIndex, ElementSprite* element,
                            std::vector<Ref<ElementSprite>>* removeDuplicateList);
};

}  // namespace vr
