// Turns the dress-up's outfit list into what the game loads. Every outfit is a drawn shape in one of a few palettes;
// for each it writes the pictures (the shape recoloured, a layer each), the part templates that put them on the
// model in every device tier's folder, and its icon. The build runs it whenever the list or a shape changes, and it
// writes its folders anew each time, so nothing of an outfit taken out is left behind.
//
// The list, a line each ("# " starts a comment):
//   palette NAME HI MID LO ACCENT        four colours (#rrggbb or palette names) for the parts classed hi, mid,
//                                        lo and acc
//   shape KIND NAME [LAYER...] [icon=PICTURE]
//                                        art/dress/KIND/NAME.svg and NAME_LAYER.svg for each layer (back, middle,
//                                        front, close); the icon is drawn from the main picture unless one is named
//   outfit ID SHAPE [PALETTE]            an outfit of kind ID / 1000 in that shape (and palette)
//   holder KIND LAYER X Y W H            a holder of the model that is not her whole frame, whose parts are placed
//                                        by its box (main, back, middle, front or close)
// A shape's SVG gives its size and, as data-frame="x y", where its top-left corner lies on the model's 720 by 1560
// frame.
#include "tools/common/BuildFiles.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr float kFrameWidth = 720;
constexpr float kFrameHeight = 1560;
// The longest side of an icon, in design pixels.
constexpr float kIconSide = 190;
constexpr const char* kTiers[] = {"RolePart_low", "RolePart_high", "RolePart_superHigh"};
constexpr const char* kPaletteParts[] = {"hi", "mid", "lo", "acc"};

struct Palette {
    std::vector<std::string> colours;  // hi, mid, lo, acc
};

struct Shape {
    int kind = 0;
    std::string name;
    std::vector<std::string> layers;  // besides the main picture
    std::string icon;                 // a picture of its own, or empty
};

struct Outfit {
    int id = 0;
    std::string shape;
    std::string palette;
    int line = 0;
};

// What a shape's SVG says of itself.
struct SvgBox {
    float width = 0, height = 0, x = 0, y = 0;
};

struct Wardrobe {
    std::map<std::string, SvgBox> holders;  // by "KIND_layer"; the whole frame when absent
    std::map<std::string, Palette> palettes;
    std::map<std::string, Shape> shapes;  // by "KIND/NAME"
    std::vector<Outfit> outfits;
};

class Errors {
public:
    explicit Errors(std::string file) : file_(std::move(file)) {}
    void Add(int line, const std::string& message) { text_ += fmt::format("{}:{}: {}\n", file_, line, message); }
    bool Empty() const { return text_.empty(); }
    const std::string& Text() const { return text_; }

private:
    std::string file_;
    std::string text_;
};

