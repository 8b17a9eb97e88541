/*
 * Places, shows and hides a bubble with an arrow. Init settles the direction and Layout fits the
 * arrow, pivots and offsets to it, whether or not the tip is showing. Show, AutoShow and the
 * toggles lead to PopIn, which sets isOnShow, and Hide clears it; Update and the end of the shrink
 * animation act on that flag. Update also runs the automatic countdown and watches for presses.
 * TxtContentTip adds a text looked up by its id.
 */
#include "rewards/tips/ContentBaseTip.h"

#include "app/text/TextU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(ContentBaseTip)
VR_REGISTER_COMPONENT(TxtContentTip)

namespace {

void Hide(const Ref<RectTransform>& arrow) {
    if (RectTransform* rect = arrow.Get()) rect->GetNode().SetActive(false);
}

bool Shown(const Ref<RectTransform>& arrow) {
    const RectTransform* rect = arrow.Get();
    return rect && rect->GetNode().ActiveSelf();
}

Tweens& GetTweens() { return CoreState::Current().GetEngine()->GetTweens(); }

}  // namespace

RectTransform* ContentBaseTip::OwnRect() {
    if (!rectTransform)
        if (auto* rect = GetNode().Get<RectTransform>()) rectTransform = Ref<RectTransform>(*rect);
    return rectTransform.Get();
}

void ContentBaseTip::OnEnable() {
    Super::OnEnable();
    // Only the first enable collapses the tip to nothing; a later one leaves the scale as it is,
    // so a tip already popped in is not shrunk.
    if (enabledOnce) return;
    enabledOnce = true;
    OwnRect();
    GetNode().SetLocalScale(0.0f);
}

void ContentBaseTip::Init(DirectionType direction) {
    if (direction != DirectionType::None) directionType = direction;
    Layout();
}

// Up and Down show the arrow of the opposite name, Left and Right the one of the same name. The
// pivot goes to the edge or corner on the arrow's side, so the body extends away from the arrow.
void ContentBaseTip::Layout() {
    // The vr:: is needed because the member Hide would otherwise be found first.
    for (const Ref<RectTransform>* arrow : {&downArrow, &upArrow, &leftArrow, &rightArrow}) vr::Hide(*arrow);
    Ref<RectTransform> shown;
    glm::vec2 pivot;
    switch (directionType) {
        case DirectionType::Up:
            shown = downArrow, arrowOffsetX = 0, pivot = {0.5f, 0};
            break;
        case DirectionType::Down:
            shown = upArrow, arrowOffsetX = 0, pivot = {0.5f, 1};
            break;
        case DirectionType::Left:
            shown = leftArrow, arrowOffsetY = 0, pivot = {0, 0.5f};
            break;
        case DirectionType::Right:
            shown = rightArrow, arrowOffsetY = 0, pivot = {1, 0.5f};
            break;
        case DirectionType::LeftUp:
            shown = downArrow, arrowOffsetX = -ARROW_OFFSET_X, pivot = {0, 0};
            break;
        case DirectionType::RightUp:
            shown = downArrow, arrowOffsetX = ARROW_OFFSET_X, pivot = {1, 0};
            break;
        case DirectionType::LeftDown:
            shown = upArrow, arrowOffsetX = -ARROW_OFFSET_X, pivot = {0, 1};
            break;
        case DirectionType::RightDown:
            shown = upArrow, arrowOffsetX = ARROW_OFFSET_X, pivot = {1, 1};
            break;
        default:
            // With no direction, all arrows stay hidden and the size, pivots and positions are
            // left untouched.
            return;
    }
    if (RectTransform* arrow = shown.Get()) arrow->GetNode().SetActive(true);

    if (RectTransform* own = OwnRect()) {
        own->SetSize({2 * ARROW_OFFSET_X, own->Height()});
        own->SetPivot(pivot);
    }
    RectTransform* body = content.Get();
    if (body) body->SetPivot(pivot);

    float y = 0;
    // With the default width of 200, pivot x of 0, 0.5 or 1 gives -100, 0 or 100. For LeftUp the
    // arrow sits at -80, so the body starts 20 further left than the arrow.
    float x = (pivot.x - 0.5f) * MIN_CONTENT_WIDTH;
    // Sets the body off from the arrow's authored height, which is kept: with the default gap of
    // 5, a down arrow at y 10 puts the body at 15, and an up arrow at -10 puts it at -15.
    auto placeVertical = [&](const Ref<RectTransform>& arrow, float sign) {
        RectTransform* rect = arrow.Get();
        const float arrowY = rect->AnchoredPosition().y;
        y = arrowY + sign * OFFSET_X_BETWEEN_CONTENT_AND_ARROW;
        rect->SetAnchoredPosition({arrowOffsetX, arrowY});
    };
    // Replaces the x worked out from the pivot with the gap alone, 3 or -3 by default. Both
    // sideways directions set arrowOffsetY to 0, so y stays 0.
    auto placeSideways = [&](const Ref<RectTransform>& arrow, float gap) {
        RectTransform* rect = arrow.Get();
        y += arrowOffsetY;
        x = gap;
        rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    };
    // Shown also vouches for the reference, which the two lambdas use without a null check. It
    // reads the arrow's own switch, so layout does not need the tip itself to be active.
    if (Shown(downArrow)) placeVertical(downArrow, 1);
    if (Shown(upArrow)) placeVertical(upArrow, -1);
    if (Shown(leftArrow)) placeSideways(leftArrow, OFFSET_Y_BETWEEN_CONTENT_AND_ARROW);
    if (Shown(rightArrow)) placeSideways(rightArrow, -OFFSET_Y_BETWEEN_CONTENT_AND_ARROW);
    if (body) body->SetAnchoredPosition({x, y});
}

