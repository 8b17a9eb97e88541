/*
 * Exercises the node, component and renderer helpers on small worlds, then the memory report in a
 * running test app. The scene tests build a few nodes, call a helper and read the result back from
 * the nodes or components themselves. The memory test has no return value to look at, so it
 * searches the captured log for the lines and their order.
 */
#include "core/MemoryU.h"
#include "core/RendererEx.h"
#include "core/SceneObjectEx.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

TEST(SceneObjectEx, MissingTargetsAreSafe) {
    World world;
    Ref<Node> gone(world.CreateNode("gone"));
    // The ref outlives its node, so each gone.Get() below asks about a destroyed target.
    world.DestroyImmediate(*gone);
    ComponentEx::SetActive(nullptr, false);
    TransformEx::SetActive(gone.Get(), false);
    EXPECT_FALSE(GameObjectEx::IsActive(gone.Get()));
    EXPECT_EQ(GameObjectEx::TryAddCompenent<SpriteRenderer>(gone.Get()), nullptr);
    EXPECT_EQ(GameObjectU::GetLocalPosInNewParent(gone.Get(), &world.CreateNode("p")), glm::vec3(0));

    Node& parent = world.CreateNode("parent");
    parent.SetActive(false);
    Node& child = parent.AddChild("child");
    EXPECT_TRUE(GameObjectEx::IsActive(&child));  // its own flag, not its parents'
    bool added = false;
    GameObjectU::GetOrAddComponent<SpriteRenderer>(child, added);
    EXPECT_TRUE(added);
    // The same flag is passed again on purpose: the second call must overwrite the true left by
    // the first.
    GameObjectU::GetOrAddComponent<SpriteRenderer>(child, added);
    EXPECT_FALSE(added);
}

TEST(SceneObjectEx, ChildrenGoAsAskedEvenAsTheListChanges) {
    World world;
    Node& a = world.CreateNode("a");
    for (int i = 0; i < 4; ++i) a.AddChild(fmt::format("c{}", i));
    Node* keep = a.Child(2);
    GameObjectU::RemoveAllChild(&a, keep);
    // The removal is counted only after a tick, while the DestroyAllChild call below, given true,
    // is checked at once.
    world.Tick(0.016f);
    ASSERT_EQ(a.ChildCount(), 1u);
    EXPECT_EQ(a.Child(0), keep);
    for (int i = 0; i < 3; ++i) a.AddChild("more");
    // No child is spared this time: the kept one goes together with the three new ones.
    ObjectU::DestroyAllChild(&a, true);
    EXPECT_EQ(a.ChildCount(), 0u);
}

TEST(SceneObjectEx, OrdersRectsAndShaderValues) {
    World world;
    Node& root = world.CreateNode("root");
    auto& top = root.Add<SpriteRenderer>();
    Node& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    auto& below = hidden.Add<SpriteRenderer>();
    // The last argument decides whether the renderer on the switched-off child is changed too. The
    // order is added, not set: top goes from 400 to 405 with the second call, while below stays at
    // 400.
    GameObjectEx::AddOrder(&root, 400, true);
    EXPECT_EQ(top.sortingOrder, 400);
    EXPECT_EQ(below.sortingOrder, 400);
    GameObjectEx::AddOrder(&root, 5, false);
    EXPECT_EQ(top.sortingOrder, 405);
    EXPECT_EQ(below.sortingOrder, 400);

    auto& rect = world.CreateNode("ui").Add<RectTransform>();
    rect.SetSizeDelta({200, 100});
    // A negative size leaves that axis alone, so the width stays 200 and only the height becomes
    // 50.
    GameObjectU::ChangeRectTransformSizeDelta(&rect, -1, 50);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(200, 50));

    RendererEx::SetRendererMaterialProperty(&top, "_FillAmount", 0.5f);
    RendererEx::SetRendererMaterialProperty(&top, "_Light", 1.1f);
    EXPECT_EQ(top.Properties().GetFloat("_FillAmount"), 0.5f);
    EXPECT_EQ(top.Properties().GetFloat("_Light"), 1.1f);  // earlier overrides stay
    EXPECT_FALSE(below.Properties().Has("_FillAmount"));   // the shared look is untouched
    RendererEx::SetRendererMaterialProperty(&top, "_GradTex", TextureId{4, 1});
    // The assertion ends the test here if the override is absent, before the next line
    // dereferences it.
    ASSERT_TRUE(top.Properties().GetTexture("_GradTex"));
    EXPECT_EQ(top.Properties().GetTexture("_GradTex")->texture, (TextureId{4, 1}));
    EXPECT_EQ(top.Properties().GetFloat("_Light"), 1.1f);
}

TEST(MemoryU, ReportsEachKindAndTheTotals) {
    test::TestApp app({270, 480});
    app.Frames(2);
    MemoryU::PrintMemoryStatics();
    // Holds the log as it stood after the report, so it has to be fetched after the print call.
    auto messages = test::LoggedMessages();
    auto has = [&](std::string_view text) {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    };
    // Gives the index of the first message containing the text, or the message count when there is
    // none. In the chain of comparisons below, a missing text therefore sorts last and fails as
    // the left-hand side; the final check does the same for the closing rule.
    auto at = [&](std::string_view text) {
        return std::find_if(messages.begin(), messages.end(),
                            [&](const std::string& m) { return m.find(text) != std::string::npos; }) -
               messages.begin();
    };
    EXPECT_TRUE(has("Memory Shader: Other Total |  size: 0.00 MB"));  // too small for a line of its own
    // Every kind's entries, then the three summaries in their order, then the total and the rule.
    EXPECT_LT(at("Memory Texture2D: Other Total"), at("Total Memory Shader Count: 1  Size: "));
    EXPECT_LT(at("Total Memory Shader Count: "), at("Total Memory RenderTexture Count: "));
    EXPECT_LT(at("Total Memory RenderTexture Count: "), at("Total Memory Texture2D Count: "));
    EXPECT_LT(at("Total Memory Texture2D Count: "), at("Total Memory Total  Size: "));
    EXPECT_LT(at("Total Memory Total  Size: "), at(std::string(89, '-')));
    EXPECT_LT(at(std::string(89, '-')), static_cast<std::ptrdiff_t>(messages.size()));
}

}  // namespace
}  // namespace vr
