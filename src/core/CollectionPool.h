// Pools of empty temporary lists and maps for hot paths (blasts, spawn choices, match bookkeeping): take one, fill
// it, hand it back. A pooled collection is moved out and moved back, so a caller cannot keep using one it returned;
// returned collections are emptied but keep the room they grew. Developer builds count what is out per type and
// refuse a return of a type of which nothing is out (a collection that did not come from the pool, or a second
// return).
#pragma once
#include "core/CoreState.h"
#include "engine/base/OrderedMap.h"

#include <functional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vr {

// The idle collections of one type, at most 10000.
template <typename Collection>
class TqCollectionPool {
public:
    static constexpr size_t kMaxIdle = 10000;

    static Collection Get() {
        auto& idle = Idle();
        if (idle.empty()) return Collection{};
        Collection c = std::move(idle.back());
        idle.pop_back();
        return c;
    }
    static void Release(Collection&& toRelease) {
        toRelease.Clear();
        auto& idle = Idle();
        if (idle.size() < kMaxIdle) idle.push_back(std::move(toRelease));
    }
    static void Clear() { Idle().clear(); }
    static size_t IdleCount() { return Idle().size(); }

private:
    struct Store {
        std::vector<Collection> idle;
        Store() { idle.reserve(10); }
    };
    static std::vector<Collection>& Idle() { return CoreState::Current().Store<Store>().idle; }
};

namespace pool_detail {
// A vector with the Clear that the pool calls.
template <typename T>
struct ClearableVector : std::vector<T> {
    void Clear() { this->clear(); }
};
struct OutCounts {
    std::unordered_map<std::type_index, int> counts;
};
struct LevelScoped {
    std::vector<std::function<void()>> clears;
};
// Counts one more out; false (and a logged message) when none of the type is out.
void CountOut(OutCounts& counts, std::type_index type);
bool CountBack(OutCounts& counts, std::type_index type, std::string_view refusal);
void WarnIfLarge(size_t capacity, std::string_view message);
extern const std::string_view kListRefusal;
extern const std::string_view kListLarge;
extern const std::string_view kDicRefusal;
extern const std::string_view kDicLarge;
}  // namespace pool_detail

struct ListPool {
    template <typename T>
    static std::vector<T> Apply() {
        if constexpr (VELVETROW_DEV) pool_detail::CountOut(Counts(), typeid(T));
        Store<T> stored = Pool<T>::Get();
        return std::move(static_cast<std::vector<T>&>(stored));
    }
    // Takes the list back, leaving the caller's variable empty.
    template <typename T>
    static void Return(std::vector<T>& list) {
        if constexpr (VELVETROW_DEV) {
            if (!pool_detail::CountBack(Counts(), typeid(T), pool_detail::kListRefusal)) return;
            pool_detail::WarnIfLarge(list.capacity(), pool_detail::kListLarge);
        }
        Store<T> stored;
        static_cast<std::vector<T>&>(stored) = std::move(list);
        list.clear();
        Pool<T>::Release(std::move(stored));
    }
    // Drops the idle lists of int and of the types registered with ClearWithLevel; the level scene calls it when it
    // ends.
    static void ClearAll();
    template <typename T>
    static void ClearWithLevel() {
        CoreState::Current().Store<pool_detail::LevelScoped>().clears.push_back([] { Pool<T>::Clear(); });
    }
    template <typename T>
    static size_t IdleCount() {
        return Pool<T>::IdleCount();
    }

private:
    template <typename T>
    using Store = pool_detail::ClearableVector<T>;
    template <typename T>
    using Pool = TqCollectionPool<Store<T>>;
    struct Counts_ : pool_detail::OutCounts {};
    static pool_detail::OutCounts& Counts() { return CoreState::Current().Store<Counts_>(); }
};

// Pooled insertion-ordered maps.
struct DicPool {
    template <typename K, typename V>
    static OrderedMap<K, V> Apply() {
        if constexpr (VELVETROW_DEV) pool_detail::CountOut(Counts(), typeid(std::pair<K, V>));
        return Pool<K, V>::Get();
    }
    template <typename K, typename V>
    static void Return(OrderedMap<K, V>& dic) {
        if constexpr (VELVETROW_DEV) {
            if (!pool_detail::CountBack(Counts(), typeid(std::pair<K, V>), pool_detail::kDicRefusal)) return;
            pool_detail::WarnIfLarge(dic.Entries().capacity(), pool_detail::kDicLarge);
        }
        // The caller's map is left empty, its storage kept for the next taker.
        Pool<K, V>::Release(std::exchange(dic, OrderedMap<K, V>{}));
    }
    // Drops the idle maps of int to bool, int, float and to an action; the level scene calls it when it ends.
    static void ClearAll();
    template <typename K, typename V>
    static size_t IdleCount() {
        return Pool<K, V>::IdleCount();
    }

private:
    template <typename K, typename V>
    using Pool = TqCollectionPool<OrderedMap<K, V>>;
    struct Counts_ : pool_detail::OutCounts {};
    static pool_detail::OutCounts& Counts() { return CoreState::Current().Store<Counts_>(); }
};

}  // namespace vr
