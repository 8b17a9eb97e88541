// A handle to an element for the one life it had when the handle was made. A pooled element stays alive and its
// pool gives it out again, so a plain Ref keeps answering for whatever piece the object has become since; a step
// that lands later (a beam reaching its cell, a special made on a cell going off) holds this instead, and finds
// nothing once the element went back to its pool, even when it stands on the board again as another piece.
//
// T needs to be complete only where the handle is made or read.
#pragma once
#include "engine/scene/Ref.h"

#include <cstddef>

namespace vr {

class ElementSprite;

template <typename T = ElementSprite>
class ElementLife {
public:
    ElementLife() = default;
    ElementLife(std::nullptr_t) {}
    explicit ElementLife(T* element) : ref_(element), life_(element ? element->returnToPoolTimes : -1) {}
    explicit ElementLife(T& element) : ElementLife(&element) {}

    // The element while it is still in the life the handle was made in; null once it went back to its pool.
    T* Get() const {
        T* element = ref_.Get();
        return element && element->returnToPoolTimes == life_ ? element : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // Was made with an element, whatever became of it since.
    bool IsSet() const { return ref_.IsSet(); }

private:
    Ref<T> ref_;
    int life_ = -1;
};

}  // namespace vr
