#include "engine/render/CameraView.h"

#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(CameraView)

Camera CameraView::View() const {
    Camera camera;
    camera.position = glm::vec2(GetNode().WorldPosition());
    camera.orthographicSize = orthographicSize;
    camera.viewport = {{viewport.x, viewport.y}, {viewport.z, viewport.w}};
    return camera;
}

}  // namespace vr
