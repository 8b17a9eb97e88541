// The small markup that labels accept, split into the text that is shown and the spans that style it.
//
//     <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>    <size=40> ... </size>
//     <b> ... </b>                                          <font=TH> ... </font>   (a font table name or families)
//
// Tags nest, close in any order, and are never shown. Anything that is not a well-formed known tag is plain text,
// so "<3" and "a < b" show as typed.
#pragma once
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct RichSpan {
    // Byte range in RichText::text.
    uint32_t begin = 0;
    uint32_t end = 0;
    std::optional<glm::vec4> color;
    std::optional<float> size;
    bool bold = false;
    std::string font;  // empty keeps the style's font
};

struct RichText {
    std::string text;  // UTF-8, tags removed
    // Maximal runs with one set of tag values; runs that no tag touches are left out.
    std::vector<RichSpan> spans;

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);
};

// Counts UTF-16 code units, the unit in which text positions and visible-character counts are given.
int32_t Utf16Length(std::string_view utf8);
// For each byte offset of the UTF-8 text (and one past the end), the UTF-16 index of the character it belongs to.
std::vector<int32_t> Utf16IndexOfBytes(std::string_view utf8);

}  // namespace vr
