#include "ui/widgets/ButtonEx.h"

#include "app/AudioMgr.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "ui/widgets/TimeLabels.h"

namespace vr {

VR_REGISTER_COMPONENT(ButtonEx)
VR_REGISTER_COMPONENT(ToggleEx)
VR_REGISTER_COMPONENT(ToggleExx)

namespace {

void SetActiveOf(Component* component, bool active) {
    if (component) component->GetNode().SetActive(active);
}

void SetActiveOfParent(Component* component, bool active) {
    if (!component) return;
    if (Node* parent = component->GetNode().Parent()) parent->SetActive(active);
}

void StartCountdown(Component* text, int64_t endTime) {
    if (!text) return;
    if (auto* countdown = text->GetNode().Get<Text_TimeCountdown>()) countdown->SetEndTime(endTime);
}

}  // namespace

// --- ButtonEx -------------------------------------------------------------------------------------------------------

void ButtonEx::Awake() {
    // The engine's pressed look follows the same picture that shrinks.
    if (!targetImage && img1) targetImage = img1;
    Button::Awake();
    Node* root = img1 ? &img1->GetNode() : &GetNode();
    rootTransform = root;
    originalScale = root->LocalScale();
    btnAnimation = GetNode().Get<ClipPlayer>();
}

void ButtonEx::OnPointerDown(PointerEventData& eventData) {
    // The button shrinks from, and comes back to, the size it shows as the press begins: a window that grows its
    // buttons in from nothing shrinks them to nothing before they wake.
    if (Node* root = rootTransform.Get(); root && !IsPressed()) originalScale = root->LocalScale();
    Button::OnPointerDown(eventData);
    if (ClipPlayer* clips = btnAnimation.Get()) {
        clips->Play(kPressClip);
    } else if (IsInteractable() && transition != PressLook::None) {
        if (Node* root = rootTransform.Get()) root->SetLocalScale(originalScale * kPressedScale);
    }
    if (IClickEx* other = clickAni.Get()) other->OnPointerDown(eventData);
}

void ButtonEx::OnPointerUp(PointerEventData& eventData) {
    Node* root = rootTransform.Get();
    // A grow-in that set the button's size during the press keeps it: the size at the press's start is one it was
    // passing through. Still pressed here, the button is one that the press shrank.
    const bool shrunk = IsPressed() && !btnAnimation && transition != PressLook::None;
    const bool resizedMeanwhile = shrunk && root && root->LocalScale() != originalScale * kPressedScale;
    Button::OnPointerUp(eventData);  // sounds through PlayPressSound
    if (ClipPlayer* clips = btnAnimation.Get()) {
        clips->Play(kIdleClip);
    } else if (root && !resizedMeanwhile) {
        root->SetLocalScale(originalScale);
    }
    if (IClickEx* other = clickAni.Get()) other->OnPointerUp(eventData);
}

void ButtonEx::OnPointerClick(PointerEventData& eventData) {
    const Ref<ButtonEx> self(this);
    Button::OnPointerClick(eventData);
    // A click listener may have closed the window; the cell it hands to may be gone with it.
    if (!self) return;
    if (IClickEx* other = clickAni.Get()) other->OnPointerClick(eventData);
}

std::string_view ButtonEx::ReleaseSound() const {
    if (isPlayCustomAudio) return {};
    return isPlayCloseAuido ? kCloseSound : kClickSound;
}

void ButtonEx::PlayPressSound() {
    if (std::string_view sound = ReleaseSound(); !sound.empty()) AudioMgr::PlaySound(sound);
}

void ButtonEx::SetActive_Text1(bool active) {
    SetActiveOf(text1.Get(), active);
    SetActiveOf(rich_text1.Get(), active);
}

void ButtonEx::SetActive_Text2(bool active) {
    SetActiveOf(text2.Get(), active);
    SetActiveOf(rich_text2.Get(), active);
}

void ButtonEx::SetActive_TextTime(bool active) {
    SetActiveOfParent(textTime.Get(), active);
    SetActiveOfParent(rich_textTime.Get(), active);
}

void ButtonEx::SetTimeCountdown(int64_t endTime) {
    if (TimeU::Now() >= endTime) return;
    SetActive_Text1(false);
    SetActive_TextTime(true);
    StartCountdown(textTime.Get(), endTime);
    StartCountdown(rich_textTime.Get(), endTime);
}

// --- ToggleEx -------------------------------------------------------------------------------------------------------

void ToggleEx::Awake() {
    Toggle::Awake();
    localScale = GetNode().LocalScale();
}

void ToggleEx::OnPointerDown(PointerEventData& eventData) {
    // As a button's, the toggle's size at rest is the one it shows as the press begins.
    if (!IsPressed()) localScale = GetNode().LocalScale();
    Toggle::OnPointerDown(eventData);
    if (IsInteractable()) GetNode().SetLocalScale(localScale * kPressedScale);
}

void ToggleEx::OnPointerUp(PointerEventData& eventData) {
    // As a button's, a size set during the press by something else stays.
    const bool resizedMeanwhile = IsPressed() && GetNode().LocalScale() != localScale * kPressedScale;
    Toggle::OnPointerUp(eventData);
    if (!resizedMeanwhile) GetNode().SetLocalScale(localScale);
}

}  // namespace vr
