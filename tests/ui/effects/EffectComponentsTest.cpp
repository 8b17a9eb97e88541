/*
 * Runs four small effect components on nodes made in a live TestApp: a grey look, a pulsing
 * outline, a particle loader and a trail clearer. The two that swap a material get it some frames
 * after they are added, so the tests act once before it arrives and again after. Both must give
 * the graphic its plain look back when they are destroyed. The particle loader and the pulse do
 * their work as frames pass, so a test sets the fields first and then lets the app run.
 */
#include "engine/anim/Skeleton.h"
#include "engine/render/Image.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ui/effects/BindParticle.h"
#include "ui/effects/HGRedOutLineShader.h"
#include "ui/widgets/GreyShow.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct EffectComponents : testing::Test {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    Node& Make(const char* name, Node* parent = nullptr) { return world.CreateNode(name, parent); }
    // A material without _Color reads as -1, which cannot be mistaken for the 0 of a glow that is
    // off.
    static float GlowAlpha(const Material& m) { return m.Values().GetVector("_Color").value_or(glm::vec4(-1)).a; }
};

TEST_F(EffectComponents, GreyShowGreysItsGraphicOnceItsMaterialHasArrived) {
    Node& node = Make("locked");
    Image& image = node.Add<Image>();
    GreyShow& grey = node.Add<GreyShow>();
    // The component finds the graphic on its own node, so the Image has to be added before it.
    EXPECT_EQ(grey.ui.Get(), &image);
    grey.ShowGrey();  // asked before the material has arrived: the normal look
    EXPECT_FALSE(image.GetMaterial());
    app.Frames(2);
    ASSERT_TRUE(grey.GreyMat);
    EXPECT_EQ(grey.GreyMat->Values().GetFloat("_Grey"), 1.0f);
    // Asked twice, so that a second call must not take the grey material for the look to go back
    // to; one RemoveGrey has to undo both.
    grey.ShowGrey();
    grey.ShowGrey();
    EXPECT_EQ(image.GetMaterial(), grey.GreyMat);
    grey.RemoveGrey();
    EXPECT_FALSE(image.GetMaterial());
    grey.ShowGrey();
    world.DestroyImmediate(grey);
    EXPECT_FALSE(image.GetMaterial()) << "destroyed, it gives the normal look back";
}

TEST_F(EffectComponents, RedOutlinePulsesOnItsOwnCopyAndTurnsAtItsTop) {
    Node& node = Make("hint");
    Image& image = node.Add<Image>();
    image.picture = "art/icons/Heart";
    auto& glow = node.Add<HGRedOutLineShader>();
    // This early request does not last: the flag is set now and cleared when the material arrives,
    // so the glow has to be asked for again further down.
    glow.ShowRedLight();  // before the material: nothing to write to, and no failure
    EXPECT_TRUE(glow.isShowRedLight);
    // Long enough for two steps of the pulse, so an arrival that failed to reset the glow would
    // show as an alpha above 0.
    app.Frames(12);
    ASSERT_TRUE(glow.material);
    EXPECT_EQ(glow.materialPath, HGRedOutLineShader::kGlowMaterial);
    EXPECT_EQ(image.GetMaterial(), glow.material) << "the image draws with the component's own copy";
    EXPECT_EQ(glow.material->Shader(), ShaderKind::OuterGlow);
    EXPECT_FALSE(glow.isShowRedLight) << "the arrival resets the glow";
    EXPECT_EQ(GlowAlpha(*glow.material), 0.0f);
    ASSERT_TRUE(glow.material->Values().GetTexture("_MainTex"));
    EXPECT_EQ(glow.material->Values().GetTexture("_MainTex")->picture, "art/icons/Heart");
    const glm::vec4 texSize = *glow.material->Values().GetVector("_TexSize");
    EXPECT_GT(texSize.x, 0);
    EXPECT_EQ(glm::vec2(texSize), image.DrawnSize()) << "set to its native size first";

    glow.ShowRedLight();
    std::vector<float> steps;
    // Only changes are noted, so it does not matter on which frame the first step falls. Eight
    // steps of 6 frames take about 48, and the limit of 60 ends the loop if the pulse stands
    // still.
    for (int i = 0; i < 60 && steps.size() < 8; ++i) {
        const float before = glow.materialAlpha;
        app.Frames(1);
        if (glow.materialAlpha != before) steps.push_back(glow.materialAlpha);
    }
    // Up by 0.05 every 6 frames until past 0.2, then back down.
    const std::vector<float> expected{0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.2f, 0.15f, 0.1f};
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 1e-5f) << i;
    EXPECT_NEAR(GlowAlpha(*glow.material), glow.materialAlpha, 1e-6f);

    world.DestroyImmediate(glow);
    EXPECT_FALSE(image.GetMaterial()) << "destroyed, it gives the image its plain look back";
}

