/*
 * Sets the top of a dialog's frame from the screen's safe offset; the flag is set only once a
 * RectTransform was found, so an earlier miss can be tried again.
 */
#include "editor/EditorDialog.h"

#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"

namespace vr {

void EditorDialog::KeepClearOfNotch(Node* frame) {
    if (lowered_ || !frame) return;
    if (auto* rect = frame->Get<RectTransform>()) {
        rect->SetOffsetMax({0.0f, UiScreen::SafeTopOffset()});
        lowered_ = true;
    }
}

}  // namespace vr
