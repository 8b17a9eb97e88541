// The second component of an editor grid cell: it sends a drag that starts on the cell either to the cell, which
// paints along it with the chosen tool, or to the grid's scroll view, while the big board is being moved or its
// tool is chosen.
#pragma once
#include "editor/LEGridItem.h"
#include "engine/widgets/PointerEvents.h"

namespace vr {

class ScrollViewEventCtrl : public PointerHandler {
    VR_COMPONENT(ScrollViewEventCtrl, PointerHandler)
public:
    // The cell on the same object; found there when the template leaves it unset.
    Ref<LEGridItem> gridItem;
    VR_FIELDS(gridItem)

public:
    uint32_t PointerEvents() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void Awake() override;

private:
    // The drag scrolls the grid rather than painting it.
    static bool Scrolls();
    static class ScrollView* GridScroll();
    void SetCellInteractable(bool interactable);
};

}  // namespace vr
