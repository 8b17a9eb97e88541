// A progress bar: a fill that grows over its background, with a "3/10" label that counts up with it, or a text in
// place of the numbers. Setting a value records it at once, so a second call starts from the first one's target;
// the fill itself follows by a tween.
#pragma once
#include "core/DelayCallU.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/RichTextEx.h"

#include <concepts>
#include <string>

namespace vr {

class ProgressEx : public Component {
    VR_COMPONENT(ProgressEx, Component)
public:
    static constexpr std::string_view kFillSound = "MainScene/Area_Progress_Bar_fill";
    static constexpr float kDuration = 0.58f, kMinDuration = 0.5f;
    // The label changes this long before the fill ends, so that the last number lands with it.
    static constexpr float kNumberLead = 1.0f / 12.0f;

    Ref<RectTransform> fillBg;
    Ref<RectTransform> progress;
    Ref<RichTextEx> rateText;
    Ref<RichTextEx> descText;
    float fillWidth = 0;
    int32_t maxValue = 0;
    int32_t curValue = 0;
    bool isFitFillHeight = false;
    float fillNormalMinWidth = 0, fillNormalHeight = 0, fillMinWidth = 0, fillMinHeight = 0;
    VR_FIELDS(fillBg, progress, rateText, descText, fillWidth, maxValue, curValue, isFitFillHeight, fillNormalMinWidth,
              fillNormalHeight, fillMinWidth, fillMinHeight)

public:
    void SetData(int32_t cur, int32_t max);
    // Animated when the value grows: over duration x the part of the bar it covers, never less than minDuration.
    // Returns the seconds the fill takes. The flag must be a bool: SetProgress(v, 1) is the timed form below.
    float SetProgress(int32_t value) { return SetProgressAnimated(value, true, kDuration, kMinDuration); }
    template <std::same_as<bool> Flag>
    float SetProgress(int32_t value, Flag needAnimation, float duration = kDuration, float minDuration = kMinDuration) {
        return SetProgressAnimated(value, needAnimation, duration, minDuration);
    }
    // Over `duration`, up or down, clamped to 0..maxValue; 0 when the value is already shown.
    float SetProgress(int32_t value, float duration);
    // As above without sound; the label shows the new numbers once, showNumDelay after the fill ends.
    float SetProgress(int32_t value, float duration, float showNumDelay);
    // The text of a text id in place of the numbers.
    void SetProgressTxt(const std::string& textId);
    // 0 for a bar without a maximum.
    float GetProgress() const;
    float GetFillHeight(float width) const;
    void Reset();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    float SetProgressAnimated(int32_t value, bool needAnimation, float duration, float minDuration);
    void ShowNumbers();
    void ShowFill(float value);
    void ShowLabel(int32_t value);
    // Stops the fill that an earlier call started, so that it cannot overwrite a newer value.
    void StopFill();
    void TweenFill(float from, int32_t to, float seconds, bool countLabel);
    Tween fill_;
    DelayCallHandle labelCall_;
};

}  // namespace vr