// With no Image on the node the material goes to the skeleton; with neither, no path is chosen and
// nothing is loaded.
TEST_F(EffectComponents, RedOutlineGlowsASkeletonAndLeavesABareNodeAlone) {
    Node& figure = Make("figure");
    Skeleton& skeleton = figure.Add<Skeleton>();
    auto& glow = figure.Add<HGRedOutLineShader>();
    app.Frames(2);
    ASSERT_TRUE(glow.material);
    EXPECT_EQ(skeleton.GetMaterial(), glow.material);

    Node& bare = Make("bare");
    auto& none = bare.Add<HGRedOutLineShader>();
    none.ShowRedLight();
    // At 6 frames a step, 13 frames hold at least one step, so the alpha must have left 0. The
    // flag stays true because no material arrives to reset it.
    app.Frames(13);
    EXPECT_TRUE(none.materialPath.empty());
    EXPECT_FALSE(none.material);
    EXPECT_TRUE(none.isShowRedLight);
    EXPECT_GT(none.materialAlpha, 0.0f) << "the pulse runs; it has nothing to write to";
}

TEST_F(EffectComponents, BindParticlePicksItsFolderAndLetsTheEffectAppear) {
    Node& holder = Make("holder");
    auto& bind = holder.Add<BindParticle>();
    // The path is put together on the first frame, so folder and name must be set before it runs.
    bind.folder = BindParticle::FolderType::MainSceneUI;
    bind.templateName = "StarShine";
    bind.appear = BindParticle::AppearType::Scale;
    app.Frames(1);
    EXPECT_EQ(bind.path, "Effects/Particle/UI/MainScene/StarShine");
    ASSERT_TRUE(app.FramesUntil([&] { return !holder.Children().empty(); }));
    Node& effect = *holder.Children().front();
    // Checked as soon as the effect is there, while it is still near the start of its growth; 1.1
    // s later it has its full size.
    EXPECT_LT(effect.LocalScale().x, 0.2f);
    app.Seconds(1.1);
    EXPECT_NEAR(effect.LocalScale().x, 1.0f, 1e-4f);

    Node& level = Make("level");
    auto& inLevel = level.Add<BindParticle>();
    inLevel.folder = BindParticle::FolderType::LevelSceneUI;
    inLevel.templateName = "Nothing";
    Node& other = Make("other");
    auto& odd = other.Add<BindParticle>();
    // 7 is none of the folder kinds the test names, and it leaves the path untouched.
    odd.folder = static_cast<BindParticle::FolderType>(7);
    // The missing template logs its path while the frames run, so the error has to be announced
    // before them.
    test::ExpectLoggedErrors({"Effects/Particle/UI/LevelScene/Nothing"});
    app.Frames(3);
    EXPECT_EQ(inLevel.path, "Effects/Particle/UI/LevelScene/Nothing");
    EXPECT_TRUE(level.Children().empty());
    EXPECT_TRUE(odd.path.empty()) << "another folder keeps the template's path, here none";
    EXPECT_TRUE(other.Children().empty());
}

TEST_F(EffectComponents, TrailHideClearClearsItsTrailsWhenPutAway) {
    Node& effect = Make("comet");
    Node& tail = Make("tail", &effect);
    TrailRenderer& trail = tail.Add<TrailRenderer>();
    // The component sits on the parent and the trail on a child, so the clearing must reach below
    // its own node.
    effect.Add<TrailHideClear>();
    // The tail moves 0.2 a frame, since a trail needs movement to gain points; without them the 0
    // at the end would prove nothing.
    for (int i = 0; i < 5; ++i) {
        tail.SetLocalPosition(glm::vec3(i * 0.2f, 0, 0));
        app.Frames(1);
    }
    EXPECT_GT(trail.PointCount(), 2u);
    effect.SetActive(false);
    EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
}  // namespace vr
