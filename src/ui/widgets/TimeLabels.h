// How long is left until a moment on the game clock, as text: the formats (TimeShowU), a label that counts down to
// an end once a second (Text_Time), a second countdown label with day and hour overflow formats used by buttons and
// boosters (Text_TimeCountdown), and a clock hand that ticks a quarter turn each second while a Text_Time runs.
// All read TimeU::Now, in epoch milliseconds. The unit letters and day words are fixed English.
#pragma once
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "ui/widgets/RichTextEx.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace vr {

VR_ENUM(ShowTimeStyle, int32_t, None = 0, Style1 = 1, Style2 = 2, Style3 = 3)

struct TimeShowU {
    static std::string GetTime(int64_t seconds, ShowTimeStyle style);
};

// A moment in the past, so that a label whose end was never set counts nothing.
inline constexpr int64_t kPastEndTime = 1'691'668'800'000;

// Where a countdown writes: its label, through the rich companion when there is one (which keeps text ids and the
// language's look), else straight into the label.
struct TimeLabelTarget {
    Ref<Label> text;
    Ref<RichTextEx> rich;

    static TimeLabelTarget On(Node& node);
    bool Empty() const { return !text && !rich; }
    Label* TheLabel() const;
    void Write(const std::string& value) const;
};

class Text_Time : public Component {
    VR_COMPONENT(Text_Time, Component)
public:
    int64_t endTime = kPastEndTime;
    bool AutoParentRect = false;
    ShowTimeStyle showTimeType = ShowTimeStyle::Style1;
    // Unset: the label on its own node.
    Ref<Label> text;
    Ref<RichTextEx> richText;
    VR_FIELDS(endTime, AutoParentRect, showTimeType, text, richText)

public:
    using Callback = std::function<void()>;
    // A past end shows zero and keeps the end and callbacks already in force.
    void SetEndTime(int64_t end, Callback finishCB = {}, Callback updateFunc = {});
    // As SetEndTime; a past end shows zero and reports (update, then finish) at most once a frame.
    void SetEndTime_AllowOverTime(int64_t end, Callback finishCB = {}, Callback updateFunc = {});
    void UpdateTime(int64_t remainTime);
    int64_t curTime = 0;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void UpdateLabel();
    void SteadyLayout(int64_t remainTime);
    void ShrinkForHours(int64_t remainTime);
    void SetFontSize(float size);
    Label* Shown() const;

    TimeLabelTarget target_;
    Callback finish_;
    Callback update_;
    float authoredSize_ = 0;
    int32_t sizeStep_ = 0;
    int64_t lastOverTimeFrame_ = -1;
    size_t steadyLength_ = 0;
    int32_t steadyAlignment_ = -1;
    int64_t steadyMinute_ = -1;
};

class Text_TimeCountdown : public Component {
    VR_COMPONENT(Text_TimeCountdown, Component)
public:
    int64_t endTime = kPastEndTime;
    bool shortMode = true;
    int32_t overShowDay = 0;
    int32_t overShowHour = 0;
    bool ForceFixWidth = false;
    bool ForceChangeLeftAlignment = false;
    VR_FIELDS(endTime, shortMode, overShowDay, overShowHour, ForceFixWidth, ForceChangeLeftAlignment)

public:
    using Callback = std::function<void(const std::any&)>;
    void SetEndTime(int64_t end, Callback finishCB = {}, Callback updateFunc = {});
    bool IsReachEndTime() const;
    int64_t curTime = 0;
    // 0 none yet, 1 days, 2 hours, 3 hours-minutes-seconds, 4 minutes-seconds, 5 zero hours with minutes and seconds.
    int32_t formatState = 0;

protected:
    void Update(float dt) override;

private:
    void Refresh();
    TimeLabelTarget target_;
    Callback finish_;
    Callback update_;
};

class ClockCtrl : public Component {
    VR_COMPONENT(ClockCtrl, Component)
public:
    Ref<Text_Time> m_textTime;
    Ref<Node> m_pointer;
    VR_FIELDS(m_textTime, m_pointer)

protected:
    void Update(float dt) override;
};

}  // namespace vr
