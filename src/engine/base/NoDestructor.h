// Holds a value that is made on first use and never destroyed, for tables that objects reach from their own
// destructors: whatever is still alive when the process ends (a static's contents, a test's leftovers) may then
// die in any order and still find the table.
//
//     std::vector<Slot>& Slots() { static NoDestructor<std::vector<Slot>> slots(1); return *slots; }
#pragma once
#include <utility>

namespace vr {

template <typename T>
class NoDestructor {
public:
    template <typename... Args>
    explicit NoDestructor(Args&&... args) : value_(std::forward<Args>(args)...) {}
    // A union member's destructor runs only when called, and nothing calls it.
    ~NoDestructor() {}
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    union {
        T value_;
    };
};

}  // namespace vr
