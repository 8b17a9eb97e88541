/*
 * Turns the time left until an end into label text and moves a clock hand in step with it.
 * `Text_Time` and `Text_TimeCountdown` compare the clock with their end on update, redraw when a
 * new second is due, and write through a `TimeLabelTarget`. After the end they stop redrawing and
 * run their finish callback. `ClockCtrl` reads the end time of a `Text_Time` and turns its hand
 * while that end lies ahead. Times are in milliseconds except in `TimeShowU::GetTime`, which takes
 * seconds.
 */
#include "ui/widgets/TimeLabels.h"

#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/RichTextEx.h"
#include "ui/widgets/TextEx.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(Text_Time)
VR_REGISTER_COMPONENT(Text_TimeCountdown)
VR_REGISTER_COMPONENT(ClockCtrl)

namespace {
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

std::string D2(int64_t value) { return fmt::format("{:02}", value); }
std::string Plain(int64_t value) { return StrU::ToString_Better(value); }
}  // namespace

std::string TimeShowU::GetTime(int64_t seconds, ShowTimeStyle style) {
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds. Hours are not wrapped at 24.
    const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, secs = seconds % 60;
    switch (style) {
        case ShowTimeStyle::Style1:
            // 3599 gives "59:59" and 3600 gives "01:00:00".
            if (seconds < 3600) return D2(seconds / 60) + ":" + D2(secs);
            return D2(hours) + ":" + D2(minutes) + ":" + D2(secs);
        case ShowTimeStyle::Style2:
            // Seconds are dropped from an hour up: 7500 gives "2h 5m".
            if (seconds > 3599) return Plain(hours) + "h " + Plain(minutes) + "m";
            return D2(seconds / 60) + ":" + D2(secs);
        case ShowTimeStyle::Style3: {
            if (seconds < 86'400) return D2(hours) + ":" + D2(minutes) + ":" + D2(secs);
            const int64_t days = seconds / 86'400, withinDay = seconds % 86'400;
            // 90000 is one day and 3600 seconds, so "1d 1h". With less than an hour beyond the
            // whole days, only the days are named: 86400 gives "1day".
            if (withinDay > 3599) return Plain(days) + "d " + Plain(withinDay / 3600) + "h";
            return Plain(days) + (days == 1 ? "day" : "days");
        }
        default:
            return Plain(seconds);
    }
}

// --- Where the text goes --------------------------------------------------------------------------------------------

TimeLabelTarget TimeLabelTarget::On(Node& node) {
    TimeLabelTarget target;
    // The rich companion is looked for first because it sits beside a label: testing for the label
    // first would bypass it.
    if (auto* rich = node.Get<RichTextEx>())
        target.rich = Ref<RichTextEx>(rich);
    else if (auto* label = node.Get<Label>())
        target.text = Ref<Label>(label);
    return target;
}

Label* TimeLabelTarget::TheLabel() const {
    if (Label* label = text.Get()) return label;
    if (RichTextEx* r = rich.Get()) return r->TextRenderer();
    return nullptr;
}

void TimeLabelTarget::Write(const std::string& value) const {
    if (Label* label = text.Get())
        label->SetText(value);
    else if (RichTextEx* r = rich.Get())
        r->SetTextStr(value);
}

// --- Text_Time ------------------------------------------------------------------------------------------------------

void Text_Time::Awake() {
    // An assigned field wins over the node's own components, and `text` wins over `richText`.
    if (text)
        target_.text = text;
    else if (richText)
        target_.rich = richText;
    else
        target_ = TimeLabelTarget::On(GetNode());
    // Taken before any shrinking, as the base that `ShrinkForHours` scales from.
    if (Label* label = target_.TheLabel()) authoredSize_ = label->fontSize;
}

Label* Text_Time::Shown() const { return target_.TheLabel(); }

void Text_Time::SetEndTime(int64_t end, Callback finishCB, Callback updateFunc) {
    const int64_t now = TimeU::Now();
    if (now >= end) {
        UpdateTime(0);
        return;
    }
    endTime = end;
    finish_ = std::move(finishCB);
    update_ = std::move(updateFunc);
    // Rounded down so that the next redraw comes when the clock enters a new second, not a full
    // second from now: set at 12,700, it is due at 13,000.
    curTime = now / kSecond * kSecond;
    UpdateTime(end - now);
}

void Text_Time::SetEndTime_AllowOverTime(int64_t end, Callback finishCB, Callback updateFunc) {
    if (TimeU::Now() < end) {
        SetEndTime(end, std::move(finishCB), std::move(updateFunc));
        return;
    }
    // The frame check also stops a callback that calls this again with a past end from recursing
    // within the frame.
    const int64_t frame = GetWorld().Clock().frame;
    if (frame == lastOverTimeFrame_) return;
    lastOverTimeFrame_ = frame;
    UpdateTime(0);
    if (updateFunc) updateFunc();
    if (finishCB) finishCB();
}

void Text_Time::Update(float) {
    if (TimeU::Now() < endTime) {
        UpdateLabel();
        return;
    }
    // Each fires once; a callback may set a new end (and new callbacks), so it is taken out before it runs.
    if (auto update = std::exchange(update_, nullptr)) update();
    if (auto finish = std::exchange(finish_, nullptr)) finish();
}

void Text_Time::UpdateLabel() {
    const int64_t now = TimeU::Now();
    // The clock is read again here and may have reached the end since `Update` compared it.
    if (endTime - now < 1) return;
    const int64_t second = now / kSecond * kSecond;
    if (second - curTime < kSecond) return;
    curTime = second;
    // Both moments are cut to whole seconds before subtracting, so the text drops by one as the
    // clock's second changes. With the end at 20,500 and now at 13,900 it shows 7, where the plain
    // difference of 6,600 would show 6.
    UpdateTime((endTime / kSecond - now / kSecond) * kSecond);
    if (update_) {
        // Run from a copy, since the callback may replace `update_` through `SetEndTime` while it
        // is running. It stays set here and runs again at the next redraw.
        auto update = update_;
        update();
    }
}

void Text_Time::UpdateTime(int64_t remainTime) {
    // Written before the layout step, which measures the label's new text.
    target_.Write(TimeShowU::GetTime(remainTime / kSecond, showTimeType));
    if (showTimeType == ShowTimeStyle::Style3) {
        if (AutoParentRect)
            SteadyLayout(remainTime);
        else
            steadyAlignment_ = -1;
    } else if (showTimeType == ShowTimeStyle::Style1) {
        ShrinkForHours(remainTime);
    }
}

// Keeps a ticking text from jittering inside its parent: under a day it is left-aligned at an
// offset that centres it, from a day up it is simply centred. Needs a `RectTransform` on both the
// label's node and its parent; otherwise the layout is left alone.
void Text_Time::SteadyLayout(int64_t remainTime) {
    Label* label = Shown();
    if (!label) return;
    Node& node = label->GetNode();
    auto* rect = node.Get<RectTransform>();
    auto* parentRect = node.Parent() ? node.Parent()->Get<RectTransform>() : nullptr;
    if (!rect || !parentRect) return;
    constexpr int32_t kCentred = 1, kLeft = 2;
    if (remainTime < kDay) {
        // A switch from the centred layout or a different text length forces a new offset even
        // within the same minute.
        bool changed = steadyAlignment_ != kLeft || steadyLength_ != label->Text().size();
        steadyAlignment_ = kLeft;
        steadyLength_ = label->Text().size();
        const int64_t minute = remainTime / kMinute;
        if (!changed && minute == steadyMinute_) return;
        steadyMinute_ = minute;
        // Within a minute only the seconds change width; the left edge stays where the minute's text put it.
        float parentWidth = parentRect->SizeDelta().x, preferred = label->PreferredWidth();
        label->align = TextAlign::Left;
        label->verticalAlign = TextVerticalAlign::Middle;
        // A text 120 wide in a parent 200 wide starts at 40; one that does not fit starts at 0.
        rect->SetAnchoredPosition(preferred < parentWidth ? glm::vec2((parentWidth - preferred) / 2, 0) : glm::vec2(0));
        return;
    }
    // The centred layout does not depend on the text's width, so setting it once is enough until
    // the time falls below a day.
    if (steadyAlignment_ == kCentred) return;
    steadyAlignment_ = kCentred;
    label->align = TextAlign::Center;
    label->verticalAlign = TextVerticalAlign::Middle;
    rect->SetAnchoredPosition(glm::vec2(0));
}

void Text_Time::ShrinkForHours(int64_t remainTime) {
    struct Step {
        int64_t from;
        float scale;
    };
    // More hour digits, a smaller font, so that the text keeps its width.
    static constexpr std::array<Step, 4> kSteps{{{0, 1.0f}, {kHour, 0.7f}, {100 * kHour, 0.6f}, {1000 * kHour, 0.52f}}};
    int32_t step = 0;
    // Keeps the last step reached, so `kSteps` must stay in ascending order. Five hours left
    // selects 0.7.
    for (size_t i = 0; i < kSteps.size(); ++i)
        if (remainTime >= kSteps[i].from) step = static_cast<int32_t>(i);
    // Step 0 is the authored size, which is also the initial state, so a countdown under an hour
    // leaves the font untouched until some longer time has shrunk it.
    if (step == sizeStep_) return;
    sizeStep_ = step;
    // Scaled from the authored size, not the current one, so that successive steps do not
    // compound.
    SetFontSize(authoredSize_ * kSteps[static_cast<size_t>(step)].scale);
}

// A plain label gets a whole size, 36 x 0.7 = 25.2 becoming 25; the rich companion is handed the
// unrounded value.
void Text_Time::SetFontSize(float size) {
    if (Label* label = target_.text.Get())
        label->fontSize = std::trunc(size);
    else if (RichTextEx* rich = target_.rich.Get())
        rich->SetFontSize(size);
}

// --- Text_TimeCountdown ---------------------------------------------------------------------------------------------

void Text_TimeCountdown::SetEndTime(int64_t end, Callback finishCB, Callback updateFunc) {
    endTime = end;
    finish_ = std::move(finishCB);
    update_ = std::move(updateFunc);
    // Set more than a second back so that the one-second gate in `Refresh` lets the first draw
    // through at once.
    curTime = TimeU::Now() - 1100;
    Refresh();
}

bool Text_TimeCountdown::IsReachEndTime() const { return endTime < TimeU::Now(); }

void Text_TimeCountdown::Update(float) {
    if (TimeU::Now() < endTime) {
        Refresh();
        return;
    }
    // Unlike in `Text_Time`, the callback stays set, so it runs on each update past the end until
    // `SetEndTime` replaces it. The copy allows that replacement to happen from inside the call.
    if (finish_) {
        auto finish = finish_;
        finish(std::any{});
    }
}

void Text_TimeCountdown::Refresh() {
    const int64_t now = TimeU::Now(), left = endTime - now;
    if (left < 1 || now - curTime < kSecond) return;
    curTime = now / kSecond * kSecond;

    int64_t minutes = left % kHour / kMinute;
    // Rounded to the nearest second, which can yield 60 and must then carry. With 3,599,600 ms
    // left, 59 minutes and 60 seconds become 60 minutes, then one hour: "01:00:00".
    int64_t seconds = left % kMinute / kSecond + (left % kSecond >= 500 ? 1 : 0);
    int64_t carry = 0;
    if (seconds == 60) seconds = 0, ++minutes;
    if (minutes == 60) minutes = 0, carry = 1;
    // Hours are the total, not the remainder after days, and days are taken from the unrounded
    // time.
    const int64_t hours = left / kHour + carry, days = left / kDay;

    // Looked up on first use, and again at later redraws for as long as nothing has been found.
    if (target_.Empty()) target_ = TimeLabelTarget::On(GetNode());
    Label* label = target_.TheLabel();
    // Measured before the new text is written, so the width is that of the text shown until now.
    const float preferred = label ? label->PreferredWidth() : 0;
    const float width = label ? LabelBoxWidth(*label) : 0;
    const bool wide = preferred > width || ForceFixWidth;

    std::string text;
    float scale = -1;  // negative: unchanged
    int32_t state;
    // Days are tried before hours, and a limit below 1 turns its format off. With `overShowDay` at
    // 2, 50 hours left reads "02 days"; with only `overShowHour` set, to 24, 30 hours left reads
    // "30 h".
    if (overShowDay >= 1 && days >= overShowDay) {
        text = D2(days) + " days", state = 1;
        if (wide) scale = 0.9f;
    } else if (overShowHour >= 1 && hours >= overShowHour) {
        text = D2(hours) + " h", state = 2;
        if (wide) scale = 1;
    } else if (hours > 0) {
        text = D2(hours) + ":" + D2(minutes) + ":" + D2(seconds), state = 3;
        // From 100 hours the text gains a digit and is scaled down further.
        if (wide) scale = hours > 99 ? 0.6f : 0.8f;
    } else if (shortMode) {
        text = D2(minutes) + ":" + D2(seconds), state = 4, scale = 1;
    } else {
        text = "00:" + D2(minutes) + ":" + D2(seconds), state = 5, scale = 1;
    }
    if (scale >= 0) GetNode().SetLocalScale(scale);
    target_.Write(text);

    // The position is recovered after the write and only when the format changes, not at each
    // second's redraw.
    if (state != formatState) {
        formatState = state;
        if (ForceChangeLeftAlignment) {
            if (auto* plain = GetNode().Get<TextEx>())
                plain->RecoverLeftAlignmentPosition();
            else if (auto* rich = GetNode().Get<RichTextEx>())
                rich->RecoverLeftAlignmentPosition();
        }
    }
    if (update_) {
        auto update = update_;
        update(std::any{});
    }
}

// --- ClockCtrl ------------------------------------------------------------------------------------------------------

namespace {
// From `from` toward `to` by t along the shorter way round.
float LerpAngle(float from, float to, float t) {
    // `fmod` leaves the difference within a turn either way, so one correction is enough: from 10
    // to 350 the difference 340 becomes -20, and the halfway angle is 0.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * t;
}
}  // namespace

void ClockCtrl::Update(float) {
    const int64_t now = TimeU::Now();
    Text_Time* timer = m_textTime.Get();
    Node* hand = m_pointer.Get();
    if (!timer || !hand || timer->endTime <= now) return;
    // A quarter turn in the first tenth of each second, 10 degrees past, then back within 50 ms.
    constexpr float kQuarter = -90, kOvershoot = 10;
    const int64_t quarter = now / kSecond % 4, ms = now % kSecond;
    // For a clock second with quarter 2 the target is -180: at 50 ms the hand is at -140, at 100
    // ms at -190, at 125 ms at -185, and from 150 ms it rests at -180. Quarter 0 starts from +90,
    // the same direction as the -270 where quarter 3 rested.
    const float target = static_cast<float>(quarter) * kQuarter;
    float angle;
    if (ms >= 150)
        angle = target;
    else if (ms >= 100)
        angle = LerpAngle(target - kOvershoot, target, static_cast<float>(ms - 100) / 50.0f);
    else
        angle =
            LerpAngle(static_cast<float>(quarter - 1) * kQuarter, target - kOvershoot, static_cast<float>(ms) / 100.0f);
    glm::vec3 euler = hand->LocalEuler();
    if (euler.z != angle) hand->SetLocalEuler({euler.x, euler.y, angle});
}

}  // namespace vr
