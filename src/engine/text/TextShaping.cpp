// Shaping: a text in a style becomes a Pango layout, and that layout becomes lines, placed glyphs and caret stops.
#include "engine/base/Log.h"
#include "engine/text/RichText.h"
#include "engine/text/TextEngine.h"
#include "engine/text/TextEnginePango.h"
#include "engine/text/TextLayoutRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vr {
namespace {

using text_pango::AttrListDeleter;
using text_pango::FontDescDeleter;
using text_pango::GObjectPtr;
using text_rules::AlignFactor;
using text_rules::CountVisible;
using text_rules::kMinFontSize;
using text_rules::SpanAt;
using text_rules::Wraps;

float FromPango(int value) { return static_cast<float>(value) / static_cast<float>(PANGO_SCALE); }
int ToPango(float value) { return static_cast<int>(std::lround(value * static_cast<float>(PANGO_SCALE))); }

PangoAlignment ToPangoAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return PANGO_ALIGN_LEFT;
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_CENTER;
}

std::string ValidUtf8(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::string(text);
    gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(fixed);
    g_free(fixed);
    return result;
}

void Insert(PangoAttrList* list, PangoAttribute* attr, uint32_t begin, uint32_t end) {
    attr->start_index = begin;
    attr->end_index = end;
    pango_attr_list_insert(list, attr);
}

// A paragraph whose last line is a single character moves one more down, at most this often.
constexpr int kLoneLinePasses = 2;
// Lines too wide for the box let their phrases break anywhere, at most this often before every rule is dropped.
constexpr int kWideLinePasses = 3;

// The bytes of each line wider than the box: a break that the rules forbid would clip the text there.
std::vector<ByteRange> WideLines(PangoLayout* layout, float maxWidth) {
    std::vector<ByteRange> out;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        if (logical.width > ToPango(maxWidth) + PANGO_SCALE / 2)
            out.push_back(
                {static_cast<uint32_t>(line->start_index), static_cast<uint32_t>(line->start_index + line->length)});
    }
    return out;
}

// Drops the ranges kept together on lines that are too wide, so that only those break anywhere; true when any was.
bool LetWideLinesBreak(PangoLayout* layout, float maxWidth, std::vector<ByteRange>& keep) {
    std::vector<ByteRange> wide = WideLines(layout, maxWidth);
    auto onWideLine = [&](const ByteRange& range) {
        return std::any_of(wide.begin(), wide.end(),
                           [&](const ByteRange& line) { return range.begin < line.end && line.begin < range.end; });
    };
    auto kept = keep.size();
    std::erase_if(keep, onWideLine);
    return keep.size() != kept;
}

// Calls visit(begin, end) with the byte range of the last line of each paragraph laid out on more than one line.
template <typename Visit>
void ForEachLastLineOfWrappedParagraph(PangoLayout* layout, const std::string& text, Visit&& visit) {
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        auto begin = static_cast<size_t>(line->start_index);
        size_t end = std::min(begin + static_cast<size_t>(line->length), text.size());
        bool endsParagraph = end == text.size() || text[end] == '\n' || text[end] == '\r';
        if (line->is_paragraph_start || !endsParagraph || begin == 0) continue;
        visit(begin, end);
    }
}

