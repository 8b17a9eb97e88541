// Listeners added by code to a widget's event. They belong to whoever added them, so an instance of the widget's
// template starts with none, and one whose owner has gone is dropped. A listener may add or remove listeners while
// it runs.
#pragma once
#include "engine/scene/Callback.h"

#include <algorithm>
#include <vector>

namespace vr {

template <typename... Args>
class Listeners {
public:
    void Add(OwnedCallback<Args...> listener) { list_.push_back(std::move(listener)); }
    void Clear() { list_.clear(); }
    size_t Count() const {
        return static_cast<size_t>(std::count_if(list_.begin(), list_.end(), [](const auto& l) { return l.IsLive(); }));
    }
    void operator()(Args... args) {
        std::erase_if(list_, [](const auto& l) { return !l.IsLive(); });
        auto calls = list_;
        for (const auto& call : calls) call(args...);
    }

private:
    std::vector<OwnedCallback<Args...>> list_;
};

}  // namespace vr
