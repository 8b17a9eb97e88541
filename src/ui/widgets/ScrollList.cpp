/*
 * Shows long data through a small pool of item nodes that move along the content as it scrolls.
 * ReBuild measures the viewport, works out margins and the first item's position, then has
 * SetChildCount grow the pool and size the content. After that, the scroll listener turns the
 * content's offset into a line number, and UpdateRectItem hands items that left the visible range
 * to the indices that entered it. The map from node instance id to data index ties these steps
 * together and must change whenever an item is reassigned. Forced redraws may wait in a queue that
 * Update drains, while LateUpdate eases the list towards a marker.
 */
#include "ui/widgets/ScrollList.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(ScrollList)

namespace {

// Pooled items that show nothing wait at the far corner of the world.
constexpr float kParked = std::numeric_limits<float>::max();
// Scrolled back above the first line by at most this much still counts as the first line.
constexpr float kTopSlack = 0.1f;

}  // namespace

// --- RenderItemQueue ----------------------------------------------------------------------------------------------

void ScrollList::RenderItemQueue::Enqueue(RenderItem item) {
    // An index waits at most once: a newer request drops the older one and goes to the back.
    RemoveIndex(item.index);
    _renderItemList.push_back(std::move(item));
}

ScrollList::RenderItem ScrollList::RenderItemQueue::Dequeue() {
    // An empty queue gives a default entry whose transform is unset, so the caller has to check
    // the transform before drawing.
    if (_renderItemList.empty()) return {};
    RenderItem first = std::move(_renderItemList.front());
    _renderItemList.erase(_renderItemList.begin());
    return first;
}

bool ScrollList::RenderItemQueue::RemoveIndex(int index) {
    auto it = std::find_if(_renderItemList.begin(), _renderItemList.end(),
                           [index](const RenderItem& r) { return r.index == index; });
    if (it == _renderItemList.end()) return false;
    _renderItemList.erase(it);
    return true;
}

// --- Set-up -------------------------------------------------------------------------------------------------------

void ScrollList::Awake() {
    scrollView = GetNode().Get<ScrollView>();
    ScrollView* view = scrollView.Get();
    if (!view) {
        Log::Error("ScrollList on {} has no scroll view", GetNode().Name());
        return;
    }
    content = view->Content();
    if (RectTransform* port = view->Viewport()) viewPort = port->Size();
    if (RectTransform* c = content.Get()) {
        // Anchors and pivot at the upper left make the anchored position zero at the top of the
        // list, and let GridPosition count right and down from that corner.
        c->SetAnchors({0, 1}, {0, 1});
        c->SetPivot({0, 1});
    }
}

float ScrollList::Pitch() const { return Vertical() ? itemSize.y + rowSpace : itemSize.x + columuSpace; }

int ScrollList::CountLines() const {
    const float pitch = Pitch();
    if (pitch <= 0.0f) return 1;
    // The extra line covers the moment when the first and last lines are both cut by the edge: a
    // 1000 high viewport with a pitch of 220 gives ceil(4.55) + 1 = 6 lines.
    return static_cast<int>(std::ceil((Vertical() ? viewPort.y : viewPort.x) / pitch)) + 1;
}

glm::vec3 ScrollList::GridPosition(int index) const {
    const int perLine = std::max(1, MaxPerLine);
    // Items fill a line before the next one starts. With three per line, index 7 has c = 1 and r =
    // 2: column 1 of row 2 in a vertical list, column 2 of row 1 in a horizontal one.
    const int c = index % perLine, r = index / perLine;
    const int column = Vertical() ? c : r;
    const int row = Vertical() ? r : c;
    return {startPos.x + static_cast<float>(column) * (itemSize.x + columuSpace),
            startPos.y - static_cast<float>(row) * (itemSize.y + rowSpace), 0.0f};
}

void ScrollList::Park(RectTransform& item) { item.GetNode().SetLocalPosition(glm::vec3(kParked, kParked, 0.0f)); }

int ScrollList::IndexOf(const Node& item) const {
    // Parking an item leaves its entry here, so a parked item still answers with the last index it
    // was given. A node outside the pool gives -1.
    auto it = replaceNameDic.find(item.InstanceId());
    return it == replaceNameDic.end() ? -1 : it->second;
}

// --- Pool and content ---------------------------------------------------------------------------------------------

