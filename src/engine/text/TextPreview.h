// Draws laid-out text into a bitmap on the CPU, for tools and tests that look at text without a GPU. Quads are
// taken as axis-aligned and sampled at the nearest texel; the GL renderer is what the game draws with.
#pragma once
#include "engine/render/Bitmap.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace vr {

// `origin` is where layout space's origin falls in the target, in pixels from its top-left corner; `scale` is target
// pixels per design pixel.
void ComposeText(Bitmap& target, const TextQuads& text, const GlyphAtlas& atlas, glm::vec2 origin, float scale = 1.0f);

// The smallest rectangle (min x, min y, max x, max y; pixels, y down) holding every pixel with alpha above
// `threshold`; all -1 when there is none.
glm::ivec4 InkBounds(const Bitmap& picture, uint8_t threshold = 0);

}  // namespace vr
