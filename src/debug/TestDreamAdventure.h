// A developer's keys for the water challenge: each puts the challenge's record into a chosen state or opens one of
// its windows, so that its screens can be tried without playing through it. Keys act in the frame they go down, in
// a fixed order.
#pragma once
#include "engine/scene/Component.h"

#include <cstdint>

namespace vr {

class TestDreamAdventure : public Component {
    VR_COMPONENT(TestDreamAdventure, Component)
public:
    static constexpr int64_t kRoundMs = 86'400'000;

    // The stage after s on a map of seven piers, as the keys step it: (s + 1) / 7 + (s + 1) % 7.
    static int32_t NextStage(int32_t stage);

protected:
    void Update(float dt) override;
};

}  // namespace vr
