/*
 * Turns the text form of a material into a look, and lays a look over a draw style. Parsing takes
 * a line at a time, splits it into words and lets their number and shape decide whether the value
 * is a colour, a picture, a float or a vector. Applying sets the shader kind and leaves the
 * merging of the material's values with a renderer's own to RenderProperties.
 */
#include "engine/render/Material.h"

#include <charconv>
#include <vector>

#include "engine/base/Log.h"

namespace vr {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The whole word has to be consumed, so "30px" fails although it begins with a number.
bool Number(std::string_view word, float& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Takes two digits at a time after the '#'. Six digits leave alpha at 1, while #000000cc gives an
// alpha of 204 / 255 = 0.8.
bool HexColour(std::string_view word, glm::vec4& out) {
    if (word.size() != 7 && word.size() != 9) return false;
    out = glm::vec4(1.0f);
    for (size_t k = 0; k * 2 + 1 < word.size(); ++k) {
        unsigned value = 0;
        const char* from = word.data() + 1 + k * 2;
        auto [ptr, ec] = std::from_chars(from, from + 2, value, 16);
        if (ec != std::errc() || ptr != from + 2) return false;
        out[static_cast<int>(k)] = static_cast<float>(value) / 255.0f;
    }
    return true;
}

}  // namespace

void Material::ApplyTo(DrawStyle& style, const DrawContext* context, const RenderProperties* over) const {
    // The kind goes in first, as RenderProperties::ApplyTo reads it from the style to choose which
    // values to use.
    style.shader.kind = shader_;
    if (over)
        over->ApplyTo(style, context, &values_);
    else
        values_.ApplyTo(style, context);
}

std::shared_ptr<Material> Material::Parse(std::string_view text, const std::string& file, std::string name) {
    auto material = std::make_shared<Material>(std::move(name), ShaderKind::Sprite);
    int lineNumber = 0;
    bool ok = true;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = Words(line);
        if (words.empty() || words[0].front() == '#') continue;
        // A bad line is logged and reading goes on, so that one pass reports the later ones too;
        // `ok` then makes the result null.
        auto fail = [&](std::string_view why) {
            Log::Error("{}:{}: {}", file, lineNumber, why);
            ok = false;
        };
        if (words.size() < 2) {
            fail(fmt::format("'{}' has no value", words[0]));
            continue;
        }
        if (words[0] == "shader") {
            auto kind = EnumParse<ShaderKind>(words[1]);
            if (!kind)
                fail(fmt::format("no shader is called '{}'", words[1]));
            else
                material->shader_ = *kind;
            continue;
        }
        if (words[0].front() != '_') {
            fail(fmt::format("'{}' is not a shader value (their names begin with '_')", words[0]));
            continue;
        }
        glm::vec4 colour;
        if (words.size() == 2 && words[1].front() == '#') {
            if (HexColour(words[1], colour))
                material->values_.SetColor(words[0], colour);
            else
                fail(fmt::format("'{}' is not a colour (#rrggbb or #rrggbbaa)", words[1]));
            continue;
        }
        float first = 0.0f;
        // A single word that is not a number names a picture, so the colour test, which also takes
        // a single word, has to come before this.
        if (words.size() == 2 && !Number(words[1], first)) {
            material->values_.SetTexture(words[0], words[1]);
            continue;
        }
        // Five words are the name and four numbers, the most that `v` holds; the check keeps the
        // index k - 1 within 0 to 3.
        if (words.size() > 5) {
            fail(fmt::format("'{}' has more than four numbers", words[0]));
            continue;
        }
        // Numbers left out stay 0: "_Tiling 2 3" is stored as (2, 3, 0, 0).
        glm::vec4 v(0.0f);
        bool numbers = true;
        for (size_t k = 1; k < words.size(); ++k) numbers = numbers && Number(words[k], v[static_cast<int>(k - 1)]);
        if (!numbers)
            fail(fmt::format("'{}' needs numbers, a colour or one picture", words[0]));
        else if (words.size() == 2)
            material->values_.SetFloat(words[0], v.x);
        else
            material->values_.SetVector(words[0], v);
    }
    return ok ? material : nullptr;
}

}  // namespace vr
