// Sorts a vector keeping equal items in the order they came, without the standard library's stable sort, whose
// temporary buffer some compilers flag as deprecated. Equal items are ordered by their first place, so the result is
// the one a stable sort gives.
#pragma once
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace vr {

template <typename T, typename Less>
void StableSort(std::vector<T>& items, Less less) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (less(items[a], items[b])) return true;
        if (less(items[b], items[a])) return false;
        return a < b;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (size_t at : order) sorted.push_back(std::move(items[at]));
    items = std::move(sorted);
}

}  // namespace vr
