// The level editor's magic boxes: the cell behind a new box, and the previews on the editor grid.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/MagicBox.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "editor/EditorClipU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace vr {
namespace {

// A rebuild starts a new generation; previews an older rebuild asked for are thrown away when they arrive, so a cell
// never shows two boxes.
struct BoxPreviewState {
    int generation = 0;
};

// The counter comes from the current CoreState's store and is handed out by reference, so the
// increment in a rebuild and the test in a late callback see the same number.
int& Generation() { return CoreState::Current().Store<BoxPreviewState>().generation; }

}  // namespace

// Finds the cell opposite the box's direction and empties it: a box facing Up clears the cell one
// step Down. False means that nothing was changed.
bool MagicBoxU::setGridNone_Editor(int magicBoxTileIndex, DirectionType magicBoxType) {
    // This start value serves a box facing Right, and also a direction that none of the tests
    // below name.
    DirectionType behind = DirectionType::Left;
    if (magicBoxType == DirectionType::Up) behind = DirectionType::Down;
    if (magicBoxType == DirectionType::Down) behind = DirectionType::Up;
    if (magicBoxType == DirectionType::Left) behind = DirectionType::Right;
    const int cell = TileU::GetIndex_ByDirection(magicBoxTileIndex, behind);
    LEMgr* editor = LEMgr::Instance();
    auto* item = editor ? editor->mapGridItemDic.Find(cell) : nullptr;
    // The cell can be absent from the grid, or present with a reference that no longer leads to an
    // item; both end here.
    if (!item || !item->Get()) {
        Log::Error("mapGridItemDic 没有 key:{}", cell);
        return false;
    }
    item->Get()->SetGridNone();
    return true;
}

void MagicBoxU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // The count goes up before the early return further down, so a rebuild without a level still
    // turns away boxes that are on their way.
    const int generation = ++Generation();
    for (const auto& [cell, preview] : editor->magicBoxObjDic)
        if (Node* box = preview.Get()) box->GetWorld().Destroy(*box);
    editor->magicBoxObjDic.Clear();
    // The old previews are gone by now, so without a level the grid is left with no boxes.
    if (!editor->levelConfig) return;
    for (const auto& [cell, direction] : editor->levelConfig->magicBoxConfigDic) {
        auto* item = editor->mapGridItemDic.Find(cell);
        Node* parent = item && item->Get() ? item->Get()->magicBoxTrans.Get() : nullptr;
        if (!parent) continue;
        std::string path = std::string(MagicBox::kPrefabFolder) + std::string(MagicBox::kPrefabName);
        AssetUEx::Instantiate(*editor, path, parent,
                              InstanceCallback([generation, cell, direction](const std::string&, Node* box) {
                                  if (!box) return;
                                  // The editor is looked up again because it may have closed since
                                  // the request; the pointer of the outer call is not captured.
                                  LEMgr* live = LEMgr::Instance();
                                  if (!live || generation != Generation()) {
                                      // The box already exists in the scene, so it has to be
                                      // destroyed and not just ignored. After two quick rebuilds,
                                      // a box asked for at generation 1 arrives while the counter
                                      // reads 2 and ends here.
                                      box->GetWorld().Destroy(*box);
                                      return;
                                  }
                                  setMagicBoxTrans_Editor(*box, direction);
                                  EditorClipU::SetClip(*box);
                                  live->magicBoxObjDic.Set(cell, Ref<Node>(*box));
                              }));
    }
}

}  // namespace vr
