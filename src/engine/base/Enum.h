// Names for enum classes. Declare with VR_ENUM (namespace scope) or VR_ENUM_IN_CLASS (inside a class); the
// enumerators take literal integer values, and a value with no name still round-trips as its number.
//
//     VR_ENUM(DirectionType, int32_t, None = 0, Up = 1, Down = 2, Left = 3, Right = 4)
//     EnumName(DirectionType::Up) == "Up";  EnumParse<DirectionType>("Down") == DirectionType::Down
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vr {

// The names and values of one enum, parsed once from the enumerator list's text.
class EnumTable {
public:
    EnumTable(std::string_view typeName, std::string_view enumerators);

    std::string_view TypeName() const { return typeName_; }
    // The first name declared for the value, or empty.
    std::string_view NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, int64_t>>& Entries() const { return entries_; }

private:
    std::string typeName_;
    std::vector<std::pair<std::string, int64_t>> entries_;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { VrEnumTable(e) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    return VrEnumTable(E{});
}

// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    auto number = static_cast<int64_t>(value);
    auto name = EnumTableOf<E>().NameOf(number);
    return name.empty() ? std::to_string(number) : std::string(name);
}

// Accepts a name or a number.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
    if (auto v = EnumTableOf<E>().ValueOf(text)) return static_cast<E>(*v);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& [name, value] : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(value));
    return values;
}

}  // namespace vr

#define VR_ENUM(Name, Underlying, ...)                           \
    enum class Name : Underlying { __VA_ARGS__ };                \
    inline const ::vr::EnumTable& VrEnumTable(Name) {            \
        static const ::vr::EnumTable table(#Name, #__VA_ARGS__); \
        return table;                                            \
    }

#define VR_ENUM_IN_CLASS(Name, Underlying, ...)                  \
    enum class Name : Underlying { __VA_ARGS__ };                \
    friend const ::vr::EnumTable& VrEnumTable(Name) {            \
        static const ::vr::EnumTable table(#Name, #__VA_ARGS__); \
        return table;                                            \
    }
