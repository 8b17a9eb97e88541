// A scrolling list that shows any number of rows with a screenful of cells: cells that leave the window are parked
// and reused for the rows that enter it, and each cell draws its own row. It sits on the scroll view's object; the
// scroll view's content holds the cells, the list's own box is the window. It also moves the content itself: smooth
// moves to a row, one-row or page steps per drag, arrows that show while rows lie beyond each end, and a selection.
#pragma once
#include "core/BaseMono.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"

#include <glm/vec2.hpp>

#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <vector>

namespace vr {

class RingList;
class ScrollView;

// The base of every list cell. The list calls UpdateIndex when it places the cell for a row; cells redraw in Refresh.
class RingCell : public BaseMono {
    VR_COMPONENT(RingCell, BaseMono)
public:
    virtual void InitComponent();
    virtual void UpdateIndex(int index);
    virtual void Refresh() {}
    virtual void ResetState() {}
    virtual void SetState(int /*state*/) {}
    // Told whether the cell's row is selected.
    virtual void SetSelect(bool /*selected*/) {}
    void OnRecycle() {}

    int scrollDataIndex() const { return mScrollIndex; }
    void scrollDataIndex(int index) { mScrollIndex = index; }
    float Width() const;
    float Height() const;
    RectTransform* GetRect() const { return mRect.Get(); }
    Node* GetSceneObject() const { return mSceneObject.Get(); }
    void SetPointXY(float x, float y);
    glm::vec2 GetPointXY() const;
    void SetClickCallback(OwnedCallback<> callback) { mClickCallback = std::move(callback); }
    void SetSelectCallback(OwnedCallback<RingCell*> callback) { mSelectCallback = std::move(callback); }
    // Cells raise these from their own buttons and toggles.
    void OnClickCallback() { mClickCallback(); }
    void OnSelectCallback() { mSelectCallback(this); }

protected:
    bool mInited = false;
    int mScrollIndex = -1;
    Ref<RectTransform> mRect;
    Ref<Node> mSceneObject;
    OwnedCallback<> mClickCallback;
    OwnedCallback<RingCell*> mSelectCallback;
};

class RingList : public PointerHandler {
    VR_COMPONENT(RingList, PointerHandler)
public:
    VR_ENUM_IN_CLASS(Movement, int32_t, Horizontal = 0, Vertical = 1)
    VR_ENUM_IN_CLASS(DragEffect, int32_t, Spring = 0, OneByOne = 1, PageByPage = 2)

    // The layout of one row in content units: x to the right, y up, rows running down into negative y.
    struct CachePosition {
        float startX = 0;
        float startY = 0;
        float endX = 0;
        float endY = 0;
        int dataIndex = 0;
    };
    // Given a newly made cell object, answers its cell.
    using SetRingCellData = std::function<RingCell*(Node&)>;
    // A window's answer to a selection change: false undoes it.
    struct ToggleCallback {
        ToggleCallback() = default;
        ToggleCallback(const Object& owner_, std::function<bool(int)> call_)
            : owner(owner_.Id()), call(std::move(call_)) {}
        RefBase owner;
        std::function<bool(int)> call;
        explicit operator bool() const { return call && (!owner.IsSet() || owner.IsAlive()); }
    };

