// The "+25" that rises over a coin shower: it swells in, floats up, fades and removes itself.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace vr {

class FlyCoinText : public Component {
    VR_COMPONENT(FlyCoinText, Component)
public:
    static constexpr float kRise = 140;
    static constexpr float kRiseTime = 1.9166666f;
    static constexpr float kFadeOutAt = 1.5166667f;
    static constexpr float kFadeOutTime = 0.5f;

    Ref<Label> text;
    Ref<CanvasGroup> canvasGroup;
    VR_FIELDS(text, canvasGroup)

public:
    // Shows "+count" at the local position and plays the rise; the object is destroyed when it has faded out.
    void Play(glm::vec3 localPosition, int32_t count);
};

}  // namespace vr
