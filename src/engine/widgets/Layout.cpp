/*
 * Measures UI boxes and then sizes and places them, working from the deepest active children
 * upwards. At each node the content fitter first takes the size its content prefers, and the
 * layout group then arranges the children inside the resulting box. Groups pick their children
 * through one shared filter, so counting, measuring and placing follow the same rules. Sizes are
 * settled before positions, since a position depends on the child's size and pivot. AspectFitter
 * stands apart from this walk and watches for size changes in its own Update.
 */
#include "engine/widgets/Layout.h"

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(LayoutElement)
VR_REGISTER_COMPONENT(HorizontalLayoutGroup)
VR_REGISTER_COMPONENT(VerticalLayoutGroup)
VR_REGISTER_COMPONENT(GridLayoutGroup)
VR_REGISTER_COMPONENT(ContentSizeFitter)
VR_REGISTER_COMPONENT(AspectFitter)

namespace {

[[maybe_unused]] const bool kBoxKinds =
    (RectTransform::WantedBy(LayoutGroup::StaticKind()), RectTransform::WantedBy(ContentSizeFitter::StaticKind()),
     RectTransform::WantedBy(AspectFitter::StaticKind()), true);

template <typename T>
T* EnabledOn(const Node& node) {
    T* c = node.Get<T>();
    return c && c->Enabled() ? c : nullptr;
}

}  // namespace

// A group answers for its children, which can lead back here for each of them; a label answers
// from its text, and a plain box with its present size.
glm::vec2 Layout::PreferredSize(const Node& node) {
    glm::vec2 size(0.0f);
    if (const LayoutGroup* group = EnabledOn<LayoutGroup>(node))
        size = group->PreferredSize();
    else if (const Label* label = EnabledOn<Label>(node))
        size = {label->PreferredWidth(), label->PreferredHeight()};
    else if (const RectTransform* rect = node.Get<RectTransform>())
        size = rect->Size();
    if (const LayoutElement* element = EnabledOn<LayoutElement>(node)) {
        // A negative value means not set, so 0 is a real override.
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
        // Minimums come last and win: a preferred width of 50 with a minimum of 80 gives 80.
        size = glm::max(size, glm::vec2(element->minWidth, element->minHeight));
    }
    return size;
}

void Layout::RebuildNow(Node& node) {
    // Children go first, because this node's fitter and group may measure sizes that the children
    // are about to change.
    for (const auto& child : node.Children())
        if (child->ActiveInHierarchy()) RebuildNow(*child);
    // The fitter must run before the group, which lays its children out in the box as it is at
    // that moment.
    if (ContentSizeFitter* fitter = EnabledOn<ContentSizeFitter>(node)) fitter->Fit();
    if (LayoutGroup* group = EnabledOn<LayoutGroup>(node)) group->Rebuild();
}

template <typename F>
void LayoutGroup::ForEachItem(F&& f) const {
    // By index, so that a child's own hook that adds or moves children while it is placed leaves the walk sound.
    const Node& node = GetNode();
    for (size_t k = 0; k < node.Children().size(); ++k) {
        Node* child = node.Children()[k].get();
        // Looks at the child's own switch, not its ancestors', so a group under an inactive parent
        // can still be measured.
        if (!child->ActiveSelf() || child->Destroying()) continue;
        RectTransform* rect = child->Get<RectTransform>();
        if (!rect) continue;
        if (const LayoutElement* e = EnabledOn<LayoutElement>(*child); e && e->ignoreLayout) continue;
        f(*rect);
    }
}

int LayoutGroup::ItemCount() const {
    int count = 0;
    ForEachItem([&count](RectTransform&) { ++count; });
    return count;
}

// Takes the child's lower left corner and moves its pivot to match: a 100 by 40 child with a
// centred pivot and its corner at (0, 0) goes to (50, 20). The size must be final by now. An
// unchanged position is not written again, and z is kept.
void LayoutGroup::PlaceAt(RectTransform& child, glm::vec2 corner) {
    Node& node = child.GetNode();
    const glm::vec2 at = corner + child.Pivot() * child.Size();
    const glm::vec3 now = node.LocalPosition();
    if (glm::vec2(now) != at) node.SetLocalPosition(glm::vec3(at, now.z));
}

