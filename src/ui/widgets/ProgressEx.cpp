/*
 * Turns a whole-number value and maximum into the width of a fill and a "value/maximum" text, at
 * once or over time. The setters record the target in curValue straight away, while a tween moves
 * the drawn fill towards it through ShowFill. StopFill runs before a new tween or delayed label is
 * started, so that two never drive the same bar. The number text and the description text take
 * turns: showing one hides the other.
 */
#include "ui/widgets/ProgressEx.h"

#include "app/text/TextU.h"
#include "core/SceneObjectEx.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tween/TweenMakeU.h"
#include "ui/widgets/RichTextEx.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(ProgressEx)

namespace {
void PlayFillSound() {
    if (EventSystem* events = EventSystem::Current()) events->PlaySound(ProgressEx::kFillSound);
}

void SetShown(const Ref<RichTextEx>& text, bool shown) {
    if (RichTextEx* t = text.Get()) t->GetNode().SetActive(shown);
}
}  // namespace

void ProgressEx::OnEnable() {
    // ShowFill scales by this width, so it has to be measured before a fill is drawn.
    if (RectTransform* bg = fillBg.Get()) fillWidth = bg->Width();
}

void ProgressEx::OnDestroy() { StopFill(); }

// Empties the drawn bar only; curValue, the text and a running fill are left alone.
void ProgressEx::Reset() {
    if (RectTransform* fill = progress.Get()) fill->SetSizeDelta({0, fill->SizeDelta().y});
}

float ProgressEx::GetProgress() const {
    return maxValue > 0 ? static_cast<float>(curValue) / static_cast<float>(maxValue) : 0.0f;
}

// Rises in a straight line between the two widths: with widths of 10 and 30 and heights of 8 and
// 20, a width of 20 gives 14. When the widths leave no span, the minimum height is returned
// instead of dividing by zero.
float ProgressEx::GetFillHeight(float width) const {
    if (width >= fillNormalMinWidth) return fillNormalHeight;
    const float span = fillNormalMinWidth - fillMinWidth;
    if (span <= 0) return fillMinHeight;
    return fillMinHeight + (fillNormalHeight - fillMinHeight) * (std::max(width, fillMinWidth) - fillMinWidth) / span;
}

void ProgressEx::ShowFill(float value) {
    RectTransform* fill = progress.Get();
    if (!fill) return;
    // A bar without a maximum shows empty rather than dividing by zero.
    float width = maxValue > 0 ? fillWidth * value / static_cast<float>(maxValue) : 0.0f;
    // A small amount above zero is widened to the minimum so that it can be seen, while zero stays
    // empty.
    if (width > 0 && width <= fillMinWidth) width = fillMinWidth;
    const float height = isFitFillHeight ? GetFillHeight(width) : -1.0f;
    GameObjectU::ChangeRectTransformSizeDelta(fill, width, height);
}

void ProgressEx::ShowLabel(int32_t value) {
    if (RichTextEx* rate = rateText.Get()) rate->SetTextStr(fmt::format("{}/{}", value, maxValue));
}

void ProgressEx::ShowNumbers() {
    SetShown(rateText, true);
    SetShown(descText, false);
}

// The delayed label is cancelled along with the tween, or it would later write an older value over
// a newer one.
void ProgressEx::StopFill() {
    fill_.Kill();
    DelayCallU::CancelCall(labelCall_);
    labelCall_ = {};
}

void ProgressEx::TweenFill(float from, int32_t to, float seconds, bool countLabel) {
    Ref<ProgressEx> self(this);
    // Both tween callbacks share this number, so it must outlive the call. The component is held
    // by a reference that is checked on each step, as the tween could outlast it.
    auto shown = std::make_shared<float>(from);
    fill_ = TweenMakeU::MakeValueTween([shown] { return *shown; },
                                       [self, shown, countLabel](float x) {
                                           *shown = x;
                                           if (!self) return;
                                           self->ShowFill(x);
                                           // Rounded up, so a rising count shows 4 from just above
                                           // 3 and reaches the target slightly before the fill
                                           // does.
                                           if (countLabel) self->ShowLabel(static_cast<int32_t>(std::ceil(x)));
                                       },
                                       static_cast<float>(to), seconds);
    fill_.SetEase(Ease::OutCubic).SetTarget(*this);
}

float ProgressEx::SetProgressAnimated(int32_t value, bool needAnimation, float duration, float minDuration) {
    ShowNumbers();
    StopFill();
    value = std::min(value, maxValue);
    if (needAnimation && value > curValue && maxValue > 0) {
        PlayFillSound();
        // Here duration is the time for a whole bar: going from 20 to 70 of 100 with a duration of
        // 2 takes 1 second, unless minDuration is longer. The time actually used is returned.
        float seconds = static_cast<float>(value - curValue) * duration / static_cast<float>(maxValue);
        if (minDuration >= seconds) seconds = minDuration;
        TweenFill(static_cast<float>(curValue), value, seconds, true);
        curValue = value;
        return seconds;
    }
    // A value that does not rise, or a bar without a maximum, is shown at once and without sound.
    ShowFill(static_cast<float>(value));
    ShowLabel(value);
    curValue = value;
    return duration;
}

float ProgressEx::SetProgress(int32_t value, float duration) {
    ShowNumbers();
    // The upper bound is held at zero or more because std::clamp needs its bounds in order.
    value = std::clamp(value, 0, std::max(maxValue, 0));
    // Checked before StopFill, so asking again for the same target lets a running fill finish.
    if (value == curValue) return 0;
    StopFill();
    PlayFillSound();
    TweenFill(static_cast<float>(curValue), value, duration, true);
    curValue = value;
    return duration;
}

// Plays no sound and leaves the number as it was during the fill; the label is written once, by a
// delayed call timed from the fill's length.
float ProgressEx::SetProgress(int32_t value, float duration, float showNumDelay) {
    ShowNumbers();
    value = std::clamp(value, 0, std::max(maxValue, 0));
    if (value == curValue) return 0;
    StopFill();
    TweenFill(static_cast<float>(curValue), value, duration, false);
    Ref<ProgressEx> self(this);
    labelCall_ = DelayCallU::DelayCall(&GetNode(), duration + showNumDelay - kNumberLead, [self, value] {
        if (self) self->ShowLabel(value);
    });
    curValue = value;
    return duration;
}

void ProgressEx::SetData(int32_t cur, int32_t max) {
    maxValue = max;
    curValue = cur;
    SetProgress(cur, false);
}

// Without a description text nothing changes, so the numbers stay visible. The next progress call
// brings them back through ShowNumbers.
void ProgressEx::SetProgressTxt(const std::string& textId) {
    RichTextEx* desc = descText.Get();
    if (!desc) return;
    SetShown(rateText, false);
    desc->GetNode().SetActive(true);
    desc->SetTextStr(TextU::GetText(textId));
}

}  // namespace vr
