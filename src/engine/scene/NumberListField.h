// A list of numbers as a template writes it, with spaces between them: aniDelays="0.2 0.3 0.3". Include it in the
// header of a component that has such a field.
#pragma once
#include "engine/scene/FieldVisitor.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <vector>

namespace vr {

template <>
struct FieldText<std::vector<float>> {
    static bool Parse(std::string_view text, std::vector<float>& out) {
        out.clear();
        size_t at = 0;
        while (at < text.size()) {
            const size_t start = text.find_first_not_of(" \t\n", at);
            if (start == std::string_view::npos) break;
            const size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
            float value = 0;
            const auto [stop, failed] = std::from_chars(text.data() + start, text.data() + end, value);
            if (failed != std::errc() || stop != text.data() + end) return false;
            out.push_back(value);
            at = end;
        }
        return true;
    }
    static std::string Print(const std::vector<float>& list) {
        std::string text;
        for (float value : list) text += (text.empty() ? "" : " ") + fmt::format("{}", value);
        return text;
    }
};

}  // namespace vr