// For each paragraph of more than one line whose last line holds a single character (spaces and punctuation aside),
// the range that joins that character to the one before it, so that the line breaks one place earlier.
std::vector<ByteRange> LoneLastLines(PangoLayout* layout, const std::string& text, const std::vector<ByteRange>&) {
    std::vector<ByteRange> out;
    ForEachLastLineOfWrappedParagraph(layout, text, [&](size_t begin, size_t end) {
        if (LineBreaker::CharactersThatCount(std::string_view(text).substr(begin, end - begin)) > 1) return;
        const char* start = text.c_str() + begin;
        auto before = static_cast<uint32_t>(g_utf8_prev_char(start) - text.c_str());
        auto after = static_cast<uint32_t>(g_utf8_next_char(start) - text.c_str());
        out.push_back({before, after});
    });
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The paragraph ends of a text written with spaces between its words whose last line holds a single word, each with
// the word before it, so that the two are kept together on the last line.
std::vector<ByteRange> LoneLastWords(PangoLayout* layout, const std::string& text, const std::vector<ByteRange>&) {
    std::vector<ByteRange> out;
    ForEachLastLineOfWrappedParagraph(layout, text, [&](size_t begin, size_t end) {
        size_t first = begin, last = end;
        while (first < last && IsSpace(text[first])) ++first;
        while (last > first && IsSpace(text[last - 1])) --last;
        if (first == last || std::any_of(text.begin() + static_cast<std::ptrdiff_t>(first),
                                         text.begin() + static_cast<std::ptrdiff_t>(last), IsSpace))
            return;
        size_t before = begin;
        while (before > 0 && IsSpace(text[before - 1])) --before;
        while (before > 0 && !IsSpace(text[before - 1]) && text[before - 1] != '\n') --before;
        if (before < begin) out.push_back({static_cast<uint32_t>(before), static_cast<uint32_t>(last)});
    });
    return out;
}

// The paragraph ends of a text whose words Pango finds by its dictionary (Thai, written without spaces between its
// words) whose last line holds a single word: one that the dictionary finds, or one piece of another script with no
// place to break inside it ("x3!", a number, a name filled in as the game runs). Each is given with the word before
// it, from the place to break before that word, so that the two are kept together on the last line. A last line that
// starts a range already kept together is such a pair, one that has no place to break only because it is kept so.
std::vector<ByteRange> LoneLastDictionaryWords(PangoLayout* layout, const std::string& text,
                                               const std::vector<ByteRange>& kept) {
    int attrCount = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &attrCount);
    const char* start = text.c_str();
    const auto charAt = [&](size_t byte) { return static_cast<int>(g_utf8_pointer_to_offset(start, start + byte)); };
    std::vector<ByteRange> out;
    ForEachLastLineOfWrappedParagraph(layout, text, [&](size_t begin, size_t end) {
        size_t first = begin, last = end;
        while (first < last && IsSpace(text[first])) ++first;
        while (last > first && IsSpace(text[last - 1])) --last;
        if (first == last || std::any_of(kept.begin(), kept.end(), [&](const ByteRange& range) {
                return range.begin <= first && first < range.end;
            }))
            return;
        const int lastChar = std::min(charAt(last), attrCount);
        for (int c = charAt(first) + 1; c < lastChar; ++c)
            if (attrs[c].is_line_break) return;
        size_t before = begin;
        while (before > 0 && IsSpace(text[before - 1])) --before;
        if (before == 0 || text[before - 1] == '\n' || text[before - 1] == '\r') return;
        int word = std::min(charAt(before), attrCount) - 1;
        while (word > 0 && !attrs[word].is_line_break) --word;
        const auto from = static_cast<uint32_t>(g_utf8_offset_to_pointer(start, word) - start);
        out.push_back({from, static_cast<uint32_t>(last)});
    });
    return out;
}

