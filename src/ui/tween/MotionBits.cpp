/*
 * Animates nodes with small components that work independently of each other, each driven by the
 * callbacks of its own node. Some advance their own clock or angle in Update, while others start
 * endless tweens and first kill those left from an earlier start. The pinning components place
 * their targets in LateUpdate. Tween callbacks hold a Ref instead of a raw pointer, and do nothing
 * if the target has gone.
 */
#include "ui/tween/MotionBits.h"

#include "app/items/ItemMgr.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vr {

VR_REGISTER_COMPONENT(JumpScaleAppear)
VR_REGISTER_COMPONENT(BtnScaleAnim)
VR_REGISTER_COMPONENT(AnimationScale)
VR_REGISTER_COMPONENT(Rotate)
VR_REGISTER_COMPONENT(RotateParticle)
VR_REGISTER_COMPONENT(LocalBind)
VR_REGISTER_COMPONENT(LocalFollow)
VR_REGISTER_COMPONENT(UIMove)
VR_REGISTER_COMPONENT(UIFlyPos)
VR_REGISTER_COMPONENT(SpriteAnim)
VR_REGISTER_COMPONENT(ImageLoop)

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSameSquared = 1e-10f;

// Turns a node to a world angle about z, whatever its parents' turn.
void SetWorldAngle(Node& node, float degrees) {
    // Only the turn about z is taken off: under a parent at 30 degrees, a world angle of 90
    // becomes a local 60. The node's own x and y angles stay.
    float parent = node.Parent() ? node.Parent()->WorldRotationZ() : 0.0f;
    glm::vec3 euler = node.LocalEuler();
    node.SetLocalEuler({euler.x, euler.y, degrees - parent});
}

// Numbers outside the enum, such as -1, fall back to Restart instead of being cast to a value that
// does not exist.
LoopType ToLoopType(int loopType) {
    return loopType >= 0 && loopType <= static_cast<int>(LoopType::Incremental) ? static_cast<LoopType>(loopType)
                                                                                : LoopType::Restart;
}

}  // namespace

// --- JumpScaleAppear -------------------------------------------------------------------------------------------

void JumpScaleAppear::Show(const glm::vec3& position, const glm::vec3& scale) {
    GetNode().SetLocalPosition(position);
    GetNode().SetLocalScale(scale);
}

void JumpScaleAppear::OnEnable() {
    // The first pose is set at once, and the clock below starts again, so every enabling replays
    // the whole pop-in.
    Show(pos0, scale0);
    ended_ = false;
    elapsed_ = 0;
}

void JumpScaleAppear::Update(float dt) {
    if (ended_) return;
    elapsed_ += dt * speed;
    struct Phase {
        float endFrame;  // sixtieths of a second at speed 1
        EaseKind ease;
    };
    // End frames count from the start, not from the previous phase; the last one, 17, is about
    // 0.28 seconds at speed 1.
    static constexpr Phase kPhases[] = {{5, 3}, {11, 4}, {17, 2}};
    const glm::vec3* positions[] = {&pos0, &pos1, &pos2, &pos3};
    const glm::vec3* scales[] = {&scale0, &scale1, &scale2, &scale3};
    float t = elapsed_ / kFrame;
    float startFrame = 0;
    for (int i = 0; i < 3; ++i) {
        const Phase& phase = kPhases[i];
        if (t < phase.endFrame) {
            // Progress within the phase: at t = 8 the second phase runs from 5 to 11, so p is 0.5,
            // between pos1 and pos2.
            float p = (t - startFrame) / (phase.endFrame - startFrame);
            // The clamp holds an ease that overshoots between the two poses.
            float s = std::clamp(EaseU::Sample(p, phase.ease), 0.0f, 1.0f);
            Show(*positions[i] + (*positions[i + 1] - *positions[i]) * s,
                 *scales[i] + (*scales[i + 1] - *scales[i]) * s);
            return;
        }
        startFrame = phase.endFrame;
    }
    // Lands exactly on the last pose, however far the final step went past it; after that the node
    // is no longer written to.
    Show(pos3, scale3);
    ended_ = true;
}

// --- BtnScaleAnim ----------------------------------------------------------------------------------------------

void BtnScaleAnim::Awake() {
    if (!target) target = &GetNode();
    // Read once, here. Press and release both work from this scale, so repeated presses do not add
    // up, and a scale set by other code later is replaced on the next touch.
    restScale_ = target->LocalScale();
}

bool BtnScaleAnim::Responds() const {
    // No button assigned means always respond; a button that was assigned but no longer exists
    // means never.
    if (!button.IsSet()) return true;
    Button* b = button.Get();
    return b && b->IsInteractable();
}

