// The editor-only parts of barrier helpers that the authoring tools build: the key cabinets' joined frames, and the
// bear and ring counts checked before a test play.
#include "board/level/LevelConfig.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/main/RingBoxU.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "elements/obstacles/barriers/ShoeBoxU.h"

#include <algorithm>

namespace vr {
namespace {

// The boxes of a level that hand out their item: a choice of Random or Yes stored for a cell that holds such a box.
// A choice left behind on a cell whose box was deleted or painted over gives nothing in play, so it counts for
// nothing here either.
int CountGiving(const LevelConfig& level, const OrderedMap<int, RandomGenType>& choices,
                bool (*holdsBox)(const ElementConfig&)) {
    int giving = 0;
    for (const auto& [tile, choice] : choices) {
        if (choice != RandomGenType::Random && choice != RandomGenType::Yes) continue;
        auto cell = level.GetElementConfig(tile);
        if (cell && holdsBox(*cell)) ++giving;
    }
    return giving;
}

bool HoldsShoeBox(const ElementConfig& cell) {
    return cell.barrierType >= BarrierElementType::ShoeBox1 && cell.barrierType <= BarrierElementType::ShoeBox5;
}

bool HoldsRingBox(const ElementConfig& cell) {
    return cell.flexType >= FlexElementType::RingBox1 && cell.flexType <= FlexElementType::RingBox3;
}

// The preview a cell shows now: a redraw's old copy is on its way out and is passed over.
Node* ShownPreview(const LEGridItem& cell) {
    Node* holder = cell.elementTrans.Get();
    if (!holder) return nullptr;
    for (const auto& child : holder->Children())
        if (!child->Destroying()) return child.get();
    return nullptr;
}

}  // namespace

bool ShoeBoxU::checkBearCountIsEnough_Editor() {
    const LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return true;
    const LevelConfig& level = *editor->levelConfig;
    return CountGiving(level, level.shoeBoxGenTypeConfigDic, HoldsShoeBox) >= level.shoeBoxGenShoeCount;
}

bool RingBoxU::checkRingCountIsEnough_Editor() {
    const LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return true;
    const LevelConfig& level = *editor->levelConfig;
    return CountGiving(level, level.ringBoxGenTypeConfigDic, HoldsRingBox) >= level.ringBoxGenRingCount;
}

void KeyCabinetU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    const auto& groups = editor->levelConfig->diskRackList;
    for (size_t group = 0; group < groups.size(); ++group)
        for (int tile : groups[group]) {
            Ref<LEGridItem>* item = editor->mapGridItemDic.Find(tile);
            LEGridItem* cell = item ? item->Get() : nullptr;
            Node* preview = cell ? ShownPreview(*cell) : nullptr;
            if (auto* cabinet = preview ? preview->Get<DishRack>() : nullptr)
                cabinet->Refresh_Edit(tile, static_cast<int>(group));
        }
}

}  // namespace vr
