/*
 * Places the label small and transparent, then builds one tween sequence that moves, scales and
 * fades it and finally destroys its node.
 */
#include "rewards/FlyCoinText.h"

#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(FlyCoinText)

void FlyCoinText::Play(glm::vec3 localPosition, int32_t count) {
    Node& node = GetNode();
    node.SetActive(true);
    node.SetLocalPosition(localPosition);
    node.SetLocalScale(0.3f);
    if (Label* label = text.Get()) label->SetText("+" + std::to_string(count));
    CanvasGroup* group = canvasGroup.Get();
    // Starts invisible so the fade-in has somewhere to rise from.
    if (group) group->alpha = 0;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    Tweens& tweens = engine->GetTweens();
    Sequence rise = tweens.MakeSequence();
    rise.Append(tweens.LocalMoveY(&node, localPosition.y + kRise, kRiseTime));
    rise.Join(tweens.Scale(&node, 1.0f, 0.4f));
    if (group) {
        rise.Join(tweens.Fade(group, 1.0f, 0.93333334f));
        // Fading out begins at 1.517 s, well after the fade-in ends at 0.933 s, and finishes at
        // 2.017 s, just past the 1.917 s rise.
        rise.Insert(kFadeOutAt, tweens.Fade(group, 0.0f, kFadeOutTime));
    }
    rise.AppendCallback(*this, [this] { GetNode().GetWorld().Destroy(GetNode()); });
    rise.SetTarget(*this);
}

}  // namespace vr
