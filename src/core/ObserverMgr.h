// The game's event bus by name, over the bus of the running game. A component registers its handlers when it is
// enabled or started and removes them, built from the same owner and method, when it is disabled or destroyed:
//
//     ObserverMgr::Add("Item_Change", this, &MainSceneUI::OnItemChange);
//     ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", goalIndex, true);
#pragma once
#include "core/CoreState.h"
#include "core/EventBus.h"

#include <string>
#include <type_traits>

namespace vr {

struct ObserverMgr {
    template <typename O, typename T>
    static void Add(std::string_view name, O* owner, void (T::*method)()) {
        Bus().Add(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    template <typename O, typename T>
    static void Remove(std::string_view name, O* owner, void (T::*method)()) {
        Bus().Remove(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    static void Notify(std::string_view name) { Bus().Notify(name, EventBus::NoPayload{}); }

    template <typename O, typename T>
    static void Add_Bool(std::string_view name, O* owner, void (T::*method)(bool)) {
        Bus().Add(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    template <typename O, typename T>
    static void Remove_Bool(std::string_view name, O* owner, void (T::*method)(bool)) {
        Bus().Remove(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    static void Notify_Bool(std::string_view name, bool value) { Bus().Notify(name, value); }
    // A text would silently turn into true.
    static void Notify_Bool(std::string_view name, const char* value) = delete;

    template <typename O, typename T>
    static void Add_Int(std::string_view name, O* owner, void (T::*method)(int32_t)) {
        Bus().Add(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    template <typename O, typename T>
    static void Remove_Int(std::string_view name, O* owner, void (T::*method)(int32_t)) {
        Bus().Remove(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    static void Notify_Int(std::string_view name, int32_t value) { Bus().Notify(name, value); }

    template <typename O, typename T>
    static void Add_Float(std::string_view name, O* owner, void (T::*method)(float)) {
        Bus().Add(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    template <typename O, typename T>
    static void Remove_Float(std::string_view name, O* owner, void (T::*method)(float)) {
        Bus().Remove(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    static void Notify_Float(std::string_view name, float value) { Bus().Notify(name, value); }

    template <typename O, typename T>
    static void Add_Object(std::string_view name, O* owner, void (T::*method)(const std::any&)) {
        Bus().Add(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    template <typename O, typename T>
    static void Remove_Object(std::string_view name, O* owner, void (T::*method)(const std::any&)) {
        Bus().Remove(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    // An empty any is the "none" object.
    static void Notify_Object(std::string_view name, const std::any& object) { Bus().Notify(name, object); }

    // Array handlers share the object table.
    template <typename O, typename T>
    static void Add_WithArray(std::string_view name, O* owner, void (T::*method)(const EventArgs&)) {
        Bus().Add(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    template <typename O, typename T>
    static void Remove_WithArray(std::string_view name, O* owner, void (T::*method)(const EventArgs&)) {
        Bus().Remove(name, EventBus::MakeHandler(static_cast<T*>(owner), method));
    }
    // The values are boxed: integers of 32 bits or less as int32_t, texts as std::string, the rest as they are.
    template <typename... Args>
    static void Notify_WithArray(std::string_view name, Args&&... args) {
        Bus().Notify(name, std::any(EventArgs{Box(std::forward<Args>(args))...}));
    }

private:
    static EventBus& Bus() { return CoreState::Current().Store<EventBus>(); }

    template <typename V>
    static std::any Box(V&& value) {
        using D = std::remove_cvref_t<V>;
        if constexpr (std::is_integral_v<D> && !std::is_same_v<D, bool> && sizeof(D) <= 4)
            return static_cast<int32_t>(value);
        else if constexpr (std::is_convertible_v<D, std::string_view> && !std::is_same_v<D, std::string>)
            return std::string(std::string_view(value));
        else
            return std::any(std::forward<V>(value));
    }
};

}  // namespace vr
