/*
 * Gathers a frame's events in lists and, beside them, keeps sets of the keys and pointers still
 * down. Presses are looked up in the lists, holds in the sets. EndFrame empties only the lists, so
 * it must run after the game has read the frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace vr {

void Input::InjectPointer(const PointerEvent& event) {
    pointers_.push_back(event);
    lastPosition_ = event.position;
    if (event.phase == PointerPhase::Down) heldPointers_.insert(event.pointer);
    if (event.phase == PointerPhase::Up) heldPointers_.erase(event.pointer);
}

void Input::InjectKey(std::string_view name, bool down) {
    keys_.push_back({std::string(name), down});
    if (down)
        heldKeys_.emplace(name);
    else if (auto it = heldKeys_.find(name); it != heldKeys_.end())
        heldKeys_.erase(it);
    // One Escape press gives two events, Escape and then Back, and its release lifts both.
    if (name == "Escape") {
        keys_.push_back({"Back", down});
        if (down)
            heldKeys_.emplace("Back");
        else if (auto it = heldKeys_.find(std::string_view("Back")); it != heldKeys_.end())
            heldKeys_.erase(it);
    }
}

void Input::InjectText(std::string_view text) { text_ += text; }

bool Input::KeyPressed(std::string_view name) const {
    // A key pressed and released within one frame still counts here, though KeyHeld is already
    // false.
    return std::any_of(keys_.begin(), keys_.end(), [&](const KeyEvent& k) { return k.down && k.name == name; });
}

bool Input::KeyHeld(std::string_view name) const { return heldKeys_.find(name) != heldKeys_.end(); }

bool Input::PointerDownThisFrame() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const PointerEvent& p) { return p.phase == PointerPhase::Down; });
}

void Input::EndFrame() {
    pointers_.clear();
    keys_.clear();
    text_.clear();
}

}  // namespace vr
