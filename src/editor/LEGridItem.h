// One cell of the level editor's grid, with the layers its previews hang on.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace vr {

class LEGridItem : public Component {
    VR_COMPONENT(LEGridItem, Component)
public:
    // The cell's top layer: conveyor previews.
    Ref<Node> TopTrans;
    // Magic-box previews.
    Ref<Node> magicBoxTrans;
    // Wall previews.
    Ref<Node> commonTrans;
    VR_FIELDS(TopTrans, magicBoxTrans, commonTrans)

public:
    // Makes the cell one without tile: tile type Empty, its layers cleared, its labels hidden.
    void SetGridNone();
};

}  // namespace vr