void ContentBaseTip::SetWorldPosition(glm::vec3 pos) { GetNode().SetWorldPosition(pos); }

void ContentBaseTip::SetAnchoredPosition(glm::vec2 pos) {
    if (RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(pos);
}

void ContentBaseTip::SetLocalPosition(glm::vec3 pos) { GetNode().SetLocalPosition(pos); }

void ContentBaseTip::PopIn(Node* go) {
    // A tip already showing keeps its button and its running animation.
    if (isOnShow) return;
    clickBtnObj = go ? Ref<Node>(*go) : Ref<Node>();
    isOnShow = true;
    Node& node = GetNode();
    // Windows hold their tips hidden until first shown.
    node.SetActive(true);
    // A shrink still running from Hide would work against the new pop-in.
    GetTweens().KillTweensOf(node);
    node.SetLocalScale(0.0f);
    GetTweens().Scale(&node, 1.0f, kShowTime).SetEase(Ease::OutBack);
}

void ContentBaseTip::Show(Node* go) { PopIn(go); }

void ContentBaseTip::Show() { PopIn(nullptr); }

void ContentBaseTip::AutoShow(Node* go) {
    const bool wasShown = isOnShow;
    Show(go);
    // A tip that was already up keeps whatever countdown it had, and an autoHideTime of 0 or less
    // means it never hides by time. isOnShow is read again because an overriding Show may not have
    // shown it.
    if (wasShown || !isOnShow || autoHideTime <= 0) return;
    isAutoHide = true;
    autoHideCd = 0;
}

void ContentBaseTip::Hide(bool isAni) {
    // Cleared before the animation ends, so a new Show during the shrink is accepted at once.
    isOnShow = false;
    isAutoHide = false;
    clickBtnObj = {};
    Node& node = GetNode();
    GetTweens().KillTweensOf(node);
    // Put away, the tip is switched off, not only shrunk: a node shrunk to nothing would still take presses, every
    // point of the screen falling on its centre, and swallow those meant for what it covers.
    if (isAni) {
        GetTweens().Scale(&node, 0.0f, kHideTime).OnComplete(*this, [this] {
            // A tip shown again in the meantime must not be switched off by the old shrink.
            if (!isOnShow) GetNode().SetActive(false);
        });
    } else {
        node.SetLocalScale(0.0f);
        node.SetActive(false);
    }
}

void ContentBaseTip::ToggleShow(Node* go) {
    if (isOnShow) return Hide(false);
    Show(go);
}

void ContentBaseTip::ToggleShow() {
    if (isOnShow) return Hide(false);
    Show();
}

void ContentBaseTip::SetDescTxt(const std::string& desc) {
    if (RichTextEx* text = descTxt.Get()) {
        text->GetNode().SetActive(true);
        text->SetTextStr(desc);
    }
    if (Node* holder = descTxtPos.Get()) holder->SetActive(true);
}

void ContentBaseTip::Update(float dt) {
    if (!isOnShow) return;
    if (isAutoHide) {
        // With the default of 3 seconds, the tip hides on the first frame whose running total
        // reaches 3. This comes before the press check, so it also works where closing on a press
        // is turned off.
        autoHideCd += dt;
        if (autoHideCd >= autoHideTime) {
            isAutoHide = false;
            autoHideCd = 0;
            Hide(true);
            return;
        }
    }
    if (!IS_CLOSE_ON_CLICK) return;
    const EventSystem& events = CoreState::Current().GetEngine()->Events();
    if (!events.PointerDownThisFrame()) return;
    Node* selected = events.Selected();
    // A press on the tip's own button is left to that button. If the tip were hidden here first, a
    // following ToggleShow would find it hidden and show it again.
    if (selected && selected == clickBtnObj.Get()) return;
    Hide(false);
}

void TxtContentTip::Init(const std::string& textId, DirectionType direction) {
    ContentBaseTip::Init(direction);
    SetDescTxt(TextU::GetText(textId));
}

}  // namespace vr
