// What moves a ring list's content: smooth moves to a row, drags and page steps, arrows, and the selection.
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/RingList.h"

#include <algorithm>
#include <cmath>

namespace vr {

namespace {

// Below this distance a move stops counting as moving, and OnArrowPress treats the selected row as
// already centred.
constexpr float kMovingDistance = 5.0f;
// UpdateMove ends a move here without snapping, so content can rest up to this far from its exact
// target.
constexpr float kArriveDistance = 2.0f;
// Arrows are left as they are for this long after initTime and after an automatic move starts.
constexpr double kArrowQuietSeconds = 1.0;
constexpr float kDragMoreDistance = 50.0f;
// Past this, the content counts as having reached its end.
constexpr float kDragToEndDistance = -1.0f;
// Content must be this much longer than the view before a horizontal arrow or the drag-more hint shows.
constexpr float kMinExtra = 2.0f;
constexpr float kEdgeNormalised = 0.001f;
// A selected row this close to the centre needs no move.
constexpr float kCentredDistance = 0.1f;

// The tolerance grows with the values. The cached position starts at the largest float, so the
// first comparison in DetectChange counts as a change and places the cells.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

// Only records the goal; UpdateMove does the moving from the next LateUpdate on. A target of
// dataSize, one past the last row, stands for the end of the content. The callback comes last, so
// a move it starts itself replaces this one.
void RingList::StartMove(int target) {
    mCurrentShowIndex = mScrollToIndex = target;
    mIsMoving = true;
    isCheckBtns = false;
    mMoveEndTime = 0;
    mActionMoveStart(target);
}

// The index is not checked here. One without a layout record is dropped by UpdateMove, so the
// start callback is raised but the completion callback is not.
bool RingList::MoveToIndex(int index, bool isAutoMove) {
    if (isAutoMove) mAutoMoveTime = Now();
    StartMove(index);
    return true;
}

void RingList::MoveToEnd(bool isAutoMove) {
    if (isAutoMove) mAutoMoveTime = Now();
    StartMove(dataSize);
}

// With 10 rows and row 8 at the start, a step of 5 is held at 10, which means the end of the
// content; a step of -9 is held at 0.
void RingList::OnMoveForwardAndBack(int num) { StartMove(std::clamp(StartIndex() + num, 0, dataSize)); }

// Steps count from mCurrentShowIndex, the last target asked for, and not from where the content is
// now. A target without a record is ignored, which keeps paging inside the rows.
void RingList::OnDragOnePage(bool forward) {
    if (mDragEffect != DragEffect::PageByPage) return;
    const int target = mCurrentShowIndex + (forward ? dragMoveItemCount : -dragMoveItemCount);
    if (getCacheInfo(target)) StartMove(target);
}

// --- The frame ----------------------------------------------------------------------------------------------------

void RingList::LateUpdate(float dt) {
    // Both kinds of motion run before DetectChange, so cells are placed for the position the
    // content has in this same frame.
    UpdateMove(dt);
    if (mPressMoveOpen) UpdatePressMove();
    DetectChange();
}

void RingList::UpdateMove(float dt) {
    if (mScrollToIndex < 0) {
        mIsMoving = false;
        return;
    }
    // Used as it stands when the target is dataSize or more; a real row replaces it below.
    glm::vec2 target = Vertical() ? glm::vec2(0.0f, ContentEnd().y) : glm::vec2(ContentEnd().x, 0.0f);
    if (mScrollToIndex < dataSize) {
        const CachePosition* record = getCacheInfo(mScrollToIndex);
        if (!record) {
            mScrollToIndex = -1;
            return;
        }
        target = CentreTarget(*record);
    }
    // The move owns the content while it runs: what the view had left of a glide is dropped.
    if (ScrollView* view = mScrollView.Get()) view->StopMovement();
    const int axis = Vertical() ? 1 : 0;
    // Each frame covers a share of the distance left, so the move slows as it nears. At speed 6
    // and 1/60 s the share is 0.1: 100 units shrink to 90, then 81. The clamp stops a long frame
    // from overshooting: 0.5 s gives 3, held at 1, which lands on the target.
    const float f = std::clamp(dt * mSpeed, 0.0f, 1.0f);
    glm::vec2 p = ContentPos();
    p[axis] += (target[axis] - p[axis]) * f;
    SetContentPos(p);
    const float d = std::abs(target[axis] - p[axis]);
    if (d < kMovingDistance) mIsMoving = false;
    if (d <= kArriveDistance) {
        // The target is cleared before the callback runs, so the callback can start another move
        // without having it wiped. After a move to the end it receives dataSize, not a row.
        const int row = mScrollToIndex;
        mScrollToIndex = -1;
        mActionMoveComplete(row);
    }
}

void RingList::UpdatePressMove() {
    ScrollView* view = mScrollView.Get();
    RectTransform* content = mContentTramform.Get();
    // A smooth move has priority: held arrows wait until mScrollToIndex is negative again, or the
    // two would fight over the content.
    if (!view || !content || (!mIsMinScrollDown && !mIsMaxScrollDown) || mScrollToIndex >= 0) return;
    const float extra = (Vertical() ? content->Height() : content->Width()) - ViewLength();
    if (extra <= 0.0f) return;
    // Dividing by the hidden length keeps the pace the same for short and long lists. With 400
    // units hidden, a speed of 8 gives 0.02 per frame, which is 8 units. The check above also
    // keeps the divisor positive.
    const float step = mPressMoveSpeed / extra;
    // Toward the start is up (vertical) or left (horizontal); toward the end the other way.
    if (Vertical()) {
        const float v = view->VerticalNormalizedPosition();
        if (mIsMinScrollDown && v < 1.0f) view->SetVerticalNormalizedPosition(std::min(1.0f, v + step));
        if (mIsMaxScrollDown && v > 0.0f) view->SetVerticalNormalizedPosition(std::max(0.0f, v - step));
    } else {
        const float h = view->HorizontalNormalizedPosition();
        if (mIsMinScrollDown && h > 0.0f) view->SetHorizontalNormalizedPosition(std::max(0.0f, h - step));
        if (mIsMaxScrollDown && h < 1.0f) view->SetHorizontalNormalizedPosition(std::min(1.0f, h + step));
    }
}

void RingList::DetectChange() {
    const glm::vec2 p = ContentPos();
    const bool still = Approximately(p.x, mCacheContentPos.x) && Approximately(p.y, mCacheContentPos.y);
    if (still && !m_Dirty) {
        // Arrows are hidden once the content has been still for hideTipsCd seconds: a last change
        // at 10 s with the default of 3 hides them at 13 s. isCheckBtns then keeps this from
        // repeating every frame until a change or a new move clears it.
        if (mIsMoving || isCheckBtns || Now() - mMoveEndTime < hideTipsCd) return;
        isCheckBtns = true;
        HideArrow(mMinScrollIcon.Get());
        HideArrow(mMaxScrollIcon.Get());
        return;
    }
    mCacheContentPos = p;
    isCheckBtns = false;
    mMoveEndTime = Now();
    // Cells are placed before the value callback is raised, so a listener finds the rows that
    // belong to the new position.
    moveForwardAndBack();
    updateScrollTipsState();
    mValueChangeCallback();
}

// --- Arrows -------------------------------------------------------------------------------------------------------

void RingList::HideArrow(Node* arrow) {
    if (!arrow) return;
    // A set callback takes over the hiding completely; the arrow is not switched off here.
    if (mTipDisableCallback)
        mTipDisableCallback(arrow);
    else
        arrow->SetActive(false);
}

void RingList::ShowArrow(Node* arrow, bool show) {
    if (!arrow) return;
    if (show) {
        if (!arrow->ActiveSelf()) arrow->SetActive(true);
        return;
    }
    if (!arrow->ActiveSelf()) return;
    // An arrow that goes away while held may get no release, so its press flag is dropped here;
    // otherwise UpdatePressMove would go on scrolling.
    if (arrow == mMinScrollIcon.Get()) mIsMinScrollDown = false;
    if (arrow == mMaxScrollIcon.Get()) mIsMaxScrollDown = false;
    HideArrow(arrow);
}

void RingList::updateScrollTipsState() {
    const double now = Now();
    if (now - initTime < kArrowQuietSeconds || now - mAutoMoveTime < kArrowQuietSeconds || isCheckBtns || m_Dirty)
        return;
    RectTransform* content = mContentTramform.Get();
    const float extra = content ? (Vertical() ? content->Height() : content->Width()) - ViewLength() : 0.0f;
    const float h = horizontalNormalizedPosition(), v = verticalNormalizedPosition();
    // Vertical positions run from 1 at the start to 0 at the end, horizontal ones from 0 to 1,
    // hence the mirrored tests. With 1000 units hidden, the edge margin is 1 unit.
    const bool startShown = Vertical() ? v < 1.0f - kEdgeNormalised : extra > kMinExtra && h > kEdgeNormalised;
    const bool endShown = Vertical() ? v > kEdgeNormalised : extra > kMinExtra && h < 1.0f - kEdgeNormalised;
    ShowArrow(mMinScrollIcon.Get(), startShown);
    ShowArrow(mMaxScrollIcon.Get(), endShown);
}

// The signed distance the content has to travel to centre the selected row. It is 0 when the row
// is near enough or has no record, which sends an arrow press to the first or last row.
float RingList::SelectedDistanceToCentre() {
    const CachePosition* record = getCacheInfo(mSelectIndex);
    if (!record) return 0.0f;
    const int axis = Vertical() ? 1 : 0;
    const float d = CentreTarget(*record)[axis] - ContentPos()[axis];
    return std::abs(d) <= kCentredDistance ? 0.0f : d;
}

void RingList::OnArrowPress(bool isEnd) {
    // With press moves on, holding an arrow keeps scrolling toward its end once the smooth move is done.
    if (mPressMoveOpen) (isEnd ? mIsMaxScrollDown : mIsMinScrollDown) = true;
    const float d = SelectedDistanceToCentre();
    // Makes a second press go further: the first heads for the selected row, and another press
    // during that move goes on to the end of the list. After arrival the distance is at most 2,
    // under the threshold of 5, so a later press goes on too.
    const bool selectedAway = mScrollToIndex != mSelectIndex;
    if (!isEnd) {
        if (d < -kMovingDistance && selectedAway)
            StartMove(mSelectIndex);
        else
            StartMove(0);
        return;
    }
    if (d > kMovingDistance && selectedAway)
        StartMove(mSelectIndex);
    else
        MoveToLast();
}

void RingList::OnArrowRelease() { mIsMinScrollDown = mIsMaxScrollDown = false; }

void RingList::ShowMoreTips(bool show) {
    RectTransform* hint = mDragMoreTips.Get();
    if (!hint) return;
    if (!show) {
        hint->GetNode().SetActive(false);
        return;
    }
    RectTransform* content = mContentTramform.Get();
    if (mCachePosList.empty() || !content) return;
    const float extra = (Vertical() ? content->Height() : content->Width()) - ViewLength();
    if (extra <= kMinExtra) return;
    hint->GetNode().SetActive(true);
    // Only the coordinate along the axis is replaced, with the trailing edge of the last row; the
    // hint keeps its place across the list.
    glm::vec2 p = hint->AnchoredPosition();
    if (Vertical())
        p.y = mCachePosList.back().endY;
    else
        p.x = mCachePosList.back().endX;
    hint->SetAnchoredPosition(p);
}

// Tells how far the limits of the content push a row away from its centred place. For a vertical
// row from -1000 to -1100 in a view of 600 with no offset, u is (100 - 600) / 2 + 1000 = 750; if
// the content can only reach 500, the result is -250.
float RingList::GetContentPosOffset(int idx, float offset) {
    const CachePosition* r = getCacheInfo(idx);
    if (!r) return 0.0f;
    const float viewLength = ViewLength();
    const int axis = Vertical() ? 1 : 0;
    const float u = Vertical() ? (std::abs(r->endY - r->startY) - viewLength) / 2.0f - r->startY + offset
                               : -(std::abs(r->endX - r->startX) - viewLength) / 2.0f - r->startX + offset;
    float c = ContentEnd()[axis];
    // The last row is measured against the end of the content directly, without going through
    // Clamp.
    if (idx != dataSize - 1) {
        glm::vec2 p = ContentPos();
        p[axis] = u;
        c = Clamp(p)[axis];
    }
    return c - u;
}

void RingList::SetScrollCallback(OwnedCallback<> onscroll) {
    ScrollView* view = mScrollView.Get();
    if (!view) return;
    // An empty callback removes the view's listeners altogether, while each call with a real one
    // adds a listener beside those already there.
    if (!onscroll) {
        view->RemoveAllListeners();
        return;
    }
    view->AddListener(OwnedCallback<glm::vec2>(*this, [call = std::move(onscroll)](glm::vec2) { call(); }));
}

// --- Dragging -----------------------------------------------------------------------------------------------------

void RingList::OnBeginDrag(PointerEventData& e) {
    mBeginDragCallback();
    if (mDragEffect == DragEffect::OneByOne) dragMoveItemCount = 1;
    if (mDragEffect != DragEffect::OneByOne && mDragEffect != DragEffect::PageByPage) {
        // A free drag cancels a running smooth move, which would otherwise pull the content back
        // every frame. The completion callback is not raised for it.
        mCurrentShowIndex = mScrollToIndex = -1;
        return;
    }
    SetScrollViewEnable(false);
    // Dragging up or left asks for later rows. The step is taken once, at the start of the drag:
    // from row 4 with a count of 1 it goes to 5 or 3.
    const bool later = Vertical() ? e.delta.y > 0.0f : e.delta.x < 0.0f;
    const int target = mCurrentShowIndex + (later ? dragMoveItemCount : -dragMoveItemCount);
    if (getCacheInfo(target)) StartMove(target);
}

void RingList::OnDrag(PointerEventData& e) {
    if ((Vertical() ? e.delta.y : e.delta.x) < 0.0f) mDragBackCallback();
}

void RingList::OnEndDrag(PointerEventData&) {
    if (mDragEffect == DragEffect::OneByOne) SetScrollViewEnable(true);
    const glm::vec2 p = ContentPos(), end = ContentEnd();
    // How far the content lies past its end, negative while it is short of it. With a vertical end
    // at 500, a position of 560 gives 60 and raises both callbacks; resting at 500 gives 0 and
    // raises only the drag-to-end one. Both tests use this value, even if the first callback
    // changes the list.
    const float m = Vertical() ? p.y - end.y : end.x - p.x;
    if (mActionDragMore && m > kDragMoreDistance) {
        Log::Info("ScrollView Get More");
        mActionDragMore();
    }
    if (mDragToEndCallback && m > kDragToEndDistance) {
        Log::Info("ScrollView To End");
        mDragToEndCallback();
    }
}

// --- Selection ----------------------------------------------------------------------------------------------------

void RingList::SetSelectIndex(int index) {
    mSelectIndex = index;
    // A negative index also empties a multiple selection. The vector is shared, so whoever else
    // holds it sees it emptied.
    if (index < 0 && mIsMultiSelect) mSelectList->clear();
    updateToggleStatus();
}

void RingList::SetSelectIndexList(std::shared_ptr<std::vector<int>> list) {
    // The list is shared, not copied: later clicks edit the caller's own vector. Null empties the
    // current vector in place instead of replacing it.
    if (list)
        mSelectList = std::move(list);
    else
        mSelectList->clear();
    updateToggleStatus();
}

void RingList::RemoveSelectIndex(int index) {
    auto it = std::find(mSelectList->begin(), mSelectList->end(), index);
    if (it != mSelectList->end()) mSelectList->erase(it);
    updateToggleStatus();
}

void RingList::OnToggleClick(RingCell* cell) {
    if (!cell) return;
    const int r = cell->scrollDataIndex();
    // With no callback, or one whose owner is gone, the change is accepted.
    auto answer = [this](int row) { return mToggleCallback ? mToggleCallback.call(row) : true; };
    if (mIsMultiSelect) {
        auto& list = *mSelectList;
        auto it = std::find(list.begin(), list.end(), r);
        if (it == list.end()) {
            list.push_back(r);
            // The undo goes through mSelectList and not the reference above, because the callback
            // may have put another list in its place.
            if (!answer(r)) std::erase(*mSelectList, r);
        } else {
            // Remembers the place so that a refusal restores the order: from {4, 7, 9}, clicking 7
            // leaves {4, 9}, and a refusal inserts it at 1 again. The place is limited to the
            // current size, as the callback may have shortened the list.
            const auto at = it - list.begin();
            list.erase(it);
            if (!answer(r))
                mSelectList->insert(mSelectList->begin() +
                                        std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(mSelectList->size())),
                                    r);
        }
    } else {
        if (r == mSelectIndex && !IsReSelectEventOpen) return;
        const int previous = mSelectIndex;
        // Set before the callback is asked, so it already reads the new selection; a refusal puts
        // the previous row back.
        mSelectIndex = r;
        if (!answer(r)) mSelectIndex = previous;
    }
    // Runs after a refusal as well, so the cells are brought back in line with the selection that
    // was kept.
    updateToggleStatus();
}

}  // namespace vr
