#include "engine/text/TextEngine.h"

#include "engine/base/Log.h"
#include "engine/text/RichText.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <list>
#include <unordered_map>
#include <unordered_set>

namespace vr {
namespace {

// Smaller sizes are taken as this: nothing is legible below it, and zero would make no font at all.
constexpr float kMinFontSize = 1.0f;

// Enough for every label of a few screens and their best-fit answers; older layouts are dropped first.
constexpr size_t kLayoutCacheCapacity = 2048;

template <typename T>
struct GObjectDeleter {
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

struct AttrListDeleter {
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};
struct FontDescDeleter {
    void operator()(PangoFontDescription* desc) const { pango_font_description_free(desc); }
};
struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
};

float FromPango(int value) { return static_cast<float>(value) / static_cast<float>(PANGO_SCALE); }
int ToPango(float value) { return static_cast<int>(std::lround(value * static_cast<float>(PANGO_SCALE))); }

float AlignFactor(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return 0.0f;
        case TextAlign::Center:
            return 0.5f;
        case TextAlign::Right:
            return 1.0f;
    }
    return 0.5f;
}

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

bool Wraps(const TextStyle& style) { return style.wrap && style.maxWidth > 0.0f; }

// Characters count as visible up to the first line that leaves the box.
void CountVisible(TextLayout& layout, const TextStyle& style) {
    layout.visibleCharacters = layout.length;
    for (const TextLine& line : layout.lines) {
        bool below = style.maxHeight > 0.0f && -line.top + line.height > style.maxHeight + 0.01f;
        bool wide = !Wraps(style) && style.maxWidth > 0.0f && line.width > style.maxWidth + 0.01f;
        if (below || wide) {
            layout.visibleCharacters = line.firstChar;
            return;
        }
    }
}

const RichSpan* SpanAt(const std::vector<RichSpan>& spans, uint32_t byte) {
    auto it =
        std::upper_bound(spans.begin(), spans.end(), byte, [](uint32_t b, const RichSpan& s) { return b < s.end; });
    return it != spans.end() && it->begin <= byte ? &*it : nullptr;
}

}  // namespace

struct TextEngine::Pango {
    GObjectPtr<PangoFontMap> fontMap{pango_cairo_font_map_new()};
    GObjectPtr<PangoContext> context{pango_font_map_create_context(fontMap.get())};
    cairo_font_options_t* options = cairo_font_options_create();
    // Fonts that glyphs refer to by id; each holds a reference so that its address is never reused.
    std::vector<PangoFont*> fonts;
    std::unordered_map<PangoFont*, int32_t> fontIds;

    Pango() {
        // Unhinted outlines and metrics: positions depend on the font and size alone, never on a raster grid.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context.get(), options);
        pango_cairo_context_set_resolution(context.get(), 72.0);
    }
    ~Pango() {
        for (PangoFont* font : fonts) g_object_unref(font);
        cairo_font_options_destroy(options);
    }
    Pango(const Pango&) = delete;
    Pango& operator=(const Pango&) = delete;

    // Warns once for a family list of which nothing is installed: a misspelt font tag or table entry, which would
    // otherwise fall back to some font without a word.
    void CheckFamilies(const std::string& list) {
        if (checked.contains(list)) return;
        checked.insert(list);
        if (installed.empty()) {
            PangoFontFamily** all = nullptr;
            int count = 0;
            pango_font_map_list_families(fontMap.get(), &all, &count);
            for (int i = 0; i < count; ++i) installed.insert(Lower(pango_font_family_get_name(all[i])));
            g_free(all);
        }
        std::string_view rest = list;
        while (!rest.empty()) {
            size_t comma = std::min(rest.find(','), rest.size());
            std::string_view name = rest.substr(0, comma);
            rest.remove_prefix(std::min(comma + 1, rest.size()));
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            if (installed.contains(Lower(name))) return;
        }
        Log::Warn("no font of \"{}\" is installed; text falls back to another font", list);
    }

    static std::string Lower(std::string_view text) {
        std::string lower(text);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }

    std::unordered_set<std::string> installed;
    std::unordered_set<std::string> checked;

    GObjectPtr<PangoLayout> Shape(const RichText& rich, const TextStyle& style, float tagScale, const FontTable& fonts);

    int32_t FontId(PangoFont* font) {
        auto [it, added] = fontIds.try_emplace(font, static_cast<int32_t>(fonts.size()));
        if (added) fonts.push_back(static_cast<PangoFont*>(g_object_ref(font)));
        return it->second;
    }
};

struct TextEngine::Cache {
    using Entry = std::pair<std::string, std::shared_ptr<const TextLayout>>;
    std::list<Entry> order;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;

