// Picture fonts: a text laid out as a row of pictures, one per character, wrapped at spaces or anywhere a line is full.
#include "engine/base/Log.h"
#include "engine/text/RichText.h"
#include "engine/text/TextEngine.h"
#include "engine/text/TextLayoutRules.h"

#include <glib.h>

#include <unordered_map>

namespace vr {

using text_rules::AlignFactor;
using text_rules::CountVisible;
using text_rules::kMinFontSize;
using text_rules::SpanAt;
using text_rules::Wraps;

// Places the pictures in one pass, with x counted from the line's own start, then shifts each line
// sideways once the box width is known. `utf16` needs an entry for each byte of rich.text, and
// out.length must be set beforehand, because the last line is counted up to it.
void TextEngine::LayOutPictures(TextLayout& out, const RichText& rich, const std::vector<int32_t>& utf16,
                                const TextStyle& style, const PictureFont& font) const {
    // A font 72 high shown at size 36 scales its pictures by 0.5. A font of size 0 avoids the
    // division by zero.
    float scale = std::max(style.size, kMinFontSize) / (font.size > 0.0f ? font.size : std::max(style.size, 1.0f));
    float lineHeight = std::max(font.size, 1.0f) * scale * style.lineSpacing;
    // A space that the font has no picture for still parts words.
    float space = lineHeight * 0.3f;
    std::unordered_map<std::string, int32_t> pictureIndex;
    size_t lineStartGlyph = 0;
    TextLine line;
    float penX = 0.0f;
    auto endLine = [&](int32_t nextChar) {
        // The pen has already moved past the spacing after the last character, which is no part of
        // the line's width; an empty line stays at 0.
        line.width = std::max(0.0f, penX - style.characterSpacing);
        line.charCount = nextChar - line.firstChar;
        line.top = -lineHeight * static_cast<float>(out.lines.size());
        line.height = lineHeight;
        line.baseline = line.top - lineHeight;
        for (size_t i = lineStartGlyph; i < out.glyphs.size(); ++i)
            out.glyphs[i].origin.y = line.top - 0.5f * (lineHeight + out.glyphs[i].pictureSize.y);
        out.size.x = std::max(out.size.x, line.width);
        out.lines.push_back(line);
        line = TextLine{};
        line.firstChar = nextChar;
        lineStartGlyph = out.glyphs.size();
        penX = 0.0f;
    };
    for (const char* at = rich.text.c_str(); *at; at = g_utf8_next_char(at)) {
        auto byte = static_cast<uint32_t>(at - rich.text.c_str());
        int32_t charIndex = utf16[byte];
        gunichar c = g_utf8_get_char(at);
        if (c == '\n') {
            // The newline counts as a character of the line that it ends.
            endLine(charIndex + 1);
            continue;
        }
        auto it = font.glyphs.find(static_cast<char32_t>(c));
        if (it == font.glyphs.end() && c != ' ') {
            ++out.missingGlyphs;
            continue;
        }
        float advance = (it == font.glyphs.end() ? space : it->second.size.x * scale) + style.characterSpacing;
        // With a width of 100 and advances of 40, the third character would reach 120 and starts
        // the next line. The test on penX lets a picture wider than the box stand alone on its
        // line instead of leaving an empty line before it.
        if (Wraps(style) && penX > 0.0f && penX + advance - style.characterSpacing > style.maxWidth) endLine(charIndex);
        if (it != font.glyphs.end()) {
            PlacedGlyph glyph;
            glyph.font = -1;
            glyph.glyph = c;
            glyph.origin.x = penX;
            glyph.charIndex = charIndex;
            glyph.line = static_cast<int32_t>(out.lines.size());
            glyph.pictureSize = it->second.size * scale;
            // Characters that share a picture share one entry; a new one gets the index that the
            // push_back below fills.
            auto [slot, added] =
                pictureIndex.try_emplace(it->second.picture, static_cast<int32_t>(out.pictures.size()));
            if (added) out.pictures.push_back(it->second.picture);
            glyph.picture = slot->second;
            if (const RichSpan* span = SpanAt(rich.spans, byte); span && span->color) {
                glyph.tagColor = true;
                glyph.color = *span->color;
            }
            out.glyphs.push_back(glyph);
        }
        penX += advance;
    }
    // Closes the last line even when nothing is on it, so an empty text still has one line.
    endLine(out.length);
    out.size.y = lineHeight * static_cast<float>(out.lines.size());
    out.boxWidth = style.maxWidth > 0.0f ? style.maxWidth : out.size.x;
    for (TextLine& l : out.lines) l.left = AlignFactor(style.align) * (out.boxWidth - l.width);
    for (PlacedGlyph& g : out.glyphs) g.origin.x += out.lines[static_cast<size_t>(g.line)].left;
    CountVisible(out, style);
    if (out.missingGlyphs > 0)
        Log::Warn("{} characters of \"{}\" have no picture in the font \"{}\"", out.missingGlyphs, out.text, font.name);
}

}  // namespace vr
