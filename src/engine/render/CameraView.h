// A camera on a node: the node's position is the view's centre. Cameras draw in order of depth, each the layers in
// its culling mask: the board's world camera, then the UI camera over the canvases.
#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace vr {

class CameraView : public Component {
    VR_COMPONENT(CameraView, Component)
public:
    float orthographicSize = 5.0f;
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // min x, min y, max x, max y as shares of the screen
    // Bit n draws render layer n.
    int64_t cullingMask = 0xFFFFFFFF;
    int32_t depth = 0;
    bool clear = false;
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    // The UI camera draws the canvases and nothing else; every other camera draws all but the canvases.
    bool ui = false;
    VR_FIELDS(orthographicSize, viewport, cullingMask, depth, clear, clearColor, ui)

public:
    Camera View() const;
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }
    glm::vec2 ScreenToWorld(glm::vec2 screen, glm::ivec2 target) const { return View().ScreenToWorld(screen, target); }
    glm::vec2 WorldToScreen(glm::vec2 world, glm::ivec2 target) const { return View().WorldToScreen(world, target); }

    // Moves on whenever a camera anywhere starts or stops drawing, so that the renderer looks for cameras only then.
    static uint64_t Generation();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A node moved this far back (its local z) is behind every camera: neither it nor its subtree is drawn or hit. The
// screen's hubs step away like this while the rest of their panel stays.
inline constexpr float kBehindCamerasZ = -100000.0f;

}  // namespace vr
