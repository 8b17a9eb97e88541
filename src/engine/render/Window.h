// The game's window and its OpenGL ES 3 context: a resizable window on a desktop, or SDL's offscreen driver when there
// is no display, so that tests and the headless driver draw for real.
#pragma once
#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace vr {

struct WindowOptions {
    std::string title = "Velvetrow";
    // Pixels; zero picks a portrait window that fits the desktop (or a phone-sized buffer when offscreen).
    glm::ivec2 size{0, 0};
    // Skips any display and draws into an offscreen buffer: the driver and the tests.
    bool offscreen = false;
    // Offscreen only: the renderer draws into a buffer of its own, so the window's drawing buffers are kept to a
    // pixel while the window keeps the size asked for (a headless game's frames are drawn only on demand).
    bool drawsElsewhere = false;
    bool vsync = true;
};

class Window;

struct WindowResult {
    std::unique_ptr<Window> window;
    std::string error;  // why no window could be opened, worded for the player
};

class Window {
public:
    // Tries the desktop first, then the offscreen driver; with neither, says why in the result's error.
    static WindowResult Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the drawing buffer in pixels, which is what the renderer and the cameras work in.
    glm::ivec2 DrawableSize() const;
    // The window's size in the desktop's units, which pointer events use.
    glm::ivec2 Size() const;
    void Resize(glm::ivec2 size);
    void SetTitle(std::string_view title);
    bool Offscreen() const;
    std::string_view VideoDriver() const;
    // The id of the window in the platform's events, so that input can tell our window's events apart.
    uint32_t PlatformId() const;
    // Shows the frame just drawn.
    void Present();
    // Makes this window's context current again (several windows exist only in tests).
    void MakeCurrent();

    struct Impl;
    // Only Open can make an Impl.
    explicit Window(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace vr
