// A sample of the font tag: a label that shows "123" in a second font between the letters of a fixed text.
#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace vr {

class DifferentFontExample : public Component {
    VR_COMPONENT(DifferentFontExample, Component)
public:
    // The second font's name, as labels name fonts.
    std::string fontB = "JP";
    VR_FIELDS(fontB)

public:
    // The text shown: the fixed text cut at its digits, the pieces joined by the digits in the second font.
    static std::string Compose(const std::string& fontName);

protected:
    void Start() override;
};

}  // namespace vr
