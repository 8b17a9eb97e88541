// The gopher box: a 2 x 2 box of four gophers. Every hit knocks one down and counts it for the goal, and the last hit
// point breaks the box; after a move in which the box was not hit, a knocked-down gopher comes back, the box regains
// the hit point and the goal gives the gopher back. A box must be cleared within moves that follow one another.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

#include <vector>

namespace vr {

class ClipPlayer;

// One gopher of the box: its figure's clips ("idle", "appear", "disappear"), and its number in the box; numbers 3
// and 4 are squashed flat as they go down.
class SingleGopher : public Component {
    VR_COMPONENT(SingleGopher, Component)
public:
    Ref<ClipPlayer> gopherAnimation;
    int32_t gopherId = 0;
    VR_FIELDS(gopherAnimation, gopherId)

public:
    // Back to its first idle pose.
    void resetAnimation();
    // Idles from a random point in the first third of the clip, so the gophers bob out of step.
    void playRandomIdleAniamtion();
    void PlayAppear();
    void PlayDisappear();
    void AppearAnimationCompleted() { playRandomIdleAniamtion(); }
    void DisAppearAnimationCompleted();

private:
    Node* Figure() const;
};

class GopherBox : public LargeSprite {
    VR_COMPONENT(GopherBox, LargeSprite)
public:
    // The four gophers, and one shake player each.
    std::vector<Ref<SingleGopher>> singleGopherList;
    std::vector<Ref<ClipPlayer>> gopherAnimatorList;
    // The box's own shake.
    Ref<ClipPlayer> basketAni;
    VR_FIELDS(singleGopherList, gopherAnimatorList, basketAni)

public:
    static constexpr int kMaxGopherBoxLife = 4;
    static constexpr float kRefillDelay = 0.26667f;

    std::shared_ptr<GopherBoxConfig> _gopherBoxConfig;
    // From a hit until its shake is over.
    bool beAtking = false;
    // The move of the last hit; -1 before any.
    int atkedStep = -1;
    // A gopher is coming back.
    bool changing = false;
    // Cleared by a match beside the box: the next after-move update only sets it again.
    bool canChangeStatus = true;
    int collectedGopherCount = 0;

    int CollectedGopherCount() const { return collectedGopherCount; }

    void Init(std::shared_ptr<LargeConfig> config) override;
    using LargeSprite::Init;
    void InitView();
    void refreshGopherBox(bool needAnimation);
    // The gopher the next hit knocks down; with isNeedAdd, after a hit, the one it just knocked down. -1 for none.
    int GetGopherIndexToBeAttacked(bool isNeedAdd) const;

    void Preload() override;
    void OnTouchClick() override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return kRefillDelay; }
    void BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) override;
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Collected() override;

    // After a move: a box that was not hit, touched or busy regains one gopher.
    void ChangeStatus_GopherBox();

protected:
    // A box taken from the pool starts fresh: no hit recorded, no gopher coming back.
    void OnEnable() override;

private:
    void DisappearGopher();
    Routine PlayGopherBoxShakeAni();
    Routine AppearOneGopherAnimation();
    void Break();
};

}  // namespace vr
