/*
 * Passes drags on a grid cell either to the board's scroll view, while the big chessboard is being
 * edited or moved, or to the cell itself. Scrolls() is asked again at every event, so the receiver
 * follows the editor's current mode. During a scroll the cell's button is switched off, and the
 * end of the drag switches it on again.
 */
#include "editor/ScrollViewEventCtrl.h"

#include "editor/LEMgr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace vr {

VR_REGISTER_COMPONENT(ScrollViewEventCtrl)

void ScrollViewEventCtrl::Awake() {
    Super::Awake();
    // A cell assigned beforehand is kept. Without any LEGridItem the reference stays empty and the
    // handlers skip the cell.
    if (!gridItem)
        if (auto* cell = GetNode().Get<LEGridItem>()) gridItem = Ref<LEGridItem>(*cell);
}

bool ScrollViewEventCtrl::Scrolls() {
    const LEMgr* editor = LEMgr::Instance();
    return editor && (editor->isNeedMoveBigChessBoard || editor->editFirstType == EditFirstType::BigChessboard);
}

// Null without an editor, a scroll node or its ScrollView; the handlers then drop the scroll.
ScrollView* ScrollViewEventCtrl::GridScroll() {
    const LEMgr* editor = LEMgr::Instance();
    Node* scroll = editor ? editor->mapGridScrollRect.Get() : nullptr;
    return scroll ? scroll->Get<ScrollView>() : nullptr;
}

// A release over the cell after a scroll is not a click on it.
void ScrollViewEventCtrl::SetCellInteractable(bool interactable) {
    if (LEGridItem* cell = gridItem.Get())
        if (Button* button = cell->btn.Get()) button->SetInteractable(interactable);
}

void ScrollViewEventCtrl::OnBeginDrag(PointerEventData& event) {
    if (!Scrolls()) {
        if (LEGridItem* cell = gridItem.Get()) cell->OnBeginDrag(event);
        return;
    }
    if (ScrollView* scroll = GridScroll()) scroll->OnBeginDrag(event);
}

void ScrollViewEventCtrl::OnDrag(PointerEventData& event) {
    if (!Scrolls()) {
        if (LEGridItem* cell = gridItem.Get()) cell->OnDrag(event);
        return;
    }
    SetCellInteractable(false);
    if (ScrollView* scroll = GridScroll()) scroll->OnDrag(event);
}

void ScrollViewEventCtrl::OnEndDrag(PointerEventData& event) {
    if (!Scrolls()) {
        if (LEGridItem* cell = gridItem.Get()) cell->OnEndDrag(event);
        return;
    }
    if (ScrollView* scroll = GridScroll()) scroll->OnEndDrag(event);
    SetCellInteractable(true);
}

}  // namespace vr
