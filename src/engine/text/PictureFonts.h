// Picture fonts made from the art library: each character's picture, measured at its native size.
#pragma once
#include "engine/text/FontTable.h"

#include <string>
#include <utility>
#include <vector>

namespace vr {

class PictureLibrary;

// The font's size is its tallest picture. A picture that the library cannot find is left out (the library says so).
PictureFont MakePictureFont(PictureLibrary& pictures, std::string name,
                            const std::vector<std::pair<char32_t, std::string>>& glyphs);

}  // namespace vr
