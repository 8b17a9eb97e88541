// Reflection for component fields. A component lists its fields once (VR_FIELDS); the template loader binds them
// from text by name, an instance of a template is given them one by one, and cloning remaps the references among
// them. A field is seen through a type-erased FieldRef.
#pragma once
#include "engine/base/Enum.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class ComponentKind;
class Node;

enum class FieldType : int32_t {
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Enum,
    Ref,
    RefList,
    Handler,
    Custom
};

// Text codec for a field of a type of its own (curves, colours with names, addresses...).
template <typename T>
struct FieldText;  // static bool Parse(std::string_view, T&); static std::string Print(const T&);

struct FieldRef {
    FieldType type;
    void* data;
    const EnumTable* enumTable = nullptr;  // Enum: the table; data is the enum, read through enumGet/enumSet
    int64_t (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, int64_t) = nullptr;
    const ComponentKind* refKind = nullptr;     // Ref, RefList: the component kind, or null for a node
    size_t (*listSize)(const void*) = nullptr;  // RefList
    RefBase& (*listAt)(void*, size_t) = nullptr;
    void (*listResize)(void*, size_t) = nullptr;
    bool (*customParse)(void*, std::string_view) = nullptr;  // Custom
    std::string (*customPrint)(const void*) = nullptr;
    // Any type: copies the value of the same field of another component of the kind.
    void (*assign)(void* to, const void* from) = nullptr;
};

class Component;

// A handler named in a template ("onClick=\"OnBuyBtn\""): the method of that name on the nearest component that
// has one, found when the template is built.
struct Handler {
    std::string name;
    RefBase target;
    bool IsBound() const { return target.IsAlive() && !name.empty(); }
    // False when unbound or the target is gone.
    bool operator()() const;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, const FieldRef& field) = 0;
};

// A list of addresses or names, written with spaces between them: "art/a art/b".
template <>
struct FieldText<std::vector<std::string>> {
    static bool Parse(std::string_view text, std::vector<std::string>& out) {
        out.clear();
        size_t at = 0;
        while (at < text.size()) {
            const size_t start = text.find_first_not_of(" \t\n", at);
            if (start == std::string_view::npos) break;
            const size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
            out.emplace_back(text.substr(start, end - start));
            at = end;
        }
        return true;
    }
    static std::string Print(const std::vector<std::string>& list) {
        std::string text;
        for (const auto& item : list) text += (text.empty() ? "" : " ") + item;
        return text;
    }
};

namespace detail {

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <typename T>
struct IsRefList : std::false_type {};
template <typename T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {
    using Target = T;
};

template <typename T>
const ComponentKind* KindOf() {
    if constexpr (std::is_same_v<T, Node>)
        return nullptr;
    else
        return &T::StaticKind();
}

template <typename T>
FieldRef MakeFieldRefOfType(T& field) {
    if constexpr (std::is_same_v<T, bool>)
        return {FieldType::Bool, &field};
    else if constexpr (std::is_same_v<T, int32_t>)
        return {FieldType::Int32, &field};
    else if constexpr (std::is_same_v<T, int64_t>)
        return {FieldType::Int64, &field};
    else if constexpr (std::is_same_v<T, float>)
        return {FieldType::Float, &field};
    else if constexpr (std::is_same_v<T, double>)
        return {FieldType::Double, &field};
    else if constexpr (std::is_same_v<T, std::string>)
        return {FieldType::String, &field};
    else if constexpr (std::is_same_v<T, glm::vec2>)
        return {FieldType::Vec2, &field};
    else if constexpr (std::is_same_v<T, glm::vec3>)
        return {FieldType::Vec3, &field};
    else if constexpr (std::is_same_v<T, glm::vec4>)
        return {FieldType::Vec4, &field};
    else if constexpr (std::is_same_v<T, Handler>)
        return {FieldType::Handler, &field};
    else if constexpr (NamedEnum<T>) {
        FieldRef r{FieldType::Enum, &field};
        r.enumTable = &EnumTableOf<T>();
        r.enumGet = [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        r.enumSet = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
        return r;
    } else if constexpr (detail::IsRef<T>::value) {
        FieldRef r{FieldType::Ref, static_cast<RefBase*>(&field)};
        r.refKind = detail::KindOf<typename detail::IsRef<T>::Target>();
        return r;
    } else if constexpr (detail::IsRefList<T>::value) {
        FieldRef r{FieldType::RefList, &field};
        r.refKind = detail::KindOf<typename detail::IsRefList<T>::Target>();
        r.listSize = [](const void* p) { return static_cast<const T*>(p)->size(); };
        r.listAt = [](void* p, size_t i) -> RefBase& { return (*static_cast<T*>(p))[i]; };
        r.listResize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        return r;
    } else {
        FieldRef r{FieldType::Custom, &field};
        r.customParse = [](void* p, std::string_view text) { return FieldText<T>::Parse(text, *static_cast<T*>(p)); };
        r.customPrint = [](const void* p) { return FieldText<T>::Print(*static_cast<const T*>(p)); };
        return r;
    }
}

}  // namespace detail

// A field that leads to other objects: what a copied subtree's references are remapped through.
template <typename T>
inline constexpr bool IsReferenceField =
    detail::IsRef<T>::value || detail::IsRefList<T>::value || std::is_same_v<T, Handler>;

template <typename T>
FieldRef MakeFieldRef(T& field) {
    FieldRef r = detail::MakeFieldRefOfType(field);
    // A reference's data is its RefBase, which holds all of its state.
    if constexpr (detail::IsRef<T>::value)
        r.assign = [](void* to, const void* from) { *static_cast<RefBase*>(to) = *static_cast<const RefBase*>(from); };
    else
        r.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    return r;
}

}  // namespace vr
