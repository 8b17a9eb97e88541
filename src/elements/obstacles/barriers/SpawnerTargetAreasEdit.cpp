// The level editor's marks of the cells that top hats, bedside tables and pizza spawners aim at.
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "editor/EditorTargetArea.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "engine/scene/World.h"

#include <array>

namespace vr {
namespace {

constexpr std::string_view kMarkTemplate = "Prefabs/LevelEditor/TargetArea";

enum class Thrower { TopHat, BedTable, PizzaSpawn };

// A rebuild starts a new generation of the kind's marks; marks an older rebuild asked for are thrown away when they
// arrive, so that a cell never shows two.
struct TargetMarkState {
    std::array<int, 3> generation{};
};

int& Generation(Thrower kind) {
    return CoreState::Current().Store<TargetMarkState>().generation[static_cast<size_t>(kind)];
}

std::vector<Ref<Node>>& Marks(LEMgr& editor, Thrower kind) {
    switch (kind) {
        case Thrower::TopHat:
            return editor.topHatTargetAreaList;
        case Thrower::BedTable:
            return editor.bedsideTableTargetAreaList;
        case Thrower::PizzaSpawn:
            break;
    }
    return editor.pizzaSpawnTargetAreaList;
}

const LevelConfig::Dic<TargetArea>& Areas(const LevelConfig& level, Thrower kind) {
    switch (kind) {
        case Thrower::TopHat:
            return level.topHatTargetAreaDic;
        case Thrower::BedTable:
            return level.bedsideTableTargetAreaDic;
        case Thrower::PizzaSpawn:
            break;
    }
    return level.pizzaSpawnTargetAreaDic;
}

void Enable(Thrower kind, bool enable) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    for (const Ref<Node>& mark : Marks(*editor, kind))
        if (Node* node = mark.Get()) node->SetActive(enable);
}

void Update(Thrower kind) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    const int generation = ++Generation(kind);
    std::vector<Ref<Node>>& marks = Marks(*editor, kind);
    for (const Ref<Node>& mark : marks)
        if (Node* node = mark.Get()) node->GetWorld().Destroy(*node);
    marks.clear();
    if (!editor->levelConfig) return;
    for (const auto& [key, area] : Areas(*editor->levelConfig, kind)) {
        if (!area) continue;
        auto* item = editor->mapGridItemDic.Find(area->tileIndex);
        Node* parent = item && item->Get() ? item->Get()->commonTrans.Get() : nullptr;
        if (!parent) continue;
        const TargetAreaType type = area->areaType;
        AssetUEx::Instantiate(*editor, kMarkTemplate, parent,
                              InstanceCallback([kind, generation, type](const std::string&, Node* mark) {
                                  if (!mark) return;
                                  LEMgr* live = LEMgr::Instance();
                                  if (!live || generation != Generation(kind)) {
                                      mark->GetWorld().Destroy(*mark);
                                      return;
                                  }
                                  if (auto* target = mark->Get<EditorTargetArea>()) target->Init(type);
                                  Marks(*live, kind).emplace_back(*mark);
                              }));
    }
}

}  // namespace

void TopHatU::SetTargetAreaEnable_Edit(bool enable) { Enable(Thrower::TopHat, enable); }
void TopHatU::UpdateTargetArea_Edit() { Update(Thrower::TopHat); }
void BedTableU::SetTargetAreaEnable_Edit(bool enable) { Enable(Thrower::BedTable, enable); }
void BedTableU::UpdateTargetArea_Edit() { Update(Thrower::BedTable); }
void PizzaSpawnU::SetTargetAreaEnable_Edit(bool enable) { Enable(Thrower::PizzaSpawn, enable); }
void PizzaSpawnU::UpdateTargetArea_Edit() { Update(Thrower::PizzaSpawn); }

}  // namespace vr
