/*
 * Borrows lists, maps and records from pools and returns them, checking what is reused, refused or
 * dropped. The collection pools are reached through static calls with a core state installed,
 * while the record pools are plain objects made in the test. Idle collections are counted by
 * element type.
 */
#include "core/CollectionPool.h"
#include "core/ObjectPool.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

class PoolTest : public ::testing::Test {
protected:
    ManualClock clock;
    CoreState state{clock, clock, 1};
    ScopedCoreState installed{state};
};

TEST_F(PoolTest, ReturnedListsComeBackEmptyWithTheirRoom) {
    auto list = ListPool::Apply<int>();
    list.assign(50, 7);
    const int* buffer = list.data();
    // Return takes the storage out of the caller's list, so that list is left empty and the same
    // buffer comes back with the next Apply.
    ListPool::Return(list);
    EXPECT_TRUE(list.empty());
    auto again = ListPool::Apply<int>();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), buffer);
    EXPECT_GE(again.capacity(), 50u);
    ListPool::Return(again);

    auto names = ListPool::Apply<std::string>();
    ListPool::Return(names);
    ListPool::ClearAll();
    EXPECT_EQ(ListPool::IdleCount<int>(), 0u);
    // The first ClearAll drops the int lists but spares the string list, which is gone only after
    // ClearWithLevel is called for its type.
    EXPECT_EQ(ListPool::IdleCount<std::string>(), 1u);
    ListPool::ClearWithLevel<std::string>();
    ListPool::ClearAll();
    EXPECT_EQ(ListPool::IdleCount<std::string>(), 0u);
}

TEST_F(PoolTest, AReturnOfNothingOutIsRefusedInDeveloperBuilds) {
    if (!VELVETROW_DEV) GTEST_SKIP();
    std::vector<float> stray{1.0f};
    ListPool::Return(stray);
    EXPECT_EQ(stray.size(), 1u);
    EXPECT_EQ(ListPool::IdleCount<float>(), 0u);
    auto dic = DicPool::Apply<int, int>();
    dic.Set(1, 2);
    DicPool::Return(dic);
    EXPECT_TRUE(dic.Empty());
    // One map was taken and one returned, so a second return is refused and the map keeps its
    // entry.
    OrderedMap<int, int> twice;
    twice.Set(3, 4);
    DicPool::Return(twice);
    EXPECT_EQ(twice.Size(), 1u);
    EXPECT_EQ((DicPool::IdleCount<int, int>()), 1u);
    DicPool::ClearAll();
    EXPECT_EQ((DicPool::IdleCount<int, int>()), 0u);
}

TEST_F(PoolTest, IdleListsAreCapped) {
    std::vector<std::vector<char>> out;
    // One list more than the cap is out at once, so one of the returns finds the pool full.
    for (size_t i = 0; i < TqCollectionPool<int>::kMaxIdle + 1; ++i) out.push_back(ListPool::Apply<char>());
    for (auto& list : out) ListPool::Return(list);
    EXPECT_EQ(ListPool::IdleCount<char>(), TqCollectionPool<int>::kMaxIdle);
}

TEST(ObjectPool, RecordsAreReused) {
    Pool<int> pool;
    auto record = pool.Apply();
    pool.Return(record);
    pool.Return(record);
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(pool.Apply(), record);

    ClassObjectPool<int> fixed(100);
    std::vector<std::shared_ptr<int>> taken;
    for (int i = 0; i < 101; ++i) taken.push_back(fixed.ApplyObject());
    EXPECT_EQ(fixed.IdleCount(), 0u);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(fixed.ReturnObject(taken[i]));
    // The pool has its 100 records back already, so one more is refused.
    EXPECT_FALSE(fixed.ReturnObject(taken[100]));
    EXPECT_FALSE(fixed.ReturnObject(nullptr));
    ClassObjectPool<int> unlimited(0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(unlimited.ReturnObject(std::make_shared<int>()));
}

}  // namespace
}  // namespace vr
