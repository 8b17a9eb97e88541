#include "play/flow/windows/BetweenBars.h"

#include "engine/scene/Node.h"
#include "engine/widgets/LeastHeight.h"
#include "play/flow/LevelSceneUI.h"

#include <glm/vec3.hpp>

namespace vr {

void FitBetweenBars(Node& window, Node& root, float reachTop, float reachBottom) {
    // Room kept between the window and each bar, in design pixels.
    constexpr float kBarGap = 16;
    const LevelSceneUI* screen = LevelSceneUI::Instance();
    Node* parent = window.Parent();
    if (!screen || !parent) return;
    const auto [topEdge, bottomEdge] = screen->BarEdgesAtRest();
    if (topEdge <= bottomEdge) return;
    // The bars are measured on the canvas that holds the window, which the window's opening animation may be
    // scaling just now: the window comes to rest on it unscaled, so its root's parent's units are the canvas's.
    const float top = parent->WorldToLocal(glm::vec3(0.0f, topEdge, 0.0f)).y - kBarGap;
    const float bottom = parent->WorldToLocal(glm::vec3(0.0f, bottomEdge, 0.0f)).y + kBarGap;
    const glm::vec3 at = root.LocalPosition();
    const float scale = root.LocalScale().y;
    if (at.y + scale * reachTop <= top && at.y + scale * reachBottom >= bottom) return;
    const BandFit fit = FitSpanInBand(reachTop, reachBottom, top, bottom, scale);
    root.SetLocalScale(glm::vec3(fit.scale, fit.scale, 1.0f));
    root.SetLocalPosition({at.x, fit.y, at.z});
}

}  // namespace vr
