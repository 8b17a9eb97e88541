/*
 * Shows one line of story dialogue in a box that types the text, marks its end with a bobbing
 * arrow and resizes as it opens and closes. SetConfig loads the line and picks the speaker's side,
 * and should come before ShowAnim, which measures that line for the box height. When typing
 * completes, OnTyped starts the arrow; a new line or HideAnim stops both tweens.
 */
#include "meta/dress/story/StoryDialogBoxUI.h"

#include "app/text/TextU.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/StoryU.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(StoryDialogBoxUI)

namespace {

constexpr float kArrowRise = 10;
constexpr float kArrowTime = 0.5f;
constexpr std::string_view kMaleNamePlate = "YellowNameBg";
constexpr std::string_view kFemaleNamePlate = "RedNameBg";

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

// Sizes a box over the duration, from the size it has when the tween starts.
Tween ResizeBox(Image* background, glm::vec2 size, float duration) {
    auto* box = background ? background->GetNode().Get<RectTransform>() : nullptr;
    // An empty Tween tells the caller there is no box to resize; HideAnim relies on this to hide
    // the node directly.
    if (!box) return {};
    Ref<RectTransform> target(box);
    return TweenMakeU::MakeValueTween([target] { return target ? target->Size() : glm::vec2(0); },
                                      [target](glm::vec2 value) {
                                          if (RectTransform* live = target.Get()) live->SetSize(value);
                                      },
                                      size, duration)
        .SetTarget(*box);
}

}  // namespace

// Both box variants start hidden in the template: the box wakes only when first shown, after its first line has
// chosen one.
void StoryDialogBoxUI::Awake() {
    Super::Awake();
    if (Node* arrow = endArrow.Get()) arrowBaseY_ = arrow->LocalPosition().y;
}

void StoryDialogBoxUI::SetConfig(const StoryEventConfig& config) {
    // Both tweens of the previous line stop first, or its typing would go on writing its own count
    // into the new text.
    typing_.Kill();
    arrowTweener.Kill();
    SetActive(endArrow.Get(), false);
    if (Label* line = dialogText.Get()) {
        line->SetText(TextU::GetText(config.textId));
        line->maxVisibleCharacters = 0;
        Ref<Label> target(line);
        // Worked out now and captured by value, since config is only a reference and typing ends
        // after this call has returned. A line with a button mark gets no arrow.
        const bool showArrow = !StoryU::HasButtonMark(config);
        typing_ = TweenMakeU::MakeValueTween([target] { return target ? target->maxVisibleCharacters : 0; },
                                             [target](int value) {
                                                 if (Label* live = target.Get()) live->maxVisibleCharacters = value;
                                             },
                                             line->Length(), kTypeTime)
                      .SetEase(Ease::Linear)
                      .SetTarget(*this)
                      .OnComplete(*this, [this, showArrow] { OnTyped(showArrow); });
    }
    const bool self = config.roleId == StoryRoleId::Emily;
    SetActive(selfRoot.Get(), self);
    SetActive(otherRoot.Get(), !self);
    // The name and its plate belong to the other speaker's side, so Emily's lines need neither.
    if (self) return;
    if (Label* name = otherNameText.Get()) name->SetText(TextU::GetText(StoryU::GetRoleNameTextId(config.roleId)));
    if (Node* other = otherRoot.Get()) {
        const bool male = StoryU::GetRoleGender(config.roleId) == StoryRoleGender::Male;
        SetActive(other->Find(kMaleNamePlate), male);
        SetActive(other->Find(kFemaleNamePlate), !male);
    }
}

void StoryDialogBoxUI::OnTyped(bool showArrow) {
    if (Label* line = dialogText.Get()) line->maxVisibleCharacters = -1;
    if (!showArrow) return;
    Node* arrow = endArrow.Get();
    if (!arrow) return;
    glm::vec3 at = arrow->LocalPosition();
    // The previous bobbing may have been killed part-way up. As the move is relative, starting
    // from there would lift the arrow further with each line: stopped at 6, it would swing from 6
    // to 16 instead of 0 to 10.
    arrow->SetLocalPosition({at.x, arrowBaseY_, at.z});
    arrow->SetActive(true);
    // Rises 10 in half a second and returns in the next, repeating until SetConfig or HideAnim
    // kills it.
    arrowTweener = TweenEx::LocalMoveYToU(arrow, kArrowRise, kArrowTime).SetRelative().SetLoops(-1, LoopType::Yoyo);
}

void StoryDialogBoxUI::ShowAnim() {
    // The node is activated before the resize; on the first showing this also runs Awake, which
    // stores the arrow's base height.
    GetNode().SetActive(true);
    Label* line = dialogText.Get();
    const float height = (line ? line->PreferredHeight() : 0) + kBoxPadding;
    ResizeBox(textBg.Get(), {kBoxWidth, height}, kResizeTime);
}

void StoryDialogBoxUI::HideAnim() {
    // Typing is stopped before the text is cleared, so that it cannot complete during the shrink
    // and bring the arrow back.
    typing_.Kill();
    if (Label* line = dialogText.Get()) line->SetText("");
    SetActive(endArrow.Get(), false);
    arrowTweener.Kill();
    Ref<Node> box(&GetNode());
    Tween shrink = ResizeBox(textBg.Get(), {kBoxWidth, kBoxPadding}, kResizeTime);
    // The node is switched off only when the shrink ends, as doing so now would hide the
    // animation. Without a box there is nothing to wait for.
    if (shrink)
        shrink.OnComplete([box] {
            if (Node* live = box.Get()) live->SetActive(false);
        });
    else
        GetNode().SetActive(false);
}

}  // namespace vr
