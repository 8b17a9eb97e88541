// Builds the editor grid: one copy of the cell template per cell of the board being edited, laid out row by row.
#pragma once
#include "engine/scene/AssetAddress.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace vr {

class CreateGrid : public Component {
    VR_COMPONENT(CreateGrid, Component)
public:
    AssetAddress gridItemPrefab;
    // The grid's layout, parent of every cell.
    Ref<Node> gridLayoutObj;
    VR_FIELDS(gridItemPrefab, gridLayoutObj)

public:
    // Destroys the old cells at once and makes editMapRow x editMapCol new ones, the layout fixed at editMapRow rows.
    void init();
};

}  // namespace vr
