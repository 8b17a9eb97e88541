// The penguin and the ghost: goal pieces that no hit can break. They are collected by reaching an exit cell, the
// penguin by falling there and the ghost also by climbing a row after every move, trading places with the piece
// above it. Both keep a lively idle with a random start, and planes aim below them rather than at them.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"
#include "engine/scene/Routine.h"

namespace vr {

class Bird : public FlexSprite {
    VR_COMPONENT(Bird, FlexSprite)
public:
    // Leaving through an exit: the idle no longer comes back.
    bool isWaitinCollect = false;
    // The pending restart of the idle.
    CallId currentIdleTween;
    SavedLook mOriPropertyBlock;

    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void OnTouchClick() override;
    // Off the board: the exit has already freed the cell.
    void Destroyed() override { MarkDestryAndReturnPool(); }
    int GetPlaneTargetWeight(int planeTileIndex) override;
    // The weight planes add to the cells below the piece.
    int GetPlaneTargetWeightForNextDown(int targetIndex);
    // Takes no damage; a blast still reaches the ground under it.
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // The icon's flight to the goal panel; the exit has already counted it.
    void Collected() override;
    void MoveBegin() override;
    void PlayMoveEndAnim() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The idle again after the delay, unless the penguin is leaving.
    void RestartIdle(float delay);
};

class Ghost : public FlexSprite {
    VR_COMPONENT(Ghost, FlexSprite)
public:
    bool isWaitingCollect = false;
    CallId currentIdleTween;
    // Climbing a row.
    bool movingUp = false;
    SavedLook mOriPropertyBlock;

    static constexpr float kClimbSeconds = 0.5f;
    static constexpr float kClimbSpeedScale = 0.3f;

    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void OnTouchClick() override;
    void Destroyed() override { MarkDestryAndReturnPool(); }
    int GetPlaneTargetWeight(int planeTileIndex) override;
    int GetPlaneTargetWeightForNextDown(int targetIndex);
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Collected() override;
    void MoveBegin() override;
    void PlayMoveEndAnim() override;

    void playRandomIdleAnimation();
    void CanelIdleTween();
    void PlayAttackAnimation();
    // The hop of a tap, and of the ghost leaving through an exit.
    void playJumpAnimation();
    // After each move: climbs a row when the cell above lets it.
    void CheckMovingUp();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine MoveUp();
    void RestartIdle(float delay);
    // The lift of a move is given once and taken back once, however the move ends.
    void LiftForMove(bool lift);
    bool liftedForMove_ = false;
};

}  // namespace vr
