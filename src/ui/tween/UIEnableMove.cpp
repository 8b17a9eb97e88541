/*
 * Moves a panel between startPos and Destination(), by a tween or, with IsCloseMove() on, by a
 * jump. OnEnable puts it at the start and calls StartMove; on a gameScene panel the slide in is
 * left to Update, which polls for the level and reports the arrival. The other slides begin a
 * frame after they are asked for.
 */
#include "ui/tween/UIEnableMove.h"

#include "app/GameMgr.h"
#include "core/CoreState.h"
#include "core/ScreenU.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(UIEnableMove)

namespace {

struct PanelMotion {
    bool isCloseMove = false;
};

}  // namespace

bool& UIEnableMove::IsCloseMove() { return CoreState::Current().Store<PanelMotion>().isCloseMove; }

void UIEnableMove::SetPosition(glm::vec3 position) { GetNode().SetLocalPosition(position); }

void UIEnableMove::AdjustForNotch() {
    if (!topAjust) return;
    int notch = ScreenU::GetNotchHeight();
    // Set rather than added, so repeated calls do not pile up: a notch of 80 gives 40 each time.
    if (notch > 0) offset = {0, notch * 0.5f, 0};
}

void UIEnableMove::OnEnable() {
    isMoving = false;
    Wake();
    AdjustForNotch();
    SetPosition(startPos);
    StartMove(delay);
}

Tween UIEnableMove::Slide(glm::vec3 from, glm::vec3 to, float wait) {
    Ref<Node> node(&GetNode());
    // The getter returns the fixed start, so the slide does not depend on where the node sits when
    // the delay ends.
    return TweenMakeU::MakeValueTween([from] { return from; },
                                      [node](glm::vec3 value) {
                                          if (Node* n = node.Get()) n->SetLocalPosition(value);
                                      },
                                      to, duration)
        .SetEase(EaseU::ToEase(ease))
        .SetDelay(wait)
        .SetTarget(GetNode());
}

void UIEnableMove::StartSlide(glm::vec3 from, glm::vec3 to, float wait) {
    // A new slide replaces the one under way rather than fighting it for the position.
    slide_.Kill();
    slide_ = Slide(from, to, wait);
}

void UIEnableMove::StartMove(float wait) {
    if (IsCloseMove()) {
        SetPosition(Destination());
        return;
    }
    StartRoutine(StartMoveRoutine(wait));
}

Routine UIEnableMove::StartMoveRoutine(float wait) {
    // startPos and Destination() are read after this wait, so a SetOffset made meanwhile still
    // counts.
    co_await NextFrame();
    SetPosition(startPos);
    if (!gameScene) StartSlide(startPos, Destination(), wait);
}

void UIEnableMove::MoveBack() {
    if (IsCloseMove()) {
        SetPosition(startPos);
        return;
    }
    StartRoutine(MoveBackRoutine());
}

Routine UIEnableMove::MoveBackRoutine() {
    co_await NextFrame();
    StartSlide(GetNode().LocalPosition(), startPos, 0);
}

void UIEnableMove::MoveFront() {
    if (IsCloseMove()) {
        SetPosition(Destination());
        return;
    }
    StartRoutine(MoveFrontRoutine());
}

Routine UIEnableMove::MoveFrontRoutine() {
    co_await NextFrame();
    StartSlide(startPos, Destination(), 0);
}

void UIEnableMove::ResetToStart() { SetPosition(startPos); }
void UIEnableMove::ResetToEnd() { SetPosition(Destination()); }

// Calls add up. A shift of (20, 40) takes a start of (0, -500) to (0, -460) and an end of (0, 100)
// to (20, 140).
void UIEnableMove::SetOffset(glm::vec3 emptyRowOrColOffset) {
    startPos.y += emptyRowOrColOffset.y;
    endPos += emptyRowOrColOffset;
    AdjustForNotch();
}

void UIEnableMove::Update(float) {
    if (isMoving) return;
    std::function<void()> arrived = levelAwaitingPanel.Ask({});
    if (!arrived || !GameMgr::isLaunchProgressFinish()) return;
    // Set before arrived() can run, so one showing reports once; OnEnable clears it.
    isMoving = true;
    // Nothing is left to wait for until the panel is shown again.
    Rest();
    // The jump has to report too, or the level would go on waiting.
    if (IsCloseMove()) {
        SetPosition(Destination());
        arrived();
        return;
    }
    Slide(startPos, Destination(), delay).OnComplete(*this, std::move(arrived));
}

}  // namespace vr
