// What the three columns share: a column lies along one row or one column of cells, its head on the end cell and its
// body reaching back to the start cell. Every hit costs a hit point and pulls the body one cell into the head, so the
// cells come free from the start end, each once, as the body slides 0.6 of a cell past it; when only the head's cell
// is left the head breaks and leaves. A column of n cells takes n - 1 hits; the goal counts at the last.
//
// The element is turned so that, in its own frame, the head is at its origin and the body reaches up along +y. The
// body picture is eleven cells long; a mask on the body's holder shows only what lies on the head's side towards the
// start, so that the body disappears into the head as it slides.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

#include <glm/vec3.hpp>

namespace vr {

class ClipPlayer;
class SpriteRenderer;
struct LargeLineConfig;

class StraightColumn : public LargeSprite {
    VR_COMPONENT(StraightColumn, LargeSprite)
public:
    // The head, and the object that carries the head offset and the body; the body animator shakes the body.
    Ref<Node> headObj;
    Ref<Node> mainBodyObj;
    Ref<ClipPlayer> bodyAnimator;
    // The head's own clips ("Head_idle", "Head_Shake", "Head_Click", or the stone column's).
    Ref<ClipPlayer> headAnimation;
    VR_FIELDS(headObj, mainBodyObj, bodyAnimator, headAnimation)

public:
    // The longest body, in cells; the body picture is that long.
    static constexpr float kBodyCells = 11;
    // How far past a cell the body slides before the cell comes free, in cells.
    static constexpr float kFreeAt = 0.6f;

    DirectionType directionType = DirectionType::None;
    // The body renderer in use, and the object that slides.
    Ref<SpriteRenderer> bodyRender;
    Ref<Node> slidingBody;
    int headTileIndex = 0;
    bool isBodyMovIng = false;
    // Local y where the slide stops.
    float endPosY = 0;
    // The area index of the next cell to free.
    int unlockIndex = 0;
    // Slid since the last whole cell, and in all.
    float curMoveDis = 0;
    float totalMoveDis = 0;
    glm::vec3 startPos{0.0f};
    // The area index freed last; -1 before any.
    int recordUnlockedIndex = -1;

    void Init(std::shared_ptr<LargeConfig> config) override;
    using LargeSprite::Init;
    void InitData(const LargeLineConfig& config);
    void InitView();

    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // A column leaves the board by its own slide.
    void Destroyed() override {}
    void OnTouchClick() override;
    int GetPlaneTargetWeight(int targetIndex) override;
    // The cell is the next one the slide frees.
    bool IsEndGrid(int tileIndex) const;

protected:
    // What the kinds dress differently: the head, which body picture slides, the effects of a slide and its end.
    virtual void DressHeadAndBody() = 0;
    virtual float SlideSpeed() const { return 2.0f; }
    virtual glm::vec3 BodyStartPos(float y) const;
    virtual void PlayBreakParticle() = 0;
    virtual void PlayAttackAnimation();
    virtual void StopAttackAnimation();
    virtual void PlayIdleAnimation();
    virtual void PlayClickAnimation();
    // The body has arrived with only the head's cell left.
    virtual void Finish() = 0;
    virtual std::string_view ClickSound() const = 0;
    virtual std::string_view BreakSound() const = 0;

    // Frees the head's cell, returns the column to its pool and sounds its break.
    void Destroyed_1();
    // Frees every area cell up to and including the index that is not free yet, in order.
    void UnlockTileIndexAfterActtacked(int index);
    void PlayBodyState(std::string_view many, std::string_view few);

    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;
    // Its update has work of its own every frame.
    bool RestsWhenStill() const override { return false; }
};

}  // namespace vr
