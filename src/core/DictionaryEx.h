// Reads of lists and maps that answer a default instead of failing, writes that ignore a bad index, and a uniform
// pick from a list.
#pragma once
#include "core/RandomU.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vr {

struct DictionaryEx {
    static std::vector<std::string> Cpy(const std::vector<std::string>& list) { return list; }

    template <typename T>
    static void AddIfNotContain(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }

    // The element, or the element type's default when the list is missing or the index out of range.
    template <typename T>
    static T Get(const std::vector<T>* array, int index) {
        return array ? Get(*array, index, T{}) : T{};
    }
    template <typename T>
    static T Get(const std::vector<T>& list, int index, T defaultValue) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return defaultValue;
        return list[static_cast<size_t>(index)];
    }
    // Any map with Find (OrderedMap) or find (the standard maps).
    template <typename Map, typename K, typename V>
    static V Get(const Map& dictionary, const K& key, const V& defaultValue) {
        if constexpr (requires { dictionary.Find(key); }) {
            auto* value = dictionary.Find(key);
            return value ? *value : defaultValue;
        } else {
            auto it = dictionary.find(key);
            return it == dictionary.end() ? defaultValue : it->second;
        }
    }

    template <typename T>
    static void Put(std::vector<T>* array, int index, T value) {
        if (array && index >= 0 && static_cast<size_t>(index) < array->size())
            (*array)[static_cast<size_t>(index)] = std::move(value);
    }
    template <typename Map, typename K, typename V>
    static void Put(Map& dictionary, const K& key, V value) {
        dictionary[key] = std::move(value);
    }

    // One draw is taken even from an empty list, which gives the default.
    template <typename T>
    static T RandomValue(const std::vector<T>& list) {
        int i = RandomU::RandomInt(static_cast<int>(list.size()) - 1);
        return Get(list, i, T{});
    }
};

}  // namespace vr
