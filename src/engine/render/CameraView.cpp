/*
 * Builds a Camera from the node's world position and the component's fields, and counts enables
 * and disables across all instances, so a changed count tells of a change among them.
 */
#include "engine/render/CameraView.h"

#include "engine/scene/Node.h"

#include <atomic>

namespace vr {

VR_REGISTER_COMPONENT(CameraView)

namespace {
std::atomic<uint64_t> generation{0};
}

uint64_t CameraView::Generation() { return generation.load(std::memory_order_relaxed); }
void CameraView::OnEnable() { generation.fetch_add(1, std::memory_order_relaxed); }
void CameraView::OnDisable() { generation.fetch_add(1, std::memory_order_relaxed); }

Camera CameraView::View() const {
    Camera camera;
    camera.position = glm::vec2(GetNode().WorldPosition());
    camera.orthographicSize = orthographicSize;
    // z and w are the top-right corner, not a size.
    camera.viewport = {{viewport.x, viewport.y}, {viewport.z, viewport.w}};
    return camera;
}

}  // namespace vr
