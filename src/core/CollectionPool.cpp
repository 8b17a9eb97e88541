/*
 * Keeps the tally of collections on loan per element type and empties the idle pools at a level's
 * end. The pools' Apply raises the tally through CountOut, and Return stops early when CountBack
 * answers false, so a refused collection stays with its caller.
 */
#include "core/CollectionPool.h"

#include "engine/base/Log.h"

namespace vr {
namespace pool_detail {

const std::string_view kListRefusal =
    "未从对象池创建的list 不建议回收到对象池！\n 存在未从对象池获取的对象回收到对象池 或 有对象重复回收";
const std::string_view kListLarge = "列表长度超过1000，检查是否正常！";
const std::string_view kDicRefusal =
    "未从对象池创建的Dictionary 不建议回收到对象池！\n 存在未从对象池获取的对象回收到对象池 或 有对象重复回收";
const std::string_view kDicLarge = "回收Dcitionary长度超过1000，检查是否正常！";

void CountOut(OutCounts& counts, std::type_index type) { ++counts.counts[type]; }

bool CountBack(OutCounts& counts, std::type_index type, std::string_view refusal) {
    auto it = counts.counts.find(type);
    if (it == counts.counts.end()) {
        Log::Warn("{}", refusal);
        return false;
    }
    // Zero counts are erased, so a type found in the map has at least one out: after two loans, a
    // third return is refused.
    if (--it->second == 0) counts.counts.erase(it);
    return true;
}

void WarnIfLarge(size_t capacity, std::string_view message) {
    constexpr size_t kLarge = 1000;
    if (capacity > kLarge) Log::Warn("{}", message);
}

}  // namespace pool_detail

void ListPool::ClearAll() {
    Pool<int>::Clear();
    // The registrations are kept, so the next call clears the same types again.
    for (const auto& clear : CoreState::Current().Store<pool_detail::LevelScoped>().clears) clear();
}

void DicPool::ClearAll() {
    TqCollectionPool<OrderedMap<int, bool>>::Clear();
    TqCollectionPool<OrderedMap<int, int>>::Clear();
    TqCollectionPool<OrderedMap<int, float>>::Clear();
    TqCollectionPool<OrderedMap<int, std::function<void()>>>::Clear();
}

}  // namespace vr
