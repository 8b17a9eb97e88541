// Tests and casts of components by their registered kind, which counts subclasses (a two-colour ball is a colour
// ball), without dynamic_cast. A null component is of no kind.
#pragma once
#include "engine/scene/Component.h"

namespace vr {

template <typename T>
bool IsA(const Component* component) {
    return component && component->Kind().IsA(T::StaticKind());
}

template <typename T>
T* As(Component* component) {
    return IsA<T>(component) ? static_cast<T*>(component) : nullptr;
}

template <typename T>
const T* As(const Component* component) {
    return IsA<T>(component) ? static_cast<const T*>(component) : nullptr;
}

}  // namespace vr
