// The completions of the tools drawn cell by cell: a gravity path and a conveyor become records of the edited level.
#include "board/level/LevelConfig.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/TerrainU.h"
#include "engine/scene/World.h"

namespace vr {
namespace {

void DestroyAll(std::vector<Ref<Node>>& objects) {
    for (const Ref<Node>& object : objects)
        if (Node* node = object.Get()) node->GetWorld().Destroy(*node);
    objects.clear();
}

}  // namespace

// A path that starts where a stored one starts replaces it: the old path's cells fall straight again first.
void LEMgr::AddTileDirectionDone() {
    if (!levelConfig || !tileDirectionConfig || tileDirectionConfig->keyPointIndexs.size() < 2) return;
    const int first = tileDirectionConfig->getFirstKeyPointIndex();
    if (auto* old = levelConfig->tileDirectionDic.Find(first); old && *old) (*old)->clearTileConfig(*levelConfig);
    levelConfig->tileDirectionDic.Set(first, tileDirectionConfig->Dcpy());
    tileDirectionConfig->updateTileConfig(*levelConfig);
    std::vector<int> cells = tileDirectionConfig->allPointIndexs;
    tileDirectionConfig->Reset();
    TileDirectionU::UpdateSprite_Edit();
    DestroyAll(tileDirectionDrawObjList);
    // The cells of the path show its arrows in place of their own.
    for (int tile : cells)
        if (auto* cell = mapGridItemDic.Find(tile); cell && cell->Get()) cell->Get()->SetDirect();
}

// A conveyor that starts where a stored one starts replaces it.
void LEMgr::AddConveyorDone() {
    if (!levelConfig || !currentEditConveyorConfig || currentEditConveyorConfig->editPointIndexList.size() < 2) return;
    auto belt = std::make_shared<ConveyorConfig>();
    belt->Init(currentEditConveyorConfig->editPointIndexList);
    levelConfig->conveyorDic.Set(belt->GetFirstEditTilePoint(), belt);
    ConveyorU::UpdateSprite_Edit();
    currentEditConveyorConfig->Reset();
    DestroyAll(conveyorDrawObjList);
}

}  // namespace vr