void BtnScaleAnim::OnPointerDown(PointerEventData&) {
    if (Node* t = target.Get(); t && Responds()) t->SetLocalScale(restScale_ * scale);
}

void BtnScaleAnim::OnPointerUp(PointerEventData&) {
    if (Node* t = target.Get(); t && Responds()) t->SetLocalScale(restScale_);
}

// --- AnimationScale, Rotate, RotateParticle --------------------------------------------------------------------

void AnimationScale::OnEnable() {
    // Without this, the endless tween of an earlier enabling would go on beside the new one.
    TweenEx::KillTweensU(&GetNode());
    TweenEx::ScaleToU(&GetNode(), glm::vec3(scale), speed).SetLoops(-1, LoopType::Yoyo);
}

// The time step is unused, so the turn depends on the frame rate: 5 degrees a frame is 300 degrees
// a second at 60 frames.
void Rotate::Update(float) { SetWorldAngle(GetNode(), GetNode().WorldRotationZ() - static_cast<float>(speed)); }

void RotateParticle::Rotate(float z) {
    // Emitters take radians, while the node's angle below stays in degrees.
    float radians = z * std::numbers::pi_v<float> / 180.0f;
    for (ParticleEmitter* emitter : GetNode().GetAllInChildren<ParticleEmitter>(true))
        emitter->startRotation = glm::vec2(radians);
    // Drops any tilt about x and y, which SetWorldAngle would otherwise keep.
    GetNode().SetLocalEuler({0, 0, 0});
    SetWorldAngle(GetNode(), z);
}

// --- LocalBind, LocalFollow ------------------------------------------------------------------------------------

void LocalBind::OnEnable() {
    if (Node* t = target.Get()) t->SetActive(true);
}

void LocalBind::OnDisable() {
    if (Node* t = target.Get()) t->SetActive(false);
}

void LocalBind::LateUpdate(float) {
    // The point is in this node's own space, so turning or scaling this node moves the target too.
    if (Node* t = target.Get()) t->SetWorldPosition(GetNode().LocalToWorld(localPos));
}

void LocalFollow::SetData(Node* parent, glm::vec3 offset) {
    followParent = parent;
    localPos = offset;
}

void LocalFollow::OnEnable() {
    if (!target) target = &GetNode();
}

void LocalFollow::OnDisable() {
    // Without fixedFollow the followed node is forgotten here, and following needs a new SetData
    // after the next enabling.
    if (!fixedFollow) followParent = nullptr;
}

void LocalFollow::LateUpdate(float) {
    Node* parent = followParent.Get();
    Node* follower = target.Get();
    if (!parent || !follower) return;
    // Its own node is left out: hiding it would stop these updates, and nothing here could show it
    // again. This runs before following is dropped below, so the follower still hides together
    // with the node it follows.
    if (fixedFollowActive && follower != &GetNode() && follower->ActiveSelf() != parent->ActiveInHierarchy())
        follower->SetActive(parent->ActiveInHierarchy());
    if (fixedFollowLocalScale) {
        glm::vec3 d = follower->LocalScale() - parent->LocalScale();
        // Differences shorter than 0.00001 are ignored, which saves needless writes. Local scales
        // are compared and copied, so the scales of parents play no part.
        if (glm::dot(d, d) >= kSameSquared) follower->SetLocalScale(parent->LocalScale());
    }
    if (parent->ActiveInHierarchy() || fixedFollow)
        follower->SetWorldPosition(parent->LocalToWorld(localPos));
    else
        followParent = nullptr;
}

// --- UIMove ----------------------------------------------------------------------------------------------------

float UIMove::ArrowAngle(glm::vec3 offset) {
    // Sideways movement wins over vertical: (3, -5) gives 180. With x at zero, up gives -90, and
    // down or no movement gives 90.
    if (offset.x > 0) return 180;
    if (offset.x < 0) return 0;
    return offset.y > 0 ? -90.0f : 90.0f;
}

