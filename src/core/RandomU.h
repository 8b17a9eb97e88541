// Every random choice of the game: inclusive integer draws and shuffles over the shared generator (RandomU), a
// seeded generator whose sequence never changes between versions (FixSeedRandom), and weighted pickers that draw a
// key with probability proportional to its weight (RandomMaker, and RandomMakerU with one shared table per key type).
#pragma once
#include "core/CoreState.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vr {

struct RandomU {
    // A seed slot that the level-end bonus writes when it draws its sequence and reads to replay it.
    static int32_t& Coin_Random_Key();

    static bool RandomBool();
    // 0..end, both included; end must be in -1..2147483646 (-1 gives 0), else std::out_of_range.
    static int32_t RandomInt(int32_t end);
    // 0..2147483646.
    static int32_t RandomInt();
    // start..end, both included; end must be at least start - 1 (which gives start) and below 2147483647.
    static int32_t RandomInt(int32_t start, int32_t end);
    // u x end truncated: 0..end-1 for a positive end.
    static int64_t RandomLong(int64_t end);
    static float RandomFloat(float start, float end);

    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, CoreState::Current().SharedRandom());
    }
    // Fisher-Yates from the end, repeatable with a generator the caller seeds.
    template <typename T>
    static void Shuffle(std::vector<T>& list, Random& rng) {
        for (size_t n = list.size(); n > 1;) {
            auto k = static_cast<size_t>(rng.Range(0, static_cast<int32_t>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // minValue..maxValue-1, each once, in random order; maxValue <= minValue gives |difference| zeros.
    static std::vector<int32_t> GetIndexRandomNum(int32_t minValue, int32_t maxValue);
};

// A generator built from a stored seed. Its algorithm is frozen: simulated opponents rebuild their timetables from
// stored seeds after updates and on other devices, so it must never change.
class FixSeedRandom {
public:
    explicit FixSeedRandom(int32_t seed);
    // start + u x (end - start), truncated: start..end-1 for start < end.
    int64_t RandomLong(int64_t start, int64_t end);
    // In [0, 1).
    double NextDouble();

private:
    uint64_t state_;
};

// A table of keys with weights; a draw picks a key with probability weight / total. Keys walk in insertion order.
template <typename T>
class RandomMaker {
public:
    // Throws std::invalid_argument for a key already present, changing nothing.
    void addKeyWeight(const T& key, int weight) {
        if (!mKeyWeightDic.Add(key, weight)) throw std::invalid_argument("the picker already holds this key");
        mTotalWeight += weight;
    }
    template <typename Map>
    void addKeyWeight(const Map& keyWeightDic) {
        for (const auto& [key, weight] : keyWeightDic) addKeyWeight(key, weight);
    }
    void removeKeyWeight(const T& key) {
        if (const int* weight = mKeyWeightDic.Find(key)) {
            mTotalWeight -= *weight;
            mKeyWeightDic.Remove(key);
        }
    }
    // The key type's default when the table is empty or every weight is 0.
    T randomKey(bool remove = false) {
        if (mKeyWeightDic.Empty()) return T{};
        int r = CoreState::Current().GlobalRandom().Range(1, mTotalWeight + 1);
        int sum = 0;
        for (const auto& [key, weight] : mKeyWeightDic) {
            sum += weight;
            if (sum < r) continue;
            T picked = key;
            if (remove) removeKeyWeight(picked);
            return picked;
        }
        return T{};
    }
    int size() const { return static_cast<int>(mKeyWeightDic.Size()); }
    int totalWeight() const { return mTotalWeight; }
    void Clear() {
        mKeyWeightDic.Clear();
        mTotalWeight = 0;
    }

private:
    OrderedMap<T, int> mKeyWeightDic;
    int mTotalWeight = 0;
};

// One shared picker per key type, for callers that fill, draw and empty it within one call.
template <typename T>
struct RandomMakerU {
    static void addKeyWeight(const T& key, int weight) { Table().addKeyWeight(key, weight); }
    static void removeKeyWeight(const T& key) { Table().removeKeyWeight(key); }
    static T randomKey(bool remove = false) { return Table().randomKey(remove); }
    static int size() { return Table().size(); }
    static void Clear() { Table().Clear(); }

private:
    static RandomMaker<T>& Table() { return CoreState::Current().Store<RandomMaker<T>>(); }
};

}  // namespace vr
