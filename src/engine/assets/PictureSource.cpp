/*
 * Turns SVG text into design metadata, a colour palette or pixels, and reports faults through the
 * log with a file and line. Both readers parse the text with pugixml and check attributes through
 * the shared number and colour parsers. Drawing goes another way: the text is edited as XML only
 * if there are recolours, then handed to librsvg, which draws through cairo into the caller's
 * rows, and the result is converted there to straight RGBA. The SvgInfo from ReadSvgInfo is an
 * input to drawing, so it has to be read first. No state is kept between calls.
 */
#include "engine/assets/PictureSource.h"

#include "engine/base/Log.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace vr {
namespace {

// Larger than any screen we draw on; a bigger size is a typo, and would ask for gigabytes.
constexpr float kMaxDesignSide = 8192;

int NodeLine(std::string_view text, const pugi::xml_node& node) {
    const ptrdiff_t offset = node.offset_debug();
    return offset < 0 ? 1 : LineAt(text, static_cast<size_t>(offset));
}

// The returned document owns its own copy of the data, so it does not depend on `text` after this.
// It is moved out, since an xml_document cannot be copied.
std::optional<pugi::xml_document> ParseXml(std::string_view file, std::string_view text) {
    pugi::xml_document doc;
    // Naming the encoding stops pugixml from guessing one and converting the buffer, so the
    // offsets it reports stay byte positions in `text`, as LineAt needs.
    auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        Log::Error("{}:{}: {}", file, LineAt(text, static_cast<size_t>(result.offset)), result.description());
        return std::nullopt;
    }
    return doc;
}

// "120" or "120px"; other units have no meaning for a picture drawn in design pixels.
std::optional<float> ParseLength(std::string_view text) {
    // Only the suffix is cut: "120px" becomes "120", while "120em" keeps its letters and is
    // refused by ParseNumbers. A missing attribute arrives as empty text, holds no number and is
    // refused too.
    if (text.ends_with("px")) text.remove_suffix(2);
    auto numbers = ParseNumbers(text, 1);
    if (!numbers) return std::nullopt;
    return (*numbers)[0];
}

// Compares whole space-separated words, so "body" is found in "body shade" but not in "bodywork".
bool HasClass(const pugi::xml_node& node, std::string_view name) {
    std::string_view classes = node.attribute("class").as_string();
    size_t start = 0;
    while (start < classes.size()) {
        size_t end = classes.find(' ', start);
        if (end == std::string_view::npos) end = classes.size();
        if (classes.substr(start, end - start) == name) return true;
        // Steps over the space. After the last word, end is the size of the text, so start passes
        // it and the loop ends.
        start = end + 1;
    }
    return false;
}

// Alpha is left out on purpose here: ApplyRecolour writes it as a separate opacity attribute.
std::string ColourText(Rgba8 c) { return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b); }

// Returns false when no element has the part's name.
bool ApplyRecolour(pugi::xml_node root, const SvgRecolour& recolour) {
    bool found = false;
    const std::string colour = ColourText(recolour.colour);
    const float opacity = static_cast<float>(recolour.colour.a) / 255.0f;
    // The search includes the root itself, so a part name on the <svg> element counts as well.
    // Every match is changed, not just the first, because several elements may share a class.
    for (pugi::xpath_node hit : root.select_nodes("descendant-or-self::*")) {
        pugi::xml_node node = hit.node();
        if (std::string_view(node.attribute("id").as_string()) != recolour.part && !HasClass(node, recolour.part)) {
            continue;
        }
        found = true;
        const bool stop = std::string_view(node.name()) == "stop";
        const char* colourName = stop ? "stop-color" : "fill";
        // set_value does nothing on an attribute that does not exist, so it is created first.
        // Appending without the check would give the element the same attribute twice.
        if (!node.attribute(colourName)) node.append_attribute(colourName);
        node.attribute(colourName).set_value(colour.c_str());
        if (recolour.colour.a == 255) continue;
        const char* opacityName = stop ? "stop-opacity" : "fill-opacity";
        if (!node.attribute(opacityName)) node.append_attribute(opacityName);
        // An alpha of 128 is written as about 0.502. An opaque colour never gets here and leaves
        // the element's opacity attributes as they are.
        node.attribute(opacityName).set_value(opacity);
    }
    return found;
}