void UIMove::SetMove(glm::vec3 offsetPos, float duration, int loopType) {
    LoopType loops = ToLoopType(loopType);
    Node& own = GetNode();
    TweenEx::KillTweensU(&own);
    if (Node* arrow = direct.Get()) {
        TweenEx::KillTweensU(arrow);
        arrow->SetLocalScale(0.0f);
        Ref<Node> arrowRef(arrow);
        TweenEx::ScaleToU(arrow, 1.0f, duration).SetLoops(-1, loops).OnComplete([arrowRef] {
            if (Node* a = arrowRef.Get()) a->SetLocalScale(0.0f);
        });
        if (Renderable* image = directImage.Get()) {
            TweenEx::KillTweensU(image);
            image->color = glm::vec4(1);
            Ref<Renderable> imageRef(image);
            TweenEx::ColorToU(image, {1, 1, 1, 0}, duration)
                .SetLoops(-1, loops)
                .SetEase(EaseU::ToEase(17))
                .OnComplete([imageRef] {
                    if (Renderable* i = imageRef.Get()) i->color = glm::vec4(1);
                });
        }
        SetWorldAngle(*arrow, ArrowAngle(offsetPos));
    }
    // The end point is taken from where the node stands at this call, not from a stored rest
    // position.
    TweenEx::LocalMoveToU(&own, own.LocalPosition() + offsetPos, duration).SetLoops(-1, loops);
}

void UIMove::OnDisable() {
    if (Node* arrow = direct.Get()) {
        TweenEx::KillTweensU(arrow);
        TweenEx::KillTweensU(directImage.Get());
    }
}

// --- UIFlyPos --------------------------------------------------------------------------------------------------

Node* UIFlyPos::GetTargetByItem(int32_t itemId) const {
    constexpr int32_t kLives = 1, kCoins = 2, kStars = 3;
    switch (itemId) {
        case kLives:
            return diamond.Get();
        case kCoins:
            return goldCoin.Get();
        case kStars:
            return fish.Get();
        default:
            ItemMgr::GetItemVo(itemId);  // reports an id the item table does not know
            return home.Get();
    }
}

// --- ImageLoop ------------------------------------------------------------------------------------------------

void ImageLoop::Start() {
    images_.clear();
    // The template's rectangle is kept so that Update can add the offset to it afresh, without
    // building up rounding errors.
    for (RawImage* image : GetNode().GetAllInChildren<RawImage>(true)) images_.push_back({image, image->uvRect});
}

void ImageLoop::Update(float dt) {
    // Whole turns look the same on a repeating texture; dropping them keeps the numbers small.
    offset_ = std::fmod(offset_ + dt * speed, 1.0f);
    // Both v edges move by the same amount, so the visible height stays: {0, 0, 1, 1} at offset
    // 0.25 becomes {0, 0.25, 1, 1.25}.
    for (const Scrolled& scrolled : images_)
        if (RawImage* image = scrolled.image.Get()) image->uvRect = scrolled.uvRect + glm::vec4(0, offset_, 0, offset_);
}

// --- SpriteAnim ------------------------------------------------------------------------------------------------

void SpriteAnim::ShowSprite(int index, bool show) {
    // An index outside the book is ignored, as is a renderer that no longer exists.
    if (index < 0 || index >= Count()) return;
    if (SpriteRenderer* sprite = arr[static_cast<size_t>(index)].Get()) sprite->SetEnabled(show);
}

void SpriteAnim::OnEnable() {
    for (int i = 0; i < Count(); ++i) ShowSprite(i, i == 0);
    index_ = 0;
    pictureTime_ = 0;
    if (startTime > 0) SetTime(startTime);
}

void SpriteAnim::SetTime(float time) {
    if (Count() == 0) return;
    ShowSprite(index_, false);
    float scaled = speed * time;
    float whole = std::floor(scaled);
    pictureTime_ = scaled - whole;
    // A time past the last picture goes round the book again rather than showing nothing.
    int count = Count();
    // Taking fmod before the cast keeps a huge time within the range of int. Adding count brings
    // negatives back into the book: with 5 pictures, -1 becomes 4.
    index_ = ((static_cast<int>(std::fmod(whole, static_cast<float>(count))) % count) + count) % count;
    ShowSprite(index_, true);
}

void SpriteAnim::Update(float dt) {
    if (Count() == 0) return;
    if (delayTime > 0 && waited_ < delayTime) {
        waited_ += dt * speed;
        if (waited_ < delayTime) return;
        // Only the time beyond the delay counts towards the first picture: a wait of 1.02 against
        // a delay of 1 carries over 0.02.
        pictureTime_ += waited_ - delayTime;
    } else {
        pictureTime_ += dt * speed;
    }
    // At most one picture turns in an update, and leftover time is kept. With frame at 10 and 0.25
    // seconds gathered, 0.15 remains and the next update turns again. A frame of 0 never passes
    // this test, so the division below is not reached.
    if (pictureTime_ * frame > 1) {
        pictureTime_ -= 1 / frame;
        ShowSprite(index_, false);
        index_ = (index_ + 1) % Count();
        ShowSprite(index_, true);
    }
}

}  // namespace vr
