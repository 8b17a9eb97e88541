// The level screen: the goal and step panels around the board, whose anchors place the board on the screen.
#pragma once
#include "ui/BaseAlert.h"

#include <glm/vec3.hpp>

namespace vr {

class LevelSceneUI : public BaseAlert {
    VR_COMPONENT(LevelSceneUI, BaseAlert)
public:
    // The open level screen; none outside the level scene.
    static LevelSceneUI* Instance();

    // The world point midway between the anchors of the top and bottom bars.
    glm::vec3 GetMapCenterPoint();
    // The world y of the screen's local point (0, pixle).
    float ConvertScreenToWorld(float pixle);
    // Shows the moves left.
    void UpdateStep_Change(int remainStep);
    // The moves the counter shows.
    int remainStep = 0;
    // Shows remainStep, breathing while few are left.
    void UpdateStepCount();
    // Lays out the goal panel for the level's goals.
    void InitLevelTargetUI();
    // The counter takes count more moves, with its add animation.
    void UpdateStep_AddExtra(int count);
    // A weekly-collection item flies in from the cell, with a number.
    void ShowCollectItemAni(int tileIndex, int num);
    // Where goal slot index of the goal panel lies on the board's plane (depth 0): what a piece flies to.
    glm::vec3 GetGoalSlotWorldPosition(int index);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vr
