// A formatter for texts with the placeholders "{0}" to "{9}" and nothing else: a brace followed by anything but one
// digit and a closing brace is copied as it is. Numbers are written digit by digit.
#pragma once
#include "engine/base/Log.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vr {

struct StringFormatNoBoxGC {
    // Missing arguments print 0.
    template <typename... Args>
    static std::string FormatNoBoxGC(std::string_view str, const Args&... args) {
        static_assert(sizeof...(Args) <= 10, "at most ten arguments");
        std::string out;
        out.reserve(str.size() + 16);
        std::vector<std::string> texts;
        texts.reserve(10);
        (texts.push_back(Text(args)), ...);
        for (size_t i = 0; i < str.size(); ++i) {
            if (i + 2 < str.size() && str[i] == '{' && str[i + 2] == '}' && str[i + 1] >= '0' && str[i + 1] <= '9') {
                auto index = static_cast<size_t>(str[i + 1] - '0');
                out += index < texts.size() ? texts[index] : "0";
                i += 2;
            } else {
                out.push_back(str[i]);
            }
        }
        return out;
    }

    static void AppendLong(std::string& builder, int64_t t);
    static void AppendNoSignNumber(std::string& builder, uint64_t t);
    // Every digit of the binary fraction: 2.5 is "2.5", a float 0.1 "0.100000001490116119384765625".
    static void AppendDouble(std::string& builder, double t);
    static void AppendNumber0to9(std::string& builder, int number);
    static void InsertNumber0to9(std::string& builder, int number, size_t index);

private:
    template <typename T>
    static std::string Text(const T& value) {
        std::string s;
        if constexpr (std::is_same_v<T, bool>) {
            s = value ? "True" : "False";
            Log::Warn("StringFormatNoBoxGC AppendT Not Support T:{}", s);
        } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t>) {
            s = std::is_same_v<T, char> ? std::string(1, value) : std::to_string(value);
            Log::Warn("StringFormatNoBoxGC AppendT Not Support T:{}", s);
        } else if constexpr (std::is_integral_v<T>) {
            AppendLong(s, static_cast<int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            AppendDouble(s, static_cast<double>(value));
        } else {
            s = std::string(std::string_view(value));
        }
        return s;
    }
};

}  // namespace vr
