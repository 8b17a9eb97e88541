/*
 * Puts a looked-up text on a label, or hands a RichTextEx on the same node the id itself; null is
 * ignored.
 */
#include "meta/dress/scene/DressUIText.h"

#include "app/text/TextU.h"
#include "engine/scene/Node.h"
#include "ui/widgets/RichTextEx.h"

namespace vr {

void SetDressTextId(Label* label, const std::string& textId) {
    if (!label) return;
    if (auto* rich = label->GetNode().Get<RichTextEx>()) {
        rich->SetTextId(textId);
        return;
    }
    label->SetText(TextU::GetText(textId));
}

}  // namespace vr
