// A drag over the editor grid with a tool that paints by dragging: a red line runs from where the drag began to the
// pointer, and when the drag ends on another cell with a tile the tool is applied from this cell to that one.
#include "editor/EditorClipU.h"
#include "editor/EditorU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/LargeElementU.h"
#include "editor/authoring/TerrainU.h"
#include "engine/base/Log.h"
#include "engine/render/Shapes.h"
#include "engine/scene/World.h"
#include "engine/widgets/PointerEvents.h"

namespace vr {
namespace {

// The line shows over the cells and their previews.
constexpr int32_t kDragLineOrder = 1000;

glm::vec3 WorldPoint(const PointerEventData& event) { return glm::vec3(event.worldPosition, 0.0f); }

LevelCollectType PunchBoxColour(EditThirdPunchBoxType option) {
    return static_cast<LevelCollectType>(static_cast<int>(LevelCollectType::JewelRed) + static_cast<int>(option));
}

}  // namespace

void LEGridItem::OnBeginDrag(const PointerEventData& event) {
    if (!EditorU::CheckGridCanDrag()) return;
    RemoveDragLine();
    Node* line = EditorDrawLineU::Draw(WorldPoint(event), WorldPoint(event), TopTrans.Get());
    if (!line) return;
    if (auto* renderer = line->Get<LineRenderer>()) renderer->sortingOrder = kDragLineOrder;
    lineRendererObj = Ref<Node>(*line);
}

void LEGridItem::OnDrag(const PointerEventData& event) {
    if (!EditorU::CheckGridCanDrag()) return;
    Node* line = lineRendererObj.Get();
    auto* renderer = line ? line->Get<LineRenderer>() : nullptr;
    if (!renderer || renderer->points.empty()) return;
    renderer->points.back() = glm::vec2(event.worldPosition);
}

void LEGridItem::RemoveDragLine() {
    if (Node* line = lineRendererObj.Get()) line->GetWorld().Destroy(*line);
    lineRendererObj = Ref<Node>();
}

void LEGridItem::OnEndDrag(const PointerEventData& event) {
    if (!lineRendererObj) return;
    LEMgr* editor = LEMgr::Instance();
    LEGridItem* end = EditorU::CheckEndDrag(event, &GetNode()) ? EditorU::GridItemUnder(event) : nullptr;
    if (!editor || !end) {
        RemoveDragLine();
        return;
    }
    const int fromIndex = tileIndex, toIndex = end->tileIndex;
    switch (editor->editFirstType) {
        case EditFirstType::Large:
            RemoveDragLine();
            DragLarge(fromIndex, toIndex);
            return;
        case EditFirstType::Portal: {
            // The pair keeps the line as the link between its two ends.
            Node* line = lineRendererObj.Get();
            lineRendererObj = Ref<Node>();
            PortalU::Add_Edit(*this, *end, line);
            return;
        }
        case EditFirstType::Sky:
            RemoveDragLine();
            Unbuilt();  // blinds, picnic cloths, puzzle maps and clouds over the dragged cells
            return;
        case EditFirstType::Element:
            RemoveDragLine();
            Unbuilt();  // main-layer painting of the dragged rectangle
            return;
        case EditFirstType::Barrier:
            RemoveDragLine();
            Unbuilt();  // barrier painting of the dragged rectangle
            return;
        default:
            RemoveDragLine();
            return;
    }
}

void LEGridItem::DragLarge(int fromIndex, int toIndex) {
    const LEMgr& editor = *LEMgr::Instance();
    switch (editor.editSecondType_large) {
        case EditSecondLargeType::TapeMeasure:
            if (editor.editThirdType_tapeMeasure == EditThirdTapeMeasureType::Add)
                ColumnU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::StoneColumn:
            if (editor.editThirdType_StoneColumn == EditThirdStoneColumnType::Add)
                StoneColumnU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::TapeMeasure2:
            if (editor.editThirdType_TapeMeasure2 == EditThirdTapeMeasure2Type::Add)
                TapeMeasure2U::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::IceCrusher:
            if (editor.editThirdType_IceCrusher == EditThirdIceCrusherType::Add)
                IceCrusherU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::Train:
            if (editor.editThirdType_Train == EditThirdTrainType::Add) TrainU::Add_Edit(fromIndex, toIndex);
            return;
        case EditSecondLargeType::PunchBox:
            if (editor.editThirdType_PunchBox <= EditThirdPunchBoxType::PunchBox_Pink)
                PunchBoxU::Add_Edit(fromIndex, toIndex, PunchBoxColour(editor.editThirdType_PunchBox));
            return;
        default:
            return;
    }
}

}  // namespace vr
