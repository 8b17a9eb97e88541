#include "ui/widgets/TipU.h"

#include "core/CoreState.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/RichTextEx.h"

namespace vr {

VR_REGISTER_COMPONENT(TipU)

namespace {
struct TipUSlot {
    Ref<TipU> tips;
};
}  // namespace

TipU* TipU::instance() { return CoreState::Current().Store<TipUSlot>().tips.Get(); }

void TipU::Awake() {
    Super::Awake();
    CoreState::Current().Store<TipUSlot>().tips = this;
}

void TipU::OnDestroy() {
    auto& slot = CoreState::Current().Store<TipUSlot>();
    if (slot.tips.Get() == this) slot.tips = {};
    Super::OnDestroy();
}

void TipU::Start() {
    Super::Start();
    Init();
}

void TipU::Init() {
    texts.clear();
    Node* source = GetNode().Find(kTextChild);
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
    node.SetActive(true);
    if (auto* rich = node.Get<RichTextEx>())
        rich->SetTextStr(content);
    else if (auto* label = node.Get<Label>())
        label->SetText(content);
    if (auto* label = node.Get<Label>()) label->color = color;
    TweenEx::LocalMoveYToU(&node, kRise, costTime).OnComplete(*this, [this, tip] {
        Node* done = tip.Get();
        if (!done) return;
        done->SetLocalPosition({0, 0, 0});
        done->SetActive(false);
        texts.push_back(tip);
    });
}

}  // namespace vr
