/*
 * Places nodes by computing local positions from cell sizes, box widths or measured text widths.
 * The grid, the row by widths and the centred line gather the active children afresh on each pass,
 * so hidden ones leave no hole. The icon and text row works from its own item list instead: it
 * measures widths into a parallel list, then derives each position from that list. The tip
 * component shifts its own node sideways to bring it back inside a reference box.
 */
#include "ui/widgets/LayoutGrids.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/RichTextEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(LayoutGrid)
VR_REGISTER_COMPONENT(LayoutGridAutoSize)
VR_REGISTER_COMPONENT(LayoutGridCenter)
VR_REGISTER_COMPONENT(LayoutGridCenter_ImageText)
VR_REGISTER_COMPONENT(UpdateAnchorPosYInRect)

namespace {
// Tests the child's own active flag and keeps the order of the children. The pointers are borrowed
// from the node, so the list is for immediate use.
std::vector<Node*> ActiveChildren(const Node& node) {
    std::vector<Node*> children;
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) children.push_back(child.get());
    return children;
}

float BoxWidth(const Node& node) {
    auto* rect = node.Get<RectTransform>();
    return rect ? rect->Width() : 0;
}

// An item narrower than this takes no room in a row.
constexpr float kPresentWidth = 0.001f;
}  // namespace

void LayoutGrid::Update(float) { ResetPosition(); }

void LayoutGrid::ResetPosition() {
    // At least 1, since the count divides below.
    const int32_t perLine = std::max(lineCellCount, 1);
    int32_t i = 0;
    for (Node* child : ActiveChildren(GetNode())) {
        // c is the place within a line and r the line. With 3 to a line and cells of 100 by 100,
        // item 5 has c 2 and r 1: (200, -100) when Horizontal, (100, -200) when Vertical, before
        // the offset.
        const float c = static_cast<float>(i % perLine), r = static_cast<float>(i / perLine);
        glm::vec3 position = axisType == AxisType::Vertical ? glm::vec3(cellSize.x * r, -cellSize.y * c, 0)
                                                            : glm::vec3(cellSize.x * c, -cellSize.y * r, 0);
        child->SetLocalPosition(position + offset);
        ++i;
    }
}

void LayoutGridAutoSize::OnEnable() { ResetPosition(true); }

void LayoutGridAutoSize::ResetPosition(bool animation) {
    float sum = 0;
    for (Node* child : ActiveChildren(GetNode())) {
        // An earlier glide still running would go on moving the child away from its new place.
        TweenEx::KillTweensU(child);
        const float width = BoxWidth(*child);
        // Half the width is added so that an item pivoted at its middle fills its slot: widths of
        // 40 and 60 give x of 20 and 70.
        const glm::vec3 to(sum + width / 2, 0, 0);
        if (animation)
            TweenEx::LocalMoveToU(child, to, kMoveSeconds);
        else
            child->SetLocalPosition(to);
        sum += width;
    }
}

void LayoutGridCenter::ResetPosition() {
    const auto children = ActiveChildren(GetNode());
    // The middle index may fall between two children: at a width of 50, three sit at -50, 0 and
    // 50, and four at -75, -25, 25 and 75.
    const float middle = (static_cast<float>(children.size()) - 1) / 2;
    for (size_t i = 0; i < children.size(); ++i) {
        const float p = static_cast<float>(i) - middle;
        glm::vec3 position(0);
        if (type == SortType::H)
            position.x = p * width;
        else if (type == SortType::V)
            position.y = p * width;
        children[i]->SetLocalPosition(position);
    }
}

// --- LayoutGridCenter_ImageText -------------------------------------------------------------------------------------

void LayoutGridCenter_ImageText::OnEnable() {
    RefreshAndSetPosition();
    // Texts that are laid out in their first frame change width once more.
    After(0, [this] { RefreshAndSetPosition(); });
}

// An image counts with its whole box, even if the node also has text. A text counts with its
// preferred width, but no more than its box, so a short text draws its neighbours closer.
float LayoutGridCenter_ImageText::Measure(Node& item) {
    const float box = BoxWidth(item);
    if (item.Get<Image>()) return box;
    if (auto* rich = item.Get<RichTextEx>()) {
        if (Label* label = rich->TextRenderer()) return std::min(label->PreferredWidth(), box);
        return box;
    }
    if (auto* label = item.Get<Label>()) return std::min(label->PreferredWidth(), box);
    return box;
}

void LayoutGridCenter_ImageText::RefreshAndSetPosition() {
    itemWidthList.clear();
    // An empty reference still adds a zero, which keeps both lists on the same indexes.
    for (const auto& item : btnItemList) itemWidthList.push_back(item ? Measure(*item) : 0);
    ResetPosition();
}

// Uses the widths last measured, so a changed text needs RefreshAndSetPosition. Only x is set; y
// and z stay as they were.
void LayoutGridCenter_ImageText::ResetPosition() {
    for (size_t i = 0; i < btnItemList.size() && i < itemWidthList.size(); ++i) {
        Node* item = btnItemList[i].Get();
        if (!item) continue;
        glm::vec3 position = item->LocalPosition();
        position.x = getPosition(static_cast<int>(i));
        item->SetLocalPosition(position);
    }
}

// Gives the x of an item's middle. Widths of 40, 0 and 60 with a space of 10 total 110, so the row
// starts at -55: item 0 lands at -35 and item 2 at -55 + 40 + 10 + 30 = 25. An index outside the
// list gives the row's left end.
float LayoutGridCenter_ImageText::getPosition(int index) const {
    auto present = [this](size_t i) { return itemWidthList[i] > kPresentWidth; };
    float total = 0;
    // A gap is added only once a present item has come before, so absent items at either end add
    // none.
    bool any = false;
    for (size_t i = 0; i < itemWidthList.size(); ++i) {
        if (!present(i)) continue;
        total += itemWidthList[i] + (any ? space : 0);
        any = true;
    }
    float x = -total / 2;
    if (index < 0 || static_cast<size_t>(index) >= itemWidthList.size()) return x;
    bool before = false;
    for (size_t i = 0; i < static_cast<size_t>(index); ++i) {
        if (!present(i)) continue;
        x += itemWidthList[i] + (before ? space : 0);
        before = true;
    }
    const size_t at = static_cast<size_t>(index);
    if (present(at)) x += itemWidthList[at] / 2 + (before ? space : 0);
    return x;
}

// --- UpdateAnchorPosYInRect -----------------------------------------------------------------------------------------

void UpdateAnchorPosYInRect::UpdateRect() {
    RectTransform* reference = rect.Get();
    Node* parent = GetNode().Parent();
    auto* own = GetNode().Get<RectTransform>();
    auto* parentRect = parent ? parent->Get<RectTransform>() : nullptr;
    if (!reference || !own || !parentRect) return;
    const float px = parentRect->AnchoredPosition().x, half = own->Width() / 2;
    // Takes the parent's x as measured from the reference box's middle. With a reference width of
    // 400 and padding of 10 the limit is 190; a tip 100 wide under a parent at 150 reaches 200, so
    // x becomes -10.
    const float limit = reference->Width() / 2 - paddingWidth;
    // Worked out from the parent, not from the tip's present x, so repeated calls agree and a tip
    // that fits returns to 0. A tip too wide for both sides is tested against the right one first.
    float x = 0;
    if (px + half > limit)
        x = -(px + half - limit);
    else if (px - half < -limit)
        x = -limit - (px - half);
    own->SetAnchoredPosition({x, own->AnchoredPosition().y});
}

}  // namespace vr
