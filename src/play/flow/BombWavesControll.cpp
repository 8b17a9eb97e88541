/*
 * Runs one screen-covering ripple by feeding time, place, size and speed to its material. The wave
 * component bakes its profile texture and registers itself with the controller in Awake, so blasts
 * can reach it through the controller's static calls. An accepted blast enables the component and
 * resets its clock; Update then advances the shader time until the clock passes the end time and
 * disables the component again. The level-passed flag in the shared controller blocks new ripples,
 * and setting it hides the current one.
 */
#include "play/flow/BombWavesControll.h"

#include "app/DeviceU.h"
#include "core/CoreState.h"
#include "core/RendererEx.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(BombWaves2)

namespace {

struct ProfileKey {
    float position, value;
};
// Positions must rise strictly: Profile takes the first segment that ends at or after x and
// divides by its length.
constexpr std::array<ProfileKey, 11> kProfile{{{0, 0.5f},
                                               {0.05f, 1},
                                               {0.15f, 0.1f},
                                               {0.25f, 0.8f},
                                               {0.35f, 0.3f},
                                               {0.45f, 0.6f},
                                               {0.55f, 0.4f},
                                               {0.65f, 0.55f},
                                               {0.75f, 0.46f},
                                               {0.85f, 0.52f},
                                               {0.99f, 0.5f}}};

Renderer* TheRenderer() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->GetRenderer() : nullptr;
}

}  // namespace

// Finds the segment holding x and eases across it with 3s² - 2s³, which is flat at both ends, so
// neighbouring segments join without a kink. At x = 0.1 the keys are 0.05 and 0.15, s is 0.5, the
// ease is 0.5 and the result is 1 - 0.9 * 0.5 = 0.55.
float BombWaves2::Profile(float x) {
    if (x <= kProfile.front().position) return kProfile.front().value;
    for (size_t i = 0; i + 1 < kProfile.size(); ++i) {
        const ProfileKey a = kProfile[i], b = kProfile[i + 1];
        if (x > b.position) continue;
        const float s = (x - a.position) / (b.position - a.position);
        return a.value + (b.value - a.value) * (3 * s * s - 2 * s * s * s);
    }
    return 0.5f;
}

float BombWaves2::CameraAspect() const {
    LevelLogic* logic = LevelLogic::Instance();
    const CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    Renderer* r = TheRenderer();
    // A square stands in until both camera and renderer exist; a zero target height gives 1 as
    // well, which avoids a division by zero. A 1080 x 1920 target gives 0.5625.
    if (!camera || !r) return 1;
    const glm::ivec2 size = r->TargetSize();
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

void BombWaves2::Awake() {
    if (Renderer* r = TheRenderer()) {
        Bitmap profile(kProfileWidth, 1);
        for (int i = 0; i < kProfileWidth; ++i) {
            // The clamp keeps the cast within a byte. A profile of 0.5 becomes 127.5 and rounds to
            // 128, so the neutral level is stored slightly above one half.
            const auto v = static_cast<uint8_t>(
                std::lround(std::clamp(Profile(static_cast<float>(i) / kProfileWidth), 0.0f, 1.0f) * 255));
            profile.At(i, 0) = Rgba8{v, v, v, v};
        }
        gradTexture = r->GetTextures().Create(profile, {.linear = true, .name = "BombWavesProfile"});
    }
    Renderable* target = renderer.Get();
    RendererEx::SetRendererMaterialProperty(target, "_GradTex", gradTexture);
    RendererEx::SetRendererMaterialProperty(target, "_Speed", waveSpeed);
    RendererEx::SetRendererMaterialProperty(target, "_Radius", waveRadius);
    RendererEx::SetRendererMaterialProperty(target, "_Params", glm::vec4(CameraAspect(), 1, 0, 0));
    // The controller holds a single component, so the last one to wake receives the blasts.
    BombWavesControll::Instance().bombWaves = Ref<BombWaves2>(*this);
}

void BombWaves2::OnDestroy() {
    // The renderer may already be gone at shutdown, hence the test. Clearing the id afterwards
    // keeps the freed texture from being used or freed again.
    if (Renderer* r = TheRenderer(); r && !gradTexture.IsNull()) r->GetTextures().Free(gradTexture);
    gradTexture = {};
}

void BombWaves2::ShowWaves(glm::vec3 postion, float radius, float renderSeconds, float speed) {
    Renderable* target = renderer.Get();
    if (target) target->GetNode().SetActive(true);
    waveRadius = radius;
    RendererEx::SetRendererMaterialProperty(target, "_Radius", radius);
    // The centre of the screen is the fallback when camera, renderer or a usable target size is
    // missing.
    glm::vec2 viewport(0.5f);
    LevelLogic* logic = LevelLogic::Instance();
    const CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    if (Renderer* r = TheRenderer(); camera && r) {
        const glm::ivec2 size = r->TargetSize();
        // On a 1080 x 1920 target, the screen point (540, 480) becomes the viewport point (0.5,
        // 0.75).
        const glm::vec2 screen = camera->WorldToScreen(glm::vec2(postion), size);
        // Screen points count down from the top; the viewport counts up.
        if (size.x > 0 && size.y > 0) viewport = {screen.x / size.x, 1 - screen.y / size.y};
    }
    RendererEx::SetRendererMaterialProperty(target, "_Position", glm::vec4(viewport, 0, 0));
    // The ripple wakes with the level scene, before the board's camera is there to give the screen's shape: without
    // it taken again here, the ring ran out as an ellipse half again as tall as it was wide.
    RendererEx::SetRendererMaterialProperty(target, "_Params", glm::vec4(CameraAspect(), 1, 0, 0));
    waveSpeed = speed;
    // Both clocks restart together, so a blast during a running ripple takes it over from the
    // beginning instead of adding a second ring.
    bombTime = 0;
    renderTime = TimeU::GameSeconds() + renderSeconds;
    RendererEx::SetRendererMaterialProperty(target, "_BombTime", 0.0f);
    RendererEx::SetRendererMaterialProperty(target, "_Speed", speed);
}

void BombWaves2::HideWaves() {
    if (Renderable* target = renderer.Get()) target->GetNode().SetActive(false);
}

void BombWaves2::Update(float dt) {
    bombTime += dt;
    RendererEx::SetRendererMaterialProperty(renderer.Get(), "_BombTime", bombTime);
    // Only the component's updating ends here. The ripple's node stays active until HideWaves, and
    // the next blast enables the component again.
    if (TimeU::GameSeconds() > renderTime) SetEnabled(false);
}

BombWavesControll& BombWavesControll::Instance() { return CoreState::Current().Store<BombWavesControll>(); }

void BombWavesControll::ShowWaves(glm::vec3 postion, float radius, float shakeSize, float speed, float renderTime) {
    BombWavesControll& self = Instance();
    if (self.isLevelPass) return;
    // A board shake of shakeSize would be asked here; the board does not shake.
    (void)shakeSize;
    if (DeviceU::IsLowDevice()) return;
    BombWaves2* waves = self.bombWaves.Get();
    if (!waves) return;
    // Needed for each blast, because the previous ripple's Update disables the component when its
    // time is up.
    waves->SetEnabled(true);
    waves->ShowWaves(postion, radius, speed, renderTime);
}

void BombWavesControll::HideWaves() {
    if (BombWaves2* waves = Instance().bombWaves.Get()) waves->HideWaves();
}

// Passing false lets blasts start ripples again but does not bring back one that was hidden.
void BombWavesControll::SetWaveState(bool isPass) {
    Instance().isLevelPass = isPass;
    if (isPass) HideWaves();
}

}  // namespace vr
