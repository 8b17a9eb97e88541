/*
 * Keeps one loading screen reachable through a slot in the CoreState and animates it in and out.
 * Start fills the slot and switches the node off; ShowLoading switches it on and starts the moves
 * and the fades together. HideLoading sends the parts away, and the end of its fade switches the
 * node off again. OnEnable clears isHiding, so the next showing can be hidden in its turn.
 */
#include "ui/dialogs/Loading.h"

#include "app/text/TextU.h"
#include "core/CoreState.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(Loading)

namespace {

struct LoadingSlot {
    Ref<Loading> loading;
};

constexpr glm::vec3 kTextFrom{14.5f, -100.0f, 0.0f};
constexpr float kTextRestY = -77.0f;
constexpr float kTextAwayY = -100.0f;
constexpr float kBubblesPopScale = 1.2f;
constexpr glm::vec3 kFishFrom{-20.0f, 90.7f, 0.0f};
// The fish comes in from x -20 to 0 and leaves towards 20, so it keeps swimming the same way
// through both halves.
constexpr float kFishAwayX = 20.0f;

}  // namespace

Loading* Loading::Instance() { return CoreState::Current().Store<LoadingSlot>().loading.Get(); }

void Loading::Start() {
    Super::Start();
    CoreState::Current().Store<LoadingSlot>().loading = this;
    // Read before the fades overwrite outlineColor: FadeAll takes red, green and blue from this
    // copy and replaces the alpha.
    if (Label* text = loadingTxt.Get()) effectColor = text->outlineColor;
    GetNode().SetActive(false);
}

void Loading::OnDestroy() {
    auto& slot = CoreState::Current().Store<LoadingSlot>();
    // Cleared only while the slot still names this screen, so destroying an older one does not
    // unregister a newer one that has taken its place.
    if (slot.loading.Get() == this) slot.loading = {};
    Super::OnDestroy();
}

void Loading::OnEnable() {
    Super::OnEnable();
    isHiding = false;
    if (Label* text = loadingTxt.Get()) text->SetText(TextU::GetText(kLoadingText));
}

CanvasGroup* Loading::FishGroup() {
    ClipPlayer* fish = skeletonGraphic.Get();
    if (!fish) return nullptr;
    Node& node = fish->GetNode();
    if (auto* group = node.Get<CanvasGroup>()) return group;
    // Added on first use; later calls find the same group through Get.
    return &node.Add<CanvasGroup>();
}

void Loading::ShowLoading() {
    GetNode().SetActive(true);
    if (Node* fish = fishRoot.Get(); fish && fish->ChildCount() > 0) GetWorld().Destroy(*fish->Child(0));
    if (Label* text = loadingTxt.Get()) {
        text->GetNode().SetLocalPosition(kTextFrom);
        TweenEx::LocalMoveYToU(&text->GetNode(), kTextRestY, kMoveTime);
    }
    if (Node* bubbles = paopao.Get()) {
        bubbles->SetLocalScale(kBubblesPopScale);
        TweenEx::ScaleToU(bubbles, 1.0f, kMoveTime);
    }
    if (Node* fish = fishRoot.Get()) {
        fish->SetLocalPosition(kFishFrom);
        TweenEx::LocalMoveXToU(fish, 0.0f, kMoveTime);
    }
    FadeAll(0, 1, false);
    if (CanvasGroup* fish = FishGroup()) {
        fish->alpha = 0;
        TweenEx::FadeToU(fish, 1.0f, kMoveTime);
    }
}

void Loading::HideLoading() {
    if (isHiding) return;
    if (Label* text = loadingTxt.Get()) TweenEx::LocalMoveYToU(&text->GetNode(), kTextAwayY, kMoveTime);
    if (Node* bubbles = paopao.Get()) TweenEx::ScaleToU(bubbles, kBubblesPopScale, kMoveTime);
    if (Node* fish = fishRoot.Get()) TweenEx::LocalMoveXToU(fish, kFishAwayX, kMoveTime);
    isHiding = true;
    FadeAll(1, 0, true);
    if (CanvasGroup* fish = FishGroup()) TweenEx::FadeToU(fish, 0.0f, kMoveTime);
}

void Loading::FadeAll(float from, float to, bool hideAtEnd) {
    // The tween's callbacks hold Refs and look them up at each step, so a part destroyed during
    // the fade is skipped. At x 0.5 the group, the outline and the shadow all have alpha 0.5.
    Ref<CanvasGroup> group = canvasGroup;
    Ref<Label> text = loadingTxt;
    const glm::vec4 hue = effectColor;
    auto apply = [group, text, hue](float x) {
        if (CanvasGroup* g = group.Get()) g->alpha = x;
        if (Label* t = text.Get()) {
            t->outlineColor = {hue.r, hue.g, hue.b, x};
            t->shadowColor = {hue.r, hue.g, hue.b, x};
        }
    };
    // Applied at once, so the screen does not show an alpha left from the previous fade until the
    // tween's first step.
    apply(from);
    // Getter and setter share this value, and it has to outlive the function because the tween
    // goes on after the return.
    auto value = std::make_shared<float>(from);
    Tween fade = TweenMakeU::MakeValueTween([value] { return *value; },
                                            [value, apply](float x) {
                                                *value = x;
                                                apply(x);
                                            },
                                            to, kFadeTime);
    fade.SetTarget(GetNode());
    // The fade takes 0.3 seconds and the moves 0.2, so the node goes off after the parts have had
    // time to arrive.
    if (hideAtEnd) fade.OnComplete(*this, [this] { GetNode().SetActive(false); });
}

}  // namespace vr
