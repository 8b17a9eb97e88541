// A recycling grid of uniform items: a pool just large enough for the lines that can be seen plus one, re-assigned to
// new data indices when the scroll crosses a line. The owner draws an item in onItemRender. Re-renders can be spread
// over frames, and the list can ease the line nearest a marker onto a line boundary when the scrolling slows.
#pragma once
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <unordered_map>
#include <vector>

namespace vr {

class ScrollView;

class ScrollList : public Component {
    VR_COMPONENT(ScrollList, Component)
public:
    VR_ENUM_IN_CLASS(Arrangement, int32_t, Horizontal = 0, Vertical = 1)
    VR_ENUM_IN_CLASS(HorizontalAlign, int32_t, Left = 0, Middle = 1, Right = 2)
    VR_ENUM_IN_CLASS(VerticalAlign, int32_t, Top = 0, Middle = 1, Bottom = 2)
    // The nine anchors, row by row from the upper left.
    VR_ENUM_IN_CLASS(ChildAlign, int32_t, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3,
                     MiddleCenter = 4, MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8)

    using OnItemRender = OwnedCallback<int, RectTransform&>;
    struct RenderItem {
        bool inited = false;
        int index = 0;
        Ref<RectTransform> transform;
    };
    class RenderItemQueue {
    public:
        int Count() const { return static_cast<int>(_renderItemList.size()); }
        void Enqueue(RenderItem item);
        RenderItem Dequeue();
        bool RemoveIndex(int index);

    private:
        std::vector<RenderItem> _renderItemList;
    };

    Arrangement arrangement = Arrangement::Vertical;
    int32_t MaxPerLine = 1;
    glm::vec2 itemSize{0.0f};
    float rowSpace = 0;
    float columuSpace = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    ChildAlign childAlign = ChildAlign::UpperLeft;
    Ref<Node> Child;
    glm::vec3 childLoaclScale{1.0f};
    glm::vec2 startOffset{0.0f};
    glm::vec2 contenOffset{0.0f};
    int32_t defaultStartIndex = 0;
    int32_t renderCountPerFrame = 0;
    bool IsSnap = false;
    Ref<Node> snapCenterTran;
    float snapSpeed = 3;
    float snapInterval = 5;
    VR_FIELDS(arrangement, MaxPerLine, itemSize, rowSpace, columuSpace, horizontalAlign, verticalAlign, childAlign,
              Child, childLoaclScale, startOffset, contenOffset, defaultStartIndex, renderCountPerFrame, IsSnap,
              snapCenterTran, snapSpeed, snapInterval)

public:
    // Set by the owner's code: (data index, item).
    OnItemRender onItemRender;

    void ReBuild(bool backTop);
    int ChildCount() const { return childCount; }
    void ChildCount(int count) { SetChildCount(count); }
    void SetChildCount(int count);
    void BackTop();
    int GetCurLineIndex() const;
    void ResetChildren();
    int TotalCount() const { return totalCount; }
    RectTransform* ItemPar() const { return content.Get(); }
    bool velocity() const { return _velocity; }
    void velocity(bool fast) { _velocity = fast; }
    // The data index a pooled item shows.
    int IndexOf(const Node& item) const;
    const std::vector<Ref<RectTransform>>& Items() const { return items; }
    int SnapLine() const { return _minEleNum; }

protected:
    void Awake() override;
    void Update(float dt) override;
    void LateUpdate(float dt) override;

private:
    bool Vertical() const { return arrangement == Arrangement::Vertical; }
    // Distance between the starts of two lines; zero when the item size gives none.
    float Pitch() const;
    int CountLines() const;
    glm::vec3 GridPosition(int index) const;
    void Park(RectTransform& item);
    void CreateItem(int index);
    void UpdateRectItem(int line, bool forceRender);
    void Render(int index, RectTransform& item);
    void OnScrollChanged();
    void Snap(float dt);

    Ref<ScrollView> scrollView;
    Ref<RectTransform> content;
    glm::vec2 viewPort{0.0f};
    float marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;
    std::vector<Ref<RectTransform>> items;
    std::unordered_map<int64_t, int> replaceNameDic;
    std::unordered_map<int, int> renderContains;
    std::vector<int> noRenderContains;
    int childCount = 0;
    int totalCount = 0;
    int scrollLineIndex = -1;
    glm::vec3 startPos{0.0f};
    int startIndex = 0;
    int endIndex = 0;
    RenderItemQueue renderItemQueue;
    float m_ActualViewSize = 0;
    int _distanceBetweenEles = 0;
    std::vector<float> _distanceToCenter;
    int _minEleNum = 0;
    bool _velocity = false;
    bool listening_ = false;
};

}  // namespace vr
