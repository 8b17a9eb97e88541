// A panel that slides from a start to an end position each time it is shown, and that code can slide out and back
// in. On the level screen it waits for the board: once the map is built and start-up has finished it slides in and
// tells the level controller that the board panel has arrived, without which the level does not begin.
#pragma once
#include "core/Answer.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/tween/TweenMakeU.h"

#include <glm/glm.hpp>

#include <functional>

namespace vr {

class UIEnableMove : public Component {
    VR_COMPONENT(UIEnableMove, Component)
public:
    // Shared by every panel: they jump to where they are going instead of sliding (the level capture tool turns
    // it on while it takes its pictures).
    static bool& IsCloseMove();
    // The level being played, once its map is built, answers how to tell it that the board panel has arrived; an
    // empty answer before that, or outside a level.
    static inline constinit Answer<std::function<void()>()> levelAwaitingPanel{};

    glm::vec3 startPos{0};
    glm::vec3 endPos{0};
    EaseKind ease = 1;
    float delay = 0;
    float duration = 0.5f;
    // Part of the level screen: the slide in waits for the board to be ready.
    bool gameScene = false;
    // The destination moves down out of the way of a notch.
    bool topAjust = false;
    VR_FIELDS(startPos, endPos, ease, delay, duration, gameScene, topAjust)
    // A button of the panel may slide it out and back.
    VR_HANDLERS(MoveBack, MoveFront)

public:
    // The level-ready slide has been started for this showing.
    bool isMoving = false;
    // Added to endPos for every destination; set from the notch.
    glm::vec3 offset{0};

    glm::vec3 Destination() const { return endPos + offset; }
    void StartMove(float delay = 0.3f);
    // Slides from where it sits back to the start.
    void MoveBack();
    // Slides from the start (not from where it sits) to the destination.
    void MoveFront();
    void ResetToStart();
    void ResetToEnd();
    // The shift that empty edge rows or columns of the board cause: the start takes its height only, the end all.
    void SetOffset(glm::vec3 emptyRowOrColOffset);

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void AdjustForNotch();
    void SetPosition(glm::vec3 position);
    // A tween of the local position; the level-ready slide is not one of these and is never cut short.
    Tween Slide(glm::vec3 from, glm::vec3 to, float wait);
    void StartSlide(glm::vec3 from, glm::vec3 to, float wait);
    Routine StartMoveRoutine(float wait);
    Routine MoveBackRoutine();
    Routine MoveFrontRoutine();
    Tween slide_;
};

}  // namespace vr
