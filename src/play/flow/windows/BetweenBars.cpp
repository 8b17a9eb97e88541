#include "play/flow/windows/BetweenBars.h"

#include "engine/scene/Node.h"
#include "engine/widgets/LeastHeight.h"
#include "play/flow/LevelSceneUI.h"

#include <glm/vec3.hpp>

namespace vr {

std::optional<BarBand> BandBetweenBars(const Node& window) {
    // Room kept between the window and each bar, in design pixels.
    constexpr float kBarGap = 16;
    const LevelSceneUI* screen = LevelSceneUI::Instance();
    const Node* parent = window.Parent();
    if (!screen || !parent) return std::nullopt;
    const auto [topEdge, bottomEdge] = screen->BarEdgesAtRest();
    if (topEdge <= bottomEdge) return std::nullopt;
    // The bars are measured on the canvas that holds the window, which the window's opening animation may be
    // scaling just now: the window comes to rest on it unscaled, so its root's parent's units are the canvas's.
    return BarBand{parent->WorldToLocal(glm::vec3(0.0f, topEdge, 0.0f)).y - kBarGap,
                   parent->WorldToLocal(glm::vec3(0.0f, bottomEdge, 0.0f)).y + kBarGap};
}

void FitBetweenBars(Node& window, Node& root, float reachTop, float reachBottom) {
    const std::optional<BarBand> band = BandBetweenBars(window);
    if (!band) return;
    const glm::vec3 at = root.LocalPosition();
    const float scale = root.LocalScale().y;
    if (at.y + scale * reachTop <= band->top && at.y + scale * reachBottom >= band->bottom) return;
    const BandFit fit = FitSpanInBand(reachTop, reachBottom, band->top, band->bottom, scale);
    root.SetLocalScale(glm::vec3(fit.scale, fit.scale, 1.0f));
    root.SetLocalPosition({at.x, fit.y, at.z});
}

}  // namespace vr
