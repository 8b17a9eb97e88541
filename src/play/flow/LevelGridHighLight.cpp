/*
 * Runs the glow as two chained tween stages, started afresh on each enable and tied to the sprite.
 */
#include "play/flow/LevelGridHighLight.h"

#include "core/AddressU.h"
#include "core/RendererEx.h"
#include "engine/anim/Tweens.h"

#include <memory>

namespace vr {

VR_REGISTER_COMPONENT(LevelGridHighLight)

void LevelGridHighLight::OnEnable() {
    SpriteRenderer* sprite = spriteRenderer.Get();
    Tweens* tweens = AddressU::GetTweens();
    if (!sprite) return;
    sprite->color = glm::vec4(1);
    RendererEx::SetRendererMaterialProperty(sprite, "_Light", 1.0f);
    if (!tweens) return;
    // A glow shown again before the last one ended would otherwise have the old tweens pulling
    // against the values just reset.
    tweens->KillTweensOf(*sprite);
    Ref<SpriteRenderer> held(*sprite);
    // Both stages read and write this one value, so the settling starts from the 1.2 where the
    // brightening ended.
    auto light = std::make_shared<float>(1.0f);
    const auto setLight = [held, light](float v) {
        *light = v;
        if (SpriteRenderer* s = held.Get()) RendererEx::SetRendererMaterialProperty(s, "_Light", v);
    };
    tweens->To([light] { return *light; }, setLight, kLight, kBrighten)
        .SetTarget(*sprite)
        .OnComplete([held, light, setLight] {
            SpriteRenderer* s = held.Get();
            Tweens* t = AddressU::GetTweens();
            if (!s || !t) return;
            t->Fade(s, 0, kFade);
            // Runs alongside the fade, 1.2 back to 1.0 in the same half second.
            t->To([light] { return *light; }, setLight, 1.0f, kFade).SetTarget(*s);
        });
}

}  // namespace vr
