// The OpenGL ES side of the renderer: the sprite shader, the vertex buffer, textures and the stencil. It keeps GL types
// out of every header; only the renderer and the texture table use it.
#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawStyle.h"

namespace vr {

struct TextureOptions;

// One vertex of the batching sprite shader. Per-draw looks ride along so that they never split a batch.
struct SpriteVertex {
    glm::vec2 position;  // world
    glm::vec2 uv;        // v up
    uint32_t tint;       // straight RGBA8, transparency folded into alpha
    uint32_t add;        // RGB: added colour pre-weighted by its alpha; A: grey amount
    glm::vec4 effects;   // light, glow, blur offset, shader kind
    glm::vec2 fillCoord;
    glm::vec4 fill;      // method (0 none, 1 linear, 2 radial90, 3 radial180, 4 radial360), amount, reverse, unused
    glm::vec4 clipRect;  // world min x, min y, max x, max y
    glm::vec2 clipSoft;
    // The shader kind's own values (see SpriteLook), its colour, and a coordinate that varies over the draw.
    glm::vec4 lookA;
    glm::vec4 lookB;
    uint32_t lookColor;  // straight RGBA8
    glm::vec4 lookCoord;
    glm::vec4 lookC;
};

class GpuDevice {
public:
    enum class Stencil : uint8_t { Off, Test, Increment, Decrement };

    // Needs a current OpenGL ES 3 context.
    GpuDevice();
    ~GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;

    uint32_t CreateTexture(const Bitmap& bitmap, const TextureOptions& options);
    void UpdateTexture(uint32_t texture, glm::ivec2 at, const Bitmap& bitmap);
    void DeleteTexture(uint32_t texture);

    void BeginFrame(glm::ivec2 size, Color clear);
    void Upload(std::span<const SpriteVertex> vertices, std::span<const uint32_t> indices);
    // Seconds that moving looks (flowing light) run on.
    void SetTime(float seconds);
    void SetView(const glm::mat4& viewProjection, const Rect& pixelViewport);
    // Clears a rectangle of the buffer (pixels from the bottom left), colour and stencil.
    void Clear(const Rect& pixels, Color color);
    // Copies what has been drawn so far into the grab texture, which later draws may read.
    void Grab();
    uint32_t GrabTexture() const { return grab_; }
    // `second` is the texture a look reads besides its picture; 0 binds none.
    void Draw(uint32_t texture, uint32_t second, BlendMode blend, Stencil stencil, int stencilRef, float alphaCutoff,
              uint32_t firstIndex, uint32_t indexCount);
    void Finish();
    // Straight RGBA, rows top to bottom.
    Bitmap ReadPixels(glm::ivec2 size) const;

private:
    uint32_t program_ = 0;
    uint32_t vao_ = 0;
    uint32_t vbo_ = 0;
    uint32_t ibo_ = 0;
    int viewProjectionLoc_ = -1;
    int alphaCutoffLoc_ = -1;
    int timeLoc_ = -1;
    int viewportLoc_ = -1;
    int targetLoc_ = -1;
    glm::ivec2 frameSize_{0, 0};
    uint32_t grab_ = 0;
    glm::ivec2 grabSize_{0, 0};
    size_t vboBytes_ = 0;
    size_t iboBytes_ = 0;
};

}  // namespace vr
