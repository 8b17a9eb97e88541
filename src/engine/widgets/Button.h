// A button: a click when the player presses and lets go over it, if it is interactable. The template's onClick
// handler runs first, then listeners added by code. Every release of a press sounds the click, wherever it ends, as
// the kit's buttons do; a button that sounds otherwise overrides PlayPressSound or empties `sound`.
#pragma once
#include "engine/scene/FieldVisitor.h"
#include "engine/widgets/Listeners.h"
#include "engine/widgets/Selectable.h"

#include <string>

namespace vr {

class Button : public Selectable {
    VR_COMPONENT(Button, Selectable)
public:
    Handler onClick;
    std::string sound = "Common/SFX_ButtonClick";
    VR_FIELDS(onClick, sound)

public:
    void AddListener(OwnedCallback<> listener) { listeners_.Add(std::move(listener)); }
    void RemoveAllListeners() { listeners_.Clear(); }
    // A click from code: what a release over an interactable button does.
    void Click();

    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

protected:
    virtual void PlayPressSound();

private:
    Listeners<> listeners_;
};

}  // namespace vr
