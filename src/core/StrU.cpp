#include "core/StrU.h"

#include "core/QMC.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace vr {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view str) {
    str = TrimBlanks(str);
    bool negative = false;
    if (!str.empty() && (str.front() == '+' || str.front() == '-')) {
        negative = str.front() == '-';
        str.remove_prefix(1);
    }
    if (str.empty()) return std::nullopt;
    // Read the digits as unsigned so that the most negative value parses too.
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), magnitude);
    if (error != std::errc{} || end != str.data() + str.size()) return std::nullopt;
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > kMax + (negative ? 1 : 0)) return std::nullopt;
    if (!negative) return static_cast<T>(magnitude);
    return static_cast<T>(0 - static_cast<std::make_unsigned_t<T>>(magnitude));
}

// Memo tables of number texts. They only ever hold the texts of a bounded set of keys, and a text of a number is the
// same in every game, so they are shared by the whole process rather than reset with a game.
struct NumberTexts {
    std::unordered_map<int32_t, std::string> IntCashDic;
    std::unordered_map<float, std::string> FloatCachDic;
    std::unordered_map<int32_t, std::string> CatchedToStringDic;  // two-digit texts

    NumberTexts() {
        IntCashDic.reserve(2048);
        FloatCachDic.reserve(1024);
        CatchedToStringDic.reserve(128);
        for (int32_t i = 0; i < 100; ++i) IntCashDic.emplace(i, std::to_string(i));
        for (int32_t i = 0; i < 70; ++i) CatchedToStringDic.emplace(i, fmt::format("{:02}", i));
    }
};

NumberTexts& Texts() {
    static NumberTexts texts;
    return texts;
}

const std::string& MemoInt(int32_t key) {
    auto& ints = Texts().IntCashDic;
    if (auto it = ints.find(key); it != ints.end()) return it->second;
    return ints.emplace(key, std::to_string(key)).first->second;
}

std::string FormatFloat(float value) { return fmt::format("{}", value); }

// Rounds to the given decimals and drops trailing zeros and a bare point.
std::string FixedTrimmed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (auto point = text.find('.'); point != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

// Decodes one UTF-8 character at the front of text: its code point and length. A malformed byte reads as one
// character of its own, U+FFFD, so that a cut never splits a valid sequence.
std::pair<char32_t, size_t> DecodeUtf8(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return {0xFFFD, 1};
    char32_t cp = lead & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1};
    return {cp, length};
}

// Display width: two per UTF-16 unit outside Latin-1, so four for a character stored as a surrogate pair.
int WidthOf(char32_t cp) { return cp < 0x100 ? 1 : cp < 0x10000 ? 2 : 4; }

template <typename Visit>
void SplitAt(std::string_view str, std::string_view delimit, Visit&& visit) {
    if (delimit.empty()) {
        visit(str);
        return;
    }
    size_t start = 0;
    while (true) {
        size_t at = str.find(delimit, start);
        if (at == std::string_view::npos) break;
        visit(str.substr(start, at - start));
        start = at + delimit.size();
    }
    visit(str.substr(start));
}

}  // namespace

std::optional<int32_t> StrU::TryParseInt(std::string_view str) { return ParseInteger<int32_t>(str); }
std::optional<int64_t> StrU::TryParseLong(std::string_view str) { return ParseInteger<int64_t>(str); }

std::optional<float> StrU::TryParseFloat(std::string_view str) {
    str = TrimBlanks(str);
    bool negative = false;
    if (!str.empty() && (str.front() == '+' || str.front() == '-')) {
        negative = str.front() == '-';
        str.remove_prefix(1);
    }
    // Digits or a point must come first: this keeps out "inf", "nan" and a second sign.
    if (str.empty() || !(std::isdigit(static_cast<unsigned char>(str.front())) || str.front() == '.'))
        return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != str.data() + str.size()) return std::nullopt;
    return negative ? -value : value;
}

std::string StrU::ToString_Better(int32_t key) {
    if (key < -1024 || key > 1023) return std::to_string(key);
    return MemoInt(key);
}

std::string StrU::ToString_Better(int64_t key) {
    if (key < -960 || key > 960) return std::to_string(key);
    return MemoInt(static_cast<int32_t>(key));
}

std::string StrU::ToString_Better(float key) {
    float hundredths = key * 100.0f;
    if (!(key > -10.0f && key < 10.0f) || hundredths != std::trunc(hundredths)) return FormatFloat(key);
    auto& floats = Texts().FloatCachDic;
    if (auto it = floats.find(key); it != floats.end()) return it->second;
    return floats.emplace(key, FormatFloat(key)).first->second;
}

std::string StrU::ToString_FixSize(int64_t number, int size) {
    // The magnitude as unsigned, so that the most negative value keeps its digits.
    uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    return fmt::format("{}{:0{}}", number < 0 ? "-" : "", magnitude, std::max(size, 1));
}

std::string StrU::ToString_FixSize2(int32_t key) {
    if (key < 0 || key > 99) return ToString_FixSize(key, 2);
    auto& twoDigits = Texts().CatchedToStringDic;
    if (auto it = twoDigits.find(key); it != twoDigits.end()) return it->second;
    return twoDigits.emplace(key, fmt::format("{:02}", key)).first->second;
}

std::string StrU::ToString_MaxDot5(float value) { return FixedTrimmed(value, 5); }
std::string StrU::ToString_MaxDot8(double value) { return FixedTrimmed(value, 8); }

std::string StrU::Substring_MaxSize(std::string_view msg, int maxSize) {
    int width = 0;
    size_t at = 0;
    while (at < msg.size()) {
        auto [cp, length] = DecodeUtf8(msg.substr(at));
        width += WidthOf(cp);
        if (width > maxSize) return std::string(msg.substr(0, at));
        at += length;
    }
    return std::string(msg);
}

std::vector<std::string> StrU::Split_Safe(std::string_view strStr, char separator) {
    std::vector<std::string> parts;
    if (strStr.empty() || strStr == "null") return parts;
    SplitAt(strStr, std::string_view(&separator, 1), [&](std::string_view part) { parts.emplace_back(part); });
    return parts;
}

std::vector<int32_t> StrU::Split_ToIntList(std::string_view str, std::string_view delimit, int32_t defaultValue) {
    std::vector<int32_t> values;
    SplitAt(str, delimit, [&](std::string_view part) { values.push_back(ToInt_DV(part, defaultValue)); });
    return values;
}

std::vector<std::string> StrU::Split_ToStrList(std::string_view str, std::string_view delimit) {
    std::vector<std::string> parts;
    SplitAt(str, delimit, [&](std::string_view part) { parts.emplace_back(part); });
    return parts;
}

std::string NumberU::GetHumenReadStr(int64_t number) {
    std::string digits = std::to_string(number);
    if (number < QMC::NumberHummanRead) return digits;
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(' ');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

std::string& BuilderU::GetStrBuilder() {
    thread_local std::string builder;
    builder.clear();
    return builder;
}

}  // namespace vr
