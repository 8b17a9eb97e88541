#include "play/flow/windows/BetweenBars.h"

#include "board/grid/MapU.h"
#include "board/grid/TileBg.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "engine/Engine.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LeastHeight.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"

#include <glm/vec3.hpp>

#include <algorithm>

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

std::optional<FrameFoot> BoardFrameFoot(const Node& window) {
    // The frame's rim below the cells, in cells.
    constexpr float kFrameRim = 0.15f;
    const LevelLogic* logic = LevelLogic::Instance();
    const CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    const Engine* engine = CoreState::Current().GetEngine();
    const Node* parent = window.Parent();
    if (!camera || !engine || !parent || !logic->isMapReady || !logic->levelConfig) return std::nullopt;
    std::optional<float> lowest;
    for (const auto& [index, tile] : logic->levelConfig->tileConfigDic)
        if (TileBg::HasCellInRunningLevel(index)) {
            const float y = MapU::GetTilePosition(index).y;
            lowest = lowest ? std::min(*lowest, y) : y;
        }
    if (!lowest) return std::nullopt;
    const float cell = QMC::kTileSizeY * MapU::BoardScale();
    auto onCanvas = [&](float boardY) {
        const glm::vec2 screen = camera->WorldToScreen(glm::vec2(0.0f, boardY), engine->ScreenSize());
        return parent->WorldToLocal(glm::vec3(Canvas::ScreenToWorld(screen), 0.0f)).y;
    };
    return FrameFoot{onCanvas(*lowest - 0.5f * cell), onCanvas(*lowest - (0.5f + kFrameRim) * cell)};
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
