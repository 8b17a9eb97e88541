#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace vr::test {
namespace {

namespace fs = std::filesystem;

// One still particle of a picture that is red above and blue below, seen by a camera 2 units tall on 64 pixels.
class ParticlePixels : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        folder_ = fs::temp_directory_path() / fmt::format("vr-particle-pictures-{}", ::getpid());
        library_ = RedOverBluePictures(folder_, "Split");
        world_.CreateNode("Camera").Add<CameraView>().orthographicSize = 1.0f;
        scene_ = std::make_unique<SceneRenderer>(GetRenderer(), library_.get());
    }
    void TearDown() override { fs::remove_all(folder_); }

    ParticleEmitter& Still(ParticleSpace space, float rotation = 0.0f) {
        Node& node = world_.CreateNode("fx");
        node.SetActive(false);
        auto& e = node.Add<ParticleEmitter>();
        e.picture = "art/Split";
        e.rate = 0;
        e.bursts.list = {{0.0f, 1}};
        e.speed = {0, 0};
        e.startSize = {1, 1};
        e.lifetime = {10, 10};
        e.space = space;
        e.startRotation = {rotation, rotation};
        node.SetActive(true);
        world_.Tick(0.1f);
        return e;
    }
    Bitmap Draw() {
        scene_->Draw(world_, kSize);
        return GetRenderer().Capture();
    }

    fs::path folder_;
    World world_;
    Tweens tweens_{world_};
    std::unique_ptr<PictureLibrary> library_;
    std::unique_ptr<SceneRenderer> scene_;
};

TEST_F(ParticlePixels, AFrameOnlyCountedCountsItsParticlesAsOneBuiltWhole) {
    ParticleEmitter& e = Still(ParticleSpace::World);
    e.bursts.list = {{0.0f, 6}};
    e.Play();
    world_.Tick(0.1f);
    Renderer& renderer = GetRenderer();
    renderer.SetDrawEveryFrame(false);
    scene_->Draw(world_, kSize);
    const FrameStats counted = renderer.LastFrame();
    renderer.KeepNextFrame();
    scene_->Draw(world_, kSize);
    const FrameStats built = renderer.LastFrame();
    renderer.SetDrawEveryFrame(true);
    EXPECT_GT(built.quads, 1);
    EXPECT_EQ(counted.drawCalls, built.drawCalls);
    EXPECT_EQ(counted.quads, built.quads);
    EXPECT_EQ(counted.triangles, built.triangles);
    EXPECT_EQ(counted.vertices, built.vertices);
}

// Particles are placed where they are, in a frame built whole and in one only counted: a sprite drawn after a twinkle
// and clear of it joins the call of a sprite before it.
TEST_F(ParticlePixels, ADrawClearOfParticlesJoinsTheCallBeforeThem) {
    auto sprite = [&](const char* name, glm::vec2 at) {
        Node& node = world_.CreateNode(name);
        node.SetLocalPosition(at);
        SpriteRenderer& s = node.Add<SpriteRenderer>();
        s.picture = "art/Split";
        s.size = {0.3f, 0.3f};
    };
    sprite("before", {-0.6f, 0.6f});
    ParticleEmitter& twinkle = Still(ParticleSpace::Local);
    twinkle.blend = BlendMode::Additive;
    twinkle.GetNode().SetLocalPosition(glm::vec3(0.5f, -0.5f, 0));
    sprite("after", {0.6f, 0.6f});
    Renderer& renderer = GetRenderer();
    renderer.SetDrawEveryFrame(false);
    scene_->Draw(world_, kSize);
    const int counted = renderer.LastFrame().drawCalls;
    renderer.KeepNextFrame();
    scene_->Draw(world_, kSize);
    const int built = renderer.LastFrame().drawCalls;
    renderer.SetDrawEveryFrame(true);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(counted, built);
}

TEST_F(ParticlePixels, ParticlesDrawAsQuadsOfTheirPicture) {
    ParticleEmitter& e = Still(ParticleSpace::Local);
    Bitmap shot = Draw();
    EXPECT_TRUE(Near(At(shot, 32, 40), kRed)) << Describe(At(shot, 32, 40));
    EXPECT_TRUE(Near(At(shot, 32, 24), kBlue)) << Describe(At(shot, 32, 24));
    EXPECT_TRUE(Near(At(shot, 8, 32), kBlack)) << Describe(At(shot, 8, 32));
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);

    // In the node's space the particle follows the node half a unit (16 pixels) to the right.
    e.GetNode().SetLocalPosition(glm::vec3(0.5f, 0, 0));
    shot = Draw();
    EXPECT_TRUE(Near(At(shot, 8, 32), kBlack));
    EXPECT_TRUE(Near(At(shot, 56, 40), kRed)) << Describe(At(shot, 56, 40));
}

TEST_F(ParticlePixels, StartRotationTurnsTheQuadInRadiansTheWayNodesTurn) {
    // A quarter turn anticlockwise, as a node turned by 90 degrees: the red top half comes round to the left.
    Still(ParticleSpace::Local, 1.5707963f);
    Bitmap shot = Draw();
    EXPECT_TRUE(Near(At(shot, 24, 32), kRed)) << Describe(At(shot, 24, 32));
    EXPECT_TRUE(Near(At(shot, 40, 32), kBlue)) << Describe(At(shot, 40, 32));
}

TEST_F(ParticlePixels, WorldParticlesStayBehindTheNode) {
    ParticleEmitter& e = Still(ParticleSpace::World);
    e.GetNode().SetLocalPosition(glm::vec3(0.5f, 0, 0));
    Bitmap shot = Draw();
    EXPECT_TRUE(Near(At(shot, 32, 40), kRed)) << Describe(At(shot, 32, 40));
    EXPECT_TRUE(Near(At(shot, 56, 40), kBlack)) << Describe(At(shot, 56, 40));
}

}  // namespace
}  // namespace vr::test
