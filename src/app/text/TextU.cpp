#include "app/text/TextU.h"

#include "app/tables/LanguageExcel.h"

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

std::string TextU::Format(std::string_view pattern, const std::vector<std::string>& params) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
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
        bool digits = close != std::string_view::npos && close > i + 1 && close - i - 1 <= kMaxDigits;
        for (size_t d = i + 1; digits && d < close; ++d) {
            if (pattern[d] < '0' || pattern[d] > '9')
                digits = false;
            else
                index = index * 10 + static_cast<size_t>(pattern[d] - '0');
        }
        if (!digits || index >= params.size()) {
            out.push_back(c);
            continue;
        }
        out += params[index];
        i = close;
    }
    return out;
}

namespace {

// The capital of a small letter of the scripts our languages write with case, or the code point itself.
char32_t CapitalOf(char32_t c) {
    const auto inRange = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    if (inRange(U'a', U'z')) return c - 0x20;
    if (inRange(0xE0, 0xFE) && c != 0xF7) return c - 0x20;
    // Latin Extended-A pairs its letters, the capital first, but for two runs where the capital comes second.
    const bool oddSmall = inRange(0x100, 0x137) || inRange(0x14A, 0x177);
    const bool evenSmall = inRange(0x139, 0x148) || inRange(0x179, 0x17E);
    if ((oddSmall && c % 2 == 1) || (evenSmall && c % 2 == 0)) return c - 1;
    if (inRange(0x430, 0x44F)) return c - 0x20;
    if (inRange(0x450, 0x45F)) return c - 0x50;
    // Vietnamese: the horned o and u, and the letters with two marks.
    if (c == 0x1A1 || c == 0x1B0) return c - 1;
    if (inRange(0x1E00, 0x1EFF) && c % 2 == 1) return c - 1;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::string TextU::CapitalFirst(std::string text) {
    if (text.empty()) return text;
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    size_t length = 1;
    char32_t first = byte(0);
    if ((first & 0xE0) == 0xC0 && text.size() >= 2) {
        length = 2;
        first = ((first & 0x1F) << 6) | (byte(1) & 0x3F);
    } else if ((first & 0xF0) == 0xE0 && text.size() >= 3) {
        length = 3;
        first = ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    } else if (first >= 0x80) {
        return text;
    }
    const char32_t capital = CapitalOf(first);
    if (capital == first) return text;
    std::string out;
    AppendUtf8(out, capital);
    return out + text.substr(length);
}

}  // namespace vr
