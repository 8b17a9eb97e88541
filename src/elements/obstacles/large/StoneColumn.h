// The stone column, which stands along a row or column of cells: a marble pillar that its drill head bores into a
// cell a hit, a little slower than the other columns. Every cell it frees waits a moment before it refills, and the
// drill itself crumbles before the last cell comes free.
#pragma once
#include "elements/obstacles/large/StraightColumn.h"

namespace vr {

class StoneColumn : public StraightColumn {
    VR_COMPONENT(StoneColumn, StraightColumn)
public:
    // The body that slides, and the second head shown only while a tap shakes it.
    Ref<Node> stoneBodyObj;
    Ref<ClipPlayer> headClickAnimator;
    VR_FIELDS(stoneBodyObj, headClickAnimator)

public:
    static constexpr float kRefillDelay = 0.26667f;

    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return kRefillDelay; }

    void Preload() override;

protected:
    void DressHeadAndBody() override;
    float SlideSpeed() const override { return 1.82f; }
    glm::vec3 BodyStartPos(float y) const override { return {0, y, 0}; }
    void PlayBreakParticle() override;
    void PlayAttackAnimation() override;
    void StopAttackAnimation() override;
    void PlayIdleAnimation() override;
    void PlayClickAnimation() override;
    void Finish() override;
    std::string_view ClickSound() const override { return "LevelScene/Column_Click"; }
    std::string_view BreakSound() const override { return "LevelScene/Column_Drill_Break"; }
    void Start() override;

private:
    void ShowClickHead(bool click);
};

}  // namespace vr
