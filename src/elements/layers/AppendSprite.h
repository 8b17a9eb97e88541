// The base of the append layer: a piece that rests on the main element of a cell (a bubble). Appends are not held by
// the cell but by the level's registry of them (AppendSpriteU).
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class AppendSprite : public ElementSprite {
    VR_COMPONENT(AppendSprite, ElementSprite)
public:
    AppendType appendType = AppendType::None;
    VR_FIELDS(appendType)
};

}  // namespace vr
