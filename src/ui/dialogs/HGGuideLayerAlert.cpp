/*
 * Runs a guide step over the help game. An InitStep call chooses the arrow or the finger, moves
 * the guided button under rootObj, places the box and the pointer from the button's new position
 * and starts the delayed pop-in. The hide event and a direct call to CloseBtnCallback1 share one
 * closing path. The event is listened to from Start until the layer is disabled.
 */
#include "ui/dialogs/HGGuideLayerAlert.h"

#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/SceneObjectEx.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(HGGuideLayerAlert)

void HGGuideLayerAlert::Start() {
    Super::Start();
    ShowFinger(false);
    ShowArrow(false);
    ObserverMgr::Add_WithArray(kHideEvent, this, &HGGuideLayerAlert::CloseBtnCallback);
}

void HGGuideLayerAlert::OnDisable() {
    Super::OnDisable();
    ObserverMgr::Remove_WithArray(kHideEvent, this, &HGGuideLayerAlert::CloseBtnCallback);
}

void HGGuideLayerAlert::ShowFinger(bool show) {
    if (ClipPlayer* finger = guideFingerSke.Get()) finger->GetNode().SetActive(show);
}

void HGGuideLayerAlert::ShowArrow(bool show) {
    if (Node* arrow = arrowObject.Get()) arrow->SetActive(show);
}

void HGGuideLayerAlert::SetGuideLayerData(Node*, HelpGameGuideStep) {}

void HGGuideLayerAlert::CloseBtnCallback(const EventArgs&) { CloseBtnCallback1(); }

void HGGuideLayerAlert::CloseBtnCallback1() {
    // A lifted button is a child of this layer's rootObj, so it is moved out before the layer
    // closes.
    if (Node* button = guideBtn.Get(); button && guideBtnOriginalParent)
        GameObjectU::MoveToNewParentAndCorrectPos(button, guideBtnOriginalParent.Get());
    BaseAlert::OnCloseBtn();
}

const Node* HGGuideLayerAlert::LiftGuideButton() {
    Node* button = guideBtn.Get();
    // Both the button and rootObj are needed; the null result makes the step stop before it places
    // the box or starts the pop.
    if (!button || !rootObj) {
        Log::Error("the guide layer {} was shown without the button to guide", GetNode().Name());
        return nullptr;
    }
    GameObjectU::MoveToNewParentAndCorrectPos(button, rootObj.Get());
    return button;
}

void HGGuideLayerAlert::BeginPop(std::string_view textId) {
    if (Label* text = contentText.Get()) text->SetText(TextU::GetText(textId));
    // Hidden here as well as in the routine, because the routine first waits kPopDelay and the box
    // would stand at full size during that time.
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    if (Node* box = contentBox.Get()) box->SetLocalScale(0.0f);
    StartRoutine(ShowContentBoxAction());
}

void HGGuideLayerAlert::InitStepOneView() {
    ShowFinger(false);
    ShowArrow(true);
    const Node* button = LiftGuideButton();
    if (!button) return;
    const glm::vec3 p = button->LocalPosition();
    // The offsets count from the button's position under rootObj: with the button at y -300, the
    // box stands at 402 and the arrow at -66. The box keeps x 0 while the arrow follows the
    // button's x.
    if (Node* box = contentBox.Get()) box->SetLocalPosition({0, p.y + kStepOneBoxAbove, 0});
    if (Node* arrow = arrowObject.Get()) arrow->SetLocalPosition({p.x, p.y + kStepOneArrowAbove, 0});
    BeginPop(kStepOneText);
}

void HGGuideLayerAlert::InitStepTwoView() {
    ShowFinger(true);
    ShowArrow(false);
    const Node* button = LiftGuideButton();
    if (!button) return;
    const glm::vec3 p = button->LocalPosition();
    if (Node* box = contentBox.Get()) box->SetLocalPosition({0, p.y - kStepTwoBoxBelow, 0});
    if (ClipPlayer* finger = guideFingerSke.Get()) {
        Node& node = finger->GetNode();
        node.SetLocalPosition({p.x, p.y, 0});
        // As last sibling the finger draws over the nodes that share its parent.
        node.SetAsLastSibling();
    }
    BeginPop(kStepTwoText);
}

Routine HGGuideLayerAlert::ShowContentBoxAction() {
    co_await Seconds(kPopDelay);
    CanvasGroup* group = canvasGroup.Get();
    Node* box = contentBox.Get();
    if (group) group->alpha = 0;
    if (box) box->SetLocalScale(0.0f);
    Sequence pop = TweenMakeU::MakeSequence();
    // Join runs the scale beside the fade, not after it, so the box is complete 0.25 + 0.5 = 0.75
    // seconds after BeginPop.
    pop.Append(TweenEx::FadeToU(group, 1.0f, kPopTime)).Join(TweenEx::ScaleToU(box, 1.0f, kPopTime));
    pop.SetEase(Ease::OutBack);
    pop.SetTarget(GetNode());
}

}  // namespace vr
