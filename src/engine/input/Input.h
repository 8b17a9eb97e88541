// Input as the game sees it: pointer presses, moves and releases (the mouse is a touch), keys by name, typed text,
// and the platform's signals (quit, focus lost and regained). Events come from the platform or are injected by the
// driver and tests through the same path, so both reach the game the same way.
#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class Window;

enum class PointerPhase : int32_t { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0};  // screen pixels of the drawing buffer, from the top left, y down
    int32_t pointer = 0;    // finger id; the mouse is 0
};

struct KeyEvent {
    std::string name;  // "Escape", "Back", "F1", "A", "1", "Return", "Backspace", "Left"...
    bool down = true;
};

// What the platform asks of the game this frame.
struct PlatformSignals {
    bool quit = false;
    bool focusLost = false;
    bool focusGained = false;
    bool resized = false;
};

class Input {
public:
    // Reads the platform's queued events into this frame's input. Escape also raises "Back".
    PlatformSignals PumpPlatform(Window* window);

    void InjectPointer(const PointerEvent& event);
    void InjectKey(std::string_view name, bool down);
    void InjectText(std::string_view text);

    const std::vector<PointerEvent>& Pointers() const { return pointers_; }
    const std::vector<KeyEvent>& Keys() const { return keys_; }
    const std::string& Text() const { return text_; }
    bool KeyPressed(std::string_view name) const;  // went down this frame
    bool KeyHeld(std::string_view name) const;
    bool PointerHeld() const { return !heldPointers_.empty(); }
    bool PointerDownThisFrame() const;
    glm::vec2 LastPointerPosition() const { return lastPosition_; }

    // Clears what belonged to this frame; held keys and pointers stay held.
    void EndFrame();

private:
    std::vector<PointerEvent> pointers_;
    std::vector<KeyEvent> keys_;
    std::string text_;
    std::set<std::string, std::less<>> heldKeys_;
    std::set<int32_t> heldPointers_;
    glm::vec2 lastPosition_{0};
};

}  // namespace vr
