/*
 * Takes scene nodes from a pool and gives them back, including instances that were destroyed or
 * moved in the meantime. The templates are small files that go through the asset store like other
 * assets. A take is immediate, while prewarming and asynchronous groups finish in the next frame,
 * so those tests call Frame before they look for the result.
 */
#include "core/ObjectPool.h"

#include <gtest/gtest.h>

#include "core/LoaderFixture.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct ObjectPoolTest : test::LoaderFixture {
    ObjectPool* pool = nullptr;
    void SetUp() override {
        // The templates are written before Start because the catalogue is read there; only Glow
        // holds a ClipPlayer, which the prewarm test relies on.
        Write("fx/Piece.xml", "<Node/>");
        Write("fx/Glow.xml", "<Node><ClipPlayer id=\"Anim\"/></Node>");
        Write("fx/Group.xml", "<ObjectPoolGroup/>");
        Start();
        pool = &world.CreateNode("PiecePool").Add<ObjectPool>();
        UsePrefab("fx/Piece");
    }
    void UsePrefab(const std::string& address) {
        pool->prefabPath = address;
        pool->prefab = std::dynamic_pointer_cast<const TemplateAsset>(AddressU::LoadAsset_Sync(address));
    }
};

TEST_F(ObjectPoolTest, ATakenInstanceComesBackResetAndIsHandedOutAgain) {
    Node* piece = pool->ApplyObject();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Parent(), &pool->GetNode());
    EXPECT_TRUE(piece->ActiveSelf());
    ASSERT_NE(piece->Get<PooledObject>(), nullptr);
    EXPECT_EQ(piece->Get<PooledObject>()->pool.Get(), pool);

    // The tween has not been stopped when the piece is returned, so the return has to end it and
    // put the scale back, or an idle instance would go on changing.
    tweens->Scale(piece, 2.0f, 1.0f);
    Frame();
    pool->ReturnObject(*piece);
    // The second return must not add the piece again, or two later takes would get the same node.
    pool->ReturnObject(*piece);
    EXPECT_FALSE(piece->ActiveSelf());
    EXPECT_FALSE(tweens->IsTweening(*piece));
    EXPECT_EQ(piece->LocalScale(), glm::vec3(1));
    EXPECT_EQ(pool->IdleCount(), 1u);

    EXPECT_EQ(pool->ApplyObject(), piece);
    EXPECT_TRUE(piece->ActiveSelf());
    Node* second = pool->ApplyObject(false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, piece);
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(ObjectPoolTest, DestroyedIdleInstancesAreSkippedAndReturnAllFindsTheActiveOnes) {
    Node* a = pool->ApplyObject();
    Node* b = pool->ApplyObject();
    Node* c = pool->ApplyObject();
    pool->ReturnObject(*a);
    world.DestroyImmediate(*a);
    pool->ReturnObject(*b);
    world.DestroyImmediate(*b);
    // Both idle entries are dead by now, so the take passes over them and builds a new instance,
    // leaving the idle count at zero.
    Node* fresh = pool->ApplyObject();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(pool->IdleCount(), 0u);

    Node& elsewhere = world.CreateNode("elsewhere");
    c->SetParent(&elsewhere);
    pool->ReturnAllObject();
    EXPECT_FALSE(fresh->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf()) << "an instance moved out of the pool is not found";
    EXPECT_EQ(pool->IdleCount(), 1u);
}

TEST_F(ObjectPoolTest, WithoutATemplateATakeGivesNone) {
    test::ExpectLoggedErrors(
        {"对象池对象创建失败!", "Pool.ApplyObject Error: isPop:false prefab:null prefabPath:fx/Gone"});
    pool->prefab.reset();
    pool->prefabPath = "fx/Gone";
    EXPECT_EQ(pool->ApplyObject(), nullptr);
}

TEST_F(ObjectPoolTest, PreWarmReadiesOnlyTemplatesThatPlayClips) {
    pool->PreWarm();
    Frame();
    EXPECT_EQ(pool->IdleCount(), 0u);
    UsePrefab("fx/Glow");
    pool->PreWarm();
    // The call only asks for the instance: it is idle after the next frame and not before.
    EXPECT_EQ(pool->IdleCount(), 0u);
    Frame();
    EXPECT_EQ(pool->IdleCount(), 1u);
    Node* warmed = pool->ApplyObject();
    ASSERT_NE(warmed, nullptr);
    EXPECT_NE(warmed->FindDeep("Anim"), nullptr);
}

TEST_F(ObjectPoolTest, GroupsAreNumberedAndPickedByTheirNumber) {
    pool->CreateGroups(0);
    EXPECT_TRUE(pool->Groups().empty());
    auto loading = std::make_shared<std::vector<std::string>>();
    // The shared list holds the address while the load runs and loses it when the load ends, so a
    // caller can wait for it to become empty.
    pool->CreateGroupsAsync(3, loading, "fx/Group");
    EXPECT_EQ(*loading, (std::vector<std::string>{"fx/Group"}));
    Frame();
    EXPECT_TRUE(loading->empty());
    ASSERT_EQ(pool->Groups().size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        ObjectPoolGroup* group = pool->GetGroup(i);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->index, i);
        EXPECT_EQ(group->GetNode().Name(), "Group" + std::to_string(i));
    }
    // A group that is missing leaves the others where their number says.
    world.DestroyImmediate(pool->GetGroup(0)->GetNode());
    EXPECT_EQ(pool->GetGroup(0), nullptr);
    EXPECT_EQ(pool->GetGroup(2)->GetNode().Name(), "Group2");

    // New groups replace the old ones: two are left, not two added to the earlier ones.
    pool->CreateGroups(2);
    ASSERT_EQ(pool->Groups().size(), 2u);
    EXPECT_EQ(pool->GetGroup(1)->GetNode().Name(), "Group1");

    pool->ReturnObject(*pool->ApplyObject());
    pool->DestroyPool();
    EXPECT_EQ(pool->IdleCount(), 0u);
    EXPECT_TRUE(pool->Groups().empty());
    EXPECT_EQ(pool->prefab, nullptr);
}

}  // namespace
}  // namespace vr
