// Lays text out and rasterises its glyphs: one per app, shared by every label.
//
// Laying out needs no window and no GPU, and gives the same answer whether or not anything is ever drawn: glyph
// positions come from shaping alone, with font hinting off, and rasterising only reads them. Layouts are cached by
// text and style, so that a label that asks again for the same text costs a lookup. Wrapped lines break by the rules
// of the style font's language (LineBreaks.h).
#pragma once
#include "engine/text/FontTable.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace vr {

struct RichText;

class TextEngine {
public:
    explicit TextEngine(FontTable fonts = FontTable::Default());
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // The engine that labels use: the one the app installed, or one made on first use for a program that installs
    // none (tools, tests). Installing null goes back to that one.
    static TextEngine& Shared();
    static void SetShared(TextEngine* engine);
    // Never the same for two engines of one run; a layout remembers the engine that made it.
    uint64_t Serial() const { return serial_; }

    std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style);
    // The largest whole size, from the style's size down to `minSize`, at which the text fits its box (every
    // character visible, and no line wider than the box when wrapping is off); `minSize` when none fits.
    // Sizes set by tags shrink in proportion.
    std::shared_ptr<const TextLayout> LayoutBestFit(std::string_view text, const TextStyle& style, float minSize);

    // The width of the text on unbroken lines (only its own newlines break it).
    float PreferredWidth(std::string_view text, const TextStyle& style);
    // The height of the text wrapped at the style's width.
    float PreferredHeight(std::string_view text, const TextStyle& style);

    // Every caret stop of the text, in text order, for text inputs; not cached, so ask when the text changes.
    std::vector<CaretStop> Carets(std::string_view text, const TextStyle& style);

    // Places what is missing in the atlas (painted when a page is read) and returns the quads; none for a layout that
    // another engine made. Characters at or past `visibleCharacters` (UTF-16 units; negative shows all) get no quads,
    // for a typewriter reveal. `rasterScale` is screen pixels per design pixel, so that text is rasterised at the size
    // it is seen; quads stay in design pixels.
    TextQuads BuildQuads(const TextLayout& layout, const TextStyle& style, int32_t visibleCharacters = -1,
                         float rasterScale = 1.0f);

    const GlyphAtlas& Atlas() const { return atlas_; }
    const FontTable& Fonts() const { return fonts_; }
    void SetFont(FontEntry entry);
    // A label whose font is this picture font's name draws its pictures; characters it has no picture for are left
    // out and counted as missing.
    void SetPictureFont(PictureFont font);
    void ClearLayoutCache();
    size_t CachedLayoutCount() const;

private:
    struct Pango;
    struct Cache;

    std::shared_ptr<const TextLayout> Build(std::string_view text, const TextStyle& style, float tagScale) const;
    void LayOutPictures(TextLayout& out, const RichText& rich, const std::vector<int32_t>& utf16,
                        const TextStyle& style, const PictureFont& font) const;
    // Takes the glyph's place in the atlas; Paint draws its pixels when the atlas asks.
    GlyphSlot Rasterise(const GlyphKey& key);
    CoverageBitmap Paint(const GlyphKey& key) const;

    uint64_t serial_;
    FontTable fonts_;
    GlyphAtlas atlas_;
    std::unique_ptr<Pango> pango_;
    std::unique_ptr<Cache> cache_;
};

}  // namespace vr
