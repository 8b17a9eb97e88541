// Which font families draw which language. A label names a font by table name ("EN", "RU", "TH"...); the table
// turns it into a family list, tried in order for each character, and the language tag that guides shaping and the
// choice between Chinese, Japanese and Korean forms of shared characters.
#pragma once
#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vr {

struct FontEntry {
    std::string name;      // "EN"
    std::string families;  // "Quicksand, Noto Sans"
    std::string language;  // BCP 47 tag, "en"
};

// A font drawn with pictures, one a character: score digits, reward counters. Sizes are design pixels at the font's
// own size; a label at another size scales them.
struct PictureGlyph {
    std::string picture;  // address in the art library
    glm::vec2 size{};
};

struct PictureFont {
    std::string name;
    float size = 0.0f;  // the height of a line at which the glyph sizes are given
    std::unordered_map<char32_t, PictureGlyph> glyphs;
};

class FontTable {
public:
    // The game's eight fonts: EN (also every Latin language), RU, ZHS, ZHT, JP, KO, VI and TH.
    static FontTable Default();

    // Adds or replaces an entry.
    void Set(FontEntry entry);
    // The entry with this name; a name that is not in the table is taken as a family list of its own.
    FontEntry Resolve(std::string_view name) const;
    const std::vector<FontEntry>& Entries() const { return entries_; }

    void SetPictureFont(PictureFont font);
    const PictureFont* FindPictureFont(std::string_view name) const;

private:
    std::vector<FontEntry> entries_;
    std::vector<PictureFont> pictureFonts_;
};

}  // namespace vr
