// Looking texts up by text id in the current language. A missing id shows as itself, so a gap in a language table
// is seen, never hidden.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct TextU {
    // The text with each backslash-n turned into a line break; the id itself when the table lacks it.
    static std::string GetText(std::string_view textId);
    // The text (or the key) with {0}, {1}... replaced by the parameters and doubled braces made single; backslash-n
    // is kept as it stands. A placeholder with no parameter stays as written, so the gap shows.
    static std::string GetFormatText(std::string_view key, int32_t param);
    static std::string GetFormatText(std::string_view key, const std::vector<std::string>& paramArr);
    static std::string GetLanguageShow(std::string_view txt, std::string_view appendStr = {});
    // The formatting alone, for texts that come from elsewhere.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& params);
    // The text with its first letter a capital, for a name that also stands inside sentences ("your super colour
    // ball") shown as a heading, by the Unicode tables; a script with no case stays as it is.
    static std::string CapitalFirst(std::string text);
};

}  // namespace vr
