/*
 * Turns an alias file into a PictureAlias and derives a picture from its original. Parsing stops
 * at the first fault, which is logged with file and line, and then gives no alias at all.
 * AliasInfo works out the size, borders and pivot while ApplyAlias changes the pixels; both crop
 * before they flip, so the two must keep the same order to agree.
 */
#include "engine/assets/PictureAlias.h"

#include "engine/base/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace vr {
namespace {

// Both limits are allowed values for scale="...": 0.0625 and 16 pass.
constexpr float kMinScale = 1.0f / 16, kMaxScale = 16;

// Holds views of the file's name and text and a reference to the palette, so it must not outlive
// the arguments of ParseAlias.
struct Reader {
    std::string_view file;
    std::string_view text;
    const Palette& palette;

    int Line(const pugi::xml_node& node) const {
        return node.offset_debug() < 0 ? 1 : LineAt(text, static_cast<size_t>(node.offset_debug()));
    }
    // The result is always false, so that a caller can log and give up in one return statement.
    template <typename... Args>
    bool Fail(const pugi::xml_node& node, fmt::format_string<Args...> f, Args&&... args) const {
        Log::Error("{}:{}: {}", file, Line(node), fmt::format(f, std::forward<Args>(args)...));
        return false;
    }
    std::optional<Rgba8> Colour(const pugi::xml_node& node, const pugi::xml_attribute& attribute) const {
        auto colour = ParseColour(attribute.as_string(), palette);
        if (!colour) {
            Fail(node, "{}=\"{}\" is neither #rrggbb, #rrggbbaa nor a palette colour", attribute.name(),
                 attribute.as_string());
        }
        return colour;
    }

    // Stores one attribute of <Alias>, or logs and returns false. An unknown name is an error too,
    // so a misspelt attribute does not pass unnoticed.
    bool Attribute(const pugi::xml_node& node, const pugi::xml_attribute& a, PictureAlias& alias) const {
        std::string_view name = a.name();
        std::string_view value = a.as_string();
        if (name == "of") {
            alias.of = value;
            return !alias.of.empty() || Fail(node, "of=\"\" names no picture");
        }
        if (name == "tint") {
            alias.tint = Colour(node, a);
            return alias.tint.has_value();
        }
        if (name == "scale") {
            auto s = ParseNumbers(value, 1);
            if (!s || (*s)[0] < kMinScale || (*s)[0] > kMaxScale) {
                return Fail(node, "scale=\"{}\" must be a number from {} to {}", value, kMinScale, kMaxScale);
            }
            alias.scale = (*s)[0];
            return true;
        }
        if (name == "crop") {
            auto r = ParseNumbers(value, 4);
            // Only the numbers themselves are checked, as the original's size is not known here;
            // ApplyAlias holds the rectangle within the pixels.
            if (!r || (*r)[0] < 0 || (*r)[1] < 0 || (*r)[2] <= 0 || (*r)[3] <= 0) {
                return Fail(node, "crop=\"{}\" must be \"x y width height\" with a positive size", value);
            }
            alias.crop = glm::vec4((*r)[0], (*r)[1], (*r)[2], (*r)[3]);
            return true;
        }
        if (name == "flip") {
            // The order matters: "xy" flips both ways, but "yx" is refused.
            if (value != "x" && value != "y" && value != "xy")
                return Fail(node, "flip=\"{}\" must be x, y or xy", value);
            alias.flipX = value.find('x') != std::string_view::npos;
            alias.flipY = value.find('y') != std::string_view::npos;
            return true;
        }
        if (name == "slice") {
            // Read as one number first, then as four: "8" gives four borders of 8, while "8 4 8
            // 12" gives left 8, top 4, right 8 and bottom 12.
            auto all = ParseNumbers(value, 1);
            auto b = all ? all : ParseNumbers(value, 4);
            if (!b || std::any_of(b->begin(), b->end(), [](float v) { return v < 0; })) {
                return Fail(node, "slice=\"{}\" must be one border or four (left top right bottom)", value);
            }
            alias.slice =
                all ? Borders{(*b)[0], (*b)[0], (*b)[0], (*b)[0]} : Borders{(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
            return true;
        }
        if (name == "pivot") {
            auto p = ParseNumbers(value, 2);
            if (!p) return Fail(node, "pivot=\"{}\" must be two fractions \"x y\"", value);
            alias.pivot = glm::vec2((*p)[0], (*p)[1]);
            return true;
        }
        return Fail(node, "<Alias> has no attribute \"{}\"", name);
    }

    // Adds one <Recolour> to the alias, keeping the order of the file. Nothing is added unless
    // both attributes are there and the colour can be read.
    bool Recolour(const pugi::xml_node& node, PictureAlias& alias) const {
        if (std::string_view(node.name()) != "Recolour")
            return Fail(node, "<Alias> holds only <Recolour>, not <{}>", node.name());
        SvgRecolour recolour;
        recolour.where = fmt::format("{}:{}", file, Line(node));
        // A separate flag, since the colour's own value cannot tell whether to="..." was given.
        bool hasColour = false;
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view name = a.name();
            if (name == "part") {
                recolour.part = a.as_string();
            } else if (name == "to") {
                auto colour = Colour(node, a);
                if (!colour) return false;
                recolour.colour = *colour;
                hasColour = true;
            } else {
                return Fail(node, "<Recolour> has no attribute \"{}\"", name);
            }
        }
        if (recolour.part.empty() || !hasColour) return Fail(node, "<Recolour> needs part=\"...\" and to=\"...\"");
        alias.recolours.push_back(std::move(recolour));
        return true;
    }
};

}  // namespace

std::optional<PictureAlias> ParseAlias(std::string_view file, std::string_view text, const Palette& palette) {
    pugi::xml_document doc;
    // Naming the encoding keeps pugixml from guessing or converting it, so its offsets fit `text`
    // when lines are counted. The buffer is copied, and `text` stays as it was.
    auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        Log::Error("{}:{}: {}", file, LineAt(text, static_cast<size_t>(result.offset)), result.description());
        return std::nullopt;
    }
    Reader reader{file, text, palette};
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Alias") {
        reader.Fail(root, "an alias file holds one <Alias>, not <{}>", root.name());
        return std::nullopt;
    }
    PictureAlias alias;
    alias.where = fmt::format("{}:{}", file, reader.Line(root));
    for (pugi::xml_attribute a : root.attributes()) {
        if (!reader.Attribute(root, a, alias)) return std::nullopt;
    }
    // Attribute refuses an empty of="", but it is not called for one that is missing.
    if (alias.of.empty()) {
        reader.Fail(root, "<Alias> needs of=\"...\", the address of its original");
        return std::nullopt;
    }
    for (pugi::xml_node child : root.children()) {
        // Text between the elements is passed over; any element goes to Recolour, which refuses
        // other names.
        if (child.type() != pugi::node_element) continue;
        if (!reader.Recolour(child, alias)) return std::nullopt;
    }
    return alias;
}