// librsvg reports XML faults as "... line N ..."; anything else belongs to the document as a whole.
int LineInMessage(std::string_view message) {
    size_t at = message.find("line ");
    if (at == std::string_view::npos) return 1;
    int line = 1;
    std::from_chars(message.data() + at + 5, message.data() + message.size(), line);
    return line;
}

}  // namespace

int LineAt(std::string_view text, size_t offset) {
    // The clamp keeps the count inside the text when a parser reports a fault past its end. A
    // newline exactly at the offset is not counted, so it belongs to the line it closes.
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(offset), '\n'));
}

// Refuses the whole text on the first thing that is not a number. In "10em" the 10 is read, then
// the next round starts at "e" and fails. Empty text yields no numbers, so it is refused for any
// count above zero.
std::optional<std::vector<float>> ParseNumbers(std::string_view text, size_t count) {
    std::vector<float> numbers;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n')) ++p;
        if (p == end) break;
        float value = 0;
        auto [next, error] = std::from_chars(p, end, value);
        // from_chars also accepts "inf" and "nan". Turning them away here lets callers compare the
        // values with their limits without a NaN slipping through.
        if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
        numbers.push_back(value);
        p = next;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

std::optional<Rgba8> ParseColour(std::string_view text, const Palette& palette) {
    // Without a leading '#', the text is looked up as a palette name, and an unknown name gives no
    // colour.
    if (!text.starts_with('#')) {
        auto named = palette.find(std::string(text));
        if (named == palette.end()) return std::nullopt;
        return named->second;
    }
    std::string_view hex = text.substr(1);
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // All characters are checked before any is used, so digit cannot return -1 inside the byte and
    // nibble lambdas below.
    for (char c : hex) {
        if (digit(c) < 0) return std::nullopt;
    }
    auto byte = [&](size_t i) { return static_cast<uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])); };
    if (hex.size() == 3) {
        // Multiplying by 17 doubles the digit, as the short form means: "#f80" gives 255, 136, 0,
        // the same as "#ff8800".
        auto nibble = [&](size_t i) { return static_cast<uint8_t>(digit(hex[i]) * 17); };
        return Rgba8{nibble(0), nibble(1), nibble(2), 255};
    }
    if (hex.size() == 6) return Rgba8{byte(0), byte(2), byte(4), 255};
    if (hex.size() == 8) return Rgba8{byte(0), byte(2), byte(4), byte(6)};
    return std::nullopt;
}

