/*
 * Rebuilds the editor's cells in one pass: the old ones are destroyed, the layout takes its row
 * count from LEMgr, the new ones are made, and the layout is rebuilt last, once all of them are in
 * place. Nothing is touched unless layout, editor and engine are all there.
 */
#include "editor/CreateGrid.h"

#include "editor/LEMgr.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/widgets/Layout.h"

namespace vr {

VR_REGISTER_COMPONENT(CreateGrid)

void CreateGrid::init() {
    Node* layout = gridLayoutObj.Get();
    LEMgr* editor = LEMgr::Instance();
    Engine* engine = CoreState::Current().GetEngine();
    if (!layout || !editor || !engine) return;
    // Last to first, at once: the new cells take the old ones' places in the same frame.
    while (!layout->Children().empty()) GetWorld().DestroyImmediate(*layout->Children().back());
    if (GridLayoutGroup* grid = layout->Get<GridLayoutGroup>()) {
        grid->constraint = GridConstraint::FixedRowCount;
        grid->constraintCount = editor->editMapRow;
    }
    // A board of 11 rows and 9 columns gives 99 cells; a zero in either gives an empty grid.
    const int cells = editor->editMapRow * editor->editMapCol;
    for (int i = 0; i < cells; ++i)
        if (!engine->GetTemplates().InstantiateNow(gridItemPrefab.str(), layout)) {
            Log::Error("the editor grid's cell template {} cannot be made", gridItemPrefab.str());
            return;
        }
    if (GridLayoutGroup* grid = layout->Get<GridLayoutGroup>()) grid->Rebuild();
}

}  // namespace vr
