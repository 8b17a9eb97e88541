/*
 * Turns the source text of an enumerator list, as the macros capture it, into name and value
 * pairs, then searches them in both directions. The constructor repeats the compiler's numbering,
 * so the table agrees with the enum as long as explicit values are plain decimal or hex literals.
 * Lookups are linear and go in declaration order.
 */
#include "engine/base/Enum.h"

#include "engine/base/Log.h"

#include <charconv>

namespace vr {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    int base = 10;
    // from_chars does not accept a "0x" prefix, so it is removed here, after the sign: "-0x10"
    // gives -16.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up, so "1 << 3" or "4u" is refused rather than read as 1 or 4.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view enumerators) : typeName_(typeName) {
    int64_t next = 0;
    while (!enumerators.empty()) {
        auto comma = enumerators.find(',');
        auto item = Trim(enumerators.substr(0, comma));
        enumerators = comma == std::string_view::npos ? std::string_view{} : enumerators.substr(comma + 1);
        // A trailing comma in the list leaves an empty last item.
        if (item.empty()) continue;
        auto equals = item.find('=');
        auto name = Trim(item.substr(0, equals));
        if (equals != std::string_view::npos) {
            auto value = ParseInteger(item.substr(equals + 1));
            if (!value) {
                Log::Error("enum {}: {} needs a literal integer value", typeName_, name);
                continue;
            }
            // Counting goes on from an explicit value: "A, B = 5, C" gives 0, 5 and 6.
            next = *value;
        }
        entries_.emplace_back(std::string(name), next);
        ++next;
    }
}

std::string_view EnumTable::NameOf(int64_t value) const {
    for (const auto& [name, v] : entries_)
        if (v == value) return name;
    return {};
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    name = Trim(name);
    for (const auto& [n, v] : entries_)
        if (n == name) return v;
    // Names are tried first; otherwise a number is accepted even if no enumerator has it, so "7"
    // gives 7.
    return ParseInteger(name);
}

}  // namespace vr
