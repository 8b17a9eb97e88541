// The line of light a colour ball draws to each piece it takes, stretched to reach it and tinted by its colour.
#pragma once
#include "core/ElementTypes.h"
#include "engine/scene/Component.h"

namespace vr {

class ColorBombline : public Component {
    VR_COMPONENT(ColorBombline, Component)
public:
    // Shows the line towards a piece of the kind at the distance; a special target gets the special's look.
    void ShowLight(FlexElementType flexType, float distance, bool isSpecial);
};

}  // namespace vr