// Gives the alias's measures in the original's units. An original with borders of 6 left and 10
// right, flipped in x at scale 2, gets 20 left and 12 right.
SvgInfo AliasInfo(const PictureAlias& alias, const SvgInfo& original) {
    SvgInfo info = original;
    if (alias.crop) {
        info.size = {alias.crop->z, alias.crop->w};
        // The original's borders and pivot were measured on the whole picture, so a crop drops
        // them for no borders and a centred pivot.
        info.slice = {};
        info.pivot = {0.5f, 0.5f};
    }
    if (alias.flipX) {
        std::swap(info.slice.left, info.slice.right);
        info.pivot.x = 1 - info.pivot.x;
    }
    if (alias.flipY) {
        std::swap(info.slice.top, info.slice.bottom);
        info.pivot.y = 1 - info.pivot.y;
    }
    // The pivot is a fraction of the size and needs no scaling.
    info.size *= alias.scale;
    info.slice = {info.slice.left * alias.scale, info.slice.top * alias.scale, info.slice.right * alias.scale,
                  info.slice.bottom * alias.scale};
    // Set last, so borders and pivot written in the alias describe the finished picture and are
    // neither flipped nor scaled.
    if (alias.slice) info.slice = *alias.slice;
    if (alias.pivot) info.pivot = *alias.pivot;
    return info;
}

// Expects the original's pixels drawn at `scale` times the alias's own scale, for nothing is
// resized here. The bitmap is taken by value and replaced as the steps go.
Bitmap ApplyAlias(const PictureAlias& alias, Bitmap pixels, float scale) {
    if (alias.crop) {
        // The crop is in the original's units. At scale 2 and alias scale 1.5 the factor is 3, so
        // x = 10 and width 20 become 30 and 60 pixels.
        const float s = scale * alias.scale;
        const int x0 = std::clamp(static_cast<int>(std::lround(alias.crop->x * s)), 0, pixels.width - 1);
        const int y0 = std::clamp(static_cast<int>(std::lround(alias.crop->y * s)), 0, pixels.height - 1);
        // At least one pixel is kept and none is read past the edge: from 90 in a picture 100
        // wide, a width of 20 is cut to 10. The bitmap itself must not be empty.
        const int w = std::clamp(static_cast<int>(std::lround(alias.crop->z * s)), 1, pixels.width - x0);
        const int h = std::clamp(static_cast<int>(std::lround(alias.crop->w * s)), 1, pixels.height - y0);
        Bitmap cut(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) cut.At(x, y) = pixels.At(x0 + x, y0 + y);
        }
        pixels = std::move(cut);
    }
    if (alias.flipX || alias.flipY) {
        // A second bitmap is needed, as flipping in place would overwrite pixels still to be read.
        // Both directions are done in one pass.
        Bitmap flipped(pixels.width, pixels.height);
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                flipped.At(x, y) =
                    pixels.At(alias.flipX ? pixels.width - 1 - x : x, alias.flipY ? pixels.height - 1 - y : y);
            }
        }
        pixels = std::move(flipped);
    }
    if (alias.tint) {
        const Rgba8 t = *alias.tint;
        // A tint of 255 leaves a channel as it is, and 200 by 128 gives 100. Alpha is multiplied
        // too, so a translucent tint fades the picture.
        auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
        for (auto& p : pixels.pixels) p = {mul(p.r, t.r), mul(p.g, t.g), mul(p.b, t.b), mul(p.a, t.a)};
    }
    return pixels;
}

}  // namespace vr