    // Layout settings.
    Movement mMovement = Movement::Vertical;
    Ref<Node> mItemTemplate;
    int32_t cellSpace = 0;
    int32_t cellItemCount = -1;
    int32_t cellItemSpace = 0;
    float firstOffset = 0;
    float lastOffset = 0;
    Ref<Node> mEndItem;
    bool mSortSiblingIndexOpen = false;
    int32_t mSiblingStartIdx = 0;
    // Motion settings.
    DragEffect mDragEffect = DragEffect::Spring;
    int32_t dragMoveItemCount = 1;
    float mSpeed = 6;
    float hideTipsCd = 3;
    Ref<Node> mMinScrollIcon;
    Ref<Node> mMaxScrollIcon;
    Ref<RectTransform> mDragMoreTips;
    bool IsReSelectEventOpen = false;
    // Press-and-hold on an arrow scrolls at this rate (normalised units per frame, over the hidden length).
    bool mPressMoveOpen = false;
    float mPressMoveSpeed = 8;
    VR_FIELDS(mMovement, mItemTemplate, cellSpace, cellItemCount, cellItemSpace, firstOffset, lastOffset, mEndItem,
              mSortSiblingIndexOpen, mSiblingStartIdx, mDragEffect, dragMoveItemCount, mSpeed, hideTipsCd,
              mMinScrollIcon, mMaxScrollIcon, mDragMoreTips, IsReSelectEventOpen, mPressMoveOpen, mPressMoveSpeed)

public:
    // --- Layout and recycling -------------------------------------------------------------------------------
    void Init(int size, SetRingCellData setCellAction, float tipCd);
    void InitComponent() { OnInitComponent(); }
    void ResetLayout();
    void ClearData();
    void DestroyComponent();
    void SkipToIndex(int index);
    void SkipToLast() { SkipToIndex(dataSize - 1); }
    void SkipToEnd();
    void ForceUpdate() { moveForwardAndBack(); }
    void Refresh();
    void ResetAll();
    void SetState(int state);
    void UpdateItemDataAtIndex(int index);
    RingCell* GetItemAt(int dataIndex) const;
    const CachePosition* GetItemCacheInfo(int index) { return getCacheInfo(index); }
    int Size() const { return dataSize; }
    int StartIndex() const;
    int EndIndex() const;
    int currentShowIndex() const { return mCurrentShowIndex; }
    int GetShowCount() const { return static_cast<int>(mScrollItemList.size()); }
    int GetShowLines() const;
    RectTransform* GetItemTemplate() const { return mTemplateTranform.Get(); }
    RingCell* getTemplateScrollItem();
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetScrollViewEnable(bool enable);
    // The anchoring the layout assumes: content along the top (or left) edge, cells hung from their top (or left).
    void SetArchorAndPivot();
    void PrintRect();

    // --- Motion -------------------------------------------------------------------------------------------------
    bool MoveToIndex(int index, bool isAutoMove);
    void MoveToLast() { MoveToIndex(dataSize - 1, false); }
    void MoveToEnd(bool isAutoMove);
    void OnMoveForwardAndBack(int num);
    void OnDragOnePage(bool forward);
    float GetContentPosOffset(int idx, float offset);
    void ShowMoreTips(bool show);
    void SetScrollCallback(OwnedCallback<> onscroll);
    bool IsMoving() const { return mIsMoving; }
    int ScrollToIndex() const { return mScrollToIndex; }

    // --- Selection ----------------------------------------------------------------------------------------------
    void SetSelectIndex(int index);
    int GetSelectIndex() const { return mSelectIndex; }
    int SeletedIndex() const { return mSelectIndex; }
    void SeletedIndex(int index) { mSelectIndex = index; }
    void SetMultiSelect(bool flag) { mIsMultiSelect = flag; }
    const std::shared_ptr<std::vector<int>>& GetSelectIndexList() const { return mSelectList; }
    void SetSelectIndexList(std::shared_ptr<std::vector<int>> list);
    void RemoveSelectIndex(int index);

    void SetMoveStartCallback(OwnedCallback<int> c) { mActionMoveStart = std::move(c); }
    void SetMoveCompleteCallback(OwnedCallback<int> c) { mActionMoveComplete = std::move(c); }
    void SetClickCallback(OwnedCallback<> c) { actionElementClick = std::move(c); }
    void SetDragMoreCallback(OwnedCallback<> c) { mActionDragMore = std::move(c); }
    void SetBeginDragCallback(OwnedCallback<> c) { mBeginDragCallback = std::move(c); }
    void SetToggleCallback(ToggleCallback c) { mToggleCallback = std::move(c); }
    void SetDragToEndCallback(OwnedCallback<> c) { mDragToEndCallback = std::move(c); }
    void SetDragBackCallback(OwnedCallback<> c) { mDragBackCallback = std::move(c); }
    void SetValueChangeCallback(OwnedCallback<> c) { mValueChangeCallback = std::move(c); }
    void SetTipDisableCallback(OwnedCallback<Node*> c) { mTipDisableCallback = std::move(c); }

