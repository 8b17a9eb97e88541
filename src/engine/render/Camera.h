// Orthographic cameras and the game's fixed units: 100 design pixels are one world unit, the design is 1080 pixels
// wide, y points up. A camera maps world units to a viewport of the drawing buffer, and screen points back.
#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/DrawStyle.h"

namespace vr {

struct Camera {
    glm::vec2 position{0.0f, 0.0f};
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    // The share of the drawing buffer the camera draws into, 0..1 from the bottom left.
    Rect viewport{{0.0f, 0.0f}, {1.0f, 1.0f}};

    // Both in world units.
    glm::vec2 ViewSize(glm::ivec2 target) const;
    Rect ViewRect(glm::ivec2 target) const;
    glm::mat4 ViewProjection(glm::ivec2 target) const;
    // The viewport in buffer pixels, from the bottom left.
    Rect PixelViewport(glm::ivec2 target) const;
    // Screen points have their origin at the top left and y down, as pointer events do.
    glm::vec2 ScreenToWorld(glm::vec2 screen, glm::ivec2 target) const;
    glm::vec2 WorldToScreen(glm::vec2 world, glm::ivec2 target) const;
};

namespace design {

inline constexpr int kWidth = 1080;
inline constexpr float kPixelsPerUnit = 100.0f;
// The world camera never shows less than this many design pixels of height, so wide screens see the whole board.
inline constexpr int kMinWorldHeight = 1728;

// The design height of a screen: h * 1080 / w, in whole pixels.
int Height(glm::ivec2 screen);
// The world camera's height in world units: max(design height, 1728) / 100.
float WorldCameraHeight(glm::ivec2 screen);
// The board's camera, centred on the origin.
Camera WorldCamera(glm::ivec2 screen);
// The camera over the canvases: 1080 design pixels across the screen's width, at one unit per 100 of them.
Camera UiCamera(glm::ivec2 screen);

}  // namespace design

}  // namespace vr
