// The level editor's hamsters: one sitting on each cell the level starts a hamster on.
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/NamePrefab.h"
#include "editor/EditorClipU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/obstacles/boxes/HamsterBox.h"
#include "engine/scene/World.h"

namespace vr {
namespace {

// A rebuild starts a new generation; hamsters an older rebuild asked for are thrown away when they arrive, so a cell
// never shows two.
struct HamsterPreviewState {
    int generation = 0;
};

int& Generation() { return CoreState::Current().Store<HamsterPreviewState>().generation; }

}  // namespace

void MovingHamsterU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    const int generation = ++Generation();
    for (const Ref<Node>& preview : editor->hamsterObjList)
        if (Node* hamster = preview.Get()) hamster->GetWorld().Destroy(*hamster);
    editor->hamsterObjList.clear();
    if (!editor->levelConfig) return;
    for (int cell : editor->levelConfig->hamsterConfigList) {
        auto* item = editor->mapGridItemDic.Find(cell);
        Node* parent = item && item->Get() ? item->Get()->commonTrans.Get() : nullptr;
        if (!parent) continue;
        AssetUEx::Instantiate(*editor, NamePrefab::GetPrefabFullPath(BarrierElementType::MovingHamster), parent,
                              InstanceCallback([generation](const std::string&, Node* hamster) {
                                  if (!hamster) return;
                                  LEMgr* live = LEMgr::Instance();
                                  if (!live || generation != Generation()) {
                                      hamster->GetWorld().Destroy(*hamster);
                                      return;
                                  }
                                  EditorClipU::SetClip(*hamster);
                                  live->hamsterObjList.emplace_back(*hamster);
                              }));
    }
}

}  // namespace vr
