// The line of light a colour ball draws to each piece it takes, stretched to reach it and tinted by its colour.
#pragma once
#include "core/ElementTypes.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace vr {

class ColorBombline : public Component {
    VR_COMPONENT(ColorBombline, Component)
public:
    // Plays the line; its node is what is stretched.
    Ref<ClipPlayer> lineAni;
    // The length of the line's art at scale 1, in world units.
    float lineLen = 4.55f;
    VR_FIELDS(lineAni, lineLen)

public:
    // Shows the line towards a piece of the kind at the world distance. isSpecial is not used: every target gets
    // the same line.
    void ShowLight(FlexElementType flexType, float distance, bool isSpecial);

    // The clip that tints the line for a piece of the kind: its own colour for red, green, yellow and pink jewels,
    // blue for everything else.
    static std::string_view TriggerOf(FlexElementType flexType);
};

}  // namespace vr
