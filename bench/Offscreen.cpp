#include "Offscreen.h"

#include <cstdio>

namespace vr::bench {

bool OpenOffscreen(glm::ivec2 size, std::unique_ptr<Window>& window, std::unique_ptr<Renderer>& renderer) {
    WindowOptions options;
    options.size = size;
    options.offscreen = true;
    WindowResult result = Window::Open(options);
    if (!result.window) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return false;
    }
    window = std::move(result.window);
    renderer = std::make_unique<Renderer>(window.get());
    return true;
}

}  // namespace vr::bench
