// Reading picture sources: an SVG's own description (design size, nine-slice borders, pivot), the palette of named
// colours, and rasterising an SVG with some of its parts recoloured. Every error is logged as "file:line: message".
#pragma once
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vr {

// What an SVG says about itself. The root's width and height are its size in design pixels; `data-slice` gives the
// nine-slice borders ("all" or "left top right bottom") and `data-pivot` the pivot ("x y", fractions, y up).
struct SvgInfo {
    glm::vec2 size{0, 0};
    Borders slice;
    glm::vec2 pivot{0.5f, 0.5f};
};

// Gives every element whose id or class is `part` a new colour: `fill` on shapes, `stop-color` on gradient stops.
// `where` ("file:line") is where the recolour was asked for, for the error when the SVG has no such part.
struct SvgRecolour {
    std::string part;
    Rgba8 colour;
    std::string where;
};

// Named colours, read from the palette picture: each element of class "swatch" names its fill by its id.
using Palette = std::unordered_map<std::string, Rgba8>;

std::optional<SvgInfo> ReadSvgInfo(std::string_view file, std::string_view text);
std::optional<Palette> ReadPalette(std::string_view file, std::string_view text);

// Rasterises at `scale` pixels per design pixel; the bitmap is the design size times the scale, rounded up.
std::optional<Bitmap> RasteriseSvg(std::string_view file, std::string_view text, const SvgInfo& info, float scale,
                                   std::span<const SvgRecolour> recolours = {});
// The size of that bitmap, in pixels.
glm::ivec2 RasterSize(const SvgInfo& info, float scale);
// The same drawn into rows of RasterSize that the caller gives, which lie in a bigger bitmap (an atlas page's frame),
// clear beforehand; false when it cannot be drawn, with the error logged.
bool RasteriseSvgInto(std::string_view file, std::string_view text, const SvgInfo& info, float scale,
                      std::span<const SvgRecolour> recolours, PixelRows rows);

// "#rgb", "#rrggbb", "#rrggbbaa", or a palette name.
std::optional<Rgba8> ParseColour(std::string_view text, const Palette& palette);
// Exactly `count` numbers separated by spaces or commas.
std::optional<std::vector<float>> ParseNumbers(std::string_view text, size_t count);
// The 1-based line of a byte offset.
int LineAt(std::string_view text, size_t offset);

}  // namespace vr
