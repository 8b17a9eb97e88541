// Vertical two-colour gradients over a label's letters, from the top of the whole text block to its bottom. The
// default one is the game's cream-to-gold title look and can keep the label's own fading.
#pragma once
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace vr {

struct GlyphQuad;

// Colours of 0..255 per channel.
using Color32 = glm::vec4;

// Replaces the colour of every letter corner by bottom + (top - bottom) x its height in the block, each channel
// truncated to a whole 8-bit value. A block with no height (one flat row of points) takes the top colour.
void ApplyVerticalGradient(std::vector<GlyphQuad>& quads, const Color32& top, const Color32& bottom);

class Text_Gradient : public Component {
    VR_COMPONENT(Text_Gradient, Component)
public:
    Color32 topColor{255, 255, 255, 255};
    Color32 bottomColor{255, 255, 255, 255};
    VR_FIELDS(topColor, bottomColor)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class Text_Gradient_Default : public Component {
    VR_COMPONENT(Text_Gradient_Default, Component)
public:
    Color32 topColor{255, 255, 240, 255};
    Color32 bottomColor{255, 250, 210, 255};
    // The label's own alpha scales both ends, so that fading the label fades the gradient.
    bool multiGraphicAlpha = false;
    VR_FIELDS(topColor, bottomColor, multiGraphicAlpha)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vr
