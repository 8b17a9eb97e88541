// The named-event bus: subsystems that do not know each other exchange notifications by name. A handler is an
// (owner, method) pair, so it can be compared and removed; it is delivered synchronously in registration order, and
// dropped once its owner is gone. Each payload kind has its own table, so an event raised with another kind than the
// one it was registered with reaches nobody. Object and array handlers share one table.
//
// Chains are immutable snapshots: handlers added or removed during a raise take effect from the next raise, so a
// handler removed meanwhile is still called in the running one. The bus does not catch what a handler throws.
#pragma once
#include "engine/scene/Ref.h"

#include <any>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vr {

// The payload of an array event: boxed values read by position. Check the length where a sender may send fewer.
using EventArgs = std::vector<std::any>;

// The value at index when it is there and of type T; null otherwise.
template <typename T>
const T* EventArg(const EventArgs& args, size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

class EventBus {
public:
    struct NoPayload {};

    template <typename Payload>
    struct Handler {
        RefBase owner;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, 16> method{};
        void (*call)(Object*, const Handler&, const Payload&) = nullptr;

        bool operator==(const Handler& other) const {
            return owner == other.owner && methodType == other.methodType && method == other.method;
        }
    };

    // Builds the handler of owner's method taking Arg (nothing, bool, int32_t, float, const std::any& or
    // const EventArgs&); the payload kind follows from the method.
    template <typename T, typename... Arg>
    requires std::is_base_of_v<Object, T>
    static auto MakeHandler(T* owner, void (T::*method)(Arg...));

    template <typename Payload>
    void Add(std::string_view name, Handler<Payload> handler);
    template <typename Payload>
    void Remove(std::string_view name, const Handler<Payload>& handler);
    template <typename Payload>
    void Notify(std::string_view name, const Payload& payload);

    // Handlers registered for the name in the payload's table, the dead included until a raise drops them.
    template <typename Payload>
    size_t CountHandlers(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename Payload>
    using Chain = std::shared_ptr<const std::vector<Handler<Payload>>>;
    template <typename Payload>
    using Table = std::unordered_map<std::string, Chain<Payload>, NameHash, std::equal_to<>>;

    template <typename Payload>
    Table<Payload>& TableOf();
    template <typename Payload>
    const Table<Payload>& TableOf() const {
        return const_cast<EventBus*>(this)->TableOf<Payload>();
    }
    template <typename Payload>
    void DropDead(std::string_view name);

    template <typename P, typename T, typename M>
    static Handler<P> Build(T* owner, M method, void (*call)(Object*, const Handler<P>&, const P&));

    Table<NoPayload> empty_;
    Table<bool> bools_;
    Table<int32_t> ints_;
    Table<float> floats_;
    Table<std::any> objects_;
};

template <typename Payload>
EventBus::Table<Payload>& EventBus::TableOf() {
    if constexpr (std::is_same_v<Payload, NoPayload>)
        return empty_;
    else if constexpr (std::is_same_v<Payload, bool>)
        return bools_;
    else if constexpr (std::is_same_v<Payload, int32_t>)
        return ints_;
    else if constexpr (std::is_same_v<Payload, float>)
        return floats_;
    else {
        static_assert(std::is_same_v<Payload, std::any>, "the bus carries nothing, bool, int, float or an object");
        return objects_;
    }
}

template <typename P, typename T, typename M>
EventBus::Handler<P> EventBus::Build(T* owner, M method, void (*call)(Object*, const Handler<P>&, const P&)) {
    static_assert(sizeof(M) <= 16, "a method pointer must fit the handler");
    Handler<P> h;
    h.owner = RefBase(static_cast<Object*>(owner)->Id());
    h.methodType = typeid(M);
    std::memcpy(h.method.data(), &method, sizeof(M));
    h.call = call;
    return h;
}

template <typename T, typename... Arg>
requires std::is_base_of_v<Object, T>
auto EventBus::MakeHandler(T* owner, void (T::*method)(Arg...)) {
    using M = void (T::*)(Arg...);
    if constexpr (sizeof...(Arg) == 0) {
        return Build<NoPayload>(owner, method, [](Object* o, const Handler<NoPayload>& h, const NoPayload&) {
            M m;
            std::memcpy(&m, h.method.data(), sizeof(M));
            (static_cast<T*>(o)->*m)();
        });
    } else {
        using A = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Arg...>>>;
        if constexpr (std::is_same_v<A, EventArgs>) {
            // Array handlers live in the object table; a payload that is not an array reads as an empty one.
            return Build<std::any>(owner, method, [](Object* o, const Handler<std::any>& h, const std::any& p) {
                static const EventArgs kNone;
                const EventArgs* args = std::any_cast<EventArgs>(&p);
                M m;
                std::memcpy(&m, h.method.data(), sizeof(M));
                (static_cast<T*>(o)->*m)(args ? *args : kNone);
            });
        } else {
            static_assert(std::is_same_v<A, bool> || std::is_same_v<A, int32_t> || std::is_same_v<A, float> ||
                              std::is_same_v<A, std::any>,
                          "a handler takes nothing, bool, int32_t, float, const std::any& or const EventArgs&");
            return Build<A>(owner, method, [](Object* o, const Handler<A>& h, const A& p) {
                M m;
                std::memcpy(&m, h.method.data(), sizeof(M));
                (static_cast<T*>(o)->*m)(p);
            });
        }
    }
}

template <typename Payload>
void EventBus::Add(std::string_view name, Handler<Payload> handler) {
    auto& table = TableOf<Payload>();
    auto it = table.find(name);
    auto chain = std::make_shared<std::vector<Handler<Payload>>>();
    if (it != table.end()) {
        chain->reserve(it->second->size() + 1);
        *chain = *it->second;
    }
    chain->push_back(std::move(handler));
    if (it != table.end())
        it->second = std::move(chain);
    else
        table.emplace(std::string(name), std::move(chain));
}

template <typename Payload>
void EventBus::Remove(std::string_view name, const Handler<Payload>& handler) {
    auto& table = TableOf<Payload>();
    auto it = table.find(name);
    if (it == table.end()) return;
    const auto& old = *it->second;
    for (size_t i = old.size(); i-- > 0;) {
        if (!(old[i] == handler)) continue;
        auto chain = std::make_shared<std::vector<Handler<Payload>>>(old);
        chain->erase(chain->begin() + static_cast<std::ptrdiff_t>(i));
        if (chain->empty())
            table.erase(it);
        else
            it->second = std::move(chain);
        return;
    }
}

template <typename Payload>
void EventBus::Notify(std::string_view name, const Payload& payload) {
    auto& table = TableOf<Payload>();
    auto it = table.find(name);
    if (it == table.end()) return;
    Chain<Payload> snapshot = it->second;
    bool sawDead = false;
    for (const auto& handler : *snapshot) {
        Object* owner = handler.owner.GetObject();
        if (!owner) {
            sawDead = true;
            continue;
        }
        handler.call(owner, handler, payload);
    }
    if (sawDead) DropDead<Payload>(name);
}

template <typename Payload>
void EventBus::DropDead(std::string_view name) {
    auto& table = TableOf<Payload>();
    auto it = table.find(name);
    if (it == table.end()) return;
    auto chain = std::make_shared<std::vector<Handler<Payload>>>();
    for (const auto& handler : *it->second)
        if (handler.owner.IsAlive()) chain->push_back(handler);
    if (chain->empty())
        table.erase(it);
    else
        it->second = std::move(chain);
}

template <typename Payload>
size_t EventBus::CountHandlers(std::string_view name) const {
    const auto& table = TableOf<Payload>();
    auto it = table.find(name);
    return it == table.end() ? 0 : it->second->size();
}

}  // namespace vr
