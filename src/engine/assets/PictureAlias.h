// A picture alias: a variant of an original SVG, written as a few lines of XML, so that a family of pictures or the
// size variants of one are a single good original and several aliases.
//
//     <Alias of="art/ui/ButtonGreen" scale="0.5" tint="#ffffffc0" crop="0 0 120 60" flip="x"
//            slice="20 20 20 24" pivot="0.5 0">
//       <Recolour part="body-light" to="blush-light"/>
//     </Alias>
//
// Every attribute but `of` may be left out. Colours are "#rrggbb", "#rrggbbaa" or palette names. The crop is
// "x y width height" in the original's design pixels, from its top-left corner; `flip` is "x", "y" or "xy".
#pragma once
#include "engine/assets/PictureSource.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vr {

struct PictureAlias {
    std::string of;  // the original's address
    std::vector<SvgRecolour> recolours;
    std::optional<Rgba8> tint;  // multiplies every pixel
    float scale = 1;            // the alias is this many times the original's size
    std::optional<glm::vec4> crop;
    bool flipX = false, flipY = false;
    std::optional<Borders> slice;  // replaces the original's (after scaling)
    std::optional<glm::vec2> pivot;
    std::string where;  // "file:line" of the <Alias>, for errors found later
};

// Logs "file:line: message" and gives none for a malformed alias.
std::optional<PictureAlias> ParseAlias(std::string_view file, std::string_view text, const Palette& palette);

// What the alias does to the original's description. A crop drops the original's borders and centres the pivot,
// since neither would fit the cut; a flip mirrors both.
SvgInfo AliasInfo(const PictureAlias& alias, const SvgInfo& original);

// Turns the original, rasterised at `scale` times the alias's own scale, into the alias's pixels.
Bitmap ApplyAlias(const PictureAlias& alias, Bitmap pixels, float scale);

}  // namespace vr
