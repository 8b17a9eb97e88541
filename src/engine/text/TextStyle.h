// How a piece of text is to be laid out and drawn: font, size, box, alignment, spacing, outline and gradient.
// Sizes and distances are in design pixels.
#pragma once
#include "engine/base/Enum.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>

namespace vr {

VR_ENUM(TextAlign, int32_t, Left = 0, Center = 1, Right = 2)

struct TextStyle {
    // A font table name (a language code such as "EN" or "TH") or a comma-separated list of font families.
    std::string font = "EN";
    float size = 32.0f;
    bool bold = true;
    // Width of the box; 0 leaves it unbounded. Wrapping breaks lines at this width.
    float maxWidth = 0.0f;
    // Height of the box; 0 leaves it unbounded. Lines below it still draw, but their characters do not count as
    // visible (the count that best fit and overflow checks read).
    float maxHeight = 0.0f;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    // Line height as a factor of the font's natural one.
    float lineSpacing = 1.0f;
    // Extra advance after each character.
    float characterSpacing = 0.0f;
    // Reads colour, size, bold and font tags; with it off, tags are shown as typed.
    bool richText = true;

    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    // Drawn behind the fill, widening every glyph by this much on each side.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    // A copy of the text's silhouette (outline included) behind it, moved by the offset; y grows up.
    bool shadow = false;
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{2.0f, -2.0f};
    // A vertical two-colour gradient over the whole text; it replaces `color` where no tag sets one.
    bool gradient = false;
    glm::vec4 gradientTop{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 gradientBottom{1.0f, 1.0f, 1.0f, 1.0f};

    bool operator==(const TextStyle&) const = default;

    // Everything that changes where glyphs go, as text (outline, shadow, colours and gradient do not), for layout
    // caching.
    std::string LayoutKey() const;
};

}  // namespace vr
