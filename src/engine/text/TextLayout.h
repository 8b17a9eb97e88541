// What laying out a text gives: its lines, its positioned glyphs and its measured size; and what drawing it takes:
// glyph quads on atlas pages.
//
// Layout space: the origin is the top-left corner of the text box, x grows right and y grows UP, so the text lies at
// negative y. The box is `boxWidth` wide (the style's maximum width, or the text's own width when unbounded), and the
// alignment places each line inside it.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vr {

struct TextLine {
    int32_t firstChar = 0;  // UTF-16 index of its first character
    int32_t charCount = 0;  // UTF-16 units, the break (space or newline) included
    float left = 0.0f;      // x of its first character's edge
    float width = 0.0f;
    float top = 0.0f;  // y of its top edge (0 for the first line, lower for later ones)
    float baseline = 0.0f;
    float height = 0.0f;
};

// A glyph placed by the layout but not yet rasterised.
struct PlacedGlyph {
    int32_t font = 0;       // the text engine's font id (a family, face and size)
    uint32_t glyph = 0;     // the glyph in that font
    glm::vec2 origin{};     // pen position on the baseline
    int32_t charIndex = 0;  // UTF-16 index of the character it came from
    int32_t line = 0;
    bool tagColor = false;  // a colour tag sets `color`; otherwise the style's colour or gradient applies
    glm::vec4 color{1.0f};
    // A picture font's glyph: an index into TextLayout::pictures, drawn `pictureSize` big from the pen position up.
    int32_t picture = -1;
    glm::vec2 pictureSize{};
};

struct TextLayout {
    uint64_t engine = 0;  // serial of the text engine that made it: glyph font ids mean something only there
    std::string text;     // what is shown, tags removed
    int32_t length = 0;   // UTF-16 units of `text`
    float fontSize = 0.0f;
    float boxWidth = 0.0f;
    // Widest line and total height.
    glm::vec2 size{};
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;
    // UTF-16 units on the lines that fit the style's box (all of them when the box is unbounded).
    int32_t visibleCharacters = 0;
    // Characters that no font in the family list, nor any fallback, could draw.
    int32_t missingGlyphs = 0;
    // Addresses of the pictures that a picture font's glyphs show.
    std::vector<std::string> pictures;

    int32_t LineCount() const { return static_cast<int32_t>(lines.size()); }
    bool Fits() const { return visibleCharacters == length; }
};

// A place where a text input's caret can stand: before the character at `charIndex` (the text's length: after the
// last), on `line`, at `x` in layout space. Never inside a cluster: a Thai consonant and its marks, or a letter and its
// combining accents, are passed over as one.
struct CaretStop {
    int32_t charIndex = 0;
    int32_t line = 0;
    float x = 0.0f;
};

// What a quad draws; layers are drawn in this order, each under the next.
enum class GlyphLayer : uint8_t { Shadow, Outline, Fill };

// One glyph's rectangle on an atlas page. Corners go BL, TL, TR, BR; the UV rect is (u0, v0, u1, v1) with v0 at the
// top row of the page, so BL samples (u0, v1), TL (u0, v0), TR (u1, v0) and BR (u1, v1).
struct GlyphQuad {
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec4, 4> colors{};
    glm::vec4 uv{};
    int32_t page = 0;
    // A picture font's glyph: an index into TextLayout::pictures, whose own texture and UVs the drawer finds (page
    // and uv are then unused).
    int32_t picture = -1;
    int32_t charIndex = 0;
    GlyphLayer layer = GlyphLayer::Fill;
};

struct TextQuads {
    // Shadows first, then outlines, so that no outline covers a neighbour's fill; then fills, in text order.
    std::vector<GlyphQuad> quads;
    // The union of all quads (ink, outline and antialiasing margin), in layout space: (min x, min y, max x, max y).
    glm::vec4 bounds{};
};

// Consecutive quads on one atlas page, or showing one picture, as a frame that is only counted takes them: the
// drawer finds their texture and counts them as one run. `extent` spans their corners: (min x, min y, max x, max y).
struct QuadRun {
    int32_t page = 0;
    int32_t picture = -1;
    int32_t count = 0;
    glm::vec4 extent{};
};

// The runs of quads, in order.
std::vector<QuadRun> RunsOf(std::span<const GlyphQuad> quads);

}  // namespace vr
