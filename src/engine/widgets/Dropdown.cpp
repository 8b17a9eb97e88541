/*
 * Keeps a chosen index within a '|'-separated list of entries, and builds the pop-up list afresh
 * each time it opens. A click calls Show, which makes a full-screen layer under the root canvas
 * with a panel and one button per entry. Pressing a row goes through Choose, which closes the list
 * and then sets the value; pressing the shade just closes it. The list_ reference is the only
 * record of being open, and value changes pass through Set.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(Dropdown)

namespace {

// Chooses one row of the open list.
class DropdownRow : public Button {
    VR_COMPONENT(DropdownRow, Button)
public:
    Ref<Dropdown> owner;
    int32_t index = 0;
};

// The layer under the open list: a press on it closes the list.
class DropdownShade : public PointerHandler {
    VR_COMPONENT(DropdownShade, PointerHandler)
public:
    Ref<Dropdown> owner;
    uint32_t PointerEvents() const override { return kPointerDown; }
    void OnPointerDown(PointerEventData&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};

}  // namespace

std::vector<std::string> Dropdown::Options() const {
    std::vector<std::string> out;
    size_t start = 0;
    // An empty string gives no entries, while a trailing bar gives an empty last one: "A|" becomes
    // "A" and "". The <= lets that last pass run with start equal to the size.
    while (start <= items.size() && !items.empty()) {
        size_t bar = items.find('|', start);
        if (bar == std::string::npos) bar = items.size();
        out.push_back(items.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}

void Dropdown::SetOptions(const std::vector<std::string>& options) {
    items.clear();
    // An entry must not contain '|', or Options will split it in two.
    for (size_t i = 0; i < options.size(); ++i) items += (i ? "|" : "") + options[i];
    Set(value, true);
    // Set leaves the caption alone when the index stays the same, yet the text at that index may
    // be new, as when "A|B" becomes "A|C" with value 1.
    ShowCaption();
}

void Dropdown::Awake() {
    Selectable::Awake();
    // Brings a value from the template into range without telling the handlers.
    Set(value, false);
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Set(int32_t v, bool notify) {
    const int32_t count = static_cast<int32_t>(Options().size());
    // With no entries the upper bound is held at 0, so the value becomes 0 and never -1.
    v = std::clamp(v, 0, std::max(count - 1, 0));
    if (v == value) return;
    value = v;
    ShowCaption();
    if (!notify) return;
    // The handler may destroy this drop-down, so the listeners are reached only if the reference
    // still holds.
    const Ref<Dropdown> self(this);
    if (onValueChanged.IsBound()) onValueChanged();
    if (self) listeners_(value);
}

void Dropdown::ShowCaption() {
    Label* label = caption.Get();
    if (!label) return;
    const auto options = Options();
    label->SetText(value >= 0 && value < static_cast<int32_t>(options.size()) ? options[static_cast<size_t>(value)]
                                                                              : std::string());
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsOpen())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsOpen() || !IsActiveAndEnabled()) return;
    const Canvas* canvas = Canvas::Of(GetNode());
    if (!canvas) return;
    Node& root = const_cast<Canvas&>(canvas->RootCanvas()).GetNode();
    World& world = GetWorld();

    // A layer over the whole screen at the list's order; pressing it anywhere but the list closes the list.
    Node& layer = world.CreateNode("DropdownList", &root);
    RectTransform::Of(layer).Stretch();
    auto& order = layer.Add<Canvas>();
    order.overrideSorting = true;
    order.sortingOrder = listOrder;
    layer.Add<RaycastTarget>();
    layer.Add<DropdownShade>().owner = Ref<Dropdown>(this);

    const RectTransform& own = RectTransform::Of(GetNode());
    const auto options = Options();
    Node& panel = layer.AddChild("List");
    auto& panelRect = panel.Add<RectTransform>();
    const float width = own.Width();
    // Ten pixels of margin at top and bottom: three rows of 90 make 290.
    const float height = rowHeight * static_cast<float>(options.size()) + 20.0f;
    panelRect.SetSizeDelta({width, height});
    // Just below the drop-down's box, in the layer's units; above it when there is no room below on the screen.
    constexpr float kGap = 6.0f;
    const Rect box = own.WorldRect();
    const glm::vec2 below(layer.WorldToLocal(glm::vec3(box.Center().x, box.min.y, 0.0f)));
    const glm::vec2 above(layer.WorldToLocal(glm::vec3(box.Center().x, box.max.y, 0.0f)));
    const Rect screen = RectTransform::Of(layer).LocalRect();
    // With the screen's lower edge at -960, the box's at -700 and a height of 290, the list would
    // end at -996, so there is no room below.
    const bool roomBelow = below.y - kGap - height >= screen.min.y;
    const bool roomAbove = above.y + kGap + height <= screen.max.y;
    // When neither side has room, the list still opens below.
    if (roomBelow || !roomAbove) {
        panelRect.SetPivot({0.5f, 1.0f});
        panelRect.SetAnchoredPosition(below - glm::vec2(0.0f, kGap));
    } else {
        panelRect.SetPivot({0.5f, 0.0f});
        panelRect.SetAnchoredPosition(above + glm::vec2(0.0f, kGap));
    }
    auto& back = panel.Add<Image>();
    back.picture = listPicture;
    back.type = listPicture.empty() ? ImageType::Simple : ImageType::Sliced;
    if (listPicture.empty()) back.color = {0.99f, 0.96f, 0.93f, 1.0f};

    for (size_t i = 0; i < options.size(); ++i) {
        Node& row = panel.AddChild("Row" + std::to_string(i));
        auto& rect = row.Add<RectTransform>();
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetSizeDelta({width - 20.0f, rowHeight - 6.0f});
        // Counts down from the panel's top: with 90-pixel rows the positions are -55, -145 and
        // -235. Each row is 6 pixels shorter than its share, which leaves the gaps.
        rect.SetAnchoredPosition({0.0f, -10.0f - rowHeight * (static_cast<float>(i) + 0.5f)});
        auto& image = row.Add<Image>();
        image.picture = rowPicture;
        image.type = rowPicture.empty() ? ImageType::Simple : ImageType::Sliced;
        const bool chosen = static_cast<int32_t>(i) == value;
        // Without a row picture, unchosen rows are fully transparent and the panel shows through.
        image.color =
            chosen ? glm::vec4(1.0f, 0.86f, 0.9f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, rowPicture.empty() ? 0.0f : 1.0f);
        auto& pick = row.Add<DropdownRow>();
        pick.owner = Ref<Dropdown>(this);
        pick.index = static_cast<int32_t>(i);
        pick.AddListener(OwnedCallback<>(pick, [&pick] {
            if (Dropdown* d = pick.owner.Get()) d->Choose(pick.index);
        }));
        Node& text = row.AddChild("Label");
        text.Add<RectTransform>().Stretch();
        auto& label = text.Add<Label>();
        // Rows copy the caption's look; without a caption they keep the label's defaults.
        if (const Label* look = caption.Get()) {
            label.font = look->font;
            label.fontSize = look->fontSize;
            label.bold = look->bold;
            label.color = look->color;
            label.outlineWidth = look->outlineWidth;
            label.outlineColor = look->outlineColor;
        }
        label.SetText(options[i]);
    }
    // From here IsOpen is true and Hide can find the layer.
    list_ = Ref<Node>(layer);
}

void Dropdown::Choose(int32_t index) {
    // Closing first means the handlers run with the list already shut, and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (Node* list = list_.Get()) GetWorld().Destroy(*list);
    // Cleared at once, so IsOpen turns false and a second Hide does nothing.
    list_ = {};
}

}  // namespace vr
