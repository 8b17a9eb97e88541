// Saved fields: a type lists its stored members once with VR_SAVED_FIELDS, and FieldsToJson / FieldsFromJson turn
// it into JSON and back. Members missing from the JSON keep their values; a member of the wrong kind is reported.
//
//     struct LifeData { int32_t count = 5; int64_t refillStart = 0; VR_SAVED_FIELDS(count, refillStart) };
#pragma once
#include <fmt/format.h>
#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/base/Macros.h"
#include "engine/base/OrderedMap.h"

#include <charconv>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

// The member's own name becomes its JSON name, so renaming a member makes older saves look as if
// they lacked it.
#define VR_SAVED_FIELD_VISIT(field) visit(#field, field);
// The const overload serves writing and the other reading; both expand the same list, so the two
// directions cover the same members in the same order.
#define VR_SAVED_FIELDS(...)                           \
    template <typename Visitor>                        \
    void VisitSavedFields(Visitor&& visit) {           \
        VR_FOR_EACH(VR_SAVED_FIELD_VISIT, __VA_ARGS__) \
    }                                                  \
    template <typename Visitor>                        \
    void VisitSavedFields(Visitor&& visit) const {     \
        VR_FOR_EACH(VR_SAVED_FIELD_VISIT, __VA_ARGS__) \
    }

namespace vr {

// Tried with a visitor that does nothing; its auto& parameter takes a field of whatever type.
template <typename T>
concept HasSavedFields = requires(T t) {
    t.VisitSavedFields([](const char*, auto&) {});
};

// Where a read went wrong, as "path: problem" lines.
struct FieldErrors {
    std::vector<std::string> lines;
    bool Empty() const { return lines.empty(); }
    // A bad number inside a nested object gives a line such as "life.count: is not an integer in
    // range".
    void Add(std::string_view path, std::string_view problem) { lines.push_back(fmt::format("{}: {}", path, problem)); }
};

// Left undefined, so saving a member whose type has no codec fails to compile. The specialization
// is chosen when a template is instantiated, which lets lists and maps hold types whose codecs
// come further down.
template <typename T>
struct FieldCodec;

template <typename T>
Json FieldToJson(const T& value) {
    return FieldCodec<T>::Write(value);
}

template <typename T>
void FieldFromJson(T& value, JsonValue json, std::string_view path, FieldErrors& errors) {
    FieldCodec<T>::Read(value, json, path, errors);
}

template <HasSavedFields T>
Json FieldsToJson(const T& object) {
    Json out = Json::Object();
    object.VisitSavedFields([&](const char* name, const auto& field) { out.Set(name, FieldToJson(field)); });
    return out;
}

template <HasSavedFields T>
void FieldsFromJson(T& object, JsonValue json, FieldErrors& errors, std::string_view path = "") {
    // Nothing in the object has been touched yet, so a wrong kind of JSON leaves it as it was.
    if (!json.IsObject()) {
        errors.Add(path.empty() ? "(root)" : path, "is not an object");
        return;
    }
    object.VisitSavedFields([&](const char* name, auto& field) {
        auto member = json[name];
        // Returns from the visitor alone; the remaining members are still read.
        if (!member.Exists()) return;
        // The path grows by one name per level: "count" inside "life" is reported as "life.count",
        // and a top-level member has no leading dot.
        FieldFromJson(field, member, path.empty() ? std::string(name) : fmt::format("{}.{}", path, name), errors);
    });
}

template <typename T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)struct FieldCodec<T> {
    static Json Write(T v) { return Json(static_cast<int64_t>(v)); }
    static void Read(T& v, JsonValue j, std::string_view path, FieldErrors& errors) {
        auto i = j.Int();
        // The lower bound must be tested first. For an unsigned T it turns away negatives before
        // the cast to uint64_t, where -1 would become the largest value and pass as a uint64_t. A
        // uint8_t field given 300 is reported and keeps its value.
        if (!i || *i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (std::is_unsigned_v<T> ? static_cast<uint64_t>(*i) > std::numeric_limits<T>::max()
                                   : *i > static_cast<int64_t>(std::numeric_limits<T>::max()))) {
            errors.Add(path, "is not an integer in range");
            return;
        }
        v = static_cast<T>(*i);
    }
};

template <typename T>
requires std::is_floating_point_v<T>
struct FieldCodec<T> {
    static Json Write(T v) { return Json(static_cast<double>(v)); }
    static void Read(T& v, JsonValue j, std::string_view path, FieldErrors& errors) {
        if (auto n = j.Number())
            v = static_cast<T>(*n);
        else
            errors.Add(path, "is not a number");
    }
};

