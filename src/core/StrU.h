// Text helpers: tolerant number parsing (what does not parse gives 0 or the caller's default, never an error),
// memoised texts of small numbers, padded and fixed-decimal texts, a cut of player names to a display width, and the
// splits that read table cells and level fields.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct StrU {
    // Optional blanks around, an optional sign, decimal digits; no point, no groups, in range.
    static std::optional<int32_t> TryParseInt(std::string_view str);
    static std::optional<int64_t> TryParseLong(std::string_view str);
    // Optional blanks around, an optional sign, digits with an optional "." fraction and exponent; no groups, no
    // comma as the point, no words such as "inf".
    static std::optional<float> TryParseFloat(std::string_view str);

    static int32_t ToInt(std::string_view str) { return TryParseInt(str).value_or(0); }
    static int32_t ToInt_DV(std::string_view str, int32_t defaultValue) {
        return TryParseInt(str).value_or(defaultValue);
    }
    static int64_t ToLong(std::string_view str) { return TryParseLong(str).value_or(0); }
    static float ToFloat(std::string_view str) { return TryParseFloat(str).value_or(0.0f); }

    // Decimal texts, served from a memo for small values: ints in -1024..1023, longs in -960..960, floats in (-10, 10)
    // with at most two decimals. Others are formatted each time. The texts are short enough not to allocate.
    static std::string ToString_Better(int32_t key);
    static std::string ToString_Better(int64_t key);
    static std::string ToString_Better(float key);
    // Zero-padded to at least size digits; a minus sign goes in front of the padding.
    static std::string ToString_FixSize(int64_t number, int size);
    // At least two digits; 0..99 memoised.
    static std::string ToString_FixSize2(int32_t key);
    // "0.#####": at most five decimals after rounding, no trailing zeros, no point for a whole number.
    static std::string ToString_MaxDot5(float value);
    // "0.########", for revenue values in analytics.
    static std::string ToString_MaxDot8(double value);

    // A missing text is an empty one here.
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool IsNullOrEmptyOrZero(std::string_view str) { return str.empty() || str == "0"; }
    static bool IsNotNullOrEmpty(std::string_view str) { return !IsNullOrEmpty(str); }
    static bool IsNotNullOrEmptyOrZero(std::string_view str) { return !IsNullOrEmptyOrZero(str); }

    // The longest prefix whose display width fits maxSize: a character below U+0100 counts 1, any other of the
    // basic plane 2, one beyond it 4. The cut always falls between whole characters.
    static std::string Substring_MaxSize(std::string_view msg, int maxSize);

    // Empty for an empty text or "null"; empty parts are kept.
    static std::vector<std::string> Split_Safe(std::string_view strStr, char separator);
    // One entry per part, empty parts kept, so an empty text gives one entry.
    static std::vector<int32_t> Split_ToIntList(std::string_view str, std::string_view delimit,
                                                int32_t defaultValue = 0);
    static std::vector<std::string> Split_ToStrList(std::string_view str, std::string_view delimit);
};

// Thousands groups for coin amounts.
struct NumberU {
    // Below 1000 (negatives too) plain digits; from 1000 groups of three joined by a space: "1 234 567".
    static std::string GetHumenReadStr(int64_t number);
};

// One reusable text builder per thread, for code that builds paths and labels piece by piece. The text stays valid
// until the next GetStrBuilder on the same thread.
struct BuilderU {
    static std::string& GetStrBuilder();
};

}  // namespace vr