void ScrollList::SetChildCount(int count) {
    // Grows the pool and resizes the content but draws nothing; drawing is left to UpdateRectItem.
    // The pool doesn't shrink here, only ResetChildren empties it.
    childCount = std::max(0, count);
    if (Pitch() <= 0.0f) Log::Error("ScrollList on {}: its item size and spacing give no line pitch", GetNode().Name());
    totalCount = CountLines();
    const int perLine = std::max(1, MaxPerLine);
    while (static_cast<int>(items.size()) < std::min(count, totalCount * perLine)) {
        const int k = static_cast<int>(items.size());
        CreateItem(k);
        // CreateItem adds nothing when the content or the template is gone; without this exit the
        // loop would never end.
        if (static_cast<int>(items.size()) == k) break;
        if (RectTransform* item = items.back().Get()) item->GetNode().SetLocalPosition(GridPosition(k));
    }
    RectTransform* c = content.Get();
    if (!c) return;
    // A part-filled line takes full height: 10 items at three per line make 4 lines, and with 200
    // high items and a space of 20 that is 800 + 60 = 860. With no items the spacing term turns
    // negative, hence the floor of zero on the size.
    const float lines = std::ceil(static_cast<float>(childCount) / static_cast<float>(perLine));
    glm::vec2 p = c->AnchoredPosition();
    if (Vertical()) {
        const float height = std::max(0.0f, startOffset.y + contenOffset.y + marginTop + marginBottom +
                                                itemSize.y * lines + rowSpace * (lines - 1.0f));
        c->SetSizeDelta({viewPort.x, height});
        // When the list gets shorter, the offset is pulled back to the new end: content 860 high
        // in a 600 high viewport allows at most 260.
        if (height > viewPort.y && p.y > height - viewPort.y) c->SetAnchoredPosition({p.x, height - viewPort.y});
    } else {
        const float width = std::max(0.0f, startOffset.x + contenOffset.x + marginLeft + marginRight +
                                               itemSize.x * lines + columuSpace * (lines - 1.0f));
        c->SetSizeDelta({width, viewPort.y});
        // The horizontal offset runs negative, so the same sizes give a lower limit of -260.
        if (width > viewPort.x && p.x < viewPort.x - width) c->SetAnchoredPosition({viewPort.x - width, p.y});
    }
}

void ScrollList::CreateItem(int index) {
    RectTransform* c = content.Get();
    Node* templ = Child.Get();
    if (!c) return;
    // Nodes already under the content are taken over by position before the template is cloned.
    // This is how a rebuild reuses the nodes that ResetChildren dropped from the pool.
    Node* object = c->GetNode().Child(static_cast<size_t>(index));
    if (!object) {
        if (!templ) return;
        object = &GetWorld().Instantiate(*templ, &c->GetNode());
        // Only fresh clones get this scale; a node taken over keeps its own.
        object->SetLocalScale(childLoaclScale);
    }
    if (!object->ActiveSelf()) object->SetActive(true);
    object->SetName(std::to_string(index));
    RectTransform& rect = RectTransform::Of(*object);
    replaceNameDic[object->InstanceId()] = index;
    items.emplace_back(&rect);
    Park(rect);
}

void ScrollList::ResetChildren() {
    // Forgets the pool but destroys no node: they stay under the content, out of sight, until
    // CreateItem takes them up again.
    items.clear();
    replaceNameDic.clear();
    RectTransform* c = content.Get();
    if (!c) return;
    for (const auto& child : c->GetNode().Children()) child->SetLocalPosition(glm::vec3(kParked, kParked, 0.0f));
}