    std::shared_ptr<const TextLayout> Find(const std::string& key) {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        order.splice(order.begin(), order, it->second);
        return it->second->second;
    }
    void Put(std::string key, std::shared_ptr<const TextLayout> layout) {
        order.emplace_front(key, std::move(layout));
        index[std::move(key)] = order.begin();
        if (order.size() > kLayoutCacheCapacity) {
            index.erase(order.back().first);
            order.pop_back();
        }
    }
};

namespace {
std::atomic<uint64_t> nextSerial{1};
TextEngine* installed = nullptr;
}  // namespace

TextEngine& TextEngine::Shared() {
    if (installed) return *installed;
    static TextEngine fallback;
    return fallback;
}

void TextEngine::SetShared(TextEngine* engine) { installed = engine; }

TextEngine::TextEngine(FontTable fonts)
    : serial_(nextSerial++),
      fonts_(std::move(fonts)),
      pango_(std::make_unique<Pango>()),
      cache_(std::make_unique<Cache>()) {}

TextEngine::~TextEngine() {
    if (installed == this) installed = nullptr;
}

void TextEngine::SetFont(FontEntry entry) {
    fonts_.Set(std::move(entry));
    ClearLayoutCache();
}

void TextEngine::SetPictureFont(PictureFont font) {
    fonts_.SetPictureFont(std::move(font));
    ClearLayoutCache();
}

void TextEngine::ClearLayoutCache() { *cache_ = Cache(); }

size_t TextEngine::CachedLayoutCount() const { return cache_->order.size(); }

std::shared_ptr<const TextLayout> TextEngine::Layout(std::string_view text, const TextStyle& style) {
    std::string key = style.LayoutKey();
    key.push_back('\n');
    key.append(text);
    if (auto cached = cache_->Find(key)) return cached;
    auto layout = Build(text, style, 1.0f);
    cache_->Put(std::move(key), layout);
    return layout;
}

