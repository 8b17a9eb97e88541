/*
 * Reads and writes the text of the label on the same node, asking for the current language's font
 * first when the label's font belongs to another language. The font arrives through a callback,
 * while the text is set without waiting for it.
 */
#include "app/text/RichTextUIEx.h"

#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/text/Label.h"

namespace vr {

Label* RichTextUIEx::TheLabel() const {
    Label* label = GetNode().Get<Label>();
    if (!label) Log::Error("RichTextUIEx on '{}' has no label beside it", GetNode().Name());
    return label;
}

std::string RichTextUIEx::text() const {
    Label* label = TheLabel();
    return label ? label->Text() : std::string();
}

void RichTextUIEx::SetText(std::string value) {
    Label* label = TheLabel();
    if (!label) return;
    if (language != LangMgr::CurrentLangType()) {
        Ref<RichTextUIEx> self(this);
        FontMgr::Instance().LoadFontAsset(LangMgr::CurrentLangType(), [self](const FontPtr& font) {
            // The component may be gone by the time the font arrives. A null font leaves the
            // language unrecorded, so the next SetText asks again.
            if (!self || !font) return;
            self->language = LangMgr::CurrentLangType();
            if (Label* l = self->GetNode().Get<Label>()) l->font = font->name;
        });
    }
    label->SetText(std::move(value));
}

}  // namespace vr