glm::vec2 LayoutGroup::Alignment() const {
    // The value counts along rows of three: 5 gives column 2 and row 1, so (1, 0.5), right and
    // middle.
    const int a = static_cast<int>(childAlignment);
    // x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom.
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// --- Rows and columns ------------------------------------------------------------------------------------------

glm::vec2 LinearLayoutGroup::PreferredSize() const {
    glm::vec2 size(0.0f);
    const int cross = 1 - axis_;
    int count = 0;
    ForEachItem([&](RectTransform& item) {
        const glm::vec2 s = Layout::PreferredSize(item.GetNode());
        // Sizes add up along the axis, while across it the largest child decides.
        size[axis_] += s[axis_];
        size[cross] = std::max(size[cross], s[cross]);
        ++count;
    });
    // Gaps lie only between children: three of width 100 with spacing 10 and side padding of 20
    // each need 300 + 20 + 40 = 360.
    if (count > 0) size[axis_] += spacing * static_cast<float>(count - 1);
    return size + glm::vec2(padding.x + padding.y, padding.z + padding.w);
}

void LinearLayoutGroup::Rebuild() {
    const RectTransform* own = Get<RectTransform>();
    // A child's resize that comes back here while this group is placing waits for the next settle.
    if (!own || placing_) return;
    const int count = ItemCount();
    if (count == 0) return;
    placing_ = true;
    const int main = axis_, cross = 1 - axis_;
    const Rect box = own->LocalRect();
    // Padding holds left, right, top, bottom in x, y, z, w; y grows up, so the bottom padding goes
    // to the minimum.
    const glm::vec2 innerMin(box.min.x + padding.x, box.min.y + padding.w);
    const glm::vec2 innerMax(box.max.x - padding.y, box.max.y - padding.z);
    const glm::vec2 inner = glm::max(innerMax - innerMin, glm::vec2(0.0f));
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const glm::vec2 align = Alignment();

    // The first pass only measures, because the spare room to share out is known once every size
    // has been added.
    sizes_.clear();
    float total = spacing * static_cast<float>(count - 1);
    ForEachItem([&](RectTransform& item) {
        glm::vec2 s = item.Size();
        const glm::vec2 preferred = control[0] || control[1] ? Layout::PreferredSize(item.GetNode()) : s;
        if (control[main]) s[main] = preferred[main];
        // Across the axis, expanding fills the whole inner box instead of taking a share.
        if (control[cross]) s[cross] = expand[cross] ? inner[cross] : preferred[cross];
        total += s[main];
        sizes_.push_back(s);
    });
    // In an inner width of 500, three children of 100 with spacing 10 total 320 and leave 180.
    // Expanding gives each 60 more, so the slots are 160 wide and start at 0, 170 and 340.
    const float extra = inner[main] - total;
    const float share = expand[main] && extra > 0.0f ? extra / static_cast<float>(count) : 0.0f;
    // Without shares the whole run is shifted instead: 180 spare, centred, starts at 90. When the
    // children overflow, extra is negative and a centred run sticks out equally at both ends.
    float cursor = share > 0.0f ? 0.0f : extra * align[main];
    size_t i = 0;
    ForEachItem([&](RectTransform& item) {
        if (i >= sizes_.size()) return;  // a child that came in while these were placed waits for the next settle
        glm::vec2 s = sizes_[i++];
        float slot = s[main] + share;
        if (control[main]) s[main] = slot;
        if (control[0] || control[1]) item.SetSize(s);
        // A child whose size is not controlled keeps it and is aligned within its slot: 100 in a
        // slot of 160, centred, moves in by 30.
        const float along = cursor + (slot - s[main]) * align[main];
        const float across = (inner[cross] - s[cross]) * align[cross];
        glm::vec2 corner;
        // Distances count from the top while y grows up, so they are subtracted from the upper
        // edge, and the child's height too, to reach its lower corner.
        if (main == 0)
            corner = {innerMin.x + along, innerMax.y - across - s.y};
        else
            corner = {innerMin.x + across, innerMax.y - along - s.y};
        PlaceAt(item, corner);
        cursor += slot + spacing;
    });
    placing_ = false;
}

// --- Grids ---------------------------------------------------------------------------------------------------------

glm::ivec2 GridLayoutGroup::GridFor(int count) const {
    // At least one item is assumed, so the column count used as a divisor below is never zero.
    const int n = std::max(count, 1);
    const int fixed = std::max(constraintCount, 1);
    int columns = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 items in 3 fixed rows need 3 columns. The row count is a limit, as 4 items
        // give 2 columns and 2 rows.
        columns = (n + fixed - 1) / fixed;
    } else if (const RectTransform* own = Get<RectTransform>()) {
        const float width = own->Width() - padding.x - padding.y;
        // One spacing is added to the width because the last cell has none after it: 430 wide,
        // with cells of 100 and spacing 10, gives 440 / 110 = 4 columns.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
    }
    // No more columns than items, so that a short single row is aligned by the space it really
    // fills.
    columns = std::min(columns, n);
    return {columns, (n + columns - 1) / columns};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    // An empty grid still measures as one cell plus padding. With a flexible constraint the
    // columns follow from the box's present width.
    const glm::ivec2 grid = GridFor(ItemCount());
    const glm::vec2 cells(grid);
    return cells * cellSize + glm::max(cells - glm::vec2(1.0f), glm::vec2(0.0f)) * spacing +
           glm::vec2(padding.x + padding.y, padding.z + padding.w);
}

