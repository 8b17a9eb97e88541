/*
 * Drives the candle's looks from one entry point, SetState, which hides the optional looks of
 * other states, shows the new state's own and schedules later steps with After. Each call raises a
 * shared counter, and a scheduled step acts only while the counter still holds its number, so the
 * newest call wins even when it repeats the same state.
 */
#include "elements/obstacles/large/CakeBombCandle.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(CakeBombCandle)

namespace {
constexpr float kSmallFlame = 0.6f;
}  // namespace

void CakeBombCandle::OnEnable() {
    Super::OnEnable();
    SetState(kUnlit);
}

void CakeBombCandle::SetShown(const Ref<Node>& node, bool shown) {
    if (Node* live = node.Get()) live->SetActive(shown);
}

void CakeBombCandle::Show(bool showSpark, bool showFlame, float flameScale) {
    SetShown(lightObj, showSpark);
    SetShown(idleObj, showFlame);
    if (Node* node = fireTrans.Get()) node->SetLocalScale(flameScale);
}

void CakeBombCandle::SetState(int _state) {
    const int newState = _state;
    state = newState;
    const int change = ++stateChanges_;
    const auto still = [this, change] { return change == stateChanges_; };
    if (newState != kFlicker) SetShown(clickObj, false);
    if (newState != kFlare) SetShown(activeObj, false);
    if (newState != kBlownOut) SetShown(extinguishObj, false);
    switch (newState) {
        // An unknown candleTyp is logged and then lights like the cake's candle.
        case kLighting:
            if (candleTyp != CandleType::Cake && candleTyp != CandleType::Candlestick)
                Log::Error("补充参数设置 candleTyp:{}", static_cast<int>(candleTyp));
            if (candleTyp == CandleType::Candlestick) {
                Show(true, false, kSmallFlame);
                After(kSmallFlameAt, [this, still] {
                    if (still()) Show(false, true, kSmallFlame);
                });
                After(kBurningAt, [this, still] {
                    if (still()) SetState(kBurning);
                });
                break;
            }
            // The cake's candle catches from its spark, which glows on a moment after the flame has taken.
            Show(true, false, 1.0f);
            After(kCakeBurningAt, [this, still] {
                if (!still()) return;
                Show(true, true, 1.0f);
                // The state is assigned directly because SetState would raise the counter and hide
                // the spark now, at 0.26 s, instead of letting the step at 0.5 s put it out.
                state = kBurning;
            });
            After(kCakeSparkOutAt, [this, still] {
                if (still()) SetShown(lightObj, false);
            });
            break;
        case kBurning:
            Show(false, true, 1.0f);
            break;
        case kFlicker:
            if (clickObj.Get()) {
                SetShown(clickObj, true);
                // The candle's own flame goes out 0.01 s after the tap look appears, so the two
                // overlap briefly.
                After(0.01f, [this, still] {
                    if (still()) Show(false, false, 1.0f);
                });
            } else {
                Show(false, true, kSmallFlame);
            }
            After(kFlickerSeconds, [this, still] {
                if (still()) SetState(kBurning);
            });
            break;
        case kFlare:
            Show(false, false, 1.0f);
            SetShown(activeObj, true);
            // The flame returns after 1.25 s, but state stays kFlare until the next SetState.
            After(kFlareSeconds, [this, still] {
                if (!still()) return;
                SetShown(activeObj, false);
                Show(false, true, 1.0f);
            });
            break;
        case kBlownOut:
            Show(false, false, 1.0f);
            SetShown(extinguishObj, true);
            break;
        // Any number without a case of its own ends up as kUnlit.
        default:
            state = kUnlit;
            Show(false, false, 1.0f);
            break;
    }
}

}  // namespace vr