std::shared_ptr<const TextLayout> TextEngine::LayoutBestFit(std::string_view text, const TextStyle& style,
                                                            float minSize) {
    std::string key = fmt::format("fit {}|{}\n{}", minSize, style.LayoutKey(), text);
    if (auto cached = cache_->Find(key)) return cached;
    auto fits = [&](const TextLayout& layout) {
        bool fitsWidth = style.wrap || style.maxWidth <= 0.0f || layout.size.x <= style.maxWidth + 0.01f;
        return layout.Fits() && fitsWidth;
    };
    TextStyle trial = style;
    auto build = [&](float size) {
        trial.size = size;
        return Build(text, trial, size / std::max(style.size, kMinFontSize));
    };
    // A smaller size never fits worse, so halve the range of whole sizes; each new size loads fonts, which is what
    // costs, so the few tries matter.
    auto low = static_cast<int>(std::ceil(minSize)), high = static_cast<int>(std::floor(style.size));
    std::shared_ptr<const TextLayout> layout = build(static_cast<float>(high));
    if (!fits(*layout)) {
        std::shared_ptr<const TextLayout> best;
        --high;
        while (low <= high) {
            int middle = low + (high - low + 1) / 2;
            auto tried = build(static_cast<float>(middle));
            if (fits(*tried)) {
                best = std::move(tried);
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        layout = best ? std::move(best) : build(minSize);
    }
    cache_->Put(std::move(key), layout);
    return layout;
}

float TextEngine::PreferredWidth(std::string_view text, const TextStyle& style) {
    TextStyle unbounded = style;
    unbounded.maxWidth = 0.0f;
    unbounded.maxHeight = 0.0f;
    return Layout(text, unbounded)->size.x;
}

float TextEngine::PreferredHeight(std::string_view text, const TextStyle& style) {
    TextStyle unbounded = style;
    unbounded.maxHeight = 0.0f;
    return Layout(text, unbounded)->size.y;
}

// A Pango layout of shown text in a style: the one place where style becomes Pango's attributes.
GObjectPtr<PangoLayout> TextEngine::Pango::Shape(const RichText& rich, const TextStyle& style, float tagScale,
                                                 const FontTable& fonts) {
    auto textEnd = static_cast<uint32_t>(rich.text.size());
    GObjectPtr<PangoLayout> layout(pango_layout_new(context.get()));
    pango_layout_set_text(layout.get(), rich.text.data(), static_cast<int>(rich.text.size()));

    FontEntry base = fonts.Resolve(style.font);
    CheckFamilies(base.families);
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

void TextEngine::LayOutPictures(TextLayout& out, const RichText& rich, const std::vector<int32_t>& utf16,
                                const TextStyle& style, const PictureFont& font) const {
    float scale = std::max(style.size, kMinFontSize) / (font.size > 0.0f ? font.size : std::max(style.size, 1.0f));
    float lineHeight = std::max(font.size, 1.0f) * scale * style.lineSpacing;
    // A space that the font has no picture for still parts words.
    float space = lineHeight * 0.3f;
    std::unordered_map<std::string, int32_t> pictureIndex;
    size_t lineStartGlyph = 0;
    TextLine line;
    float penX = 0.0f;
    auto endLine = [&](int32_t nextChar) {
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
            endLine(charIndex + 1);
            continue;
        }
        auto it = font.glyphs.find(static_cast<char32_t>(c));
        if (it == font.glyphs.end() && c != ' ') {
            ++out.missingGlyphs;
            continue;
        }
        float advance = (it == font.glyphs.end() ? space : it->second.size.x * scale) + style.characterSpacing;
        if (Wraps(style) && penX > 0.0f && penX + advance - style.characterSpacing > style.maxWidth) endLine(charIndex);
        if (it != font.glyphs.end()) {
            PlacedGlyph glyph;
            glyph.font = -1;
            glyph.glyph = c;
            glyph.origin.x = penX;
            glyph.charIndex = charIndex;
            glyph.line = static_cast<int32_t>(out.lines.size());
            glyph.pictureSize = it->second.size * scale;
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
    endLine(out.length);
    out.size.y = lineHeight * static_cast<float>(out.lines.size());
    out.boxWidth = style.maxWidth > 0.0f ? style.maxWidth : out.size.x;
    for (TextLine& l : out.lines) l.left = AlignFactor(style.align) * (out.boxWidth - l.width);
    for (PlacedGlyph& g : out.glyphs) g.origin.x += out.lines[static_cast<size_t>(g.line)].left;
    CountVisible(out, style);
    if (out.missingGlyphs > 0)
        Log::Warn("{} characters of \"{}\" have no picture in the font \"{}\"", out.missingGlyphs, out.text, font.name);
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

GlyphSlot TextEngine::Rasterise(const GlyphKey& key) {
    auto* font = PANGO_CAIRO_FONT(pango_->fonts[static_cast<size_t>(key.font)]);
    cairo_scaled_font_t* shaped = pango_cairo_font_get_scaled_font(font);
    if (!shaped) return atlas_.Add(key, Bitmap(), 0, 0);
    // The same face at raster size: one unit of the new font matrix is one raster pixel.
    double scale = key.scale64 / 64.0;
    double outline = key.outline64 / 64.0;
    cairo_matrix_t fontMatrix;
    cairo_scaled_font_get_font_matrix(shaped, &fontMatrix);
    cairo_matrix_scale(&fontMatrix, scale, scale);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    std::unique_ptr<cairo_scaled_font_t, CairoDeleter> raster(
        cairo_scaled_font_create(cairo_scaled_font_get_font_face(shaped), &fontMatrix, &identity, pango_->options));

    cairo_glyph_t glyph{key.glyph, 0.0, 0.0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(raster.get(), &glyph, 1, &ext);
    if (ext.width <= 0.0 || ext.height <= 0.0) return atlas_.Add(key, Bitmap(), 0, 0);

    // One clear pixel around the ink for antialiasing, and the outline beyond it.
    double pad = 1.0 + std::ceil(outline);
    auto left = static_cast<int32_t>(std::floor(ext.x_bearing - pad));
    auto top = static_cast<int32_t>(std::floor(ext.y_bearing - pad));
    auto right = static_cast<int32_t>(std::ceil(ext.x_bearing + ext.width + pad));
    auto bottom = static_cast<int32_t>(std::ceil(ext.y_bearing + ext.height + pad));
    int32_t w = right - left, h = bottom - top;

    std::unique_ptr<cairo_surface_t, CairoDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    cairo_set_scaled_font(cr.get(), raster.get());
    glyph.x = -left;
    glyph.y = -top;
    if (outline > 0.0) {
        cairo_glyph_path(cr.get(), &glyph, 1);
        cairo_set_line_width(cr.get(), 2.0 * outline);
        cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr.get());
        cairo_fill(cr.get());
    } else {
        cairo_show_glyphs(cr.get(), &glyph, 1);
    }
    cairo_surface_flush(surface.get());

    Bitmap picture(w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) picture.At(x, y) = Rgba8{255, 255, 255, data[y * stride + x]};
    return atlas_.Add(key, picture, left, top);
}

TextQuads TextEngine::BuildQuads(const TextLayout& layout, const TextStyle& style, int32_t visibleCharacters,
                                 float rasterScale) {
    TextQuads out;
    if (layout.engine != serial_) {
        Log::Error("a text layout was drawn by a text engine that did not make it");
        return out;
    }
    int32_t scale64 = std::max(1, static_cast<int32_t>(std::lround(rasterScale * 64.0f)));
    float scale = static_cast<float>(scale64) / 64.0f;
    int32_t outline64 = static_cast<int32_t>(std::lround(std::max(style.outlineWidth, 0.0f) * scale * 64.0f));
    float height = std::max(layout.size.y, 1.0f);
    auto fillAt = [&](const PlacedGlyph& g, float y) {
        if (g.tagColor) return g.color;
        if (!style.gradient) return style.color;
        float t = std::clamp(-y / height, 0.0f, 1.0f);
        return style.gradientTop + (style.gradientBottom - style.gradientTop) * t;
    };
    bool first = true;
    auto emitPicture = [&](const PlacedGlyph& g, GlyphLayer layer) {
        glm::vec2 shift = layer == GlyphLayer::Shadow ? style.shadowOffset : glm::vec2(0.0f);
        glm::vec2 low = g.origin + shift, high = low + g.pictureSize;
        GlyphQuad quad;
        quad.corners = {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)};
        glm::vec4 bottom = fillAt(g, g.origin.y), top = fillAt(g, g.origin.y + g.pictureSize.y);
        if (layer == GlyphLayer::Shadow)
            quad.colors.fill(glm::vec4(glm::vec3(style.shadowColor), style.shadowColor.a * (top.a + bottom.a) * 0.5f));
        else
            quad.colors = {bottom, top, top, bottom};
        quad.uv = {0.0f, 0.0f, 1.0f, 1.0f};
        quad.page = -1;
        quad.picture = g.picture;
        quad.charIndex = g.charIndex;
        quad.layer = layer;
        glm::vec4 rect{low, high};
        out.bounds = first ? rect
                           : glm::vec4(std::min(out.bounds.x, rect.x), std::min(out.bounds.y, rect.y),
                                       std::max(out.bounds.z, rect.z), std::max(out.bounds.w, rect.w));
        first = false;
        out.quads.push_back(quad);
    };
    auto emit = [&](const PlacedGlyph& g, GlyphLayer layer) {
        if (g.picture >= 0) {
            // Pictures carry their own rim: they take a shadow, but no outline.
            if (layer != GlyphLayer::Outline) emitPicture(g, layer);
            return;
        }
        // A shadow is the silhouette of what it lies under: the outline when there is one.
        bool silhouette = layer == GlyphLayer::Outline || (layer == GlyphLayer::Shadow && outline64 > 0);
        GlyphKey key{g.font, g.glyph, silhouette ? outline64 : 0, scale64};
        std::optional<GlyphSlot> found = atlas_.Find(key);
        GlyphSlot slot = found ? *found : Rasterise(key);
        if (slot.page < 0) return;
        glm::vec2 shift = layer == GlyphLayer::Shadow ? style.shadowOffset : glm::vec2(0.0f);
        float x0 = g.origin.x + static_cast<float>(slot.left) / scale + shift.x;
        float y1 = g.origin.y - static_cast<float>(slot.top) / scale + shift.y;
        float x1 = x0 + static_cast<float>(slot.width) / scale;
        float y0 = y1 - static_cast<float>(slot.height) / scale;
        GlyphQuad quad;
        quad.corners = {glm::vec2(x0, y0), glm::vec2(x0, y1), glm::vec2(x1, y1), glm::vec2(x1, y0)};
        glm::vec4 bottom = fillAt(g, y0 - shift.y), top = fillAt(g, y1 - shift.y);
        if (layer == GlyphLayer::Outline) {
            quad.colors.fill(style.outlineColor);
        } else if (layer == GlyphLayer::Shadow) {
            // Fades with what casts it.
            glm::vec4 caster = outline64 > 0 ? style.outlineColor : (top + bottom) * 0.5f;
            quad.colors.fill(glm::vec4(glm::vec3(style.shadowColor), style.shadowColor.a * caster.a));
        } else {
            quad.colors = {bottom, top, top, bottom};
        }
        constexpr auto page = static_cast<float>(GlyphAtlas::kPageSize);
        quad.uv = {static_cast<float>(slot.x) / page, static_cast<float>(slot.y) / page,
                   static_cast<float>(slot.x + slot.width) / page, static_cast<float>(slot.y + slot.height) / page};
        quad.page = slot.page;
        quad.charIndex = g.charIndex;
        quad.layer = layer;
        glm::vec4 rect{x0, y0, x1, y1};
        out.bounds = first ? rect
                           : glm::vec4(std::min(out.bounds.x, x0), std::min(out.bounds.y, y0),
                                       std::max(out.bounds.z, x1), std::max(out.bounds.w, y1));
        first = false;
        out.quads.push_back(quad);
    };
    auto shown = [&](const PlacedGlyph& g) { return visibleCharacters < 0 || g.charIndex < visibleCharacters; };
    auto pass = [&](GlyphLayer layer) {
        for (const PlacedGlyph& g : layout.glyphs)
            if (shown(g)) emit(g, layer);
    };
    if (style.shadow) pass(GlyphLayer::Shadow);
    if (outline64 > 0) pass(GlyphLayer::Outline);
    pass(GlyphLayer::Fill);
    return out;
}

}  // namespace vr
