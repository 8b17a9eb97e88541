// Ref<T>: a weak handle to a scene object. It is false once the object is gone; using a dead one throws DeadRef,
// which the frame loop catches at each callback, logs, and goes on.
#pragma once
#include "engine/scene/Object.h"

#include <functional>
#include <stdexcept>
#include <type_traits>

namespace vr {

class DeadRef : public std::logic_error {
public:
    DeadRef() : std::logic_error("used a reference to an object that is gone") {}
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(ObjectId id) : id_(id) {}
    ObjectId Id() const { return id_; }
    // Was ever given an object (it may be gone since); "present" as opposed to "alive".
    bool IsSet() const { return !id_.IsNull(); }
    bool IsAlive() const { return ObjectTable::Lookup(id_) != nullptr; }
    Object* GetObject() const { return ObjectTable::Lookup(id_); }
    void Reset() { id_ = {}; }
    void SetId(ObjectId id) { id_ = id; }
    bool operator==(const RefBase& other) const { return id_ == other.id_; }

protected:
    ObjectId id_;
};

template <typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {
        id_ = other.Id();  // keeps the id of a dead object too, so that IsSet() holds
    }

    // Null when gone. Always inline: the board's refill and match scans ask it of every cell.
    [[gnu::always_inline]] T* Get() const {
        Object* o = ObjectTable::Lookup(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = Get();
        if (!p) throw DeadRef();
        return *p;
    }
    explicit operator bool() const { return Get() != nullptr; }

    // Only for objects known to be of type T (used by lookups that check the kind first).
    static Ref FromId(ObjectId id) {
        Ref r;
        r.id_ = id;
        return r;
    }
};

template <typename T>
bool operator==(const Ref<T>& r, const T* p) {
    return r.Get() == p;
}

}  // namespace vr

template <typename T>
struct std::hash<vr::Ref<T>> {
    size_t operator()(const vr::Ref<T>& r) const {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(r.Id().index) << 32) | r.Id().generation);
    }
};
