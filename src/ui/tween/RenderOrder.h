// Small template components about drawing: a sprite's order from its height on screen (lower draws over higher),
// markers and holders that templates carry, and the published camera of the level scene.
#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace vr {
class CameraView;
class Renderable;
}  // namespace vr

namespace vr {

// Sets its renderer's sorting order once, before its first frame: offset - the root's world y x 1000.
class UpdateOrderStatic : public Component {
    VR_COMPONENT(UpdateOrderStatic, Component)
public:
    int32_t offset = 0;
    // Unset: the topmost ancestor.
    Ref<Node> root;
    VR_FIELDS(offset, root)

public:
    Ref<Renderable> spriteRender;
    // The order for a root standing at world height y.
    static int32_t OrderFor(int32_t offset, float y);

protected:
    void Start() override;
};

// Finds its renderer before its first frame; it changes no order.
class UpdateOrderDynamic : public Component {
    VR_COMPONENT(UpdateOrderDynamic, Component)
public:
    int32_t offset = 0;
    VR_FIELDS(offset)

public:
    Ref<Renderable> render;

protected:
    void Start() override;
};

// A marker on template nodes.
class RenderSort : public Component {
    VR_COMPONENT(RenderSort, Component)
};

// Holds a texture (a picture's address) for its template.
class DrawBlack : public Component {
    VR_COMPONENT(DrawBlack, Component)
public:
    std::string texture;
    VR_FIELDS(texture)
};

// Holds two materials (look names) for its template.
class Materails : public Component {
    VR_COMPONENT(Materails, Component)
public:
    std::string normal;
    std::string outline;
    VR_FIELDS(normal, outline)
};

// Publishes the camera of its node for touch handling and world/screen conversions. The last one made wins; the
// published camera stays until another is made, so readers hold it as a Ref and test it.
class MainCamera : public Component {
    VR_COMPONENT(MainCamera, Component)
public:
    static Ref<CameraView> mainCamera();

protected:
    void Awake() override;
};

}  // namespace vr
