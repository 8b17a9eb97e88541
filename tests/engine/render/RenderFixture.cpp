#include "RenderFixture.h"

#include <cstdlib>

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
    renderer_.reset();
    window_.reset();
}

void RenderFixture::SetUp() { ASSERT_TRUE(renderer_) << "no offscreen OpenGL ES context"; }

Bitmap RenderFixture::Frame(const std::function<void(Renderer&)>& draw, Color clear) {
    renderer_->BeginFrame(window_->DrawableSize(), clear);
    draw(*renderer_);
    renderer_->EndFrame();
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
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

std::string Describe(Rgba8 c) { return fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }

}  // namespace vr::test
