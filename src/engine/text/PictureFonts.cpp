/*
 * Looks up each character's picture by address and records that address with the picture's size,
 * which is what layout needs to measure a text.
 */
#include "engine/text/PictureFonts.h"

#include "engine/assets/PictureLibrary.h"
#include "engine/render/Picture.h"

namespace vr {

PictureFont MakePictureFont(PictureLibrary& pictures, std::string name,
                            const std::vector<std::pair<char32_t, std::string>>& glyphs) {
    PictureFont font;
    font.name = std::move(name);
    for (const auto& [character, address] : glyphs) {
        const Picture* picture = pictures.Find(address);
        if (!picture) continue;
        // A repeated character keeps the last picture found.
        font.glyphs[character] = PictureGlyph{address, picture->size};
        font.size = std::max(font.size, picture->size.y);
    }
    return font;
}

}  // namespace vr
