/*
 * Opens one hidden window and renderer for a whole test suite and lends them to its tests through
 * static members. A frame is begun, drawn by the caller's function, ended, read back and then
 * presented, in that order. If the window could not be opened the renderer stays null, and the
 * check before each test fails there instead of letting the test use it.
 */
#include "RenderFixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "engine/assets/PictureLibrary.h"

namespace vr::test {

std::unique_ptr<Window> RenderFixture::window_;
std::unique_ptr<Renderer> RenderFixture::renderer_;

void RenderFixture::SetUpTestSuite() {
    WindowOptions options;
    options.size = kSize;
    options.offscreen = true;
    WindowResult result = Window::Open(options);
    ASSERT_TRUE(result.window) << result.error;
    window_ = std::move(result.window);
    renderer_ = std::make_unique<Renderer>(window_.get());
}

void RenderFixture::TearDownTestSuite() {
    // The renderer was given a raw pointer to the window, so it goes first, while the window still
    // exists.
    renderer_.reset();
    window_.reset();
}

void RenderFixture::SetUp() { ASSERT_TRUE(renderer_) << "no offscreen OpenGL ES context"; }

Bitmap RenderFixture::Frame(const std::function<void(Renderer&)>& draw, Color clear) {
    renderer_->BeginFrame(window_->DrawableSize(), clear);
    draw(*renderer_);
    renderer_->EndFrame();
    // The picture is read before presenting, since a buffer swap may leave the back buffer's
    // contents undefined.
    Bitmap shot = renderer_->Capture();
    window_->Present();
    return shot;
}

TextureId RenderFixture::Solid(Rgba8 color, glm::ivec2 size) {
    Bitmap b(size.x, size.y);
    std::fill(b.pixels.begin(), b.pixels.end(), color);
    return renderer_->GetTextures().Create(b);
}

bool Near(Rgba8 a, Rgba8 b, int tolerance) {
    // The channels are promoted to int before subtraction, so a difference can be negative and
    // does not wrap.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

std::string Describe(Rgba8 c) { return fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }

std::unique_ptr<PictureLibrary> RedOverBluePictures(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::create_directories(folder / "assets/art");
    // The stream is a temporary, closed at the end of this statement, so the drawing is fully
    // written before the library is made.
    std::ofstream(folder / "assets/art" / fmt::format("{}.svg", name))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
           R"(<rect width="100" height="50" fill="#ff0000"/><rect y="50" width="100" height="50" fill="#0000ff"/>)"
           R"(</svg>)";
    PictureLibrary::Options options;
    options.root = folder / "assets";
    options.atlas.pageSize = 256;
    return std::make_unique<PictureLibrary>(options);
}

}  // namespace vr::test
