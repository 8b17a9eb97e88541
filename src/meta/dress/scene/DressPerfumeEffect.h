// The perfume's spray: a skeletal puff in one of three colours, with side sparkles and a cloud of its colour.
#pragma once
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <string>

namespace vr {

class DressPerfumeEffect : public Component {
    VR_COMPONENT(DressPerfumeEffect, Component)
public:
    static constexpr float kRightAt = 0.7f;
    static constexpr float kLeftAt = 2;
    static constexpr float kColourAt = 3;

    Ref<Node> spine;
    Ref<RectTransform> blueParticle;
    Ref<RectTransform> greenParticle;
    Ref<RectTransform> redParticle;
    Ref<RectTransform> leftParticle;
    Ref<RectTransform> rightParticle;
    VR_FIELDS(spine, blueParticle, greenParticle, redParticle, leftParticle, rightParticle)

public:
    // animName is "active_blue", "active_green" or "active_red".
    void Init(const std::string& animName);
};

}  // namespace vr
