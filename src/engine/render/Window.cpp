#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"

namespace vr {

namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 0;
constexpr glm::ivec2 kOffscreenDefaultSize{540, 960};
// Of the desktop's usable height, leaving room for the title bar and the task bar.
constexpr float kDesktopHeightShare = 0.9f;
constexpr float kPortraitAspect = 9.0f / 16.0f;

glm::ivec2 PortraitSizeForDesktop() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return kOffscreenDefaultSize;
    int h = static_cast<int>(static_cast<float>(usable.h) * kDesktopHeightShare);
    int w = static_cast<int>(static_cast<float>(h) * kPortraitAspect);
    int maxW = static_cast<int>(static_cast<float>(usable.w) * kDesktopHeightShare);
    if (w > maxW) {
        w = maxW;
        h = static_cast<int>(static_cast<float>(w) / kPortraitAspect);
    }
    return {std::max(w, 1), std::max(h, 1)};
}

void RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Which video drivers to try, in order; an empty name is SDL's own choice.
std::vector<std::string> DriversToTry(const WindowOptions& options) {
    if (options.offscreen) return {"offscreen"};
    if (const char* forced = std::getenv("SDL_VIDEODRIVER"); forced && *forced) return {forced};
    return {""};
}

// The GL driver stays loaded for the life of the process, as it would with the game's one window: closing and opening
// windows (tests do) then costs no driver reload, and the driver's own start-up allocations stay owned.
void KeepGlLoaded() {
    static const bool kept = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string driver;
    // The size that a window drawn elsewhere stands for, in pixels and in the desktop's units alike; zero for a
    // window whose own buffers are drawn in.
    glm::ivec2 standsFor{0, 0};

    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (!driver.empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

WindowResult Window::Open(const WindowOptions& options) {
    std::string failures;
    for (const std::string& driver : DriversToTry(options)) {
        if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        const std::string label = driver.empty() ? "desktop" : driver;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            failures += fmt::format("\n  {}: {}", label, SDL_GetError());
            continue;
        }
        // The input's poll takes every event there is each frame, so it needs no marker at the end of a poll: without
        // it a frame with no events is one pump and one look at the queue, where the marker was pushed and taken
        // again every frame.
        SDL_EventState(SDL_POLLSENTINEL, SDL_DISABLE);
        // Nor does a pump ask for joysticks or sensors, which the game opens none of.
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "0");
        auto impl = std::make_unique<Impl>();
        impl->driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "unknown";
        const bool offscreen = impl->driver == "offscreen";
        if (offscreen && driver.empty()) {
            // SDL's own choice falls back to drawing offscreen; a player's window never does that unseen.
            failures += "\n  desktop: no display";
            continue;
        }
        glm::ivec2 size = options.size;
        if (size.x <= 0 || size.y <= 0) size = offscreen ? kOffscreenDefaultSize : PortraitSizeForDesktop();

        RequestContextAttributes();
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // The device keeps a window's buffers (two of colour and one of stencil) from the start: one drawn elsewhere
        // needs none of that size.
        if (offscreen && options.drawsElsewhere) impl->standsFor = size;
        const glm::ivec2 surface = impl->standsFor.x > 0 ? glm::ivec2(1, 1) : size;
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        surface.x, surface.y, flags);
        if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
        if (!impl->window || !impl->context) {
            failures += fmt::format("\n  {} ({}): {}", label, impl->driver, SDL_GetError());
            continue;
        }
        SDL_GL_SetSwapInterval(options.vsync && !offscreen ? 1 : 0);
        KeepGlLoaded();
        Log::Info("window: {}x{} on the {} video driver", size.x, size.y, impl->driver);
        return {std::make_unique<Window>(std::move(impl)), {}};
    }
    return {nullptr,
            "Velvetrow could not open a window: no display was found, or it offers no OpenGL ES 3. Start it from a "
            "desktop session (velvetrow-drive plays the game without a display)." +
                failures};
}

glm::ivec2 Window::DrawableSize() const {
    if (impl_->standsFor.x > 0) return impl_->standsFor;
    glm::ivec2 s{0, 0};
    SDL_GL_GetDrawableSize(impl_->window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::Size() const {
    if (impl_->standsFor.x > 0) return impl_->standsFor;
    glm::ivec2 s{0, 0};
    SDL_GetWindowSize(impl_->window, &s.x, &s.y);
    return s;
}

void Window::Resize(glm::ivec2 size) {
    if (impl_->standsFor.x > 0) {
        impl_->standsFor = glm::max(size, glm::ivec2(1, 1));
        return;
    }
    SDL_SetWindowSize(impl_->window, size.x, size.y);
}
void Window::SetTitle(std::string_view title) { SDL_SetWindowTitle(impl_->window, std::string(title).c_str()); }
bool Window::Offscreen() const { return impl_->driver == "offscreen"; }
std::string_view Window::VideoDriver() const { return impl_->driver; }
uint32_t Window::PlatformId() const { return SDL_GetWindowID(impl_->window); }
void Window::Present() { SDL_GL_SwapWindow(impl_->window); }
void Window::MakeCurrent() { SDL_GL_MakeCurrent(impl_->window, impl_->context); }

}  // namespace vr
