/*
 * Runs the star prompt from its demo to its close. Start lights the stars and soon plays the
 * hand's clip; the clip's end or a touch during it calls ShowBtns, which gives the stars over to
 * the player. Touches pass through Pick and PickAt into selectIdx, the count OnSubmit acts on.
 * Closing and submitting both leave through CloseWith, which reports a value and lets the main
 * screen's pop-ups go on.
 */
#include "meta/daily/RateAlert.h"

#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "meta/daily/RateData.h"
#include "meta/daily/RateMgr.h"
#include "services/EventMgr.h"
#include "ui/ShowRef.h"
#include "ui/widgets/UIEventListener.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace vr {

VR_REGISTER_COMPONENT(RateAlert)

namespace {

constexpr std::string_view kDemoClip = "Review_starsClip";
constexpr std::string_view kTitleTextId = "2116001";
constexpr std::string_view kRateTextId = "2116003";

}  // namespace

void RateAlert::Awake() {
    Super::Awake();
    if (ButtonEx* close = closeBtn.Get()) close->AddListener(OwnedCallback<>(*this, [this] { OnClose(); }));
    if (ButtonEx* submit = submitBtn.Get()) submit->AddListener(OwnedCallback<>(*this, [this] { OnSubmit(); }));
    if (RectTransform* touch = area.Get()) {
        // One listener on the whole area serves all the stars; PickAt works out which one a touch
        // means.
        UIEventListener& listener = UIEventListener::Get(touch->GetNode());
        listener.onDown = UIEventListener::VoidDelegate(*this, [this](Node& node) { OnTouchDown(node); });
        listener.onDrag = UIEventListener::VoidDelegate(*this, [this](Node& node) { OnTouchDrag(node); });
        listener.onUp = UIEventListener::VoidDelegate(*this, [this](Node& node) { OnTouchUp(node); });
    }
}

void RateAlert::OnEnable() {
    Super::OnEnable();
    selectIdx = -1;
}

void RateAlert::Start() {
    Super::Start();
    UpdateAlertTitle_Text(TextU::GetText(kTitleTextId));
    if (ButtonEx* submit = submitBtn.Get())
        if (Node* caption = submit->GetNode().Find("Label"))
            if (auto* label = caption->Get<Label>()) label->SetText(TextU::GetText(kRateTextId));
    Show(mask, true);
    ShowStars(kStars);
    // ShowStars(kStars) has just switched the submit button on, so these two calls must follow it
    // to keep the grey one up during the demo.
    Show(submitBtn, false);
    Show(submitGrayBtn, true);
    Show(hand, true);
    DelayedCall(kDemoDelay, [this] {
        showFinger = true;
        if (ClipPlayer* demo = animator.Get()) {
            demo->SetEnabled(true);
            demo->Play(std::string(kDemoClip));
        }
        // Untouched, the demo ends 4.45 s after Start (0.25 + 4.2). The handle is kept so that
        // OnTouchDown can cancel this call.
        demoEnd = DelayedCall(kDemoLength, [this] { ShowBtns(); });
    });
}

void RateAlert::ShowBtns() {
    showFinger = false;
    if (ClipPlayer* demo = animator.Get()) demo->SetEnabled(false);
    Show(mask, false);
    Show(hand, false);
    // With nothing chosen, selectIdx is -1: all stars go dark and the grey button stays.
    ShowStars(selectIdx);
}

void RateAlert::ShowStars(int32_t count) {
    Show(submitBtn, count >= 0);
    Show(submitGrayBtn, count < 0);
    // A count of 3 lights indices 0 to 2; 0 and -1 light none.
    for (size_t i = 0; i < starBtns.size(); ++i)
        if (Image* star = starBtns[i].Get()) star->picture = static_cast<int32_t>(i) < count ? star1 : star2;
}

std::optional<int32_t> RateAlert::PickAt(glm::vec2 worldPoint) const {
    const RectTransform* touch = area.Get();
    if (!touch || starBtns.size() < static_cast<size_t>(kStars)) return std::nullopt;
    const glm::vec3 local = glm::inverse(touch->GetNode().WorldMatrix()) * glm::vec4(worldPoint, 0, 1);
    const glm::vec2 size = touch->Size(), pivot = touch->Pivot();
    // The area's edges measured from its pivot: a width of 400 with the pivot at 0.5 runs from
    // -200 to 200.
    const glm::vec2 low = -pivot * size, high = (glm::vec2(1) - pivot) * size;
    if (local.x < low.x || local.x > high.x || local.y < low.y || local.y > high.y) return std::nullopt;
    const Image* last = starBtns[kStars - 1].Get();
    const float half = last ? RectTransform::Of(last->GetNode()).Size().x / 2 : 0;
    // Scans from the last star back and takes the first whose left edge lies left of the touch.
    // With centres at -200, -100, 0, 100 and 200 and a half width of 40, a touch at 70 passes the
    // fourth star's edge at 60 and gives 4, while one at 50, in the gap, gives 3.
    for (int32_t c = kStars; c >= 1; --c) {
        const Image* star = starBtns[static_cast<size_t>(c - 1)].Get();
        if (star && local.x > RectTransform::Of(star->GetNode()).AnchoredPosition().x - half) return c;
    }
    // Inside the area but left of the first star still counts as one.
    return 1;
}

void RateAlert::Pick(const PointerEventData& touch) {
    const std::optional<int32_t> count = PickAt(touch.worldPosition);
    // A touch that strays outside the area keeps the earlier choice.
    if (!count) return;
    ShowStars(*count);
    selectIdx = *count;
}

void RateAlert::OnTouchDown(Node& node) {
    if (showFinger) {
        if (demoEnd) CancelTween(demoEnd);
        demoEnd = {};
        ShowBtns();
        for (const Ref<Image>& star : starBtns)
            if (Image* s = star.Get()) s->GetNode().SetActive(true);
    }
    if (auto* listener = node.Get<UIEventListener>()) Pick(listener->CurrentPointerData());
}

void RateAlert::OnTouchDrag(Node& node) {
    if (auto* listener = node.Get<UIEventListener>()) Pick(listener->CurrentPointerData());
}

void RateAlert::OnTouchUp(Node& node) {
    if (auto* listener = node.Get<UIEventListener>()) Pick(listener->CurrentPointerData());
    // Saved at once: kept only in memory, a game closed before its next full save would ask again.
    RateData& rate = RateData::Instance();
    if (rate.isHadRateFinish) return;
    rate.isHadRateFinish = true;
    rate.SaveData();
}

void RateAlert::CloseWith(const std::string& analyticsValue) {
    EventMgr::FibEvent("Rate", "total", analyticsValue);
    OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", kAutoShowDelay);
}

void RateAlert::OnClose() { CloseWith("Close"); }

void RateAlert::OnEscape() {
    if (ButtonEx* close = closeBtn.Get()) close->Click();
}

void RateAlert::OnSubmit() {
    if (selectIdx < 0) return;
    const std::string stars = std::to_string(selectIdx);
    if (selectIdx < kStars) return CloseWith(stars);
    RateMgr* reviews = RateMgr::Instance();
    if (!reviews) return CloseWith(stars);
    // The review may end after this window is gone, so the callback holds a Ref and checks it
    // instead of capturing the window itself.
    const Ref<RateAlert> self(*this);
    reviews->OpenStoreReview([self, stars] {
        if (RateAlert* window = self.Get()) window->CloseWith(stars);
    });
}

}  // namespace vr