std::optional<SvgInfo> ReadSvgInfo(std::string_view file, std::string_view text) {
    auto doc = ParseXml(file, text);
    if (!doc) return std::nullopt;
    pugi::xml_node root = doc->document_element();
    // Every fault below is about an attribute of the root, so they all report the root element's
    // line.
    const int line = NodeLine(text, root);
    if (std::string_view(root.name()) != "svg") {
        Log::Error("{}:{}: a picture's root element must be <svg>, not <{}>", file, line, root.name());
        return std::nullopt;
    }
    SvgInfo info;
    auto width = ParseLength(root.attribute("width").as_string());
    auto height = ParseLength(root.attribute("height").as_string());
    // ParseLength has already refused missing and non-finite values, so these range checks settle
    // the rest. RasterSize and the slice check rely on a positive size.
    if (!width || !height || *width <= 0 || *height <= 0 || *width > kMaxDesignSide || *height > kMaxDesignSide) {
        Log::Error("{}:{}: <svg> needs a width and height in design pixels (up to {})", file, line, kMaxDesignSide);
        return std::nullopt;
    }
    info.size = {*width, *height};
    if (auto slice = root.attribute("data-slice")) {
        auto all = ParseNumbers(slice.as_string(), 1);
        // One number is tried first and stands for all four sides; anything else must be exactly
        // four. "8" becomes 8 8 8 8, while "8 4" fits neither form and is refused.
        auto each = all ? all : ParseNumbers(slice.as_string(), 4);
        if (!each || std::any_of(each->begin(), each->end(), [](float v) { return v < 0; })) {
            Log::Error("{}:{}: data-slice must be one border or four (left top right bottom), not \"{}\"", file, line,
                       slice.as_string());
            return std::nullopt;
        }
        const auto& b = *each;
        info.slice = all ? Borders{b[0], b[0], b[0], b[0]} : Borders{b[0], b[1], b[2], b[3]};
        // Borders may meet but not overlap: in a picture 64 wide, left 32 and right 32 pass, and
        // 32 with 33 is refused.
        if (info.slice.left + info.slice.right > info.size.x || info.slice.top + info.slice.bottom > info.size.y) {
            Log::Error("{}:{}: the slice borders are wider than the picture", file, line);
            return std::nullopt;
        }
    }
    if (auto pivot = root.attribute("data-pivot")) {
        auto xy = ParseNumbers(pivot.as_string(), 2);
        if (!xy) {
            Log::Error("{}:{}: data-pivot must be two fractions \"x y\", not \"{}\"", file, line, pivot.as_string());
            return std::nullopt;
        }
        info.pivot = {(*xy)[0], (*xy)[1]};
    }
    return info;
}

std::optional<Palette> ReadPalette(std::string_view file, std::string_view text) {
    auto doc = ParseXml(file, text);
    if (!doc) return std::nullopt;
    Palette palette;
    // One bad swatch rejects the whole palette, while elements with other classes are skipped and
    // may have any fill.
    for (pugi::xpath_node hit : doc->select_nodes("//*[@class]")) {
        pugi::xml_node node = hit.node();
        if (!HasClass(node, "swatch")) continue;
        std::string name = node.attribute("id").as_string();
        // The lookup table passed here is empty, so a swatch must be written in hex and cannot
        // refer to another swatch by name.
        auto colour = ParseColour(node.attribute("fill").as_string(), {});
        if (name.empty() || !colour) {
            Log::Error("{}:{}: a swatch needs an id and a fill of the form #rrggbb", file, NodeLine(text, node));
            return std::nullopt;
        }
        // When two swatches share an id, the later one in the document wins.
        palette[name] = *colour;
    }
    return palette;
}

// A size of 33 at scale 1.5 is 49.5 and becomes 50 pixels. Taking off 0.01 first absorbs float
// error, so a product like 110.00001 gives 110 and not 111. Each side is at least 1, however small
// the scale.
glm::ivec2 RasterSize(const SvgInfo& info, float scale) {
    return {std::max(1, static_cast<int>(std::ceil(info.size.x * scale - 0.01f))),
            std::max(1, static_cast<int>(std::ceil(info.size.y * scale - 0.01f)))};
}

std::optional<Bitmap> RasteriseSvg(std::string_view file, std::string_view text, const SvgInfo& info, float scale,
                                   std::span<const SvgRecolour> recolours) {
    // RasteriseSvgInto works out the same size from the same info and scale, which is why the
    // bitmap made here fits what it draws. The row stride is simply the bitmap's width.
    const glm::ivec2 size = RasterSize(info, scale);
    std::optional<Bitmap> bitmap(std::in_place, size.x, size.y);
    if (!RasteriseSvgInto(file, text, info, scale, recolours,
                          {bitmap->pixels.data(), static_cast<size_t>(bitmap->width)}))
        bitmap.reset();
    return bitmap;
}

