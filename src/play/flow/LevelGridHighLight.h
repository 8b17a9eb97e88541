// A cell's glow as something hits it: each time it is shown its sprite turns opaque white and brightens, then fades
// out as the light settles back.
#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace vr {

class LevelGridHighLight : public Component {
    VR_COMPONENT(LevelGridHighLight, Component)
public:
    Ref<SpriteRenderer> spriteRenderer;
    VR_FIELDS(spriteRenderer)

public:
    static constexpr float kBrighten = 0.3f;
    static constexpr float kFade = 0.5f;
    static constexpr float kLight = 1.2f;

protected:
    void OnEnable() override;
};

}  // namespace vr
