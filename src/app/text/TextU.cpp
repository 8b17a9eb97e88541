/*
 * Turns text ids into shown text: a table lookup, then either line-break unescaping (GetText) or
 * placeholder filling (GetFormatText). The two paths are separate, so formatted text keeps its
 * backslash-n. Format and CapitalFirst use no table and work on any string.
 */
#include "app/text/TextU.h"

#include "app/tables/LanguageExcel.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace vr {
namespace {

std::string RawText(std::string_view key) {
    auto row = LanguageExcel::Instance().getVo(std::string(key));
    return row ? row->Content : std::string(key);
}

}  // namespace

std::string TextU::GetText(std::string_view textId) {
    auto row = LanguageExcel::Instance().getVo(std::string(textId));
    if (!row) return std::string(textId);
    std::string text;
    const std::string& content = row->Content;
    text.reserve(content.size());
    for (size_t i = 0; i < content.size(); ++i) {
        // The bounds check lets a backslash at the very end through as plain text. No other escape
        // is known: a doubled backslash before n yields one backslash and a line break.
        if (content[i] == '\\' && i + 1 < content.size() && content[i + 1] == 'n') {
            text.push_back('\n');
            ++i;
        } else {
            text.push_back(content[i]);
        }
    }
    return text;
}

std::string TextU::GetFormatText(std::string_view key, int32_t param) {
    return GetFormatText(key, std::vector<std::string>{std::to_string(param)});
}

std::string TextU::GetFormatText(std::string_view key, const std::vector<std::string>& paramArr) {
    return GetLanguageShow(Format(RawText(key), paramArr));
}

std::string TextU::GetLanguageShow(std::string_view txt, std::string_view appendStr) {
    std::string shown(txt);
    shown.append(appendStr);
    return shown;
}

// One pass from left to right. Parameters are appended whole and not scanned again, so braces
// inside a parameter stay as they are.
std::string TextU::Format(std::string_view pattern, const std::vector<std::string>& params) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // Doubled braces are tested before placeholders: "{{0}}" gives "{0}", while "{{{0}}}" with
        // the parameter x gives "{x}". A single closing brace falls through and is copied.
        if ((c == '{' || c == '}') && doubled) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        size_t close = pattern.find('}', i);
        size_t index = 0;
        // A placeholder number has at most a few digits; a longer run is text, and cannot overflow the index.
        constexpr size_t kMaxDigits = 4;
        // Needs a closing brace with one to four characters before it, so "{}" is plain text. For
        // "{12}" at i = 0, close is 3, two digits are read and index becomes 12.
        bool digits = close != std::string_view::npos && close > i + 1 && close - i - 1 <= kMaxDigits;
        for (size_t d = i + 1; digits && d < close; ++d) {
            if (pattern[d] < '0' || pattern[d] > '9')
                digits = false;
            else
                index = index * 10 + static_cast<size_t>(pattern[d] - '0');
        }
        if (!digits || index >= params.size()) {
            // Only the brace is copied here; the loop then copies the rest as ordinary text, so
            // "{5}" with two parameters comes out as "{5}".
            out.push_back(c);
            continue;
        }
        out += params[index];
        i = close;
    }
    return out;
}

// The first letter's capital, as the Unicode tables give it; a text that opens on no letter with a capital, or on a
// broken sequence, stays as it is.
std::string TextU::CapitalFirst(std::string text) {
    if (text.empty()) return text;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    int32_t length = 0;
    UChar32 first = 0;
    // Moves length past the first character, however many bytes it takes, and sets first to a
    // negative value when the bytes are malformed.
    U8_NEXT(bytes, length, size, first);
    const UChar32 capital = first < 0 ? first : u_toupper(first);
    if (capital == first) return text;
    std::string out(U8_LENGTH(capital), '\0');
    int32_t written = 0;
    U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(out.data()), written, capital);
    return out + text.substr(static_cast<size_t>(length));
}

}  // namespace vr
