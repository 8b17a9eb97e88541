/*
 * Finds a button's label and sets its words and colour; the button overload of Set goes through
 * Of, and a missing label is skipped.
 */
#include "debug/panels/DebugLabels.h"

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace vr {

Label* DebugLabels::Of(const Node* button) {
    if (!button) return nullptr;
    if (const Node* child = button->Find("Label"))
        if (Label* label = child->Get<Label>()) return label;
    // Also reached when a child named "Label" exists but carries no Label component.
    return button->GetInChildren<Label>(true);
}

void DebugLabels::Set(Label* label, const std::string& text, glm::vec4 color) {
    if (!label) return;
    label->SetText(text);
    label->color = color;
}

void DebugLabels::Set(const Node* button, const std::string& text, glm::vec4 color) { Set(Of(button), text, color); }

void DebugLabels::Colour(Label* label, glm::vec4 color) {
    if (label) label->color = color;
}

}  // namespace vr
