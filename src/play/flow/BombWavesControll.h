// The shock wave of a big blast: a ring that runs out from the blast point across the board and bends what lies
// under it. The blasts ask the controller; the wave component on the level scene's screen-covering ripple draws it.
#pragma once
#include "engine/render/Renderable.h"
#include "engine/render/Textures.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace vr {

// Drives the ripple's shader values; registers itself with the controller as it wakes.
class BombWaves2 : public Component {
    VR_COMPONENT(BombWaves2, Component)
public:
    // The renderer whose material draws the ripple.
    Ref<Renderable> renderer;
    float waveSpeed = 0.1f;
    float waveRadius = 0;
    VR_FIELDS(renderer, waveSpeed, waveRadius)

public:
    // Seconds since the ripple started, and the clock time at which it stops being updated.
    float bombTime = 0;
    float renderTime = 0;
    // The ripple's profile, baked as it wakes.
    TextureId gradTexture;

    static constexpr int kProfileWidth = 2048;
    // The profile across the ring at x (0 to 1): smooth between its keys, 0.5 (no push) beyond the last.
    static float Profile(float x);

    void ShowWaves(glm::vec3 postion, float radius, float renderTime, float speed);
    void HideWaves();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    float CameraAspect() const;
};

struct BombWavesControll {
    // The registered wave component, and whether the level has been passed (no ripple after it).
    Ref<BombWaves2> bombWaves;
    bool isLevelPass = false;

    // Made on first use; kept for the game's life.
    static BombWavesControll& Instance();

    // A ripple from a world position. Nothing once the level is passed, on a low-end device, or with no wave
    // component; speed and renderTime reach the wave in each other's place, so a blast asking speed 1 and 2 s runs
    // the ripple at shader speed 2 for 1 s.
    static void ShowWaves(glm::vec3 postion, float radius, float shakeSize, float speed, float renderTime);
    static void HideWaves();
    static void SetWaveState(bool isPass);
};

}  // namespace vr
