// Enum conversions that log instead of failing, and the memoised member names that become the asset names and pool
// keys of board elements (a few members answer with the name their art goes by).
#pragma once
#include "core/ElementTypes.h"
#include "engine/base/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vr {

namespace enum_detail {
// The art name of a board kind's member that is not its own name (the kind's row says); null for the others.
const std::string* FixedName(FlexElementType value);
const std::string* FixedName(SpecialElementType value);
const std::string* FixedName(BarrierElementType value);
const std::string* FixedName(LargeElementType value);
const std::string* FixedName(GroundType value);
const std::string* FixedName(SurroundType value);
const std::string* FixedName(CoverType value);
const std::string* FixedName(SkyType value);
const std::string* FixedName(AppendType value);
template <typename E>
const std::string* FixedName(E) {
    return nullptr;
}
std::optional<int64_t> ParseDecimal(std::string_view text);
void LogBadName(std::string_view typeName, std::string_view text);
}  // namespace enum_detail

// One enumeration type's names by value, filled on first use and never cleared.
using EnumToStrU = std::unordered_map<int64_t, std::string>;

struct QMEnumEx {
    // Any integer converts, member or not.
    template <NamedEnum E>
    static E ToEnum(int value) {
        return static_cast<E>(value);
    }

    // A member name, compared exactly, or a decimal number. Anything else logs an error and gives the zero value.
    template <NamedEnum E>
    static E ToEnum(std::string_view name) {
        for (const auto& [member, value] : EnumTableOf<E>().Entries())
            if (member == name) return static_cast<E>(value);
        if (auto number = enum_detail::ParseDecimal(name)) return static_cast<E>(*number);
        enum_detail::LogBadName(EnumTableOf<E>().TypeName(), name);
        return E{};
    }

    template <NamedEnum E>
    static int ToInt(E value) {
        return static_cast<int>(value);
    }

    // The member's name, computed once per value and then served from the type's cache without a new text.
    template <NamedEnum E>
    static const std::string& ToString_Better(E value) {
        if (const std::string* fixed = enum_detail::FixedName(value)) return *fixed;
        static EnumToStrU cache;
        auto number = static_cast<int64_t>(value);
        if (auto it = cache.find(number); it != cache.end()) return it->second;
        return cache.emplace(number, EnumName(value)).first->second;
    }
};

}  // namespace vr