bool RasteriseSvgInto(std::string_view file, std::string_view text, const SvgInfo& info, float scale,
                      std::span<const SvgRecolour> recolours, PixelRows rows) {
    // Declared outside the block because `text` is pointed at it below, and librsvg reads from
    // `text` after the block has ended.
    std::string recoloured;
    if (!recolours.empty()) {
        auto doc = ParseXml(file, text);
        if (!doc) return false;
        // Recolours are applied in order to the same document, so a later one overwrites the
        // colour an earlier one set on the same element. A part that is not found stops everything
        // before any pixel is touched.
        for (const auto& recolour : recolours) {
            if (ApplyRecolour(doc->document_element(), recolour)) continue;
            Log::Error("{}: {} has no part named \"{}\" to recolour", recolour.where, file, recolour.part);
            return false;
        }
        std::ostringstream out;
        doc->save(out, "", pugi::format_raw);
        recoloured = out.str();
        text = recoloured;
    }

    const glm::ivec2 size = RasterSize(info, scale);
    GError* error = nullptr;
    // Loading from memory, with no base file, also keeps a picture from reaching any other file.
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    // Cairo draws straight into the rows, whose 32-bit pixels are the words cairo takes for its own 32-bit format, and
    // whose pixels are turned from cairo's words into straight RGBA in place. A surface of cairo's own would be a
    // second picture-sized block, and a fresh one is read before it is written: each of its pages faults twice, the
    // second time with a flush of every core's address cache, which cost a cold launch more than drawing its
    // backdrops.
    auto* data = reinterpret_cast<unsigned char*>(rows.first);
    // Cairo counts the stride in bytes and PixelRows in pixels, hence the factor. It may be wider
    // than the picture when the rows lie in a larger bitmap.
    const int stride = static_cast<int>(sizeof(Rgba8) * rows.stride);
    static_assert(sizeof(Rgba8) == sizeof(uint32_t));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, size.x, size.y, stride);
    cairo_t* cairo = cairo_create(surface);
    // A cleared surface is known to be clear, and cairo then writes the first shapes drawn on it where it would
    // blend them: the pixels come out as on a surface of cairo's own.
    cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cairo);
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
    bool drawn = false;
    if (handle) {
        // The viewport keeps the unrounded size, so the design is not stretched to fill the
        // rounded-up bitmap. At 49.5 pixels wide, the fiftieth column is only half covered.
        const RsvgRectangle viewport{0, 0, info.size.x * scale, info.size.y * scale};
        drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    }
    // Both are let go before the loop below reads the rows, so cairo has finished with the memory
    // when the pixels are rewritten in place.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (drawn) {
        for (int y = 0; y < size.y; ++y) {
            for (Rgba8* pixel = rows.Row(y); pixel != rows.Row(y) + size.x; ++pixel) {
                // Cairo keeps premultiplied 0xAARRGGBB words; bitmaps are straight RGBA. Most of a picture is wholly
                // opaque, where the division below gives back each channel as it is, or wholly clear.
                uint32_t argb = 0;
                // The whole word is copied out before the pixel is assigned, because both occupy
                // the same four bytes.
                std::memcpy(&argb, pixel, sizeof argb);
                const uint32_t a = argb >> 24;
                if (a == 255) {
                    *pixel = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                              static_cast<uint8_t>(argb), 255};
                    continue;
                }
                if (a == 0) {
                    *pixel = {0, 0, 0, 0};
                    continue;
                }
                // Undoes the premultiplication, rounding to nearest: with a = 128 and v = 64, (64
                // * 255 + 64) / 128 gives 128. The cap keeps a channel larger than its alpha from
                // wrapping around in eight bits.
                auto channel = [a](uint32_t v) {
                    return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
                };
                *pixel = {channel((argb >> 16) & 0xff), channel((argb >> 8) & 0xff), channel(argb & 0xff),
                          static_cast<uint8_t>(a)};
            }
        }
    } else {
        // The message is a view into the GError, so the error is freed only after it has been
        // logged.
        std::string_view message = error ? error->message : "librsvg could not draw it";
        Log::Error("{}:{}: {}", file, LineInMessage(message), message);
    }
    if (error) g_error_free(error);
    if (handle) g_object_unref(handle);
    return drawn;
}

}  // namespace vr
