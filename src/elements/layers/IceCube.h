// The ice cube around a piece, one to three levels thick: the piece still matches but cannot be swapped, falls with
// its ice, and is freed by the last hit. Each hit cracks a level away with a burst; a back half of the ice is drawn
// behind the piece.
#pragma once
#include "elements/layers/SurroundSprite.h"

namespace vr {

class IceCube : public SurroundSprite {
    VR_COMPONENT(IceCube, SurroundSprite)
public:
    // The back half of the ice, behind the piece.
    Ref<SpriteRenderer> backGround;
    // A glint on thick ice; a fog replayed by a tap. Either may be absent.
    Ref<Node> starBlinkParticle;
    Ref<Node> iceFogParticle;
    VR_FIELDS(backGround, starBlinkParticle, iceFogParticle)

public:
    // A tap's fog replay is running.
    bool isClicked = false;

    // The cracked ice shows its picture a moment after the hit, as the burst clears.
    static constexpr float kCrackShowDelay = 0.2f;
    // A tap replays the fog at most once in this time.
    static constexpr float kFogReplaySeconds = 1.5f;
    // The last burst stands this far below the cell's centre.
    static constexpr float kBreakDrop = 0.25f;

    // The ice keeps its picture in step itself: the hit shows the next level after kCrackShowDelay.
    void UpdateElementSprite() override {}
    void PlaySound_BeAttacked() override;
    int Excel_OrderAddWhenClick() const override { return BoardOrder::BindMove; }
    int Excel_OrderSubWhenClickRecover() const override { return -BoardOrder::BindMove; }
    void Preload() override;
    void OnTouchClick() override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // Frees the cell and lets a penguin or a ghost held at an exit leave.
    void Destroyed() override;
    void PlayEntrence(float fadeInTime) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    // Shows the picture of the level now standing, when there is one.
    void ShowLevelPicture();
};

}  // namespace vr
