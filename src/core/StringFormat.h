// A formatter for texts with the placeholders "{0}" to "{9}" and nothing else: a brace followed by anything but one
// digit and a closing brace is copied as it is. Numbers are written digit by digit.
#pragma once
#include "engine/base/Log.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace vr {

struct StringFormatNoBoxGC {
    // Missing arguments print 0. The text is built in one reused builder; only the result is a new text.
    template <typename... Args>
    static std::string FormatNoBoxGC(std::string_view str, const Args&... args) {
        static_assert(sizeof...(Args) <= 10, "at most ten arguments");
        std::string& builder = SharedBuilder();
        builder.clear();
        for (size_t i = 0; i < str.size(); ++i) {
            if (i + 2 < str.size() && str[i] == '{' && str[i + 2] == '}' && str[i + 1] >= '0' && str[i + 1] <= '9') {
                AppendArgument(builder, static_cast<size_t>(str[i + 1] - '0'), args...);
                i += 2;
            } else {
                builder.push_back(str[i]);
            }
        }
        return builder;
    }

    // One argument by its kind: integers and floating numbers digit by digit; truth values, characters and 8-bit
    // integers in their plain form with a warning, as they are not meant for this formatter; texts as they are.
    template <typename T>
    static void AppendTNoBoxGC(std::string& builder, const T& t) {
        if constexpr (std::is_same_v<T, bool>) {
            builder += t ? "True" : "False";
            Log::Warn("StringFormatNoBoxGC AppendT Not Support T:{}", t ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            builder.push_back(t);
            Log::Warn("StringFormatNoBoxGC AppendT Not Support T:{}", t);
        } else if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t>) {
            builder += std::to_string(t);
            Log::Warn("StringFormatNoBoxGC AppendT Not Support T:{}", static_cast<int>(t));
        } else if constexpr (std::is_integral_v<T>) {
            AppendLong(builder, static_cast<int64_t>(t));
        } else if constexpr (std::is_floating_point_v<T>) {
            AppendDouble(builder, static_cast<double>(t));
        } else {
            builder += std::string_view(t);
        }
    }

    static void AppendLong(std::string& builder, int64_t t);
    static void AppendNoSignNumber(std::string& builder, uint64_t t);
    // Every digit of the binary fraction: 2.5 is "2.5", a float 0.1 "0.100000001490116119384765625".
    static void AppendDouble(std::string& builder, double t);
    static void AppendNumber0to9(std::string& builder, int number);
    static void InsertNumber0to9(std::string& builder, int number, size_t index);

private:
    // The formatter's builder; one per thread, so that a call from a service thread cannot spoil the main one's.
    static std::string& SharedBuilder();

    // Argument `index`, or the integer 0 when fewer were given.
    template <typename... Args>
    static void AppendArgument(std::string& builder, size_t index, const Args&... args) {
        if (index >= sizeof...(Args)) {
            AppendTNoBoxGC(builder, 0);
            return;
        }
        size_t at = 0;
        ((at++ == index ? AppendTNoBoxGC(builder, args) : void()), ...);
    }
};

}  // namespace vr
