/*
 * Types a narration line into its panel with a tween that raises the label's visible character
 * count from 0 to its full length. Each new text first stops the previous typing, and an empty one
 * hides the panel.
 */
#include "meta/dress/story/SceneAsideUI.h"

#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(SceneAsideUI)

void SceneAsideUI::SetText(const std::string& text) {
    typing_.Kill();
    if (text.empty()) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    Label* label = textEx.Get();
    if (!label) return;
    label->SetText(text);
    // The whole text is set at once and hidden by the count, so the height below can be measured
    // now, before any letter shows.
    label->maxVisibleCharacters = 0;
    Ref<Label> target(label);
    typing_ = TweenMakeU::MakeValueTween([target] { return target ? target->maxVisibleCharacters : 0; },
                                         [target](int value) {
                                             if (Label* live = target.Get()) live->maxVisibleCharacters = value;
                                         },
                                         label->Length(), kTypeTime)
                  .SetEase(Ease::Linear)
                  .SetTarget(*this);
    if (Image* background = textBg.Get())
        if (auto* box = background->GetNode().Get<RectTransform>())
            box->SetSize({box->Width(), label->PreferredHeight() + kPadding});
}

// Switches only the background and label; the panel's node and any running typing are untouched.
void SceneAsideUI::SetTextUIActive(bool active) {
    if (Image* background = textBg.Get()) background->GetNode().SetActive(active);
    if (Label* label = textEx.Get()) label->GetNode().SetActive(active);
}

}  // namespace vr
