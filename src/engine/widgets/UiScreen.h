// The screen the canvases fit: its size in drawing-buffer pixels, the safe area a notch leaves, and the design units
// derived from them. The engine sets it each frame; tests set it directly. Screen pixels here count from the bottom
// left, y up, as the safe area does on phones.
#pragma once
#include "engine/render/DrawStyle.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace vr {

class Component;

class UiScreen {
public:
    static glm::ivec2 Size() { return State().size; }
    // The part of the screen clear of notches and rounded corners, in pixels from the bottom left; the whole screen
    // unless a device says otherwise.
    static Rect SafeArea();
    static void Set(glm::ivec2 size);
    // A new screen with no safe area of its own: the engine starts with it.
    static void Reset(glm::ivec2 size);
    static void SetSafeArea(const Rect& pixels);
    // Grows each time the size or the safe area changes, so that fitters can tell cheaply.
    static uint64_t Serial() { return State().serial; }
    // Takes a fitter that has fitted the screen as it is out of the frame loop until the screen next changes.
    static void RestUntilChanged(Component& fitter);

    // The design height of the screen: h * 1080 / w, in whole pixels.
    static int DesignHeight();
    // Design pixels per screen pixel.
    static float DesignPerPixel();
    // How far the safe area's top sits below the screen's top, as the raw pixel offset that screens apply:
    // (safe height - screen height) * 0.5.
    static float SafeTopOffset();

private:
    struct Values {
        glm::ivec2 size{1080, 1920};
        Rect safe{};
        bool safeSet = false;
        uint64_t serial = 1;
    };
    static Values& State();
    static void Changed();
};

}  // namespace vr
