/*
 * Shows a long list with few cells: each data row gets a layout record, but only rows around the
 * visible window have a live cell, and cells that leave it are parked and reused. Init stores the
 * factory and size and builds the records; moveForwardAndBack then trims and extends the run of
 * live cells at both ends, while SkipToIndex moves the content and starts a new run there. Two
 * lists carry the state: mCachePosList holds records in row order from 0, and mScrollItemList
 * holds live cells in ascending row order. Positions are measured from the content's top left, so
 * y falls below zero going down and x grows going right.
 */
#include "ui/widgets/RingList.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/UIEventListener.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(RingCell)
VR_REGISTER_COMPONENT(RingList)

namespace {

// A cell is never laid out smaller than this.
constexpr float kMinCellSize = 5.0f;
// The most cells one end of a fill pass adds; the rest follows on the next pass.
constexpr int kMaxStepsPerPass = 51;
// Recycled cells wait here, active, out of every window.
constexpr glm::vec2 kParked{10000.0f, 10000.0f};
}  // namespace

// --- RingCell ---------------------------------------------------------------------------------------------------

void RingCell::InitComponent() {
    if (mInited) return;
    mInited = true;
    mRect = &RectTransform::Of(GetNode());
    mSceneObject = &GetNode();
}

void RingCell::UpdateIndex(int index) {
    mScrollIndex = index;
    Refresh();
}

float RingCell::Width() const { return mRect ? mRect->Width() : 0.0f; }
float RingCell::Height() const { return mRect ? mRect->Height() : 0.0f; }

void RingCell::SetPointXY(float x, float y) {
    RectTransform* rect = mRect.Get();
    if (!rect) return;
    rect->SetAnchoredPosition({x, y});
    const glm::vec3 p = rect->GetNode().LocalPosition();
    rect->GetNode().SetLocalPosition(glm::vec3(p.x, p.y, 0.0f));
}

glm::vec2 RingCell::GetPointXY() const { return mRect ? mRect->AnchoredPosition() : glm::vec2(0.0f); }

// --- RingList: set-up -------------------------------------------------------------------------------------------

float RingList::Now() const { return static_cast<float>(GetWorld().Clock().time); }

void RingList::OnInitComponent() {
    // Init, ResetLayout, SetArchorAndPivot and PrintRect all call this, so whichever comes first
    // does the work and the arrows are hooked up once.
    if (m_Inited) return;
    m_Inited = true;
    mScrollView = GetNode().Get<ScrollView>();
    mViewRect = &RectTransform::Of(GetNode());
    if (ScrollView* view = mScrollView.Get()) mContentTramform = view->Content();
    if (!mScrollView) Log::Error("RingList on {} has no scroll view", GetNode().Name());
    for (auto [icon, isEnd] : {std::pair{mMinScrollIcon.Get(), false}, std::pair{mMaxScrollIcon.Get(), true}}) {
        if (!icon) continue;
        UIEventListener& arrow = UIEventListener::Get(*icon);
        arrow.onDown = UIEventListener::VoidDelegate(*this, [this, isEnd](Node&) { OnArrowPress(isEnd); });
        arrow.onUp = UIEventListener::VoidDelegate(*this, [this](Node&) { OnArrowRelease(); });
    }
    FindTemplate();
    if (RectTransform* hint = mDragMoreTips.Get()) hint->GetNode().SetActive(false);
}

// A template set on the component wins over a content child named "template". It is switched off
// so that it doesn't show as an extra row; createItem switches its copies on.
void RingList::FindTemplate() {
    Node* templ = mItemTemplate.Get();
    RectTransform* content = mContentTramform.Get();
    if (!templ && content) templ = content->GetNode().Find("template");
    if (!templ) {
        Log::Error("RingList on {} has no cell template: set one or give the content a child named \"template\"",
                   GetNode().Name());
        return;
    }
    mItemTemplate = templ;
    mTemplateTranform = &RectTransform::Of(*templ);
    if (templ->ActiveSelf()) templ->SetActive(false);
}

