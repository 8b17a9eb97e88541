// The kinds of the game's tween components: position, rotation, scale, colour, a UI box's anchored position, and a
// bare number handed to a callback. Each finds its target when enabled and writes from + (to - from) x factor.
#pragma once
#include "ui/tween/Tween.h"

#include <glm/glm.hpp>

#include <string>

namespace vr {
class MeshRenderer;
class RectTransform;
class Renderable;
class SpriteRenderer;
}  // namespace vr

namespace vr::ui {

VR_ENUM(TweenRenderType, int32_t, Material = 0, SpriteRenderer = 1, MeshColor = 2, ShaderColor = 3)

class TweenPosition : public Tween {
    VR_COMPONENT(TweenPosition, Tween)
public:
    glm::vec3 from{0};
    glm::vec3 to{0};
    bool worldSpace = false;
    VR_FIELDS(from, to, worldSpace)

public:
    glm::vec3 value() const;
    void SetValue(const glm::vec3& v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor) override { SetValue(from + (to - from) * factor); }
};

// Euler angles in degrees; the factor is held to 0..1.
class TweenRotation : public Tween {
    VR_COMPONENT(TweenRotation, Tween)
public:
    glm::vec3 from{1};
    glm::vec3 to{1};
    bool worldSpace = false;
    VR_FIELDS(from, to, worldSpace)

public:
    glm::vec3 value() const;
    void SetValue(const glm::vec3& degrees);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor) override;
};

class TweenScale : public Tween {
    VR_COMPONENT(TweenScale, Tween)
public:
    glm::vec3 from{1};
    glm::vec3 to{1};
    VR_FIELDS(from, to)

public:
    glm::vec3 value() const;
    void SetValue(const glm::vec3& v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor) override { SetValue(from + (to - from) * factor); }
};

// The colour of a renderer on the node: its main colour (Material), a sprite's, a mesh's vertex colours, or a named
// shader colour. The target is looked up once; a missing one is logged and the component switches itself off.
class TweenColor : public Tween {
    VR_COMPONENT(TweenColor, Tween)
public:
    glm::vec4 from{1};
    glm::vec4 to{1};
    TweenRenderType renderType = TweenRenderType::Material;
    std::string shaderColorName = "_Color";
    VR_FIELDS(from, to, renderType, shaderColorName)

public:
    // White when there is nothing to read.
    glm::vec4 value();
    void SetValue(const glm::vec4& colour);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor) override;

private:
    // False when the target is missing (the component is then off).
    bool Cache();
    bool cached_ = false;
    Ref<Renderable> renderer_;
    Ref<vr::SpriteRenderer> sprite_;
    Ref<MeshRenderer> mesh_;
    bool hasShaderColor_ = false;
};

// A UI box's anchored position (or its world x and y); `speed` sets the duration from the distance.
class TweenRectPosition : public Tween {
    VR_COMPONENT(TweenRectPosition, Tween)
public:
    glm::vec2 from{0};
    glm::vec2 to{0};
    bool worldSpace = false;
    VR_FIELDS(from, to, worldSpace)

public:
    glm::vec2 value() const;
    void SetValue(glm::vec2 v);
    // Distance per second; below 0.01 the duration becomes 0.
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnEnable() override;
    void OnUpdate(float factor) override { SetValue(from + (to - from) * factor); }

private:
    Ref<RectTransform> rect_;
    float speed_ = 0;
};

// A number from `from` to `to`, handed to `deleValue` at every step.
class TweenValue : public Tween {
    VR_COMPONENT(TweenValue, Tween)
public:
    float from = 0;
    float to = 0;
    VR_FIELDS(from, to)

public:
    std::function<void(float)> deleValue;
    float value = 0;
    void SetStartToCurrentValue() override { from = value; }
    void SetEndToCurrentValue() override { to = value; }

protected:
    void OnUpdate(float factor) override;
};

}  // namespace vr::ui