template <>
struct FieldCodec<bool> {
    static Json Write(bool v) { return Json(v); }
    static void Read(bool& v, JsonValue j, std::string_view path, FieldErrors& errors) {
        if (auto b = j.Bool())
            v = *b;
        else
            errors.Add(path, "is not a bool");
    }
};

template <>
struct FieldCodec<std::string> {
    static Json Write(const std::string& v) { return Json(v); }
    static void Read(std::string& v, JsonValue j, std::string_view path, FieldErrors& errors) {
        if (auto s = j.String())
            v = std::move(*s);
        else
            errors.Add(path, "is not a string");
    }
};

// Enums are stored as their numbers, so that renaming an enumerator keeps old saves.
template <typename E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static Json Write(E v) { return Json(static_cast<int64_t>(v)); }
    static void Read(E& v, JsonValue j, std::string_view path, FieldErrors& errors) {
        // The number is not checked against the enumerators, so a value without a name here is
        // kept and written back as it came.
        if (auto i = j.Int())
            v = static_cast<E>(*i);
        else
            errors.Add(path, "is not an enum number");
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& v) {
        Json out = Json::Array();
        for (const auto& item : v) out.Append(FieldToJson(item));
        return out;
    }
    static void Read(std::vector<T>& v, JsonValue j, std::string_view path, FieldErrors& errors) {
        if (!j.IsArray()) {
            errors.Add(path, "is not a list");
            return;
        }
        // Read into a new list, so elements start from their defaults, not from what v held at
        // that position. A bad element is reported as, say, "items[2]" and stays at its default,
        // which keeps the length and the positions of the others.
        std::vector<T> items(j.Size());
        for (size_t i = 0; i < items.size(); ++i) FieldFromJson(items[i], j[i], fmt::format("{}[{}]", path, i), errors);
        v = std::move(items);
    }
};

// Maps keyed by text or integers become objects whose member names are the keys.
template <typename K>
std::string FieldKeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}

template <typename K>
bool FieldKeyParse(std::string_view text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = std::string(text);
        return true;
    } else {
        // The entire name must be a number that fits the key type: "12a", an empty name and 70000
        // for an int16_t key are refused.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        return ec == std::errc{} && end == text.data() + text.size();
    }
}

template <typename Map, typename K, typename V>
struct MapFieldCodec {
    static Json Write(const Map& m) {
        Json out = Json::Object();
        for (const auto& [k, val] : m) out.Set(FieldKeyText(k), FieldToJson(val));
        return out;
    }
    static void Read(Map& m, JsonValue j, std::string_view path, FieldErrors& errors) {
        if (!j.IsObject()) {
            errors.Add(path, "is not a map");
            return;
        }
        // The stored map replaces the old one outright, so entries that m held and the JSON lacks
        // are gone afterwards. This differs from an object's members, which keep their values when
        // missing.
        Map result;
        j.ForEachMember([&](std::string_view name, JsonValue item) {
            K key{};
            // A bad key drops that entry alone. A good key with a bad value is still added,
            // holding whatever the value's reader left in it.
            if (!FieldKeyParse(name, key)) {
                errors.Add(path, fmt::format("bad key '{}'", name));
                return;
            }
            V value{};
            FieldFromJson(value, item, fmt::format("{}.{}", path, name), errors);
            // Different names can parse to one integer key, as "7" and "07" do; the one visited
            // later wins.
            result[key] = std::move(value);
        });
        m = std::move(result);
    }
};

// Both map types share one reader and writer, which need iteration over pairs, a default
// constructor and operator[] from a map.
template <typename K, typename V>
struct FieldCodec<std::map<K, V>> : MapFieldCodec<std::map<K, V>, K, V> {};
template <typename K, typename V>
struct FieldCodec<OrderedMap<K, V>> : MapFieldCodec<OrderedMap<K, V>, K, V> {};

template <HasSavedFields T>
struct FieldCodec<T> {
    static Json Write(const T& v) { return FieldsToJson(v); }
    // Reads into the existing object, so a nested struct keeps the members its JSON lacks. Passing
    // path on makes errors from any depth name the full route from the root.
    static void Read(T& v, JsonValue j, std::string_view path, FieldErrors& errors) {
        FieldsFromJson(v, j, errors, path);
    }
};

}  // namespace vr
