// The Pango and Cairo state of a text engine: the context that shapes, the font options that shaping and rasterising
// share, and the fonts that placed glyphs name by id. Private to engine/text: only its .cpp files include it, so the
// engine's public headers stay free of Pango.
#pragma once
#include "engine/text/LineBreaks.h"
#include "engine/text/TextEngine.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vr {

struct RichText;

namespace text_pango {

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

}  // namespace text_pango

struct TextEngine::Pango {
    text_pango::GObjectPtr<PangoFontMap> fontMap{pango_cairo_font_map_new()};
    text_pango::GObjectPtr<PangoContext> context{pango_font_map_create_context(fontMap.get())};
    cairo_font_options_t* options = cairo_font_options_create();
    // Fonts that glyphs refer to by id; each holds a reference so that its address is never reused.
    std::vector<PangoFont*> fonts;
    std::unordered_map<PangoFont*, int32_t> fontIds;

    Pango();
    ~Pango();
    Pango(const Pango&) = delete;
    Pango& operator=(const Pango&) = delete;

    // Warns once for a family list of which nothing is installed: a misspelt font tag or table entry, which would
    // otherwise fall back to some font without a word.
    void CheckFamilies(const std::string& list);

    // The text laid out in the style, its lines broken by the rules of the style font's language (see LineBreaks.h).
    text_pango::GObjectPtr<PangoLayout> Shape(const RichText& rich, const TextStyle& style, float tagScale,
                                              const FontTable& fonts);

    int32_t FontId(PangoFont* font) {
        auto [it, added] = fontIds.try_emplace(font, static_cast<int32_t>(fonts.size()));
        if (added) fonts.push_back(static_cast<PangoFont*>(g_object_ref(font)));
        return it->second;
    }

private:
    // One layout of the text, with no line breaking inside any of `keepTogether`.
    text_pango::GObjectPtr<PangoLayout> ShapeOnce(const RichText& rich, const TextStyle& style, float tagScale,
                                                  const FontEntry& base, const FontTable& fonts,
                                                  const std::vector<ByteRange>& keepTogether);

    LineBreaker breaker_;
    std::unordered_set<std::string> installed_;
    std::unordered_set<std::string> checked_;
};

}  // namespace vr
