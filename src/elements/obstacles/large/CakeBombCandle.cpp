#include "elements/obstacles/large/CakeBombCandle.h"

#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(CakeBombCandle)

namespace {
constexpr float kSmallFlame = 0.6f;
// The cake bomb's candles take a little longer to catch.
constexpr float kCakeSlowdown = 1.5f;
}  // namespace

void CakeBombCandle::Show(bool showSpark, bool showFlame, float flameScale) {
    if (Node* node = spark.Get()) node->SetActive(showSpark);
    if (Node* node = flame.Get()) {
        node->SetActive(showFlame);
        node->SetLocalScale(flameScale);
    }
}

void CakeBombCandle::SetState(int newState) {
    state = newState;
    const int change = ++stateChanges_;
    const float pace = candleType == 1 ? 1.0f : kCakeSlowdown;
    switch (newState) {
        case kLighting:
            Show(true, false, kSmallFlame);
            After(kSmallFlameAt * pace, [this, change] {
                if (change == stateChanges_) Show(false, true, kSmallFlame);
            });
            After(kBurningAt * pace, [this, change] {
                if (change == stateChanges_) SetState(kBurning);
            });
            break;
        case kBurning:
            Show(false, true, 1.0f);
            break;
        case kFlicker:
            Show(false, true, kSmallFlame);
            After(kFlickerSeconds, [this, change] {
                if (change == stateChanges_) SetState(kBurning);
            });
            break;
        default:
            state = kUnlit;
            Show(false, false, 1.0f);
            break;
    }
}

}  // namespace vr