// The rule that keeps a paragraph of the language from ending on a lone character or word; null for none.
using LoneLastFinder = std::vector<ByteRange> (*)(PangoLayout*, const std::string&, const std::vector<ByteRange>&);
LoneLastFinder LoneLastRule(std::string_view language) {
    if (LineBreaker::AvoidsLoneLastCharacter(language)) return LoneLastLines;
    if (LineBreaker::FindsWordsByDictionary(language)) return LoneLastDictionaryWords;
    if (LineBreaker::AvoidsLoneLastWord(language)) return LoneLastWords;
    return nullptr;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

TextEngine::Pango::Pango() {
    // Unhinted outlines and metrics: positions depend on the font and size alone, never on a raster grid.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options);
    pango_cairo_context_set_resolution(context.get(), 72.0);
}

TextEngine::Pango::~Pango() {
    for (PangoFont* font : fonts) g_object_unref(font);
    cairo_font_options_destroy(options);
}

void TextEngine::Pango::CheckFamilies(const std::string& list) {
    if (checked_.contains(list)) return;
    checked_.insert(list);
    if (installed_.empty()) {
        PangoFontFamily** all = nullptr;
        int count = 0;
        pango_font_map_list_families(fontMap.get(), &all, &count);
        for (int i = 0; i < count; ++i) installed_.insert(Lower(pango_font_family_get_name(all[i])));
        g_free(all);
    }
    std::string_view rest = list;
    while (!rest.empty()) {
        size_t comma = std::min(rest.find(','), rest.size());
        std::string_view name = rest.substr(0, comma);
        rest.remove_prefix(std::min(comma + 1, rest.size()));
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (installed_.contains(Lower(name))) return;
    }
    Log::Warn("no font of \"{}\" is installed; text falls back to another font", list);
}

GObjectPtr<PangoLayout> TextEngine::Pango::Shape(const RichText& rich, const TextStyle& style, float tagScale,
                                                 const FontTable& fonts) {
    FontEntry base = fonts.Resolve(style.font);
    CheckFamilies(base.families);
    if (!Wraps(style)) return ShapeOnce(rich, style, tagScale, base, fonts, {});
    const std::string_view language = LineBreaker::LanguageOfText(rich.text, base.language);
    std::vector<ByteRange> keep = breaker_.UnbreakableRanges(rich.text, language);
    GObjectPtr<PangoLayout> layout = ShapeOnce(rich, style, tagScale, base, fonts, keep);
    // A phrase longer than the whole line breaks anywhere rather than leave the box.
    for (int pass = 0; pass < kWideLinePasses && LetWideLinesBreak(layout.get(), style.maxWidth, keep); ++pass)
        layout = ShapeOnce(rich, style, tagScale, base, fonts, keep);
    if (!WideLines(layout.get(), style.maxWidth).empty() && !keep.empty()) {
        keep.clear();
        layout = ShapeOnce(rich, style, tagScale, base, fonts, keep);
    }
    const LoneLastFinder lonely = LoneLastRule(language);
    if (!lonely) return layout;
    for (int pass = 0; pass < kLoneLinePasses; ++pass) {
        std::vector<ByteRange> lone = lonely(layout.get(), rich.text, keep);
        if (lone.empty()) break;
        keep.insert(keep.end(), lone.begin(), lone.end());
        GObjectPtr<PangoLayout> retry = ShapeOnce(rich, style, tagScale, base, fonts, keep);
        if (!WideLines(retry.get(), style.maxWidth).empty() ||
            pango_layout_get_line_count(retry.get()) > pango_layout_get_line_count(layout.get()))
            break;
        layout = std::move(retry);
    }
    return layout;
}

// A Pango layout of shown text in a style: the one place where style becomes Pango's attributes.
GObjectPtr<PangoLayout> TextEngine::Pango::ShapeOnce(const RichText& rich, const TextStyle& style, float tagScale,
                                                     const FontEntry& base, const FontTable& fonts,
                                                     const std::vector<ByteRange>& keepTogether) {
    auto textEnd = static_cast<uint32_t>(rich.text.size());
    GObjectPtr<PangoLayout> layout(pango_layout_new(context.get()));
    pango_layout_set_text(layout.get(), rich.text.data(), static_cast<int>(rich.text.size()));

    std::unique_ptr<PangoFontDescription, FontDescDeleter> desc(pango_font_description_new());
    pango_font_description_set_family(desc.get(), base.families.c_str());
    pango_font_description_set_absolute_size(desc.get(), std::max(style.size, kMinFontSize) * PANGO_SCALE);
    pango_font_description_set_weight(desc.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), desc.get());

    std::unique_ptr<PangoAttrList, AttrListDeleter> attrs(pango_attr_list_new());
    if (!base.language.empty())
        Insert(attrs.get(), pango_attr_language_new(pango_language_from_string(base.language.c_str())), 0, textEnd);
    if (style.characterSpacing != 0.0f)
        Insert(attrs.get(), pango_attr_letter_spacing_new(ToPango(style.characterSpacing)), 0, textEnd);
    for (const RichSpan& span : rich.spans) {
        if (span.size)
            Insert(attrs.get(), pango_attr_size_new_absolute(ToPango(*span.size * tagScale)), span.begin, span.end);
        if (span.bold) Insert(attrs.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD), span.begin, span.end);
        if (span.font.empty()) continue;
        FontEntry font = fonts.Resolve(span.font);
        CheckFamilies(font.families);
        Insert(attrs.get(), pango_attr_family_new(font.families.c_str()), span.begin, span.end);
        if (!font.language.empty())
            Insert(attrs.get(), pango_attr_language_new(pango_language_from_string(font.language.c_str())), span.begin,
                   span.end);
    }
    for (const ByteRange& range : keepTogether)
        Insert(attrs.get(), pango_attr_allow_breaks_new(FALSE), range.begin, range.end);
    pango_layout_set_attributes(layout.get(), attrs.get());

    if (Wraps(style)) {
        pango_layout_set_width(layout.get(), ToPango(style.maxWidth));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout.get(), ToPangoAlignment(style.align));
    if (style.lineSpacing != 1.0f) pango_layout_set_line_spacing(layout.get(), std::max(style.lineSpacing, 0.01f));
    return layout;
}

