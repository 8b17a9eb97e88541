/*
 * Configures up to four separate tweens from one set of fields whenever the component is enabled.
 * Each group that is switched on and has a real range gets a tween on the same node, its values
 * are filled in, and Run restarts it. The groups do not depend on each other.
 */
#include "ui/tween/TweenCombine.h"

#include "engine/scene/Node.h"

namespace vr::ui {

VR_REGISTER_COMPONENT(TweenCombine)

namespace {

// From and to closer than this are the same place, and the group is left out.
constexpr float kSameSquared = 1e-10f;

template <typename V>
bool Differ(const V& a, const V& b) {
    // Compares squared length to avoid a root; the limit equals a distance of 0.00001.
    V d = a - b;
    return glm::dot(d, d) >= kSameSquared;
}

template <typename T>
T& TweenOn(Node& node) {
    // Reusing the tween keeps repeated enables from piling up several that write the same
    // property.
    if (T* tween = node.Get<T>()) return *tween;
    return node.Add<T>();
}

void Run(Tween& tween, TweenStyle style, float duration, const Curve& curve) {
    tween.style = style;
    tween.duration = duration;
    tween.curve = curve;
    // This samples at once, so the range and any other setting of the kind must be filled in
    // before Run is called. It also clears the turns, then Play starts the delay and enables the
    // tween.
    tween.ResetToBeginning(true);
    tween.Play(true);
}

}  // namespace

void TweenCombine::OnEnable() {
    Node& node = GetNode();
    if (usePosition && Differ(fromPosition, toPosition)) {
        auto& tween = TweenOn<TweenPosition>(node);
        // Read before Run moves the node. Standing at (2, 0, 0) with offsets (0, 0, 0) and (0, 1,
        // 0), it travels from (2, 0, 0) to (2, 1, 0).
        glm::vec3 here = node.LocalPosition();
        tween.from = fromPosition + here;
        tween.to = toPosition + here;
        tween.worldSpace = worldSpace;
        Run(tween, usePositionType, timeOfPositionOnce, animationCurve_Position);
    }
    if (useScale && Differ(fromScale, toScale)) {
        auto& tween = TweenOn<TweenScale>(node);
        // Scale, like angle and colour below, is taken as it stands, not added to the node's
        // current value.
        tween.from = fromScale;
        tween.to = toScale;
        Run(tween, useScaleType, timeOfScaleOnce, animationCurve_Scale);
    }
    if (useRotat && Differ(fromAngle, toAngle)) {
        auto& tween = TweenOn<TweenRotation>(node);
        tween.from = fromAngle;
        tween.to = toAngle;
        Run(tween, useRotatType, timeOfRotatOnce, animationCurve_Rotation);
    }
    // The group is on by default, but its default colours are equal, so an untouched template gets
    // no colour tween.
    if (useColor && Differ(fromColor, toColor)) {
        auto& tween = TweenOn<TweenColor>(node);
        tween.from = fromColor;
        tween.to = toColor;
        tween.renderType = type;
        tween.shaderColorName = shaderColorName;
        Run(tween, useColorType, timeOfColorOnce, animationCurve_Color);
    }
}

}  // namespace vr::ui
