// Small components that move, scale, turn or flip through pictures on their own: a pop-in, a breathing scale,
// spinners, nodes pinned to other nodes, a looping nudge with a direction arrow, the places rewards fly to, and a
// frame-by-frame flip-book.
#pragma once
#include "engine/render/Image.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerEvents.h"

#include <glm/glm.hpp>

#include <vector>

namespace vr {

// Pops in through three poses of position and scale in 17 frames (at speed 1), each time it is shown.
class JumpScaleAppear : public Component {
    VR_COMPONENT(JumpScaleAppear, Component)
public:
    float speed = 1;
    glm::vec3 pos0{0, 10, 0}, scale0{0.195f, 0.215f, 0.205f};
    glm::vec3 pos1{0, 29, 0}, scale1{0.95f, 1.05f, 1};
    glm::vec3 pos2{0, -7.1f, 0}, scale2{1.1f, 0.9f, 1};
    glm::vec3 pos3{0, 0, 0}, scale3{1, 1, 1};
    VR_FIELDS(speed, pos0, scale0, pos1, scale1, pos2, scale2, pos3, scale3)

public:
    bool Ended() const { return ended_; }

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void Show(const glm::vec3& position, const glm::vec3& scale);
    float elapsed_ = 0;
    bool ended_ = false;
};

// Press feedback: its target shrinks to `scale` of its size while a touch holds it down, unless its button is
// not interactable.
class BtnScaleAnim : public PointerHandler {
    VR_COMPONENT(BtnScaleAnim, PointerHandler)
public:
    Ref<Button> button;
    // Unset: its own node.
    Ref<Node> target;
    float scale = 0.98f;
    VR_FIELDS(button, target, scale)

public:
    uint32_t PointerEvents() const override { return kPointerDown | kPointerUp; }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void Awake() override;

private:
    bool Responds() const;
    glm::vec3 restScale_{1};
};

// Breathes: scales to `scale` and back, `speed` seconds each way, for as long as it is shown.
class AnimationScale : public Component {
    VR_COMPONENT(AnimationScale, Component)
public:
    float scale = 1.2f;
    float speed = 0.5f;
    VR_FIELDS(scale, speed)

protected:
    void OnEnable() override;
};

// Turns its node clockwise by `speed` degrees every frame.
class Rotate : public Component {
    VR_COMPONENT(Rotate, Component)
public:
    int32_t speed = 5;
    VR_FIELDS(speed)

protected:
    void Update(float dt) override;
};

// Turns an effect and the particles it emits to one angle.
class RotateParticle : public Component {
    VR_COMPONENT(RotateParticle, Component)
public:
    // Degrees about z: the node's world angle, and every emitter's particle start angle below it.
    void Rotate(float z = 0);
};

// Keeps `target` at a point of its own node, and shows it only while it is shown itself.
class LocalBind : public Component {
    VR_COMPONENT(LocalBind, Component)
public:
    Ref<Node> target;
    glm::vec3 localPos{0};
    VR_FIELDS(target, localPos)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;
};

// Keeps `target` (its own node unless set) at a point of another node, optionally mirroring its activity and
// scale; following stops when that node hides, unless `fixedFollow`.
class LocalFollow : public Component {
    VR_COMPONENT(LocalFollow, Component)
public:
    Ref<Node> followParent;
    glm::vec3 localPos{0};
    bool fixedFollow = false;
    Ref<Node> target;
    bool fixedFollowActive = false;
    bool fixedFollowLocalScale = false;
    VR_FIELDS(followParent, localPos, fixedFollow, target, fixedFollowActive, fixedFollowLocalScale)

public:
    void SetData(Node* parent, glm::vec3 offset = glm::vec3(0));

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;
};

// Nudges its node by an offset and back for ever, with an arrow that grows and fades the same way.
class UIMove : public Component {
    VR_COMPONENT(UIMove, Component)
public:
    Ref<Node> direct;
    Ref<Renderable> directImage;
    VR_FIELDS(direct, directImage)

public:
    // loopType: 0 restart, 1 back and forth, 2 incremental.
    void SetMove(glm::vec3 offsetPos, float duration, int loopType);
    // The arrow's world angle for an offset: pointing back along it.
    static float ArrowAngle(glm::vec3 offset);

protected:
    void OnDisable() override;
};

// Scrolls the textures of the raw images on its node and below it, `speed` texture heights a second (their
// textures repeat).
class ImageLoop : public Component {
    VR_COMPONENT(ImageLoop, Component)
public:
    float speed = 1;
    VR_FIELDS(speed)

public:
    float Offset() const { return offset_; }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    struct Scrolled {
        Ref<RawImage> image;
        glm::vec4 uvRect;  // as the template set it: min u, min v, max u, max v
    };
    std::vector<Scrolled> images_;
    float offset_ = 0;
};

// Where things fly to on a screen: the bars and buttons that rewards, lives and hearts head for.
class UIFlyPos : public Component {
    VR_COMPONENT(UIFlyPos, Component)
public:
    Ref<Node> head, heart, goldCoin, diamond, happyPos, scene, fish, home, decorate, setting, diamondNewPos,
        tournamentPos;
    VR_FIELDS(head, heart, goldCoin, diamond, happyPos, scene, fish, home, decorate, setting, diamondNewPos,
              tournamentPos)

public:
    // Lives, coins and stars have their own places; any other item goes home.
    Node* GetTargetByItem(int32_t itemId) const;
};

// A flip-book: one sprite renderer per picture, `frame` pictures a second at `speed`, after an optional delay.
class SpriteAnim : public Component {
    VR_COMPONENT(SpriteAnim, Component)
public:
    std::vector<Ref<SpriteRenderer>> arr;
    float frame = 60;
    float speed = 1;
    float startTime = 0;
    float delayTime = 0;
    VR_FIELDS(arr, frame, speed, startTime, delayTime)

public:
    // Shows the picture of that moment; past the last picture the book wraps round.
    void SetTime(float time);
    void SetDelay(float delay) { delayTime = delay; }
    void ShowSprite(int index, bool show);
    int Shown() const { return index_; }

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    int Count() const { return static_cast<int>(arr.size()); }
    int index_ = 0;
    float pictureTime_ = 0;
    float waited_ = 0;
};

}  // namespace vr