// Starts the list over with new data; a negative size counts as 0. Cells already shown go to the
// spare queue, still active, and getItem hands them out before it asks the new factory for more.
void RingList::Init(int size, SetRingCellData cellAction, float tipCd) {
    setCellAction = std::move(cellAction);
    hideTipsCd = tipCd;
    initTime = Now();
    OnInitComponent();
    mCachePosList.clear();
    dataSize = std::max(0, size);
    clearItem(true);
    SetDirty();
    tryCalculateItemLayout();
}

// For a changed template size, spacing or offset: records are only ever appended, so the old ones
// must be dropped before new measurements take effect. The row count and the content's position
// stay as they are.
void RingList::ResetLayout() {
    OnInitComponent();
    mCachePosList.clear();
    clearItem(true);
    tryCalculateItemLayout();
    SetDirty();
}

// Live cells are left in place here. With a size of 0, getCacheInfo gives null for their rows, and
// the next fill pass recycles them for that reason.
void RingList::ClearData() {
    dataSize = 0;
    mCachePosList.clear();
}

void RingList::DestroyComponent() {
    if (m_Destoryed) return;
    m_Destoryed = true;
    mActionMoveStart = {};
    mActionMoveComplete = {};
    actionElementClick = {};
    mActionDragMore = {};
    mBeginDragCallback = {};
    mToggleCallback = {};
    mDragToEndCallback = {};
    mDragBackCallback = {};
    mValueChangeCallback = {};
    if (ScrollView* view = mScrollView.Get()) view->RemoveAllListeners();
    dataSize = 0;
}

void RingList::OnDestroy() {
    ClearData();
    clearItem(false);
    DestroyComponent();
}

// The records assume a content pivot at the top left and cells anchored to the leading edge, so
// that a content offset of 0 shows the start of the list. Across the scroll direction the template
// keeps its own anchors and pivot.
void RingList::SetArchorAndPivot() {
    OnInitComponent();
    RectTransform* content = mContentTramform.Get();
    RectTransform* templ = mTemplateTranform.Get();
    if (Vertical()) {
        if (content) content->SetAnchors({0, 1}, {1, 1});
        if (content) content->SetPivot({0, 1});
        if (templ) templ->SetAnchors({templ->AnchorMin().x, 1}, {templ->AnchorMax().x, 1});
        if (templ) templ->SetPivot({templ->Pivot().x, 1});
    } else {
        if (content) content->SetAnchors({0, 0}, {0, 1});
        if (content) content->SetPivot({0, 1});
        if (templ) templ->SetAnchors({0, templ->AnchorMin().y}, {0, templ->AnchorMax().y});
        if (templ) templ->SetPivot({0, templ->Pivot().y});
    }
}

