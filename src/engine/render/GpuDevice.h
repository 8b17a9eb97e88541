// The OpenGL ES side of the renderer: the sprite programs, the vertex buffer, textures and the stencil. It keeps GL
// types out of every header; only the renderer and the texture table use it.
#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawStyle.h"
#include "engine/render/PageChanges.h"

namespace vr {

struct CoverageBitmap;
struct TextureOptions;

// What a batch's program does beyond texture times tint and light, as bits. A batch of ordinary sprites and text has
// none and draws with the plain program; each effect brings its own few lines, compiled in only where a batch uses
// them, so that no pixel pays for an effect it does not show.
enum ShaderFeature : uint32_t {
    kShadeTone = 1u << 0,  // an added colour, or a lift towards white
    kShadeGrey = 1u << 1,
    kShadeFill = 1u << 2,
    kShadeClip = 1u << 3,
    kShadeHole = 1u << 4,
    kShadeBlur = 1u << 5,
    kShadeFlowLight = 1u << 6,
    kShadeOuterGlow = 1u << 7,
    kShadeRipple = 1u << 8,
    kShadeCutoff = 1u << 9,  // a mask's picture, cut where its alpha falls short
};
// Effects cheap enough that a batch's other draws may run their code for nothing, and that handle a draw without
// them as if they were not there: draws that differ only in these still merge. The rest read the picture many times
// over, or what lies beneath, and get a batch of their own.
inline constexpr uint32_t kShadeSharedFeatures = kShadeTone | kShadeGrey | kShadeFill | kShadeClip | kShadeHole;

// One vertex of the batching sprite programs. Per-draw looks ride along so that they never split a batch.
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

// Work a draw may leave out because it would give the same pixels.
struct DrawShortcuts {
    // Reads the picture at the nearest texel: for draws that read it one texel to a pixel at texel centres.
    bool unfiltered = false;
    // Writes its colour without blending: for draws whose colour is wholly opaque on every pixel.
    bool opaque = false;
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
    // A texture of clear pixels, of colour or of coverage, sent a band at a time (the device leaves a new texture's
    // pixels undefined).
    uint32_t CreateClearTexture(glm::ivec2 size, bool coverage, const TextureOptions& options);
    void UpdateTexture(uint32_t texture, glm::ivec2 at, const Bitmap& bitmap);
    // Sends one box of `whole` to the same box of the texture.
    void UpdateTexturePart(uint32_t texture, const Bitmap& whole, PixelBox box);
    // A texture of one channel that samples as white at that alpha (premultiplied: the channel in all four).
    uint32_t CreateCoverageTexture(const CoverageBitmap& coverage, const TextureOptions& options);
    void UpdateCoveragePart(uint32_t texture, const CoverageBitmap& whole, PixelBox box);
    void UpdateCoverage(uint32_t texture, glm::ivec2 at, const CoverageBitmap& coverage);
    void DeleteTexture(uint32_t texture);

    // `own` draws into a buffer of the device's own in place of the window's: for frames drawn on demand, which
    // nobody sees in the window. Where the device can draw it the window's way up, it gives the window's pixels.
    void BeginFrame(glm::ivec2 size, Color clear, bool own = false);
    void Upload(std::span<const SpriteVertex> vertices, std::span<const uint32_t> indices);
    // Seconds that moving looks (flowing light) run on.
    void SetTime(float seconds);
    void SetView(const glm::mat4& viewProjection, const Rect& pixelViewport);
    // Clears a rectangle of the buffer (pixels from the bottom left), colour and stencil.
    void Clear(const Rect& pixels, Color color);
    // Copies what has been drawn so far within `pixels` (from the bottom left) into the grab texture, at the same
    // place, for later draws to read; the rest of the grab keeps what it held.
    void Grab(const Rect& pixels);
    uint32_t GrabTexture() const { return grab_; }
    // `second` is the texture a look reads besides its picture; 0 binds none. `features` picks the program.
    void Draw(uint32_t texture, uint32_t second, BlendMode blend, Stencil stencil, int stencilRef, float alphaCutoff,
              uint32_t features, uint32_t firstIndex, uint32_t indexCount, DrawShortcuts shortcuts = {});
    void Finish();
    // Straight RGBA, rows top to bottom, of the buffer the last frame was drawn into.
    Bitmap ReadPixels(glm::ivec2 size) const;
    // Frees the grab of what was drawn and lets go of the textures the last frame drew with, so that a texture freed
    // after it leaves the device at once: for frames read back now and then, which need nothing of the last one.
    // What was drawn stays in its buffer.
    void LetGoOfDrawing();
    // Frees the buffer of the device's own with the frame drawn in it (10 MB at a phone's size on the software
    // device): for frames read back only now and then. The next frame drawn there makes it again.
    void LetGoOfOwnBuffer();

private:
    struct Program {
        uint32_t name = 0;
        int viewProjection = -1;
        int alphaCutoff = -1;
        int time = -1;
        int viewport = -1;
        int target = -1;
        // The view values it holds are those of this stamp.
        uint64_t stamp = 0;
    };

    Program& ProgramFor(uint32_t features);
    // The framebuffer of the device's own, made or remade at this size.
    uint32_t OwnTarget(glm::ivec2 size);
    void DeleteOwnTarget();
    // Binds the program and brings its view values up to date.
    void Use(Program& program);

    std::unordered_map<uint32_t, Program> programs_;
    uint32_t current_ = 0;
    // What every program is to see; the stamp grows whenever one changes.
    glm::mat4 viewProjection_{1.0f};
    glm::vec4 viewport_{0.0f};
    float time_ = 0.0f;
    uint64_t stamp_ = 1;
    uint32_t vao_ = 0;
    uint32_t vbo_ = 0;
    uint32_t ibo_ = 0;
    glm::ivec2 frameSize_{0, 0};
    uint32_t grab_ = 0;
    // Reads the nearest texel and clamps, whatever the bound texture asks.
    uint32_t nearest_ = 0;
    // Whether GL_BLEND is on, which opaque draws turn off.
    bool blending_ = true;
    glm::ivec2 grabSize_{0, 0};
    // Whether the device's own buffer is drawn the window's way up; the buffer (0: none yet) with its colour and
    // stencil; and the framebuffer the last frame drew in.
    bool ownTargetFlips_ = false;
    uint32_t ownTarget_ = 0;
    uint32_t ownColor_ = 0;
    uint32_t ownStencil_ = 0;
    glm::ivec2 ownSize_{0, 0};
    uint32_t target_ = 0;
    size_t vboBytes_ = 0;
    size_t iboBytes_ = 0;
};

}  // namespace vr
