// A toggle and the group that keeps one of several on. Setting a toggle tells its handlers only when its state
// changes; SetIsOnWithoutNotify changes it silently. In a group, switching one on first switches the one that was on
// off, so listeners hear the old one go before the new one comes; a group may allow every toggle off.
#pragma once
#include "engine/scene/FieldVisitor.h"
#include "engine/widgets/Listeners.h"
#include "engine/widgets/Selectable.h"

#include <vector>

namespace vr {

class ToggleGroup;

class Toggle : public Selectable {
    VR_COMPONENT(Toggle, Selectable)
public:
    bool isOn = false;
    Ref<ToggleGroup> group;
    // Shown while on: the tick or the lit knob.
    Ref<Node> checkmark;
    // Shown while off, when set.
    Ref<Node> offMark;
    Handler onValueChanged;
    VR_FIELDS(isOn, group, checkmark, offMark, onValueChanged)

public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    // Listeners get the new state.
    void AddListener(OwnedCallback<bool> listener) { listeners_.Add(std::move(listener)); }
    void RemoveAllListeners() { listeners_.Clear(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowMarks();
    Listeners<bool> listeners_;
};

class ToggleGroup : public Component {
    VR_COMPONENT(ToggleGroup, Component)
public:
    bool allowSwitchOff = false;
    VR_FIELDS(allowSwitchOff)

public:
    bool AnyTogglesOn() const;
    // The first toggle that is on, in the order they joined; null when none is.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    // A member is coming on: every other member goes off first.
    void TurnOthersOff(Toggle& on, bool notify);
    std::vector<Ref<Toggle>> members_;
};

}  // namespace vr