void GridLayoutGroup::Rebuild() {
    const RectTransform* own = Get<RectTransform>();
    if (!own) return;
    const int count = ItemCount();
    if (count == 0) return;
    const glm::ivec2 grid = GridFor(count);
    const Rect box = own->LocalRect();
    const glm::vec2 innerMin(box.min.x + padding.x, box.min.y + padding.w);
    const glm::vec2 innerMax(box.max.x - padding.y, box.max.y - padding.z);
    const glm::vec2 block = glm::vec2(grid) * cellSize + glm::vec2(grid - 1) * spacing;
    // Aligns the block of cells as a whole; an unfilled last row still starts at the block's left
    // edge.
    const glm::vec2 start = (innerMax - innerMin - block) * Alignment();
    int i = 0;
    ForEachItem([&](RectTransform& item) {
        // Fills each row from the left before going down: with 3 columns, item 4 lands in column 1
        // of row 1.
        const int column = i % grid.x;
        const int row = i / grid.x;
        ++i;
        item.SetSize(cellSize);
        PlaceAt(item, {innerMin.x + start.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                       innerMax.y - start.y - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y});
    });
}

// --- Fitters -------------------------------------------------------------------------------------------------------

void ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(GetNode());
    const glm::vec2 preferred = Layout::PreferredSize(GetNode());
    // The small tolerance keeps rounding differences from resizing the box again and again.
    if (horizontalFit == FitMode::PreferredSize && std::abs(rect.Width() - preferred.x) > 0.001f)
        rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize && std::abs(rect.Height() - preferred.y) > 0.001f)
        rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
}

void AspectFitter::Update(float) {
    const RectTransform* rect = Get<RectTransform>();
    if (!rect) return;
    // Compares with the sizes left by the last fit, so the fitter's own resize does not set off
    // another one.
    if (rect->ParentSize() != lastParent_ || rect->Size() != lastSize_) Fit();
}

void AspectFitter::Fit() {
    if (!IsActiveAndEnabled()) return;
    RectTransform& rect = RectTransform::Of(GetNode());
    const glm::vec2 parent = rect.ParentSize();
    // The ratio is width over height; the lower bound keeps the division below away from zero.
    const float ratio = std::max(aspectRatio, 0.001f);
    switch (aspectMode) {
        case AspectMode::None:
            break;
        case AspectMode::WidthControlsHeight:
            rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, rect.Width() / ratio);
            break;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, rect.Height() * ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            glm::vec2 size(parent.x, parent.x / ratio);
            const bool tooTall = size.y > parent.y;
            // Starts from the parent's full width and switches to its full height if that suits
            // the mode. In a 400 by 200 parent, ratio 1 first gives 400 by 400: fitting switches
            // to 200 by 200, enveloping keeps it. Ratio 4 gives 400 by 100, which fits, while
            // enveloping switches to 800 by 200.
            if ((aspectMode == AspectMode::FitInParent) == tooTall) size = {parent.y * ratio, parent.y};
            rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
            rect.SetSizeDelta(size);
            rect.SetAnchoredPosition(glm::vec2(0.0f));
            break;
        }
    }
    // Read back after the change, so that Update compares against the fitted result.
    lastParent_ = rect.ParentSize();
    lastSize_ = rect.Size();
    fitted_ = true;
}

}  // namespace vr