std::shared_ptr<const TextLayout> TextEngine::Build(std::string_view source, const TextStyle& style,
                                                    float tagScale) const {
    std::string valid = ValidUtf8(source);
    RichText rich = style.richText ? RichText::Parse(valid) : RichText::Plain(valid);
    auto out = std::make_shared<TextLayout>();
    out->engine = serial_;
    out->text = rich.text;
    out->length = Utf16Length(rich.text);
    out->fontSize = style.size;
    std::vector<int32_t> utf16 = Utf16IndexOfBytes(rich.text);
    if (const PictureFont* pictures = fonts_.FindPictureFont(style.font)) {
        LayOutPictures(*out, rich, utf16, style, *pictures);
        return out;
    }
    GObjectPtr<PangoLayout> layout = pango_->Shape(rich, style, tagScale, fonts_);
    FontEntry base = fonts_.Resolve(style.font);
    bool wrapping = Wraps(style);

    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);

    // Lines: their extents and the widest of them.
    PangoLayoutIter* it = pango_layout_get_iter(layout.get());
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        PangoRectangle rect;
        pango_layout_iter_get_line_extents(it, nullptr, &rect);
        TextLine entry;
        auto start = static_cast<size_t>(line->start_index);
        auto end = std::min(start + static_cast<size_t>(line->length), rich.text.size());
        // A line's length leaves out the newline that ends it; count it with the line, as it is never drawn.
        if (rich.text.compare(end, 2, "\r\n") == 0)
            end += 2;
        else if (end < rich.text.size() && (rich.text[end] == '\n' || rich.text[end] == '\r'))
            ++end;
        entry.firstChar = utf16[start];
        entry.charCount = utf16[end] - utf16[start];
        entry.left = FromPango(rect.x);
        entry.width = FromPango(rect.width);
        entry.top = FromPango(rect.y);
        entry.height = FromPango(rect.height);
        entry.baseline = FromPango(pango_layout_iter_get_baseline(it));
        out->lines.push_back(entry);
        out->size.x = std::max(out->size.x, entry.width);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    out->size.y = FromPango(logical.height);
    out->boxWidth = style.maxWidth > 0.0f ? style.maxWidth : out->size.x;

    // Unwrapped text is aligned against its own widest line; place that block inside the box.
    float shiftX = wrapping ? 0.0f : AlignFactor(style.align) * (out->boxWidth - out->size.x);
    for (TextLine& line : out->lines) {
        line.left += shiftX;
        // Flip to y up.
        line.top = -line.top;
        line.baseline = -line.baseline;
    }

    // Glyphs, run by run.
    it = pango_layout_get_iter(layout.get());
    int32_t lineIndex = 0;
    PangoLayoutLine* currentLine = pango_layout_iter_get_line_readonly(it);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        if (line != currentLine) {
            currentLine = line;
            ++lineIndex;
        }
        PangoGlyphItem* run = pango_layout_iter_get_run_readonly(it);
        if (!run) continue;
        PangoRectangle runRect;
        pango_layout_iter_get_run_extents(it, nullptr, &runRect);
        int baseline = pango_layout_iter_get_baseline(it);
        int32_t fontId = pango_->FontId(run->item->analysis.font);
        int penX = runRect.x;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run->glyphs->glyphs[i];
            int x = penX + info.geometry.x_offset;
            penX += info.geometry.width;
            if (info.glyph == PANGO_GLYPH_EMPTY) continue;
            auto byte = static_cast<uint32_t>(run->item->offset + run->glyphs->log_clusters[i]);
            if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                ++out->missingGlyphs;
                continue;
            }
            PlacedGlyph glyph;
            glyph.font = fontId;
            glyph.glyph = info.glyph;
            glyph.origin = {FromPango(x) + shiftX, -FromPango(baseline + info.geometry.y_offset)};
            glyph.charIndex = utf16[std::min<size_t>(byte, rich.text.size())];
            glyph.line = lineIndex;
            if (const RichSpan* span = SpanAt(rich.spans, byte); span && span->color) {
                glyph.tagColor = true;
                glyph.color = *span->color;
            }
            out->glyphs.push_back(glyph);
        }
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);

    CountVisible(*out, style);
    if (out->missingGlyphs > 0)
        Log::Warn("{} characters of \"{}\" have no glyph in \"{}\"", out->missingGlyphs, out->text, base.families);
    return out;
}