void ScrollList::ReBuild(bool backTop) {
    ScrollView* view = scrollView.Get();
    RectTransform* c = content.Get();
    // Without a template, nothing is touched, not even the current scroll position.
    if (!view || !c || !Child) return;
    if (RectTransform* port = view->Viewport()) viewPort = port->Size();
    view->StopMovement();
    ResetChildren();
    // Needed before the margins, which depend on whether the items are fewer than the lines
    // counted.
    totalCount = CountLines();

    marginTop = marginBottom = marginLeft = marginRight = 0;
    // The nine anchors run row by row, so the remainder by 3 is the column and the quotient the
    // row: MiddleRight is 5, giving column 2 and row 1. Centring three 200 wide items with a space
    // of 20 in a 1000 wide viewport leaves 500 - 320 = 180 on the left.
    const int align = static_cast<int>(childAlign);
    const float count = static_cast<float>(childCount);
    if (childCount < totalCount) {
        const float rowWidth = itemSize.x * count + columuSpace * (count - 1.0f);
        if (align % 3 == 1) marginLeft = viewPort.x / 2 - rowWidth / 2;
        if (align % 3 == 2) marginLeft = viewPort.x - rowWidth;
    }
    if (align / 3 == 1) marginTop = viewPort.y / 2 - itemSize.y / 2;
    if (align / 3 == 2) marginTop = viewPort.y - itemSize.y;

    const float perLine = static_cast<float>(MaxPerLine);
    if (!Vertical()) {
        startPos.x = marginLeft;
        const float column = itemSize.y * perLine + rowSpace * (perLine - 1.0f);
        switch (verticalAlign) {
            case VerticalAlign::Top:
                startPos.y = -marginTop;
                break;
            case VerticalAlign::Middle:
                startPos.y = -(viewPort.y / 2 - column / 2);
                break;
            case VerticalAlign::Bottom:
                startPos.y = -(viewPort.y - marginBottom - column);
                break;
        }
    } else {
        startPos.y = -marginTop;
        // Width of one full line, used to align the lines across the scroll direction whatever
        // number of items the last one holds.
        const float row = itemSize.x * perLine + columuSpace * (perLine - 1.0f);
        switch (horizontalAlign) {
            case HorizontalAlign::Left:
                startPos.x = marginLeft;
                break;
            case HorizontalAlign::Middle:
                startPos.x = viewPort.x / 2 - row / 2;
                break;
            case HorizontalAlign::Right:
                startPos.x = viewPort.x - marginRight - row;
                break;
        }
    }
    startPos.x += startOffset.x;
    startPos.y += startOffset.y;

    // Has to follow the margins and startPos, since it sizes the content with the former and
    // places new items by the latter.
    SetChildCount(childCount);
    if (backTop) {
        c->SetAnchoredPosition({0, 0});
        BackTop();
    } else {
        UpdateRectItem(GetCurLineIndex(), true);
    }

    // Sized only now, because SetChildCount has just filled the pool; Snap reads it slot by slot
    // alongside items.
    _distanceToCenter.assign(items.size(), 0.0f);
    _distanceBetweenEles = 0;
    if (static_cast<int>(items.size()) > MaxPerLine) {
        RectTransform* first = items.front().Get();
        const glm::vec2 size = first ? first->Size() : itemSize;
        if (Vertical()) {
            _distanceBetweenEles = static_cast<int>(std::abs(size.y + rowSpace));
            m_ActualViewSize =
                static_cast<float>(_distanceBetweenEles) * std::ceil(viewPort.y / (itemSize.y + rowSpace)) - rowSpace;
        } else {
            _distanceBetweenEles = static_cast<int>(std::abs(size.x + columuSpace));
            m_ActualViewSize =
                static_cast<float>(_distanceBetweenEles) * std::ceil(viewPort.x / (itemSize.x + columuSpace)) -
                columuSpace;
        }
    }

    // The listener outlives a rebuild, so it is added once; otherwise each rebuild would add
    // another call per scroll event.
    if (!listening_) {
        view->AddListener(OwnedCallback<glm::vec2>(*this, [this](glm::vec2) { OnScrollChanged(); }));
        listening_ = true;
    }
    const bool scrolls = childCount >= totalCount;
    if (Vertical())
        view->vertical = scrolls;
    else
        view->horizontal = scrolls;
}

void ScrollList::BackTop() {
    if (RectTransform* c = content.Get()) c->SetAnchoredPosition({0, 0});
    UpdateRectItem(defaultStartIndex, true);
}

// --- Line tracking ------------------------------------------------------------------------------------------------

int ScrollList::GetCurLineIndex() const {
    RectTransform* c = content.Get();
    const float pitch = Pitch();
    if (!c || pitch <= 0.0f) return 0;
    const glm::vec2 p = c->AnchoredPosition();
    float a = 0.0f;
    if (Vertical())
        a = p.y > -kTopSlack ? p.y : -kTopSlack - marginTop;
    else
        a = p.x < kTopSlack ? p.x : kTopSlack - marginLeft;
    return static_cast<int>(std::floor(std::abs(a) / pitch));
}

void ScrollList::OnScrollChanged() {
    const int line = GetCurLineIndex();
    // Scrolling within a line needs no work, as the items ride along with the content.
    if (line != scrollLineIndex) UpdateRectItem(line, false);
}

void ScrollList::Render(int index, RectTransform& item) { onItemRender(index, item); }

