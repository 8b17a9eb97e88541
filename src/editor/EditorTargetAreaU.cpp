/*
 * Replaces a kind's marks by asking for one template instance per usable map entry and finishing
 * each in a callback. Redraw and its callbacks share a generation number per kind, and the marks
 * that are kept go into the manager's list, which the next Redraw empties and SetShown walks.
 */
#include "editor/EditorTargetAreaU.h"

#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "editor/EditorTargetArea.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "engine/scene/World.h"

#include <array>

namespace vr {
namespace {

constexpr std::string_view kMarkTemplate = "Prefabs/LevelEditor/TargetArea";

struct TargetMarkState {
    std::array<uint32_t, static_cast<size_t>(TargetMarks::Count)> generation{};
};

uint32_t& Generation(TargetMarks kind) {
    return CoreState::Current().Store<TargetMarkState>().generation[static_cast<size_t>(kind)];
}

}  // namespace

void EditorTargetAreaU::Redraw(TargetMarks kind, MarkList marks, const AreaMap& areas) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Raised before new requests go out: if redraw 5 starts while one of redraw 4's marks is
    // pending, that callback holds 4, finds 5 and destroys its mark.
    const uint32_t generation = ++Generation(kind);
    for (const Ref<Node>& mark : editor->*marks)
        if (Node* node = mark.Get()) node->GetWorld().Destroy(*node);
    (editor->*marks).clear();
    for (const auto& [key, area] : areas) {
        if (!area) continue;
        auto* item = editor->mapGridItemDic.Find(area->tileIndex);
        Node* parent = item && item->Get() ? item->Get()->commonTrans.Get() : nullptr;
        // An entry whose cell is not on the grid gets no mark.
        if (!parent) continue;
        const TargetAreaType type = area->areaType;
        AssetUEx::Instantiate(*editor, kMarkTemplate, parent,
                              InstanceCallback([kind, marks, generation, type](const std::string&, Node* mark) {
                                  if (!mark) return;
                                  // Looked up again rather than captured, since the editor may be
                                  // gone by now.
                                  LEMgr* live = LEMgr::Instance();
                                  if (!live || generation != Generation(kind)) {
                                      mark->GetWorld().Destroy(*mark);
                                      return;
                                  }
                                  if (auto* target = mark->Get<EditorTargetArea>()) target->Init(type);
                                  (live->*marks).emplace_back(*mark);
                              }));
    }
}

// Reaches only marks that have already arrived in the list.
void EditorTargetAreaU::SetShown(MarkList marks, bool shown) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    for (const Ref<Node>& mark : editor->*marks)
        if (Node* node = mark.Get()) node->SetActive(shown);
}

}  // namespace vr