std::vector<CaretStop> TextEngine::Carets(std::string_view source, const TextStyle& style) {
    auto measured = Layout(source, style);
    if (fonts_.FindPictureFont(style.font)) {
        // Every character of a picture font is a cluster of its own.
        std::vector<CaretStop> stops;
        for (const PlacedGlyph& g : measured->glyphs) stops.push_back({g.charIndex, g.line, g.origin.x});
        const TextLine& last = measured->lines.back();
        stops.push_back({measured->length, measured->LineCount() - 1, last.left + last.width});
        return stops;
    }
    std::string valid = ValidUtf8(source);
    RichText rich = style.richText ? RichText::Parse(valid) : RichText::Plain(valid);
    GObjectPtr<PangoLayout> layout = pango_->Shape(rich, style, 1.0f, fonts_);
    float shiftX = Wraps(style) ? 0.0f : AlignFactor(style.align) * (measured->boxWidth - measured->size.x);
    int count = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout.get(), &count);
    std::vector<int32_t> utf16 = Utf16IndexOfBytes(rich.text);
    std::vector<CaretStop> stops;
    const char* text = rich.text.c_str();
    const char* at = text;
    for (int i = 0; i < count; ++i) {
        auto byte = static_cast<int>(at - text);
        if (attrs[i].is_cursor_position) {
            int line = 0, lineX = 0;
            pango_layout_index_to_line_x(layout.get(), byte, FALSE, &line, &lineX);
            PangoRectangle pos;  // in layout space, unlike the line's own x
            pango_layout_index_to_pos(layout.get(), byte, &pos);
            stops.push_back({utf16[static_cast<size_t>(byte)], line, FromPango(pos.x) + shiftX});
        }
        if (*at) at = g_utf8_next_char(at);
    }
    return stops;
}

}  // namespace vr
