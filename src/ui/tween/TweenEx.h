// Null-safe tween shortcuts on scene objects. A target that is missing (null, or destroyed this frame) makes each
// one a no-op that returns an empty tween or 0 without touching the engine, so code may hand over whatever it holds;
// it checks the result before chaining settings, or relies on the empty tween's no-op setters.
#pragma once
#include "engine/anim/Tweens.h"

#include <glm/glm.hpp>

namespace vr {

class CanvasGroup;
class Component;
class Label;
class Node;
class Renderable;
class SpriteRenderer;

// The outline of a label, as a fade target of its own (a label's plain fade moves its body's alpha).
struct LabelOutline {
    Label* label = nullptr;
};

class TweenEx {
public:
    // Kills every tween registered under the object (completing them first when asked); how many.
    static int KillTweensU(const Component* target, bool callOnComplete = false);
    static int KillTweensU(const Node* target, bool callOnComplete = false);
    static int PauseTweensU(const Node* target);

    static Tween ScaleToU(Node* target, glm::vec3 endValue, float duration);
    static Tween ScaleToU(Node* target, float endValue, float duration);
    // rotateMode: 0 the shortest way, 1 as written beyond 360 degrees, 2 and 3 added to the start.
    static Tween RotateToU(Node* target, glm::vec3 endValue, float duration, int rotateMode = 0);
    static Tween ShakePositionU(Node* target, float duration, float strength = 3, int vibrato = 10,
                                float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotationU(Node* target, float duration, glm::vec3 strength, int vibrato = 10,
                                float randomness = 90, bool fadeOut = true);
    static Tween MoveToU(Node* target, glm::vec3 endValue, float duration);
    static Tween LocalMoveToU(Node* target, glm::vec3 endValue, float duration);
    static Tween LocalMoveXToU(Node* target, float endValue, float duration);
    static Tween LocalMoveYToU(Node* target, float endValue, float duration);

    static Tween FadeToU(CanvasGroup* target, float endValue, float duration);
    static Tween FadeToU(LabelOutline target, float endValue, float duration);
    static Tween FadeToU(SpriteRenderer* target, float endValue, float duration);
    // A UI graphic: an image or a label.
    static Tween FadeToU(Renderable* target, float endValue, float duration);
    static Tween FadeToU(Label* target, float endValue, float duration);
    static Tween ColorToU(SpriteRenderer* target, glm::vec4 endValue, float duration);
    static Tween ColorToU(Renderable* target, glm::vec4 endValue, float duration);
    static Tween ColorToU(Label* target, glm::vec4 endValue, float duration);

    // Missing: null, or on its way out this frame.
    static bool IsMissing(const Node* target);
    static bool IsMissing(const Component* target);
};

}  // namespace vr
