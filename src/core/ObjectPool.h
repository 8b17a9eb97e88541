// Pools of reusable records that are not scene objects. Records are shared_ptrs, handed out and stored as they are:
// the caller resets one before reuse.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

namespace vr {

// No capacity limit; a record returned twice is stored once.
template <typename T>
class Pool {
public:
    explicit Pool(size_t initSize = 0) { objList_.reserve(initSize); }

    std::shared_ptr<T> Apply() {
        if (objList_.empty()) return std::make_shared<T>();
        auto record = std::move(objList_.back());
        objList_.pop_back();
        return record;
    }
    void Return(std::shared_ptr<T> target) {
        if (!target || std::find(objList_.begin(), objList_.end(), target) != objList_.end()) return;
        objList_.push_back(std::move(target));
    }
    size_t IdleCount() const { return objList_.size(); }

private:
    std::vector<std::shared_ptr<T>> objList_;
};

// Built full with maxCount records; holds at most that many idle (no limit for 0 or below).
template <typename T>
class ClassObjectPool {
public:
    explicit ClassObjectPool(int maxCount) : maxCount_(maxCount) {
        for (int i = 0; i < maxCount; ++i) pool_.push_back(std::make_shared<T>());
    }

    std::shared_ptr<T> ApplyObject() {
        if (pool_.empty()) return std::make_shared<T>();
        auto record = std::move(pool_.back());
        pool_.pop_back();
        return record;
    }
    // False for a missing record, or when the pool is full and drops it.
    bool ReturnObject(std::shared_ptr<T> obj) {
        if (!obj) return false;
        if (maxCount_ >= 1 && static_cast<int>(pool_.size()) >= maxCount_) return false;
        pool_.push_back(std::move(obj));
        return true;
    }
    size_t IdleCount() const { return pool_.size(); }

private:
    std::vector<std::shared_ptr<T>> pool_;
    int maxCount_;
};

}  // namespace vr
