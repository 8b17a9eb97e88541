// Reads SDL's event queue into Input: the mouse acts as one finger, touches as fingers, keys by their names.
#include "engine/input/Input.h"
#include "engine/render/Window.h"

#include <SDL.h>

namespace vr {
namespace {

// Mouse positions come in window units, which differ from drawable pixels on a high-density
// screen: with a window 800 wide and a drawable 1600 wide, x 100 becomes 200. A window of no size
// would divide by zero, so the position passes unchanged.
glm::vec2 ToDrawable(Window* window, float x, float y) {
    if (!window) return {x, y};
    glm::vec2 size = window->Size();
    glm::vec2 drawable = window->DrawableSize();
    if (size.x <= 0 || size.y <= 0) return {x, y};
    return {x * drawable.x / size.x, y * drawable.y / size.y};
}

}  // namespace

PlatformSignals Input::PumpPlatform(Window* window) {
    PlatformSignals signals;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return signals;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                signals.quit = true;
                break;
            case SDL_WINDOWEVENT:
                // Flags add up over the whole queue: focus lost and regained in one pump sets
                // both, without their order.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) signals.focusLost = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) signals.focusGained = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) signals.resized = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also makes mouse events out of touches; taking them would count a finger
                // twice, as its own events are handled below.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                InjectPointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                               ToDrawable(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // Moves arrive with no button held too, so a Move need not follow a Down.
                InjectPointer({PointerPhase::Move,
                               ToDrawable(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // SDL gives finger positions as fractions of the window: 0.5 across 1600 pixels is
                // 800.
                glm::vec2 size = window ? glm::vec2(window->DrawableSize()) : glm::vec2(1);
                PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                     : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
                // Adding 1 keeps finger 0 apart from the mouse's 0 in the held set.
                InjectPointer({phase,
                               {e.tfinger.x * size.x, e.tfinger.y * size.y},
                               static_cast<int32_t>(e.tfinger.fingerId + 1)});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat would otherwise make KeyPressed true again while a key stays down.
                if (e.key.repeat) break;
                InjectKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                InjectText(e.text.text);
                break;
            default:
                break;
        }
    }
    return signals;
}

}  // namespace vr