void RingList::PrintRect() {
    OnInitComponent();
    RectTransform* view = mViewRect.Get();
    if (!view) return;
    Rect r = view->LocalRect();
    Log::Info("rect min ({}, {}) max ({}, {}) centre ({}, {})", r.min.x, r.min.y, r.max.x, r.max.y,
              (r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2);
    Log::Info("anchorMin ({}, {})", view->AnchorMin().x, view->AnchorMin().y);
    Log::Info("anchorMax ({}, {})", view->AnchorMax().x, view->AnchorMax().y);
    Log::Info("anchoredPosition ({}, {})", view->AnchoredPosition().x, view->AnchoredPosition().y);
    glm::vec3 p = view->GetNode().LocalPosition();
    Log::Info("anchoredPosition3D ({}, {}, {})", view->AnchoredPosition().x, view->AnchoredPosition().y, p.z);
    Log::Info("sizeDelta ({}, {})", view->SizeDelta().x, view->SizeDelta().y);
}

// --- Geometry ---------------------------------------------------------------------------------------------------

float RingList::ViewLength() const {
    RectTransform* view = mViewRect.Get();
    if (!view) return 0.0f;
    return Vertical() ? view->Height() : view->Width();
}

glm::vec2 RingList::ContentPos() const {
    RectTransform* content = mContentTramform.Get();
    return content ? content->AnchoredPosition() : glm::vec2(0.0f);
}

void RingList::SetContentPos(glm::vec2 p) {
    if (RectTransform* content = mContentTramform.Get()) content->SetAnchoredPosition(p);
}

// The content position that shows the end of the list. Content 1000 long in a view of 400 gives y
// = 600 when vertical and x = -600 when horizontal; content shorter than the view gives 0, so it
// can't be scrolled.
glm::vec2 RingList::ContentEnd() const {
    RectTransform* content = mContentTramform.Get();
    RectTransform* view = mViewRect.Get();
    if (!content || !view) return glm::vec2(0.0f);
    if (Vertical()) return {0.0f, std::max(0.0f, content->Height() - view->Height())};
    return {std::min(0.0f, view->Width() - content->Width()), 0.0f};
}

glm::vec2 RingList::Clamp(glm::vec2 p) const {
    const glm::vec2 end = ContentEnd();
    // The two directions have opposite signs: a vertical position lies in 0..end.y, a horizontal
    // one in end.x..0.
    if (Vertical())
        p.y = p.y < 0.0f ? 0.0f : std::min(p.y, end.y);
    else
        p.x = std::clamp(p.x, end.x, 0.0f);
    return p;
}

glm::vec2 RingList::CentreTarget(const CachePosition& r) const {
    glm::vec2 p = ContentPos();
    RectTransform* view = mViewRect.Get();
    const float viewH = view ? view->Height() : 0.0f;
    const float viewW = view ? view->Width() : 0.0f;
    // A row from -300 to -400 in a view 400 high gives (100 - 400) / 2 + 300 = 150. The window
    // then spans -150 to -550, and its middle, -350, is the middle of the row. Rows near either
    // end are held back by Clamp.
    if (Vertical())
        p.y = (std::abs(r.endY - r.startY) - viewH) / 2.0f - r.startY;
    else
        p.x = -(std::abs(r.endX - r.startX) - viewW) / 2.0f - r.startX;
    return Clamp(p);
}

// The window's edges in the same coordinates as the records, so the two compare directly. The
// bottom is the smaller number, as y falls going down.
float RingList::WindowTop() const { return -ContentPos().y; }
float RingList::WindowBottom() const { return -ContentPos().y - ViewLength(); }
float RingList::WindowLeft() const { return -ContentPos().x; }
float RingList::WindowRight() const { return ViewLength() - ContentPos().x; }

// --- Layout records ---------------------------------------------------------------------------------------------

RingList::CachePosition RingList::NextRecord(int i, const CachePosition* prev) const {
    // Each record is built on the one before it. With three columns, cells 100 high, a cellSpace
    // of 10 and a firstOffset of 0, items 0 to 2 share y 0 to -100 and differ in x, and item 3
    // opens a new line at -110. firstOffset is used with its sign, so in a vertical list a
    // negative value moves the first line down.
    const bool vertical = Vertical();
    float lead = firstOffset;
    if (prev) lead = vertical ? prev->endY - static_cast<float>(cellSpace) : prev->endX + static_cast<float>(cellSpace);
    RectTransform* templ = mTemplateTranform.Get();
    const float width = std::max(kMinCellSize, templ ? templ->Width() : 0.0f);
    const float height = std::max(kMinCellSize, templ ? templ->Height() : 0.0f);
    const int column = cellItemCount >= 2 ? i % cellItemCount : 0;
    CachePosition r;
    r.dataIndex = i;
    if (column != 0 && prev) {
        if (vertical) {
            r.startY = prev->startY;
            r.endY = prev->endY;
            r.startX = prev->endX + static_cast<float>(cellItemSpace);
            r.endX = r.startX + width;
        } else {
            r.startX = prev->startX;
            r.endX = prev->endX;
            r.startY = prev->endY - static_cast<float>(cellItemSpace);
            r.endY = r.startY - height;
        }
    } else if (vertical) {
        r.startX = 0;
        r.endX = width;
        r.startY = lead;
        r.endY = lead - height;
    } else {
        r.startX = lead;
        r.endX = lead + width;
        r.startY = 0;
        r.endY = -height;
    }
    return r;
}

void RingList::tryCalculateItemLayout() {
    // Goes on from the records already there, so with a complete cache this only refreshes the
    // content size.
    for (int i = static_cast<int>(mCachePosList.size()); i < dataSize; ++i) {
        const CachePosition* prev = i > 0 ? &mCachePosList[static_cast<size_t>(i - 1)] : nullptr;
        mCachePosList.push_back(NextRecord(i, prev));
    }
    resetContentSize();
}

const RingList::CachePosition* RingList::getCacheInfo(int index) {
    // Out-of-range rows give null, and callers rely on it: forwardStep asks for index - 1 even at
    // row 0, and the trimming loops take null as a reason to drop a cell. Missing records are
    // built before the lookup.
    if (index < 0 || index >= dataSize) return nullptr;
    if (static_cast<int>(mCachePosList.size()) < dataSize) tryCalculateItemLayout();
    return &mCachePosList[static_cast<size_t>(index)];
}

void RingList::resetContentSize() {
    RectTransform* content = mContentTramform.Get();
    // An empty list leaves the content at its former size, as there is no last record to measure
    // from.
    if (mCachePosList.empty() || !content) return;
    const CachePosition& last = mCachePosList.back();
    if (Vertical())
        content->SetSizeWithCurrentAnchors(RectAxis::Vertical, std::abs(last.endY) + lastOffset);
    else
        content->SetSizeWithCurrentAnchors(RectAxis::Horizontal, std::abs(last.endX) + lastOffset);
    if (Node* end = mEndItem.Get()) {
        // The end item stands where one more row would go; in a grid with a part-filled last line,
        // that is the next free column.
        const CachePosition next = NextRecord(static_cast<int>(mCachePosList.size()), &last);
        RectTransform& rect = RectTransform::Of(*end);
        rect.SetAnchoredPosition({next.startX, next.startY});
    }
}

// --- Cells ------------------------------------------------------------------------------------------------------

RingCell* RingList::getItem() {
    // A spare may have been destroyed while it waited; its Ref is then null and the next one is
    // tried. Only when the queue runs out is a new object made.
    while (!mCacheItemQueue.empty()) {
        Ref<RingCell> spare = mCacheItemQueue.front();
        mCacheItemQueue.pop_front();
        if (RingCell* cell = spare.Get()) {
            if (!cell->GetNode().ActiveSelf()) cell->GetNode().SetActive(true);
            return cell;
        }
    }
    return createItem();
}

RingCell* RingList::createItem() {
    Node* templ = mItemTemplate.Get();
    RectTransform* content = mContentTramform.Get();
    if (!templ || !content) return nullptr;
    Node& object = GetWorld().Instantiate(*templ, &content->GetNode());
    object.SetLocalScale(1.0f);
    if (RectTransform* t = mTemplateTranform.Get()) RectTransform::Of(object).SetSizeDelta(t->SizeDelta());
    object.SetActive(true);
    RingCell* cell = nullptr;
    if (setCellAction)
        cell = setCellAction(object);
    else
        cell = object.Get<RingCell>();
    // Without a factory, a template that carries no RingCell gets a plain one. With a factory, a
    // null result counts as failure, and the copy is destroyed below so that failed tries don't
    // gather under the content.
    if (!cell && !setCellAction) cell = &object.Add<RingCell>();
    if (!cell) {
        // The row stays empty until a later pass tries again with a fresh object.
        Log::Error("RingList on {}: the cell factory gave no cell", GetNode().Name());
        GetWorld().Destroy(object);
        return nullptr;
    }
    cell->InitComponent();
    cell->SetSelectCallback(OwnedCallback<RingCell*>(*this, [this](RingCell* c) { OnToggleClick(c); }));
    cell->SetClickCallback(OwnedCallback<>(*this, [this] { OnElementClick(); }));
    return cell;
}

RingCell* RingList::getTemplateScrollItem() {
    if (mTemplateScrollItem) return mTemplateScrollItem.Get();
    Node* templ = mItemTemplate.Get();
    RingCell* cell = templ ? templ->Get<RingCell>() : nullptr;
    if (!cell) return nullptr;
    cell->InitComponent();
    mTemplateScrollItem = cell;
    return cell;
}

// The caller must also take the cell out of mScrollItemList, or it would be live and spare at
// once. The index -1 keeps GetItemAt from finding it under its old row.
void RingList::recycleOne(RingCell& cell, bool keepActive) {
    cell.scrollDataIndex(-1);
    cell.SetPointXY(kParked.x, kParked.y);
    if (!keepActive) cell.GetNode().SetActive(false);
    mCacheItemQueue.push_back(&cell);
}

void RingList::clearItem(bool keepActive) {
    for (const Ref<RingCell>& ref : mScrollItemList)
        if (RingCell* cell = ref.Get()) recycleOne(*cell, keepActive);
    mScrollItemList.clear();
    mCurrentShowIndex = 0;
    mScrollToIndex = -1;
}

// An empty list gives 0 here and -1 from EndIndex, so a loop from start to end runs zero times.
int RingList::StartIndex() const {
    if (mScrollItemList.empty()) return 0;
    RingCell* c = mScrollItemList.front().Get();
    return c ? c->scrollDataIndex() : 0;
}

int RingList::EndIndex() const {
    if (mScrollItemList.empty()) return -1;
    RingCell* c = mScrollItemList.back().Get();
    return c ? c->scrollDataIndex() : -1;
}

RingCell* RingList::GetItemAt(int dataIndex) const {
    for (const Ref<RingCell>& ref : mScrollItemList)
        if (RingCell* c = ref.Get(); c && c->scrollDataIndex() == dataIndex) return c;
    return nullptr;
}

// Counts lines, not cells, and rounds up: with a template of 90 and a cellSpace of 10, a view of
// 400 gives 4 and one of 410 gives 5.
int RingList::GetShowLines() const {
    RectTransform* templ = mTemplateTranform.Get();
    if (!templ) return 0;
    const float line = (Vertical() ? templ->Height() : templ->Width()) + static_cast<float>(cellSpace);
    if (line <= 0.0f) return 0;
    return static_cast<int>(std::ceil(ViewLength() / line));
}

void RingList::Refresh() {
    for (const Ref<RingCell>& ref : mScrollItemList)
        if (RingCell* c = ref.Get()) c->Refresh();
}

void RingList::ResetAll() {
    for (const Ref<RingCell>& ref : mScrollItemList)
        if (RingCell* c = ref.Get()) c->ResetState();
}

void RingList::SetState(int state) {
    for (const Ref<RingCell>& ref : mScrollItemList)
        if (RingCell* c = ref.Get()) c->SetState(state);
}

// A row without a live cell needs nothing here, since UpdateIndex refreshes a cell whenever it is
// given a row.
void RingList::UpdateItemDataAtIndex(int index) {
    RingCell* c = GetItemAt(index);
    if (c && c->GetNode().ActiveInHierarchy()) c->Refresh();
}

float RingList::horizontalNormalizedPosition() const {
    ScrollView* view = mScrollView.Get();
    return view ? view->HorizontalNormalizedPosition() : 0.0f;
}

float RingList::verticalNormalizedPosition() const {
    ScrollView* view = mScrollView.Get();
    return view ? view->VerticalNormalizedPosition() : 0.0f;
}

void RingList::SetScrollViewEnable(bool enable) {
    if (ScrollView* view = mScrollView.Get()) view->SetEnabled(enable);
}

// --- The fill pass ----------------------------------------------------------------------------------------------

void RingList::moveForwardAndBack() {
    // Both results are stored first because a direct || would skip the back pass whenever the
    // forward one changed something. Selection marks are set again only if cells came or went.
    const bool forward = forwardPart();
    const bool back = backPart();
    if (forward || back) {
        updateToggleStatus();
        updateScrollTipsState();
    }
}

// Drops cells that have passed the leading edge, then adds rows at the trailing one. When no cell
// is live, this is the pass that places the first one.
bool RingList::forwardPart() {
    m_Dirty = false;
    bool changed = false;
    const bool vertical = Vertical();
    while (!mScrollItemList.empty()) {
        RingCell* head = mScrollItemList.front().Get();
        const CachePosition* r = head ? getCacheInfo(head->scrollDataIndex()) : nullptr;
        // Vertical positions fall going down, so a cell is wholly above the window when its lower
        // edge is still greater than the top. A cell that is gone or whose row no longer exists
        // has no record and is dropped too.
        const bool before = r && (vertical ? r->endY > WindowTop() : r->endX < WindowLeft());
        if (r && !before) break;
        if (head) recycleOne(*head, true);
        mScrollItemList.pop_front();
        changed = true;
    }
    for (int added = 0; forwardStep();) {
        changed = true;
        if (++added == kMaxStepsPerPass) {
            Log::Warn("move forward too much item");
            break;
        }
    }
    return changed;
}

// The mirror of forwardPart: trims the far end and adds rows before the first. On an empty list it
// adds nothing, because StartIndex gives 0 and backStep stops there.
bool RingList::backPart() {
    m_Dirty = false;
    bool changed = false;
    const bool vertical = Vertical();
    while (!mScrollItemList.empty()) {
        RingCell* tail = mScrollItemList.back().Get();
        const CachePosition* r = tail ? getCacheInfo(tail->scrollDataIndex()) : nullptr;
        const bool after = r && (vertical ? r->startY < WindowBottom() : r->startX > WindowRight());
        if (r && !after) break;
        if (tail) recycleOne(*tail, true);
        mScrollItemList.pop_back();
        changed = true;
    }
    for (int added = 0; backStep();) {
        changed = true;
        if (++added == kMaxStepsPerPass) {
            Log::Warn("move back too much item");
            break;
        }
    }
    return changed;
}

bool RingList::forwardStep() {
    // With no live cells the pass starts at a row found from the scroll position; otherwise it
    // goes on after the last one.
    const int index = mScrollItemList.empty() ? getSuggestIndex() : EndIndex() + 1;
    if (index >= dataSize) return false;
    const bool vertical = Vertical();
    float lead = 0.0f;
    if (const CachePosition* prev = getCacheInfo(index - 1))
        lead = vertical ? prev->endY - static_cast<float>(cellSpace) : prev->endX + static_cast<float>(cellSpace);
    // A line once begun is completed even if the next line would start outside the window. With
    // three columns, row 4 (4 % 3 = 1) is added regardless, while row 6 opens a line and has to be
    // inside.
    const bool continuesLine = cellItemCount >= 2 && index % cellItemCount != 0;
    const bool inside = vertical ? lead > WindowBottom() : lead < WindowRight();
    if (!continuesLine && !inside) return false;
    const CachePosition* record = getCacheInfo(index);
    RingCell* cell = record ? getItem() : nullptr;
    if (!cell) return false;
    cell->UpdateIndex(index);
    mScrollItemList.push_back(cell);
    cell->SetPointXY(record->startX, record->startY);
    return true;
}

bool RingList::backStep() {
    const int s = StartIndex();
    if (s <= 0) return false;
    const int p = s - 1;
    const CachePosition* first = getCacheInfo(s);
    const bool vertical = Vertical();
    // If the first live cell starts below the window's top, there is room before it for another
    // row.
    const bool inside = first && (vertical ? first->startY < WindowTop() : first->startX > WindowLeft());
    // Fills the front of a line whose later columns are live. With three columns and row 5 first,
    // row 4 is in column 1 and is added; with row 3 first, row 2 is in the last column, so the
    // window test decides.
    const bool sameLine = cellItemCount >= 2 && p % cellItemCount < cellItemCount - 1;
    if (!inside && !sameLine) return false;
    const CachePosition* record = getCacheInfo(p);
    if (!record) {
        Log::Warn("RingList back step: cached position of row {} not found", p);
        return false;
    }
    RingCell* cell = getItem();
    if (!cell) return false;
    cell->UpdateIndex(p);
    mScrollItemList.push_front(cell);
    cell->SetPointXY(record->startX, record->startY);
    return true;
}

// Finds the first row with its start, or its end plus spacing, strictly inside the window; 0 if
// there is none. For rows 100 high, a cellSpace of 10 and a window from -150 to -550, row 0 ends
// at -110 and is passed over, and row 1 ends at -220 and is chosen. The scan runs from row 0, so
// its cost grows with the scroll distance.
int RingList::getSuggestIndex() {
    const bool vertical = Vertical();
    const float top = WindowTop(), bottom = WindowBottom(), left = WindowLeft(), right = WindowRight();
    for (int i = 0; i < dataSize; ++i) {
        const CachePosition* r = getCacheInfo(i);
        if (!r) break;
        if (vertical) {
            const float end = r->endY - static_cast<float>(cellSpace);
            if ((r->startY > bottom && r->startY < top) || (end > bottom && end < top)) return i;
        } else {
            const float end = r->endX + static_cast<float>(cellSpace);
            if ((r->startX > left && r->startX < right) || (end > left && end < right)) return i;
        }
    }
    return 0;
}

bool RingList::IsSelected(int row) const {
    if (mIsMultiSelect) return std::find(mSelectList->begin(), mSelectList->end(), row) != mSelectList->end();
    return row == mSelectIndex;
}

void RingList::updateToggleStatus() {
    for (const Ref<RingCell>& ref : mScrollItemList)
        if (RingCell* c = ref.Get()) c->SetSelect(IsSelected(c->scrollDataIndex()));
    // Reused cells keep the sibling place of their former row. With this option on, siblings are
    // renumbered in row order from mSiblingStartIdx.
    if (!mSortSiblingIndexOpen) return;
    int sibling = mSiblingStartIdx;
    for (const Ref<RingCell>& ref : mScrollItemList)
        if (RingCell* c = ref.Get()) c->GetNode().SetSiblingIndex(sibling++);
}

// --- Jumps ------------------------------------------------------------------------------------------------------

void RingList::SkipToIndex(int index) {
    // The live cells must go first: the run has to stay unbroken, and the target may be far from
    // the rows shown now.
    clearItem(true);
    if (dataSize < 1) return;
    int row = index;
    const CachePosition* record = getCacheInfo(row);
    if (!record) {
        Log::Warn("skip to index {} failed,for cache pos is null", index);
        // An index out of range falls back to the last row, so -1 jumps to the end as well.
        row = dataSize - 1;
        record = getCacheInfo(row);
        if (!record) return;
    }
    // A jump ends what is left of a glide, or the content would slide off the row.
    if (ScrollView* view = mScrollView.Get()) view->StopMovement();
    SetContentPos(CentreTarget(*record));
    // One cell on the target row seeds the run; moveForwardAndBack then extends it both ways
    // without searching for a start row.
    RingCell* cell = getItem();
    if (!cell) return;
    cell->UpdateIndex(row);
    mScrollItemList.push_front(cell);
    cell->SetPointXY(record->startX, record->startY);
    mCurrentShowIndex = row;
    moveForwardAndBack();
}

void RingList::SkipToEnd() {
    SkipToIndex(dataSize - 1);
    // Centring the last row can stop short of the end when lastOffset is large. With a view of
    // 400, a last row from -800 to -900 and a lastOffset of 300, centring gives 650, while the end
    // is at 1200 - 400 = 800.
    const glm::vec2 end = ContentEnd();
    SetContentPos(Vertical() ? glm::vec2(0.0f, end.y) : glm::vec2(end.x, 0.0f));
}

}  // namespace vr
