// One mark of the level editor over a cell that a thrower aims at: green where it throws first, cyan where it throws
// next, red where it never throws (the top hat's last resort).
#pragma once
#include "board/level/TargetArea.h"
#include "editor/EditorOrderU.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace vr {

class EditorTargetArea : public Component {
    VR_COMPONENT(EditorTargetArea, Component)
public:
    // The mark's picture, tinted by the area.
    Ref<SpriteRenderer> sprite;
    VR_FIELDS(sprite)

public:
    // Tints the mark by its area and puts it under the cell's pieces, so that the author sees what the thrower will
    // land on.
    void Init(TargetAreaType areaType);
};

}  // namespace vr