    // Raised by cells and arrows.
    void OnToggleClick(RingCell* cell);
    void OnElementClick() { actionElementClick(); }
    void OnArrowPress(bool isEnd);
    void OnArrowRelease();

    uint32_t PointerEvents() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Awake() override { OnInitComponent(); }
    // After the scroll view's own late update, so that cells follow a glide in the frame it moves.
    void LateUpdate(float dt) override;
    void OnDestroy() override;
    void SetDirty() { m_Dirty = true; }

private:
    bool Vertical() const { return mMovement == Movement::Vertical; }
    float Now() const;
    void OnInitComponent();
    void FindTemplate();
    float ViewLength() const;
    glm::vec2 ContentPos() const;
    void SetContentPos(glm::vec2 p);
    glm::vec2 ContentEnd() const;
    glm::vec2 Clamp(glm::vec2 p) const;
    glm::vec2 CentreTarget(const CachePosition& record) const;
    // The window in content units: the leading and trailing edges along the axis.
    float WindowTop() const;
    float WindowBottom() const;
    float WindowLeft() const;
    float WindowRight() const;

    void tryCalculateItemLayout();
    CachePosition NextRecord(int index, const CachePosition* prev) const;
    const CachePosition* getCacheInfo(int index);
    void resetContentSize();
    RingCell* getItem();
    RingCell* createItem();
    void recycleOne(RingCell& cell, bool keepActive);
    void clearItem(bool keepActive);
    void moveForwardAndBack();
    bool forwardPart();
    bool backPart();
    bool forwardStep();
    bool backStep();
    int getSuggestIndex();
    void updateToggleStatus();
    bool IsSelected(int row) const;

    void StartMove(int target);
    void UpdateMove(float dt);
    void UpdatePressMove();
    void DetectChange();
    void updateScrollTipsState();
    void ShowArrow(Node* arrow, bool show);
    void HideArrow(Node* arrow);
    float SelectedDistanceToCentre();

    // Cells: placed in row order, and spare ones first in first out.
    std::list<Ref<RingCell>> mScrollItemList;
    std::deque<Ref<RingCell>> mCacheItemQueue;
    int dataSize = 0;
    std::vector<CachePosition> mCachePosList;
    Ref<ScrollView> mScrollView;
    Ref<RectTransform> mViewRect;
    Ref<RectTransform> mContentTramform;
    Ref<RectTransform> mTemplateTranform;
    Ref<RingCell> mTemplateScrollItem;
    SetRingCellData setCellAction;
    bool m_Dirty = false;
    bool m_Inited = false;
    bool m_Destoryed = false;

    int mCurrentShowIndex = 0;
    int mScrollToIndex = -1;
    bool mIsMoving = false;
    bool isCheckBtns = false;
    double mMoveEndTime = 0;
    glm::vec2 mCacheContentPos{std::numeric_limits<float>::max()};
    double initTime = 0;
    double mAutoMoveTime = -1e9;
    int mSelectIndex = 0;
    bool mIsMultiSelect = false;
    std::shared_ptr<std::vector<int>> mSelectList = std::make_shared<std::vector<int>>();
    bool mIsMinScrollDown = false;
    bool mIsMaxScrollDown = false;

    OwnedCallback<int> mActionMoveStart;
    OwnedCallback<int> mActionMoveComplete;
    OwnedCallback<> actionElementClick;
    OwnedCallback<> mActionDragMore;
    OwnedCallback<> mBeginDragCallback;
    ToggleCallback mToggleCallback;
    OwnedCallback<> mDragToEndCallback;
    OwnedCallback<> mDragBackCallback;
    OwnedCallback<> mValueChangeCallback;
    OwnedCallback<Node*> mTipDisableCallback;
};

}  // namespace vr
