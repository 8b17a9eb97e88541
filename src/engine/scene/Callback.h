// Callbacks that respect lifetimes. OwnedCallback is dropped once its owner is gone, so it may capture the owner's
// `this`. MethodHandler is an (owner, method) pair: two made from the same pair compare equal, so a bus can remove one.
#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace vr {

template <typename... Args>
class OwnedCallback {
public:
    OwnedCallback() = default;
    OwnedCallback(const Object& owner, std::function<void(Args...)> call)
        : owner_(owner.Id()), call_(std::move(call)) {}
    // No owner: it must capture only Refs and values.
    explicit OwnedCallback(std::function<void(Args...)> call) : call_(std::move(call)) {}

    bool IsLive() const { return call_ && (!owner_.IsSet() || owner_.IsAlive()); }
    explicit operator bool() const { return IsLive(); }
    // False, and nothing runs, when the owner is gone. The call is copied first: it may replace itself.
    bool operator()(Args... args) const {
        if (!IsLive()) return false;
        auto call = call_;
        call(std::forward<Args>(args)...);
        return true;
    }
    const RefBase& Owner() const { return owner_; }

private:
    RefBase owner_;
    std::function<void(Args...)> call_;
};

template <typename... Args>
class MethodHandler {
public:
    MethodHandler() = default;
    template <typename T>
    requires std::is_base_of_v<Object, T> MethodHandler(T& owner, void (T::*method)(Args...)) : owner_(owner.Id()) {
        static_assert(sizeof(method) <= kMethodBytes);
        std::memcpy(method_.data(), &method, sizeof(method));
        invoke_ = [](Object& o, const std::array<unsigned char, kMethodBytes>& bytes, Args... args) {
            void (T::*m)(Args...);
            std::memcpy(&m, bytes.data(), sizeof(m));
            (static_cast<T&>(o).*m)(args...);
        };
    }

    bool IsLive() const { return invoke_ && owner_.IsAlive(); }
    const RefBase& Owner() const { return owner_; }
    // False when the owner is gone.
    bool operator()(Args... args) const {
        Object* o = owner_.GetObject();
        if (!o || !invoke_) return false;
        invoke_(*o, method_, args...);
        return true;
    }
    bool operator==(const MethodHandler& other) const {
        return owner_ == other.owner_ && invoke_ == other.invoke_ && method_ == other.method_;
    }

private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);
    RefBase owner_;
    std::array<unsigned char, kMethodBytes> method_{};
    void (*invoke_)(Object&, const std::array<unsigned char, kMethodBytes>&, Args...) = nullptr;
};

}  // namespace vr