void ScrollList::UpdateRectItem(int line, bool forceRender) {
    if (line < defaultStartIndex) return;
    const int perLine = std::max(1, MaxPerLine);
    startIndex = line * perLine;
    // The end is exclusive and cut at the data count, so the last lines may leave pool items
    // parked.
    endIndex = std::min(perLine * (line + totalCount), childCount);
    renderContains.clear();
    noRenderContains.clear();
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        RectTransform* item = items[static_cast<size_t>(k)].Get();
        if (!item) continue;
        const int shown = IndexOf(item->GetNode());
        if (shown < startIndex || shown >= endIndex) {
            Park(*item);
            noRenderContains.push_back(k);
        } else {
            renderContains[shown] = k;
        }
    }
    size_t nextFree = 0;
    for (int index = startIndex; index < endIndex; ++index) {
        if (auto it = renderContains.find(index); it != renderContains.end()) {
            RectTransform* item = items[static_cast<size_t>(it->second)].Get();
            if (!item) continue;
            item->GetNode().SetLocalPosition(GridPosition(index));
            // An item that kept its index still shows the right data, so it is redrawn only when
            // forced.
            if (!forceRender) continue;
            if (renderCountPerFrame < 1)
                Render(index, *item);
            else
                renderItemQueue.Enqueue({true, index, item});
            continue;
        }
        if (nextFree >= noRenderContains.size()) break;
        const int k = noRenderContains[nextFree++];
        RectTransform* item = items[static_cast<size_t>(k)].Get();
        if (!item) continue;
        item->GetNode().SetLocalPosition(GridPosition(index));
        // Recorded before drawing, so that IndexOf already gives the new index if the owner asks
        // for it in onItemRender. Reassigned items are drawn at once, not queued, as they still
        // show another index's data.
        replaceNameDic[item->GetNode().InstanceId()] = index;
        Render(index, *item);
    }
    noRenderContains.erase(noRenderContains.begin(), noRenderContains.begin() + static_cast<std::ptrdiff_t>(nextFree));
    scrollLineIndex = line;
}

// --- Per frame ----------------------------------------------------------------------------------------------------

void ScrollList::Update(float) {
    if (renderItemQueue.Count() == 0 || !onItemRender) return;
    // An entry whose item is gone still uses up one of the frame's draws. At 2 per frame, six
    // queued items take three frames.
    for (int n = 0; n < renderCountPerFrame && renderItemQueue.Count() > 0; ++n) {
        RenderItem entry = renderItemQueue.Dequeue();
        if (RectTransform* item = entry.transform.Get()) Render(entry.index, *item);
    }
}

void ScrollList::LateUpdate(float dt) { Snap(dt); }

void ScrollList::Snap(float dt) {
    ScrollView* view = scrollView.Get();
    if (!view) return;
    const glm::vec2 v = view->Velocity();
    // Snapping holds off while either axis moves at snapInterval or faster, so it doesn't work
    // against a drag or fling.
    _velocity = std::abs(v.x) >= snapInterval || std::abs(v.y) >= snapInterval;
    Node* marker = snapCenterTran.Get();
    RectTransform* c = content.Get();
    if (!IsSnap || _velocity || !marker || !c || items.empty() || _distanceToCenter.empty()) return;
    const int axis = Vertical() ? 1 : 0;
    const float markerAt = marker->WorldPosition()[axis];
    float nearest = std::numeric_limits<float>::max();
    for (size_t k = 0; k < items.size() && k < _distanceToCenter.size(); ++k) {
        RectTransform* item = items[k].Get();
        // A vanished item takes the smallest distance so far, which leaves the minimum unchanged;
        // the next loop skips it.
        _distanceToCenter[k] = item ? std::abs(markerAt - item->GetNode().WorldPosition()[axis]) : nearest;
        nearest = std::min(nearest, _distanceToCenter[k]);
    }
    const int perLine = std::max(1, MaxPerLine);
    // Exact comparison works because nearest is a copy of one of these values. On a tie the later
    // pool slot wins.
    for (size_t k = 0; k < items.size() && k < _distanceToCenter.size(); ++k)
        if (RectTransform* item = items[k].Get(); item && _distanceToCenter[k] == nearest)
            _minEleNum = IndexOf(item->GetNode()) / perLine;
    float target = static_cast<float>(_minEleNum * _distanceBetweenEles);
    const float viewLength = Vertical() ? viewPort.y : viewPort.x;
    if (m_ActualViewSize > 0.0f && m_ActualViewSize < viewLength) target -= std::trunc(viewLength - m_ActualViewSize);
    // A horizontal list scrolls toward negative x, so its lines rest at the negated offsets.
    if (!Vertical()) target = -target;
    glm::vec2 p = c->AnchoredPosition();
    // Covers a share of the remaining way: at speed 3, a frame of 0.02 s moves 6% of it. The clamp
    // makes a very long frame land on the target instead of overshooting.
    const float next = p[axis] + (target - p[axis]) * std::clamp(dt * snapSpeed, 0.0f, 1.0f);
    if (std::abs(next) < kTopSlack) return;
    p[axis] = next;
    c->SetAnchoredPosition(p);
}

}  // namespace vr
