/*
 * Flips an on/off state on click and lets a group keep at most one of its toggles on. Toggles join
 * their group on waking or through SetGroup, and Set asks the group to turn the others off before
 * it stores the new state. The group writes its members' state directly rather than through Set,
 * whose rule against switching off the last one would refuse.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(Toggle)
VR_REGISTER_COMPONENT(ToggleGroup)

void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* g = group.Get()) {
        g->Join(*this);
        // Done silently: if several members are saved as on, each one waking turns off those
        // already joined, so the last to wake stays on.
        if (isOn) g->TurnOthersOff(*this, false);
    }
    ShowMarks();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group.Get()) g->Leave(*this);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.Get()) old->Leave(*this);
    group = Ref<ToggleGroup>(value);
    if (value) {
        value->Join(*this);
        // Unlike on waking, toggles displaced by a newcomer tell their handlers.
        if (isOn) value->TurnOthersOff(*this, true);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    ToggleGroup* g = group.Get();
    // In a group that must keep one on, the one that is on stays on.
    if (!value && g && !g->allowSwitchOff && g->ActiveToggle() == this) return;
    if (value && g) g->TurnOthersOff(*this, notify);
    isOn = value;
    ShowMarks();
    if (!notify) return;
    // The bound handler may destroy the toggle before the listeners are called.
    const Ref<Toggle> self(this);
    if (onValueChanged.IsBound()) onValueChanged();
    if (self) listeners_(value);
}

void Toggle::ShowMarks() {
    if (Node* on = checkmark.Get()) on->SetActive(isOn);
    if (Node* off = offMark.Get()) off->SetActive(!isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void ToggleGroup::Join(Toggle& toggle) {
    // Both Awake and SetGroup join, so a toggle given its group before it wakes arrives twice and
    // is kept once.
    if (std::find(members_.begin(), members_.end(), Ref<Toggle>(toggle)) == members_.end())
        members_.emplace_back(toggle);
}

void ToggleGroup::Leave(Toggle& toggle) { std::erase(members_, Ref<Toggle>(toggle)); }

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& t : members_)
        if (t && t->isOn) return t.Get();
    return nullptr;
}

void ToggleGroup::TurnOthersOff(Toggle& on, bool notify) {
    // Works on a copy, since handlers may make toggles join or leave and so change members_ during
    // the loop.
    auto members = members_;
    for (const Ref<Toggle>& ref : members) {
        Toggle* t = ref.Get();
        if (!t || t == &on || !t->isOn) continue;
        t->isOn = false;
        t->ShowMarks();
        if (!notify) continue;
        if (t->onValueChanged.IsBound()) t->onValueChanged();
        // The handler just called may have destroyed this member.
        if (ref) t->listeners_(false);
    }
}

// Ignores allowSwitchOff, so even a group that must keep one on can be cleared from code.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    auto members = members_;
    for (const Ref<Toggle>& ref : members)
        if (Toggle* t = ref.Get(); t && t->isOn) {
            t->isOn = false;
            t->ShowMarks();
            if (!notify) continue;
            if (t->onValueChanged.IsBound()) t->onValueChanged();
            if (ref) t->listeners_(false);
        }
}

}  // namespace vr
