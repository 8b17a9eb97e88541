// The picture files that come with a downloaded module: an alias (a variant of another picture) or an SVG's own
// description (size, slice borders, pivot). The input is read as both. What an alias does to an original must stay
// a usable picture: a finite, non-negative size and a pivot that is a number.
#include "engine/assets/PictureAlias.h"
#include "engine/assets/PictureSource.h"
#include "fuzz/common/FuzzInput.h"

#include <cmath>

namespace {

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    std::string_view text = vr::fuzz::AsText(data, size);
    static const vr::Palette palette{{"gold", {240, 190, 60, 255}}, {"blush-light", {250, 210, 220, 255}}};

    vr::SvgInfo original;
    original.size = {120, 60};
    original.slice = {10, 12, 10, 12};
    if (auto info = vr::ReadSvgInfo("fuzz.svg", text)) {
        if (!Finite(info->size) || info->size.x < 0 || info->size.y < 0)
            vr::fuzz::Fail("an SVG reads to an unusable size");
        original = *info;
    }
    auto alias = vr::ParseAlias("fuzz.alias", text, palette);
    if (!alias) return 0;
    if (alias->of.empty()) vr::fuzz::Fail("an alias of no picture was accepted");
    vr::SvgInfo shown = vr::AliasInfo(*alias, original);
    if (!Finite(shown.size) || shown.size.x < 0 || shown.size.y < 0) vr::fuzz::Fail("an alias gives an unusable size");
    if (!Finite(shown.pivot)) vr::fuzz::Fail("an alias gives a pivot that is no number");
    return 0;
}
