// A label's text that follows the language: setting it first makes sure the label draws with the current language's
// font, so a text set right after a switch never shows in the previous script's font.
#pragma once
#include "app/text/LangType.h"
#include "engine/scene/Component.h"

#include <string>

namespace vr {

class Label;

class RichTextUIEx : public Component {
    VR_COMPONENT(RichTextUIEx, Component)
public:
    // The language of the font the label last received.
    LangType language = LangType::None;

    // The label's text; empty when the node has no label.
    std::string text() const;
    // Asks for the current language's font when the label has another's, then sets the text at once.
    void SetText(std::string value);

private:
    Label* TheLabel() const;
};

}  // namespace vr
