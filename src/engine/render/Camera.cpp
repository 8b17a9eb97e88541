/*
 * Converts between world units and screen points, and sizes the game's two cameras from the
 * screen. Both conversions go through a share, 0 to 1 across the viewport and the view alike, so
 * they undo each other.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace vr {

glm::vec2 Camera::ViewSize(glm::ivec2 target) const {
    const Rect px = PixelViewport(target);
    const glm::vec2 size = px.Size();
    // A viewport with no height counts as square, which avoids a division by zero.
    const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
    return {orthographicSize * 2.0f * aspect, orthographicSize * 2.0f};
}

Rect Camera::ViewRect(glm::ivec2 target) const { return Rect::FromCenter(position, ViewSize(target)); }

glm::mat4 Camera::ViewProjection(glm::ivec2 target) const {
    const Rect view = ViewRect(target);
    return glm::ortho(view.min.x, view.max.x, view.min.y, view.max.y, -1.0f, 1.0f);
}

Rect Camera::PixelViewport(glm::ivec2 target) const {
    const glm::vec2 t(target);
    return {viewport.min * t, viewport.max * t};
}

// For UiCamera on a 1080 by 1920 target, the point 0, 0 flips to 0, 1920, a share of 0, 1, and so
// world -5.4, 9.6.
glm::vec2 Camera::ScreenToWorld(glm::vec2 screen, glm::ivec2 target) const {
    const Rect px = PixelViewport(target);
    const glm::vec2 bottomUp{screen.x, static_cast<float>(target.y) - screen.y};
    // The floor keeps an empty viewport from dividing by zero.
    const glm::vec2 share = (bottomUp - px.min) / glm::max(px.Size(), glm::vec2(1e-6f));
    const Rect view = ViewRect(target);
    return view.min + share * view.Size();
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world, glm::ivec2 target) const {
    const Rect view = ViewRect(target);
    const Rect px = PixelViewport(target);
    const glm::vec2 share = (world - view.min) / glm::max(view.Size(), glm::vec2(1e-6f));
    const glm::vec2 bottomUp = px.min + share * px.Size();
    return {bottomUp.x, static_cast<float>(target.y) - bottomUp.y};
}

namespace design {

int Height(glm::ivec2 screen) {
    if (screen.x <= 0) return 0;
    // Multiplied in 64 bits before dividing, which truncates: 1170 by 2532 gives 2337.
    return static_cast<int>(static_cast<int64_t>(screen.y) * kWidth / screen.x);
}

float WorldCameraHeight(glm::ivec2 screen) {
    // A 1920 by 1080 screen has a design height of 607, so it gets 17.28 units.
    return static_cast<float>(std::max(Height(screen), kMinWorldHeight)) / kPixelsPerUnit;
}

Camera WorldCamera(glm::ivec2 screen) {
    Camera camera;
    camera.orthographicSize = WorldCameraHeight(screen) * 0.5f;
    return camera;
}

Camera UiCamera(glm::ivec2 screen) {
    Camera camera;
    camera.orthographicSize = static_cast<float>(Height(screen)) / kPixelsPerUnit * 0.5f;
    return camera;
}

}  // namespace design

}  // namespace vr
