// A small bubble with an arrow that a window shows beside one of its buttons. It lays itself out for the side it
// stands on, pops in and out, can hide itself after a few seconds, and hides at once on a press anywhere but the
// button that showed it. Windows fill it themselves, or use one of the kinds built on it.
#pragma once
#include "core/BaseMono.h"
#include "core/ElementTypes.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/RichTextEx.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace vr {

class ContentBaseTip : public BaseMono {
    VR_COMPONENT(ContentBaseTip, BaseMono)
public:
    static constexpr float kShowTime = 0.2f;
    static constexpr float kHideTime = 0.15f;

    Ref<RectTransform> content;
    Ref<RectTransform> downArrow;
    Ref<RectTransform> upArrow;
    Ref<RectTransform> leftArrow;
    Ref<RectTransform> rightArrow;
    Ref<RichTextEx> descTxt;
    Ref<Node> descTxtPos;
    Ref<Node> bgBtn;
    float autoHideTime = 3;
    DirectionType directionType = DirectionType::None;
    float ARROW_OFFSET_X = 80;
    float ARROW_OFFSET_Y = 80;
    float MIN_CONTENT_WIDTH = 200;
    // Crosswise, as the layouts were authored: the X-named gap is vertical, the Y-named one horizontal.
    float OFFSET_X_BETWEEN_CONTENT_AND_ARROW = 5;
    float OFFSET_Y_BETWEEN_CONTENT_AND_ARROW = 3;
    bool IS_CLOSE_ON_CLICK = true;
    VR_FIELDS(content, downArrow, upArrow, leftArrow, rightArrow, descTxt, descTxtPos, bgBtn, autoHideTime,
              directionType, ARROW_OFFSET_X, ARROW_OFFSET_Y, MIN_CONTENT_WIDTH, OFFSET_X_BETWEEN_CONTENT_AND_ARROW,
              OFFSET_Y_BETWEEN_CONTENT_AND_ARROW, IS_CLOSE_ON_CLICK)

public:
    bool isOnShow = false;
    float arrowOffsetX = 0;
    float arrowOffsetY = 0;
    Ref<RectTransform> rectTransform;
    bool isAutoHide = false;
    float autoHideCd = 0;
    Ref<Node> clickBtnObj;

    // None keeps the direction the tip was authored with.
    virtual void Init(DirectionType direction);
    void SetWorldPosition(glm::vec3 pos);
    // Nothing until the tip has been enabled or laid out once.
    void SetAnchoredPosition(glm::vec2 pos);
    void SetLocalPosition(glm::vec3 pos);
    // go is the button that asked: a press on it is not a press elsewhere.
    virtual void Show(Node* go);
    virtual void Show();
    // As Show, then hides itself after autoHideTime.
    virtual void AutoShow(Node* go);
    virtual void Hide(bool isAni);
    virtual void ToggleShow(Node* go);
    virtual void ToggleShow();
    virtual void SetDescTxt(const std::string& desc);

protected:
    void OnEnable() override;
    void Update(float dt) override;
    void Layout();

private:
    RectTransform* OwnRect();
    void PopIn(Node* go);
    bool enabledOnce = false;
};

// A tip of one language text.
class TxtContentTip : public ContentBaseTip {
    VR_COMPONENT(TxtContentTip, ContentBaseTip)
public:
    using ContentBaseTip::Init;
    void Init(const std::string& textId, DirectionType direction);
};

}  // namespace vr
