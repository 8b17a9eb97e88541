// Draws one frame from a list of commands, merging draws that share a texture, a blend, a mask state and a program
// into one draw call. Consecutive draws merge as they come; a later draw also joins an earlier call of its kind when
// it overlaps nothing drawn in between, which cannot change a pixel (masks, cameras and reads of the frame keep their
// places). Everything a draw may vary beyond that (tint, light, fills, clipping) travels per vertex. Ordinary sprites
// and text draw with a plain texture-times-tint program; a batch that uses an effect draws with a program made for it,
// and the effects that read the picture many times over keep their draws apart from the rest. Without a window it still
// batches and counts, so headless runs report the same figures. A frame goes to the GPU as it ends, or, when no one
// watches every frame (the driver), is kept and drawn only when something asks to see it.
#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawStyle.h"
#include "engine/render/Textures.h"

namespace vr {

class GpuDevice;
class Window;
class SpriteLook;
struct SpriteVertex;

// UV rectangles are in texture units with v up: (0, 0) is the bitmap's bottom-left corner.
Rect UvFromPixels(Rect pixels, glm::ivec2 textureSize);  // pixels from the bitmap's top left, y down
// From coordinates whose v counts down from the top row (atlas placements, glyph slots): (u0, v0) top left.
Rect UvFromTopDown(float u0, float v0, float u1, float v1);

// One textured quad. A null texture draws solid colour.
struct SpriteDraw {
    TextureId texture;
    glm::mat4 world{1.0f};
    Rect rect;  // in local units, already offset by the pivot
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    DrawStyle style;
    // Every texel that the draw can read has full alpha (a picture known to be wholly opaque, whose border repeats
    // its edge): drawn untinted in the plain look, it hides what lies beneath, so it needs no blending.
    bool opaque = false;
    // Every texel that the draw can read is the same colour (a plain picture whose border repeats its edge): in the
    // plain look, it is read unfiltered from one texel however it is stretched and wherever it lies.
    bool uniform = false;
};

// A picture stretched by its middle: the border strips keep their size as the rectangle grows.
struct NineSliceDraw {
    TextureId texture;
    glm::mat4 world{1.0f};
    Rect rect;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // Left, bottom, right, top, in texture pixels.
    glm::vec4 border{0.0f};
    // Local units per texture pixel, for the border strips.
    float borderScale = 1.0f;
    bool fillCenter = true;
    DrawStyle style;
};

// Arbitrary triangles with their own UVs (and optionally colours), in local units.
struct MeshDraw {
    TextureId texture;
    glm::mat4 world{1.0f};
    std::span<const glm::vec2> positions;
    std::span<const glm::vec2> uvs;
    std::span<const uint32_t> indices;
    std::span<const Color> colors;  // empty, or one per position, multiplied with the tint
    // What Local fills measure against; an empty rect uses the positions' bounds.
    Rect bounds;
    DrawStyle style;
};

// One quad of a list: text glyphs, particles, a skeleton's parts. Corners and colours go BL, TL, TR, BR.
struct TexturedQuad {
    std::array<glm::vec2, 4> corners{};
    std::array<Color, 4> colors{Color(1.0f), Color(1.0f), Color(1.0f), Color(1.0f)};
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

// Many quads on one texture, in local units; they batch like sprites. Local fills measure against `bounds` (or the
// quads' own bounds when it is empty).
struct QuadListDraw {
    TextureId texture;
    glm::mat4 world{1.0f};
    std::span<const TexturedQuad> quads;
    Rect bounds;
    DrawStyle style;
};

// A polyline of the given width, points in world space.
struct LineDraw {
    std::span<const glm::vec2> points;
    float width = 0.05f;
    bool closed = false;
    DrawStyle style;
};

// The shape of a mask: a rectangle, or a picture's shape where its alpha reaches the cut-off.
struct MaskShape {
    TextureId texture;  // null: the whole rectangle
    glm::mat4 world{1.0f};
    Rect rect;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float alphaCutoff = 0.1f;
};

struct FrameStats {
    int drawCalls = 0;  // every draw the GPU sees, mask writes included
    int maskDraws = 0;
    int quads = 0;
    int triangles = 0;
    int vertices = 0;
    int skippedDraws = 0;  // draws of freed textures, which draw nothing
    int effectDraws = 0;   // draw calls whose program does more than texture times tint (masks aside)
};

// One draw call of a frame, for a developer who wants to know why the frame needs as many as it does.
struct DrawCallInfo {
    std::string texture;  // the texture's name ("pictures page 2"), or "grab" for what the frame drew so far
    BlendMode blend = BlendMode::Normal;
    uint32_t features = 0;  // ShaderFeature bits of its program
    bool maskWrite = false;
    int stencilRef = 0;  // the mask depth it writes or tests; 0 and no mask write: unmasked
    int triangles = 0;
    // Off for a call whose every draw puts a wholly opaque colour on its pixels, which is drawn with blending off.
    bool blends = true;
    // Off for a call whose every draw reads its picture one texel to a pixel, which is read unfiltered.
    bool filters = true;
    // What sets it apart from the call before it, '+'-joined: "first", "camera" (a camera, clear or grab between
    // them), "mask", "texture", "second" (an effect's second texture), "blend", "program".
    std::string apart;
};

class Renderer {
public:
    // A null window gives a renderer that batches and counts but draws nothing.
    explicit Renderer(Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool HasGpu() const { return device_ != nullptr; }
    Textures& GetTextures() { return *textures_; }
    // A 1x1 white texture that solid draws use.
    TextureId WhiteTexture() const { return white_; }

    void BeginFrame(glm::ivec2 targetSize, Color clear);
    // Later draws use this camera and its viewport.
    void SetCamera(const Camera& camera);
    // Clears the camera's viewport, colour and stencil, over whatever was drawn before: a camera that clears in the
    // middle of a frame.
    void ClearViewport(const Camera& camera, Color color);
    // The clock that moving looks (flowing light) run on, in seconds; one value for the whole frame.
    void SetTime(float seconds) { time_ = seconds; }
    // Until the matching PopTransform, every draw (world-space ones too) is placed through this matrix as well: a
    // skeleton drawn mirrored about its root.
    void PushTransform(const glm::mat4& transform);
    void PopTransform();
    void Draw(const SpriteDraw& sprite);
    void Draw(const NineSliceDraw& slice);
    void Draw(const MeshDraw& mesh);
    void Draw(const QuadListDraw& list);
    void Draw(const LineDraw& line);
    // Whether this frame builds its vertices. A frame that does not (one only counted) needs of a draw no more than
    // its state and its counts, so a caller may leave out what would only go into vertices.
    bool BuildsVertices() const { return builds_; }
    // `count` quads on one texture in one look, batched and counted as a QuadListDraw of that many quads is, without
    // their corners: for a frame that builds no vertices, of a list whose quads' corners span exactly `extent` (local
    // units, placed by `world`).
    void CountQuads(TextureId texture, const DrawStyle& style, int count, const glm::mat4& world, const Rect& extent);
    // One quad in a plain look (no shader look of its own, so no second texture and no glow), batched, placed and
    // counted as a SpriteDraw of it is, from no more than what decides its batch: for a frame that builds no
    // vertices. `features` are the ShaderFeature bits its style would need; `uv` is what it reads of the texture and
    // `uniform` whether all of that is one colour (SpriteDraw::uniform), which decide whether it is read filtered.
    void CountSprite(TextureId texture, BlendMode blend, MaskMode mask, uint32_t features, const glm::mat4& world,
                     const Rect& rect, const Rect& uv, bool uniform = false);
    // A solid rectangle in world space: dims and flashes.
    void DrawRect(const Rect& rect, Color color, BlendMode blend = BlendMode::Normal);
    // Until the matching PopMask, Inside draws show only within this shape (and within every mask pushed before it).
    void PushMask(const MaskShape& shape);
    void PopMask();
    int MaskDepth() const { return static_cast<int>(masks_.size()); }
    // Ends the frame's list, counts its draw calls, and sends it to the GPU unless frames are drawn on demand.
    void EndFrame();

    // On: every frame is drawn as it ends (a window someone watches). Off: a frame is only batched and counted, and
    // its vertices are never built, unless KeepNextFrame asked for it: then it is built whole and kept, so that
    // DrawLastFrame or Capture can draw it after all.
    void SetDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
    bool DrawsEveryFrame() const { return drawEveryFrame_; }
    // The next frame is built whole even when frames are drawn on demand: a capture asked for while it runs, a frame
    // someone times.
    void KeepNextFrame() { keepNext_ = true; }
    // Whether anyone wants the next frame: every frame is drawn, or KeepNextFrame asked for it.
    bool WantsNextFrame() const { return drawEveryFrame_ || keepNext_; }
    // On: a frame that nobody wants is not made at all (SkipFrame), so that it costs no more than the game's own
    // work, and its draw calls are not counted. Off (as it starts): such a frame is still batched and counted.
    void SetSkipsUnwantedFrames(bool skips) { skipsUnwanted_ = skips; }
    bool SkipsUnwantedFrames() const { return skipsUnwanted_; }
    // Stands for a frame that was not made: the last frame is then one with nothing in it, which cannot be drawn,
    // so that a capture asked for after it draws the scene again.
    void SkipFrame();
    // Whether a draw may join an earlier call across draws that it does not overlap (on unless turned off). Off, only
    // consecutive draws merge: the frame as drawn in the order given, to check that joining changes no pixel.
    void SetJoinAcross(bool join) { joinAcross_ = join; }
    // Draws the last frame if it was kept undrawn, and waits until the GPU has finished it, so that no frame is left
    // half done when the next one starts. False without a GPU, before any frame, for a frame only counted, or when a
    // texture the kept frame used has changed or gone since it ended: then only drawing the scene again shows it.
    bool DrawLastFrame();
    // Whether DrawLastFrame can show the last frame as it ended.
    bool CanDrawLastFrame() const;
    // Draws the last frame's floor and waits until the GPU has finished it: the frame's own triangles where it drew
    // them, with their UVs and textures, drawn with the plain program, blended, each texture read as its own sampling
    // reads it, over the frame's clear, in one call per run of one texture (or a camera between). What the frame
    // adds to its triangles is left out: the looks and effects, the tints, the masks, the clears and grabs between,
    // and the shortcuts it reads or writes its pixels by (a ripple's triangles read the white texture in place of the
    // grab). Answers the calls drawn, or -1 when DrawLastFrame could not draw the frame. `pixels`, if given, receives
    // what the floor drew. The last frame is drawn again by DrawLastFrame or Capture after it.
    int DrawLastFrameFloor(Bitmap* pixels = nullptr);
    // Frames sent to the GPU so far.
    int64_t FramesDrawn() const { return framesDrawn_; }
    // The pixels the last frame's triangles cover, counted as often as they are drawn over one another (mask shapes
    // left out): the fill that a floor of bare quads must match to be the same work. Zero for a frame only counted.
    double CoveredPixels() const;

    // Waits until the GPU has drawn everything sent, so that timings include its work.
    void Finish();
    // What the last frame drew (drawn now if it was kept), read back before it is presented. Empty without a GPU or
    // when the last frame can no longer be drawn.
    Bitmap Capture();
    // A renderer that draws on demand frees what only drawing needs (the grab of what it drew) and lets the device
    // drop its hold on the textures the last frame read, so that textures freed after it leave the device at once:
    // for a frame read back only now and then. The next frame drawn makes what it needs again.
    void LetGoOfDrawing();
    // A renderer that draws on demand frees the buffer the last frame was drawn in, once what it drew has been read
    // back: the last frame can then only be shown by drawing the scene again (CanDrawLastFrame is false).
    void LetGoOfFrame();
    glm::ivec2 TargetSize() const { return targetSize_; }
    const FrameStats& LastFrame() const { return last_; }
    // The last frame's draw calls in the order they are sent, with what set each apart from the one before.
    std::vector<DrawCallInfo> LastCalls() const;
    // Counts of the frame being built so far.
    const FrameStats& CurrentFrame() const { return current_; }

private:
    enum class StencilOp : uint8_t { Off, Test, Increment, Decrement };
    static constexpr float kFar = 3.0e38f;
    static constexpr uint32_t kNoStep = ~0u;
    // The texture name that stands for the grab of the frame so far.
    static constexpr uint32_t kGrabTexture = 0xFFFFFFFFu;
    struct State {
        uint32_t texture = 0;
        uint32_t second = 0;
        BlendMode blend = BlendMode::Normal;
        StencilOp stencil = StencilOp::Off;
        int stencilRef = 0;
        float alphaCutoff = 0.0f;
        // ShaderFeature bits: what the batch's program must do. Draws merge into a batch when they share all the
        // rest and differ at most in the shared features, which the batch then has as their union.
        uint32_t features = 0;
        // Every draw of the batch reads its picture one texel to a pixel at texel centres, so it may be read
        // unfiltered. A reason to part batches: a piece falling between pixels, filtered, would otherwise have the
        // whole board read filtered with it, which on a software device costs a filtered read twice a plain one.
        bool unfiltered = false;
        // Every draw of the batch covers its pixels with a wholly opaque colour, which blending would leave as it
        // is: the batch is drawn with blending off. Like `unfiltered`, no reason to part batches.
        bool opaque = false;
        bool Merges(const State& next) const;
    };
    struct Step {
        enum class Kind : uint8_t { Draw, Camera, Clear, Grab } kind = Kind::Draw;
        State state;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Camera camera;
        Color clear{0.0f};
        // What the step's triangles cover, in world units as placed; `anywhere` when that is not known.
        Rect covers{{kFar, kFar}, {-kFar, -kFar}};
        bool anywhere = false;
        // The next step drawn in the same call, once the frame's calls are worked out.
        uint32_t next = kNoStep;
    };
    // One draw call (or a camera, clear or grab) of the frame, in the order they are sent: the steps it draws, from
    // `first` along their `next`.
    struct Call {
        uint32_t first = 0;
        uint32_t last = 0;
        State state;
        uint32_t indexCount = 0;
    };
    // How many steps already in calls a later draw looks back over for one it may join.
    static constexpr int kLookBack = 64;
    struct Mask {
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t texture = 0;
        float alphaCutoff = 0.0f;
    };

    // Opens (or continues) a run of triangles in this state; returns the index its vertices start at.
    uint32_t Begin(const State& state);
    State ContentState(uint32_t texture, BlendMode blend, MaskMode mask, uint32_t features) const;
    // ContentState (`features` the draw's program features), and for a look that reads what lies beneath, the grab
    // it reads.
    State LookState(uint32_t texture, const DrawStyle& style, uint32_t features);
    glm::mat4 Place(const glm::mat4& world) const { return transforms_.empty() ? world : transforms_.back() * world; }
    uint32_t ResolveTexture(TextureId id);
    // Whether a sprite of `rect` placed by `world`, reading `uv` of the texture, reads it one texel to a buffer
    // pixel with each pixel's centre on a texel's centre (or a hair from it), under the frame's current camera.
    bool ReadsTexelPerPixel(TextureId id, const glm::mat4& world, const Rect& rect, const Rect& uv,
                            uint32_t features) const;
    // The same for every triangle of a mesh, its positions in local units placed by `world`.
    bool ReadsTexelPerPixel(TextureId id, const glm::mat4& world, const MeshDraw& mesh, uint32_t features) const;
    // Whether a sprite of one colour (SpriteDraw::uniform) in this style and program features reads that colour from
    // whichever texel it reads: a look that reads beside or around its texels, or fills by UV, needs them where they
    // lie.
    static bool ReadsOneColour(const DrawStyle& style, uint32_t features);
    // Whether a sprite in this style and program features puts a wholly opaque colour on every pixel it covers.
    static bool CoversOpaque(const SpriteDraw& sprite, uint32_t features);
    void AddIndices(std::initializer_list<uint32_t> relative, uint32_t base);
    // A quad over `rect` (local units), with `bounds` the whole picture's rectangle for Local fills.
    void AppendQuad(const glm::mat4& world, const Rect& rect, const Rect& uv, const Rect& bounds,
                    const SpriteLook& look);
    void EmitMask(const Mask& mask, StencilOp op, int ref);
    // A run of quads in one state that builds no vertices: one batch step, counted whole.
    void CountRun(const State& state, int count);
    // The open step covers this too: the world rectangle of `local` placed by `world`.
    void Cover(const glm::mat4& world, const Rect& local);
    // Works out the frame's draw calls from its steps: which steps join which call, in what order.
    void PlanCalls();
    // Whether it is known where the step's triangles lie: a step that drew nothing it could place lies anywhere.
    static bool Placed(const Step& step);
    // Whether `step` may be drawn before every step of the calls from `from` on.
    bool Passes(const Step& step, size_t from, float margin) const;
    // Sends the recorded frame to the GPU.
    void Submit();

    std::unique_ptr<GpuDevice> device_;
    std::unique_ptr<Textures> textures_;
    TextureId white_;
    glm::ivec2 targetSize_{0, 0};
    Color clear_{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<SpriteVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Step> steps_;
    // The camera that the frame's next draws are seen through: its step's place in steps_ (none outside a frame), so
    // that a draw that works out its pixels need not look back through the steps for it.
    static constexpr size_t kNoCamera = static_cast<size_t>(-1);
    size_t cameraStep_ = kNoCamera;
    const Camera* FrameCamera() const { return cameraStep_ == kNoCamera ? nullptr : &steps_[cameraStep_].camera; }
    std::vector<Call> calls_;
    // The indices in the order the calls draw them, made as the frame is sent.
    std::vector<uint32_t> callIndices_;
    std::vector<Mask> masks_;
    // The last frame's vertices in the plain look and its indices in the order of the floor's calls.
    std::vector<SpriteVertex> floorVertices_;
    std::vector<uint32_t> floorIndices_;
    std::vector<glm::mat4> transforms_;
    float time_ = 0.0f;
    FrameStats current_;
    FrameStats last_;
    bool inFrame_ = false;
    bool drawEveryFrame_ = true;
    bool keepNext_ = false;
    bool joinAcross_ = true;
    bool skipsUnwanted_ = false;
    // Whether this frame (or, between frames, the last one) has its vertices and indices, or only its batches and
    // counts.
    bool builds_ = true;
    // The last frame ended but has not been sent, and the textures' revision it was recorded against.
    bool kept_ = false;
    uint64_t keptRevision_ = 0;
    // The last frame was drawn and its buffer freed since (LetGoOfFrame).
    bool bufferLetGo_ = false;
    int64_t framesDrawn_ = 0;
};

}  // namespace vr
