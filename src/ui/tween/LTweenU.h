// The short names that code outside the UI uses for delayed calls and value tweens; each forwards to DelayCallU,
// TweenMakeU or TweenEx and behaves exactly as they do.
#pragma once
#include "core/DelayCallU.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

// Both DelayCall forms return the handle that CancelCall takes, so a caller that may have to stop
// the call must keep it.
class LTweenU {
public:
    static DelayCallHandle DelayCall(float delay, std::function<void()> action) {
        return DelayCallU::DelayCall(delay, std::move(action));
    }
    static DelayCallHandle DelayCall(Node* target, float delay, std::function<void()> action) {
        return DelayCallU::DelayCall(target, delay, std::move(action));
    }
    static void CancelCall(const DelayCallHandle& handle, bool callOnComplete = false) {
        DelayCallU::CancelCall(handle, callOnComplete);
    }
};

class DTweenU {
public:
    // The end value's type is deduced on its own, not from the getter: 1 makes it an int, 1.0f a
    // float. Pass the type the setter is meant to receive.
    template <typename Getter, typename Setter, typename Value>
    static Tween To(Getter&& getter, Setter&& setter, Value endValue, float duration) {
        return TweenMakeU::MakeValueTween(std::forward<Getter>(getter), std::forward<Setter>(setter), endValue,
                                          duration);
    }
    // richTextEnabled has no default, so a call with only four arguments goes to the template
    // above, even when its end value is a string.
    static Tween To(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                    const std::string& text, float duration, bool richTextEnabled, int scrambleMode = 0,
                    std::string scrambleChars = {}) {
        return TweenMakeU::MakeValueTween(std::move(getter), std::move(setter), text, duration, richTextEnabled,
                                          scrambleMode, std::move(scrambleChars));
    }
};

// Fade, colour, scale and stop shortcuts under the names the level screens use.
class DOTweenUEx {
public:
    // Packs the four channels, in this order, into the single colour that ColorToU takes.
    static Tween DOColorU(Renderable* graphic, float r, float g, float b, float a, float duration) {
        return TweenEx::ColorToU(graphic, {r, g, b, a}, duration);
    }
    static Tween DOScaleU(Node* target, float endValue, float duration) {
        return TweenEx::ScaleToU(target, endValue, duration);
    }
    static Tween DOFadeU(CanvasGroup* group, float endValue, float duration) {
        return TweenEx::FadeToU(group, endValue, duration);
    }
    static int DOKillU(const Node* target, bool complete = false) { return TweenEx::KillTweensU(target, complete); }
};

// This fade and the one in DOTweenUEx make the same call; a change to one must be made to the
// other if both names are to keep behaving alike.
class TweenUEx {
public:
    static Tween DOFadeU(CanvasGroup* group, float endValue, float duration) {
        return TweenEx::FadeToU(group, endValue, duration);
    }
};

}  // namespace vr
