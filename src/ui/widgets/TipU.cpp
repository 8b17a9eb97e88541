/*
 * Shows short text lines that rise and vanish, using a fixed pool of copied nodes. `Init` fills
 * the queue of free copies; `Show` takes the front one, places it below the lines still rising and
 * starts its tween, whose completion hides the copy and queues it again. The static `ShowTip`
 * reaches the pool through a slot in `CoreState`, which `Awake` fills and `OnDestroy` empties.
 */
#include "ui/widgets/TipU.h"

#include "core/CoreState.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/RichTextEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(TipU)

namespace {
struct TipUSlot {
    Ref<TipU> tips;
};

// Falls back to the rise distance when the node has no rect or the rect has no positive height.
float LineHeight(const Node& tip) {
    if (const auto* rect = tip.Get<RectTransform>(); rect && rect->SizeDelta().y > 0) return rect->SizeDelta().y;
    return TipU::kRise;
}
}  // namespace

TipU* TipU::instance() { return CoreState::Current().Store<TipUSlot>().tips.Get(); }

void TipU::Awake() {
    Super::Awake();
    CoreState::Current().Store<TipUSlot>().tips = this;
}

void TipU::OnDestroy() {
    auto& slot = CoreState::Current().Store<TipUSlot>();
    // Cleared only if it still points here: another `TipU` may have woken and taken the slot
    // before this one was destroyed.
    if (slot.tips.Get() == this) slot.tips = {};
    Super::OnDestroy();
}

void TipU::Start() {
    Super::Start();
    Init();
}

void TipU::Init() {
    texts.clear();
    rising_.clear();
    Node* source = GetNode().Find(kTextChild);
    // Without the child, `text` is null and the pool stays empty, so `Show` returns without doing
    // anything.
    text = source;
    if (!source) return;
    for (int32_t i = 0; i < initCount; ++i) {
        Node& copy = GetWorld().Instantiate(*source, &GetNode());
        copy.SetLocalPosition({0, 0, 0});
        copy.SetActive(false);
        texts.emplace_back(copy);
    }
}

void TipU::ShowTip(const std::string& content, float costTime, std::optional<glm::vec4> color) {
    if (TipU* tips = instance()) tips->Show(content, costTime, color.value_or(glm::vec4{1, 1, 1, 1}));
}

void TipU::Show(const std::string& content, float costTime, glm::vec4 color) {
    while (!texts.empty() && !texts.front()) texts.pop_front();
    if (texts.empty()) return;
    Ref<Node> tip = texts.front();
    texts.pop_front();
    Node& node = *tip;
    // A tip raised while others are still rising starts a line under where the lowest of them started: all rise
    // along the same curve, so the later one never closes on the one above it.
    std::erase_if(rising_, [](const Rising& r) { return !r.tip || !r.tip->ActiveSelf(); });
    float startY = 0;
    // With lines that started at 0 and -30, each 30 high, the new one starts at -60. With none
    // rising it starts at 0.
    for (const Rising& other : rising_) startY = std::min(startY, other.startY - LineHeight(*other.tip));
    node.SetLocalPosition({0, startY, 0});
    node.SetActive(true);
    rising_.push_back({tip, startY});
    if (auto* rich = node.Get<RichTextEx>())
        rich->SetTextStr(content);
    else if (auto* label = node.Get<Label>())
        label->SetText(content);
    // Applies to the rich case too, where the label beside the companion takes the colour. It is
    // set on each use because a reused copy still has its last tip's colour.
    if (auto* label = node.Get<Label>()) label->color = color;
    TweenEx::LocalMoveYToU(&node, startY + kRise, costTime).OnComplete(*this, [this, tip] {
        // The copy may have been destroyed during the rise; it is then not put back in the queue.
        Node* done = tip.Get();
        if (!done) return;
        done->SetLocalPosition({0, 0, 0});
        done->SetActive(false);
        std::erase_if(rising_, [&](const Rising& r) { return r.tip == tip; });
        // Queued at the back, so the copy that has been free longest is taken next.
        texts.push_back(tip);
    });
}

}  // namespace vr
