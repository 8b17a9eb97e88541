// Sets up position, scale, rotation and colour tweens on its node in one go each time it is enabled, so that a
// template can make something bob, pulse, sway or shimmer with one component. The tweens then run by themselves.
#pragma once
#include "ui/tween/TweenKinds.h"

namespace vr::ui {

class TweenCombine : public Component {
    VR_COMPONENT(TweenCombine, Component)
public:
    bool usePosition = false;
    TweenStyle usePositionType = TweenStyle::PingPong;
    // Offsets from where the node stands when the tween is set up.
    glm::vec3 fromPosition{0};
    glm::vec3 toPosition{0};
    float timeOfPositionOnce = 1;
    Curve animationCurve_Position = Curve::Linear01();
    bool worldSpace = false;

    bool useScale = false;
    TweenStyle useScaleType = TweenStyle::PingPong;
    glm::vec3 fromScale{1};
    glm::vec3 toScale{1};
    float timeOfScaleOnce = 1;
    Curve animationCurve_Scale = Curve::Linear01();

    bool useRotat = false;
    TweenStyle useRotatType = TweenStyle::PingPong;
    glm::vec3 fromAngle{0};
    glm::vec3 toAngle{0};
    float timeOfRotatOnce = 1;
    Curve animationCurve_Rotation = Curve::Linear01();

    bool useColor = true;
    TweenStyle useColorType = TweenStyle::PingPong;
    glm::vec4 fromColor{1};
    glm::vec4 toColor{1};
    float timeOfColorOnce = 1;
    Curve animationCurve_Color = Curve::Linear01();
    TweenRenderType type = TweenRenderType::Material;
    std::string shaderColorName;

    VR_FIELDS(usePosition, usePositionType, fromPosition, toPosition, timeOfPositionOnce, animationCurve_Position,
              worldSpace, useScale, useScaleType, fromScale, toScale, timeOfScaleOnce, animationCurve_Scale, useRotat,
              useRotatType, fromAngle, toAngle, timeOfRotatOnce, animationCurve_Rotation, useColor, useColorType,
              fromColor, toColor, timeOfColorOnce, animationCurve_Color, type, shaderColorName)

protected:
    void OnEnable() override;
};

}  // namespace vr::ui