// "#" and a space, or "#" alone at a line's start, begin a comment; "#rrggbb" is a colour.
std::vector<std::string> Words(const std::string& line) {
    size_t comment = line.find("# ");
    if (line.starts_with("#")) comment = 0;
    std::istringstream in(line.substr(0, comment));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::optional<int> Number(const std::string& text) {
    try {
        size_t used = 0;
        int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

Wardrobe Read(const std::string& text, Errors& errors) {
    Wardrobe wardrobe;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        const std::string& verb = words[0];
        if (verb == "palette") {
            if (words.size() != 6) {
                errors.Add(lineNo, "a palette is: palette NAME HI MID LO ACCENT");
                continue;
            }
            wardrobe.palettes[words[1]] = Palette{{words[2], words[3], words[4], words[5]}};
        } else if (verb == "shape") {
            std::optional<int> kind = words.size() >= 3 ? Number(words[1]) : std::nullopt;
            if (!kind) {
                errors.Add(lineNo, "a shape is: shape KIND NAME [LAYER...] [icon=PICTURE]");
                continue;
            }
            Shape shape{*kind, words[2], {}, {}};
            for (size_t i = 3; i < words.size(); ++i) {
                if (words[i].starts_with("icon="))
                    shape.icon = words[i].substr(5);
                else if (words[i] == "back" || words[i] == "middle" || words[i] == "front" || words[i] == "close")
                    shape.layers.push_back(words[i]);
                else
                    errors.Add(lineNo, fmt::format("'{}' is no layer (back, middle, front, close)", words[i]));
            }
            wardrobe.shapes[fmt::format("{}/{}", shape.kind, shape.name)] = shape;
        } else if (verb == "holder") {
            std::optional<int> kind = words.size() == 7 ? Number(words[1]) : std::nullopt;
            std::optional<int> x, y, w, h;
            if (kind) x = Number(words[3]), y = Number(words[4]), w = Number(words[5]), h = Number(words[6]);
            if (!kind || !x || !y || !w || !h) {
                errors.Add(lineNo, "a holder is: holder KIND LAYER X Y W H");
                continue;
            }
            std::string layer = words[2] == "main" ? "" : "_" + words[2];
            wardrobe.holders[fmt::format("{}{}", *kind, layer)] =
                SvgBox{static_cast<float>(*w), static_cast<float>(*h), static_cast<float>(*x), static_cast<float>(*y)};
        } else if (verb == "outfit") {
            std::optional<int> id = words.size() >= 3 ? Number(words[1]) : std::nullopt;
            if (!id || *id < 100000 || *id > 999999 || words.size() > 4) {
                errors.Add(lineNo, "an outfit is: outfit ID SHAPE [PALETTE], with a six-digit id");
                continue;
            }
            wardrobe.outfits.push_back({*id, words[2], words.size() == 4 ? words[3] : "", lineNo});
        } else {
            errors.Add(lineNo, fmt::format("unknown line '{}' (palette, shape or outfit)", verb));
        }
    }
    return wardrobe;
}

std::optional<SvgBox> ReadBox(const fs::path& svg) {
    std::string text;
    if (!vr::tools::ReadText(svg, text)) return std::nullopt;
    size_t open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    std::string tag = text.substr(open, text.find('>', open) - open);
    auto attribute = [&](const char* name) -> std::optional<std::string> {
        std::smatch match;
        if (!std::regex_search(tag, match, std::regex(std::string(" ") + name + "=\"([^\"]*)\""))) return std::nullopt;
        return match[1].str();
    };
    SvgBox box;
    auto width = attribute("width");
    auto height = attribute("height");
    if (!width || !height) return std::nullopt;
    box.width = std::stof(*width);
    box.height = std::stof(*height);
    if (auto frame = attribute("data-frame")) {
        std::istringstream in(*frame);
        in >> box.x >> box.y;
    }
    return box;
}

// Shared items (the face care and the review) live in one folder, the others in their kind's.
std::string Folder(int id) { return id >= 100000 && id <= 199999 ? "Common" : std::to_string(id / 1000); }

// Perfume and the review are not worn: they have icons only.
bool HasParts(int id) { return id / 1000 != 109 && id / 1000 != 199; }

// The palette's colours for the parts the picture has: a layer may have no trim, say.
std::string Recolours(const Wardrobe& wardrobe, const std::string& palette, const fs::path& svg) {
    if (palette.empty()) return {};
    std::string text;
    vr::tools::ReadText(svg, text);
    std::string out;
    const Palette& colours = wardrobe.palettes.at(palette);
    for (size_t i = 0; i < colours.colours.size(); ++i) {
        std::regex classed(fmt::format("class=\"([^\"]* )?{}( [^\"]*)?\"", kPaletteParts[i]));
        if (!std::regex_search(text, classed)) continue;
        out += fmt::format("  <Recolour part=\"{}\" to=\"{}\"/>\n", kPaletteParts[i], colours.colours[i]);
    }
    return out;
}

std::string AliasOf(const std::string& picture, const std::string& recolours, float scale) {
    std::string scaleText = std::abs(scale - 1.0f) > 0.001f ? fmt::format(" scale=\"{:.3f}\"", scale) : "";
    return fmt::format("<Alias of=\"{}\"{}>\n{}</Alias>\n", picture, scaleText, recolours);
}

// A part laid on the model: the box's centre relative to its holder's, y up.
std::string PartTemplate(int id, const std::string& layer, const std::string& picture, const SvgBox& box,
                         const SvgBox& holder) {
    float cx = (box.x + box.width / 2) - (holder.x + holder.width / 2);
    float cy = (holder.y + holder.height / 2) - (box.y + box.height / 2);
    return fmt::format(
        "<Image id=\"{}{}\" picture=\"{}\" size=\"{} {}\" at=\"{} {}\">\n  <RaycastTarget target=\"false\"/>\n"
        "</Image>\n",
        id, layer, picture, box.width, box.height, cx, cy);
}

bool Write(const fs::path& path, const std::string& text, Errors& errors, int line) {
    if (vr::tools::WriteOutput(path, text)) return true;
    errors.Add(line, "cannot write " + path.string());
    return false;
}

void Dress(const Wardrobe& wardrobe, const fs::path& assets, const fs::path& data, Errors& errors) {
    std::map<int, int> seen;
    for (const Outfit& outfit : wardrobe.outfits) {
        if (auto [at, fresh] = seen.emplace(outfit.id, outfit.line); !fresh) {
            errors.Add(outfit.line, fmt::format("outfit {} is listed already on line {}", outfit.id, at->second));
            continue;
        }
        int kind = outfit.id / 1000;
        auto shape = wardrobe.shapes.find(fmt::format("{}/{}", kind, outfit.shape));
        if (shape == wardrobe.shapes.end()) {
            errors.Add(outfit.line, fmt::format("kind {} has no shape '{}'", kind, outfit.shape));
            continue;
        }
        if (!outfit.palette.empty() && !wardrobe.palettes.contains(outfit.palette)) {
            errors.Add(outfit.line, fmt::format("no palette '{}'", outfit.palette));
            continue;
        }
        std::string folder = Folder(outfit.id);
        std::string shapeBase = fmt::format("art/dress/{}/{}", kind, shape->second.name);

        std::vector<std::string> layers{""};
        for (const std::string& layer : shape->second.layers) layers.push_back("_" + layer);
        for (const std::string& layer : HasParts(outfit.id) ? layers : std::vector<std::string>{}) {
            std::string source = shapeBase + layer;
            std::optional<SvgBox> box = ReadBox(assets / (source + ".svg"));
            if (!box) {
                errors.Add(outfit.line, fmt::format("{}.svg is missing or gives no width and height", source));
                continue;
            }
            std::string picture = fmt::format("art/dress/outfits/{}/{}{}", folder, outfit.id, layer);
            std::string recolours = Recolours(wardrobe, outfit.palette, assets / (source + ".svg"));
            Write(data / (picture + ".alias"), AliasOf(source, recolours, 1), errors, outfit.line);
            auto holder = wardrobe.holders.find(fmt::format("{}{}", kind, layer));
            SvgBox frame{kFrameWidth, kFrameHeight, 0, 0};
            const SvgBox& holderBox = holder == wardrobe.holders.end() ? frame : holder->second;
            for (const char* tier : kTiers) {
                fs::path part = data / fmt::format("Prefabs/UI/Dress/{}/{}/{}{}.xml", tier, folder, outfit.id, layer);
                Write(part, PartTemplate(outfit.id, layer, picture, *box, holderBox), errors, outfit.line);
            }
        }

        std::string iconSource = shape->second.icon.empty() ? shapeBase : "art/dress/" + shape->second.icon;
        std::optional<SvgBox> iconBox = ReadBox(assets / (iconSource + ".svg"));
        if (!iconBox) {
            errors.Add(outfit.line, fmt::format("{}.svg is missing or gives no width and height", iconSource));
            continue;
        }
        // Small parts (lips, brows) are drawn up to the icon's side too: an icon shows at about that size, and a
        // picture rasterised at its own small size and stretched there reads as a blur.
        float scale = kIconSide / std::max(iconBox->width, iconBox->height);
        fs::path icon = data / fmt::format("Textures/NotAtlas/Dress_RolePartIcon/{}/{}_Icon.alias", folder, outfit.id);
        std::string recolours = Recolours(wardrobe, outfit.palette, assets / (iconSource + ".svg"));
        Write(icon, AliasOf(iconSource, recolours, scale), errors, outfit.line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the dress-up outfits' pictures, part templates and icons from the outfit list"};
    std::string list, assets, data;
    app.add_option("list", list, "the outfit list")->required();
    app.add_option("assets", assets, "the asset folder that holds the shapes")->required();
    app.add_option("data", data, "the data folder to write into")->required();
    CLI11_PARSE(app, argc, argv);

    std::string text;
    if (!vr::tools::ReadText(list, text)) {
        std::fprintf(stderr, "%s:0: cannot be read\n", list.c_str());
        return 1;
    }
    Errors errors(list);
    Wardrobe wardrobe = Read(text, errors);
    // The folders are the wardrobe's alone: written anew, so that nothing taken out of the list stays.
    std::error_code ec;
    fs::path out(data);
    fs::remove_all(out / "art/dress/outfits", ec);
    fs::remove_all(out / "Textures/NotAtlas/Dress_RolePartIcon", ec);
    for (const char* tier : kTiers) fs::remove_all(out / "Prefabs/UI/Dress" / tier, ec);
    Dress(wardrobe, assets, out, errors);
    if (errors.Empty()) return 0;
    std::fputs(errors.Text().c_str(), stderr);
    return 1;
}
