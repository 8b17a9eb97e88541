/*
 * Writes numbers into a text digit by digit for the formatter. AppendLong and AppendDouble put the
 * sign first and pass the magnitude to AppendNoSignNumber, and the single-digit helpers log and
 * skip anything outside 0 to 9.
 */
#include "core/StringFormat.h"

#include <cmath>

namespace vr {

std::string& StringFormatNoBoxGC::SharedBuilder() {
    constexpr size_t kCapacity = 2048;
    thread_local std::string builder = [] {
        std::string made;
        made.reserve(kCapacity);
        return made;
    }();
    return builder;
}

void StringFormatNoBoxGC::AppendLong(std::string& builder, int64_t t) {
    if (t < 0) {
        builder.push_back('-');
        // Negated as unsigned, because the most negative value has no positive counterpart in
        // int64_t.
        AppendNoSignNumber(builder, 0 - static_cast<uint64_t>(t));
        return;
    }
    AppendNoSignNumber(builder, static_cast<uint64_t>(t));
}

void StringFormatNoBoxGC::AppendNoSignNumber(std::string& builder, uint64_t t) {
    if (t == 0) {
        AppendNumber0to9(builder, 0);
        return;
    }
    // Digits come out lowest first, so each is inserted at this fixed place and pushes the earlier
    // ones right: 305 grows as 5, 05, 305.
    size_t at = builder.size();
    while (t > 0) {
        InsertNumber0to9(builder, static_cast<int>(t % 10), at);
        t /= 10;
    }
}

void StringFormatNoBoxGC::AppendDouble(std::string& builder, double t) {
    // These values must not reach the cast to an integer below, which is undefined for NaN and
    // infinity.
    if (!std::isfinite(t) || std::fabs(t) >= 9.2e18) {
        builder += std::isnan(t) ? "NaN" : std::to_string(t);
        return;
    }
    if (t < 0) {
        builder.push_back('-');
        t = -t;
    }
    auto whole = static_cast<uint64_t>(t);
    AppendNoSignNumber(builder, whole);
    double fraction = t - static_cast<double>(whole);
    if (fraction <= 0) return;
    builder.push_back('.');
    // Each turn moves one decimal digit in front of the point and takes it off, until nothing
    // remains: 0.25 gives 2, then 5.
    while (fraction > 0) {
        fraction *= 10;
        int digit = static_cast<int>(fraction);
        AppendNumber0to9(builder, digit);
        fraction -= digit;
    }
}

void StringFormatNoBoxGC::AppendNumber0to9(std::string& builder, int number) {
    if (number < 0 || number > 9) {
        Log::Error("StringFormatNoBoxGC AppendNumber0to9 Error:{}", number);
        return;
    }
    builder.push_back(static_cast<char>('0' + number));
}

void StringFormatNoBoxGC::InsertNumber0to9(std::string& builder, int number, size_t index) {
    if (number < 0 || number > 9 || index > builder.size()) {
        Log::Error("StringFormatNoBoxGC InsertNumber0to9 Error:{}", number);
        return;
    }
    builder.insert(builder.begin() + static_cast<std::ptrdiff_t>(index), static_cast<char>('0' + number));
}

}  // namespace vr
