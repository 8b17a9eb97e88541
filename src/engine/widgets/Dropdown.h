// A drop-down: a caption showing the chosen entry, and a list that opens over everything when pressed, below the
// caption or, near the bottom of the screen, above it. The value is
// the chosen entry's position; setting it clamps it to the entries and tells the handlers only when the entry
// changes. A press outside the open list closes it.
#pragma once
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Listeners.h"
#include "engine/widgets/Selectable.h"

#include <string>
#include <vector>

namespace vr {

class Dropdown : public Selectable {
    VR_COMPONENT(Dropdown, Selectable)
public:
    // The entries, separated by '|', as templates give them.
    std::string items;
    int32_t value = 0;
    Ref<Label> caption;
    Handler onValueChanged;
    // The open list: its panel's picture and each row's height, in design pixels.
    std::string listPicture;
    std::string rowPicture;
    float rowHeight = 90.0f;
    // The sorting order the open list shows at: over every window.
    int32_t listOrder = 30000;
    VR_FIELDS(items, value, caption, onValueChanged, listPicture, rowPicture, rowHeight, listOrder)

public:
    std::vector<std::string> Options() const;
    void SetOptions(const std::vector<std::string>& options);
    int32_t Value() const { return value; }
    void SetValue(int32_t v) { Set(v, true); }
    void SetValueWithoutNotify(int32_t v) { Set(v, false); }
    void AddListener(OwnedCallback<int32_t> listener) { listeners_.Add(std::move(listener)); }
    void RemoveAllListeners() { listeners_.Clear(); }

    void Show();
    void Hide();
    bool IsOpen() const { return static_cast<bool>(list_); }
    // The open list's rows, for tests and the driver.
    Node* ListNode() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

private:
    void Set(int32_t v, bool notify);
    void ShowCaption();
    void Choose(int32_t index);
    Ref<Node> list_;
    Listeners<int32_t> listeners_;
};

}  // namespace vr
