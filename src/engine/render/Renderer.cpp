#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/GpuDevice.h"
#include "engine/render/SpriteLook.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace vr {

Rect UvFromPixels(Rect pixels, glm::ivec2 textureSize) {
    const glm::vec2 size = glm::max(glm::vec2(textureSize), glm::vec2(1.0f));
    return {{pixels.min.x / size.x, 1.0f - pixels.max.y / size.y},
            {pixels.max.x / size.x, 1.0f - pixels.min.y / size.y}};
}

Rect UvFromTopDown(float u0, float v0, float u1, float v1) { return {{u0, 1.0f - v1}, {u1, 1.0f - v0}}; }

namespace {

// Slack, in buffer pixels, that the ripple's bounds keep beyond what its program can reach: the program's rounding,
// and the neighbour that linear filtering reads.
constexpr float kRippleSlack = 2.0f;
// The ripple program moves its reads by at most this share of the ring's width, in viewport heights (half the
// profile's range, times the program's strength).
constexpr float kRippleMostOffset = 0.5f * 0.16f;

bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

// How far from whole numbers texel coordinates and sizes may be and still be taken for whole: float rounding.
constexpr float kTexelSlack = 1e-3f;
// A picture read one texel to a pixel as far as this off whole pixels (a board laid out a thirtieth of a pixel
// off) is read unfiltered: read so, it covers the same pixels with the same texels as it would on whole pixels,
// where filtered it blended in this share of its neighbouring texels at most, which no eye tells apart.
constexpr float kHairOfAPixel = 1.0f / 16.0f;

bool Whole(glm::vec2 v, float slack) {
    return std::abs(v.x - std::round(v.x)) < slack && std::abs(v.y - std::round(v.y)) < slack;
}

// The world rectangle that `world` places `local` in (its plane part alone, as every draw's corners use it).
Rect BoundsOf(const glm::mat4& world, const Rect& local) {
    Rect bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (glm::vec2 p :
         {local.min, glm::vec2(local.max.x, local.min.y), local.max, glm::vec2(local.min.x, local.max.y)}) {
        const glm::vec2 placed(world[0][0] * p.x + world[1][0] * p.y + world[3][0],
                               world[0][1] * p.x + world[1][1] * p.y + world[3][1]);
        bounds = {glm::min(bounds.min, placed), glm::max(bounds.max, placed)};
    }
    return bounds;
}

// Where a ripple's ring can show in the camera's view, in world units, or nothing when it lies wholly outside the
// view. The ring keeps the points whose distance from its centre (in viewport heights, x scaled by the aspect) lies
// between its front less its width and its front, and throws every other point away.
std::optional<Rect> RingReach(const RippleLook& ripple, const Camera& camera, glm::ivec2 target) {
    const float front = ripple.time * ripple.speed;
    const float width = std::max(ripple.radius, 1e-4f);
    const glm::vec2 stretch{std::max(ripple.aspect, 1e-4f), 1.0f};
    const glm::vec2 slack = kRippleSlack / glm::max(camera.PixelViewport(target).Size(), glm::vec2(1.0f));
    float farthest = 0.0f;
    for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.0f, 1.0f), glm::vec2(1.0f)}) {
        const glm::vec2 out = corner + (corner * 2.0f - 1.0f) * slack;
        farthest = std::max(farthest, glm::length((out - ripple.center) * stretch));
    }
    if (front < 0.0f || front - width > farthest) return std::nullopt;
    const glm::vec2 half = glm::vec2(front) / stretch + slack;
    const Rect view = camera.ViewRect(target);
    return Rect{view.min + (ripple.center - half) * view.Size(), view.min + (ripple.center + half) * view.Size()};
}

// How far, in world units, the ripple's reads may lie from the points it draws: its largest offset and the slack.
glm::vec2 ReadMargin(const RippleLook& ripple, const Camera& camera, glm::ivec2 target) {
    const Rect pixels = camera.PixelViewport(target);
    const float most = kRippleMostOffset * std::max(ripple.radius, 1e-4f) * pixels.Size().y + kRippleSlack;
    return most * camera.ViewSize(target) / glm::max(pixels.Size(), glm::vec2(1.0f));
}

// The part of `local` that `world` places inside `reach`, or an empty rectangle when none is. A draw that `world`
// turns is kept whole.
Rect CutTo(const glm::mat4& world, const Rect& local, const Rect& reach) {
    const glm::vec2 scale{world[0][0], world[1][1]};
    if (world[1][0] != 0.0f || world[0][1] != 0.0f || scale.x == 0.0f || scale.y == 0.0f) return local;
    const glm::vec2 offset{world[3][0], world[3][1]};
    const glm::vec2 a = (reach.min - offset) / scale;
    const glm::vec2 b = (reach.max - offset) / scale;
    const Rect cut{glm::max(local.min, glm::min(a, b)), glm::min(local.max, glm::max(a, b))};
    return IsEmpty(cut) ? Rect{local.min, local.min} : cut;
}

// What a ripple's quad keeps of `local`, and what of the frame (in world units) the grab it reads must hold.
struct RippleCut {
    Rect shown;
    Rect reads;
};

RippleCut CutRipple(const RippleLook& ripple, const Camera& camera, glm::ivec2 target, const glm::mat4& world,
                    const Rect& local) {
    const std::optional<Rect> ring = RingReach(ripple, camera, target);
    RippleCut cut;
    cut.shown = ring ? CutTo(world, local, *ring) : Rect{local.min, local.min};
    if (IsEmpty(cut.shown)) return cut;
    const glm::vec2 margin = ReadMargin(ripple, camera, target);
    const Rect bounds = BoundsOf(world, cut.shown);
    cut.reads = {bounds.min - margin, bounds.max + margin};
    return cut;
}

// The buffer pixels, from the bottom left, that the camera shows a world rectangle in.
Rect PixelsOf(const Rect& world, const Camera& camera, glm::ivec2 target) {
    const Rect view = camera.ViewRect(target);
    const Rect pixels = camera.PixelViewport(target);
    const glm::vec2 scale = pixels.Size() / glm::max(view.Size(), glm::vec2(1e-6f));
    return {pixels.min + (world.min - view.min) * scale, pixels.min + (world.max - view.min) * scale};
}

}  // namespace

Renderer::Renderer(Window* window) {
    if (window) device_ = std::make_unique<GpuDevice>();
    textures_ = std::make_unique<Textures>(device_.get());
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    white_ = textures_->Create(white, {.kind = TextureKind::Other, .linear = false, .name = "white"});
}

// The texture table goes first: it frees its GPU textures through the device.
Renderer::~Renderer() { textures_.reset(); }

void Renderer::BeginFrame(glm::ivec2 targetSize, Color clear) {
    if (inFrame_) Log::Error("renderer: a frame began before the last one ended");
    inFrame_ = true;
    kept_ = false;
    bufferLetGo_ = false;
    builds_ = drawEveryFrame_ || keepNext_;
    keepNext_ = false;
    textures_->DeferContent(!builds_);
    targetSize_ = targetSize;
    clear_ = clear;
    vertices_.clear();
    indices_.clear();
    steps_.clear();
    cameraStep_ = kNoCamera;
    masks_.clear();
    transforms_.clear();
    current_ = {};
    // Until a camera is set, one unit is one pixel from the bottom left.
    Camera pixels;
    pixels.orthographicSize = static_cast<float>(targetSize.y) * 0.5f;
    pixels.position = glm::vec2(targetSize) * 0.5f;
    SetCamera(pixels);
}

void Renderer::SetCamera(const Camera& camera) {
    Step step;
    step.kind = Step::Kind::Camera;
    step.camera = camera;
    cameraStep_ = steps_.size();
    steps_.push_back(step);
}

void Renderer::ClearViewport(const Camera& camera, Color color) {
    Step step;
    step.kind = Step::Kind::Clear;
    step.camera = camera;
    step.clear = color;
    steps_.push_back(step);
}

void Renderer::PushTransform(const glm::mat4& transform) { transforms_.push_back(Place(transform)); }

void Renderer::PopTransform() {
    if (transforms_.empty()) {
        Log::Error("renderer: a transform was popped that was never pushed");
        return;
    }
    transforms_.pop_back();
}

bool Renderer::State::Merges(const State& next) const {
    return texture == next.texture && second == next.second && blend == next.blend && stencil == next.stencil &&
           stencilRef == next.stencilRef && alphaCutoff == next.alphaCutoff &&
           (features & ~kShadeSharedFeatures) == (next.features & ~kShadeSharedFeatures) &&
           unfiltered == next.unfiltered;
}

uint32_t Renderer::Begin(const State& state) {
    const bool continues =
        !steps_.empty() && steps_.back().kind == Step::Kind::Draw && steps_.back().state.Merges(state);
    if (continues) {
        steps_.back().state.features |= state.features;
        steps_.back().state.opaque = steps_.back().state.opaque && state.opaque;
    } else {
        Step step;
        step.state = state;
        step.firstIndex = static_cast<uint32_t>(indices_.size());
        steps_.push_back(step);
    }
    return static_cast<uint32_t>(vertices_.size());
}

void Renderer::AddIndices(std::initializer_list<uint32_t> relative, uint32_t base) {
    if (builds_)
        for (uint32_t i : relative) indices_.push_back(base + i);
    steps_.back().indexCount += static_cast<uint32_t>(relative.size());
    current_.triangles += static_cast<int>(relative.size() / 3);
}

uint32_t Renderer::ResolveTexture(TextureId id) {
    if (id.IsNull()) id = white_;
    // The name of a freed texture is none. Without a GPU every live texture still needs a distinct state, so
    // batching is counted as it would be drawn.
    if (device_) return textures_->GpuName(id);
    return textures_->Alive(id) ? id.index : 0;
}

Renderer::State Renderer::ContentState(uint32_t texture, BlendMode blend, MaskMode mask, uint32_t features) const {
    State state;
    state.texture = texture;
    state.blend = blend;
    state.features = features;
    const int depth = MaskDepth();
    if (depth == 0 || mask == MaskMode::Ignore) return state;
    state.stencil = StencilOp::Test;
    state.stencilRef = mask == MaskMode::Inside ? depth : depth - 1;
    return state;
}

Renderer::State Renderer::LookState(uint32_t texture, const DrawStyle& style, uint32_t features) {
    State state = ContentState(texture, style.blend, style.mask, features);
    const ShaderLook& look = style.shader;
    if (look.kind == ShaderKind::Ripple) {
        // A grab covers what the draws that read it can reach of the frame, and copies only that: by default,
        // anywhere.
        Step grab;
        grab.kind = Step::Kind::Grab;
        grab.anywhere = true;
        steps_.push_back(grab);
        state.texture = kGrabTexture;
        state.second = look.ripple.profile.IsNull() ? 0 : ResolveTexture(look.ripple.profile);
    } else if (look.kind == ShaderKind::FlowLight && !look.flow.texture.IsNull()) {
        state.second = ResolveTexture(look.flow.texture);
    }
    return state;
}

void Renderer::AppendQuad(const glm::mat4& world, const Rect& rect, const Rect& uv, const Rect& bounds,
                          const SpriteLook& look) {
    const glm::vec2 local[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const glm::vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    const glm::vec2 boundsSize = glm::max(bounds.Size(), glm::vec2(1e-6f));
    for (int i = 0; i < 4 && builds_; ++i) {
        const glm::vec2 p = glm::vec2(world * glm::vec4(local[i], 0.0f, 1.0f));
        vertices_.push_back(look.Vertex(p, uvs[i], (local[i] - bounds.min) / boundsSize));
    }
    current_.vertices += 4;
    ++current_.quads;
}

void Renderer::Draw(const SpriteDraw& sprite) {
    const uint32_t texture = ResolveTexture(sprite.texture);
    if (!texture) {
        ++current_.skippedDraws;
        return;
    }
    const glm::mat4 world = Place(sprite.world);
    const bool glows = sprite.style.shader.kind == ShaderKind::OuterGlow;
    const bool ripples = sprite.style.shader.kind == ShaderKind::Ripple;
    // The quad grows by a glow's reach, and so does its UV rectangle, past the picture it samples.
    const float reach = glows ? std::max(sprite.style.shader.glow.width, 0.0f) : 0.0f;
    // A ripple shows only on its ring, and its quad is often the whole screen: the quad keeps to where the ring can
    // show, and the grab it reads to what the ring can read. Outside them it would change no pixel.
    Rect shown = sprite.rect;
    std::optional<Rect> reads;
    if (ripples) {
        if (const Camera* camera = FrameCamera()) {
            const RippleCut cut = CutRipple(sprite.style.shader.ripple, *camera, targetSize_, world, sprite.rect);
            shown = cut.shown;
            reads = cut.reads;
        }
    }
    // LookState puts a ripple's grab first.
    const size_t grabAt = steps_.size();
    auto keepGrab = [&] {
        if (!reads) return;
        steps_[grabAt].anywhere = false;
        steps_[grabAt].covers = *reads;
    };
    if (!builds_) {
        const uint32_t features = SpriteLook::FeaturesOf(sprite.style);
        State state = LookState(texture, sprite.style, features);
        state.unfiltered =
            (sprite.uniform && ReadsOneColour(sprite.style, features)) ||
            (!glows && !ripples && ReadsTexelPerPixel(sprite.texture, world, sprite.rect, sprite.uv, features));
        Begin(state);
        Cover(world, glows ? Rect{shown.min - glm::vec2(reach), shown.max + glm::vec2(reach)} : shown);
        CountRun(state, 1);
        keepGrab();
        return;
    }
    SpriteLook look(sprite.style);
    look.SetFrameSize(sprite.rect.Size());
    Rect rect = shown;
    Rect uv = sprite.uv;
    if (ripples) {
        const glm::vec2 size = glm::max(sprite.rect.Size(), glm::vec2(1e-6f));
        const auto at = [&](glm::vec2 p) { return sprite.uv.min + (p - sprite.rect.min) / size * sprite.uv.Size(); };
        uv = {at(shown.min), at(shown.max)};
    }
    if (glows) {
        const glm::vec2 size = rect.Size();
        const glm::vec2 uvPerUnit = {size.x != 0.0f ? uv.Size().x / size.x : 0.0f,
                                     size.y != 0.0f ? uv.Size().y / size.y : 0.0f};
        look.SetGlowFrame(sprite.uv, glm::abs(uvPerUnit * reach));
        rect = {rect.min - glm::vec2(reach), rect.max + glm::vec2(reach)};
        uv = {uv.min - uvPerUnit * reach, uv.max + uvPerUnit * reach};
    }
    State state = LookState(texture, sprite.style, look.Features());
    // A picture of one colour reads it from the texel at its middle: unfiltered, and a point of the texture for every
    // pixel, where stretched over the screen it would blend its texels with one another to the same colour.
    const bool oneColour = sprite.uniform && ReadsOneColour(sprite.style, look.Features());
    if (oneColour) uv = Rect{sprite.uv.Center(), sprite.uv.Center()};
    state.unfiltered =
        oneColour || (!glows && !ripples && ReadsTexelPerPixel(sprite.texture, world, rect, uv, look.Features()));
    state.opaque = CoversOpaque(sprite, look.Features());
    const uint32_t base = Begin(state);
    Cover(world, rect);
    keepGrab();
    AppendQuad(world, rect, uv, ripples ? sprite.rect : rect, look);
    AddIndices({0, 1, 2, 0, 2, 3}, base);
}

bool Renderer::ReadsTexelPerPixel(TextureId id, const glm::mat4& world, const Rect& rect, const Rect& uv,
                                  uint32_t features) const {
    // A blur reads beside the texel; a placement that turns or skews reads between texels.
    if ((features & kShadeBlur) != 0) return false;
    const glm::vec2 texels = glm::vec2(textures_->Size(id.IsNull() ? white_ : id));
    // A texture of one texel (a plain colour: a window's dim, a bare box) gives that texel wherever it is read.
    if (texels == glm::vec2(1.0f)) return true;
    if (world[1][0] != 0.0f || world[0][1] != 0.0f) return false;
    const Camera* camera = FrameCamera();
    if (!camera) return false;
    if (texels.x <= 0.0f || texels.y <= 0.0f) return false;
    // The corners in buffer pixels and in texels: whole numbers both (the pixels' within a hair), and as many pixels
    // as texels on each axis, put each pixel's centre on a texel's centre. Coordinates past the texture's edge would
    // wrap or clamp.
    const Rect pixels = PixelsOf(BoundsOf(world, rect), *camera, targetSize_);
    const Rect lo{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)};
    if (lo.min.x < 0.0f || lo.min.y < 0.0f || lo.max.x > 1.0f || lo.max.y > 1.0f) return false;
    const glm::vec2 off = glm::abs(pixels.Size() - lo.Size() * texels);
    return Whole(pixels.min, kHairOfAPixel) && Whole(lo.min * texels, kTexelSlack) && off.x < kTexelSlack &&
           off.y < kTexelSlack;
}

bool Renderer::ReadsTexelPerPixel(TextureId id, const glm::mat4& world, const MeshDraw& mesh, uint32_t features) const {
    const Camera* camera = FrameCamera();
    if ((features & kShadeBlur) != 0 || !camera || mesh.indices.empty()) return false;
    const glm::vec2 texels = glm::vec2(textures_->Size(id.IsNull() ? white_ : id));
    if (texels == glm::vec2(1.0f)) return true;  // one texel, read the same anywhere
    if (texels.x <= 0.0f || texels.y <= 0.0f) return false;
    for (glm::vec2 uv : mesh.uvs)
        if (uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f) return false;
    const Rect view = camera->ViewRect(targetSize_);
    const Rect viewport = camera->PixelViewport(targetSize_);
    const glm::vec2 scale = viewport.Size() / glm::max(view.Size(), glm::vec2(1e-6f));
    const auto pixel = [&](uint32_t i) {
        const glm::vec2 placed(world[0][0] * mesh.positions[i].x + world[1][0] * mesh.positions[i].y + world[3][0],
                               world[0][1] * mesh.positions[i].x + world[1][1] * mesh.positions[i].y + world[3][1]);
        return viewport.min + (placed - view.min) * scale;
    };
    // Each triangle reads its texels through the map from buffer pixels to texels that its corners set: one texel to
    // a pixel, neither turned nor skewed (mirrored is as good), and taking pixel centres to texel centres, which a
    // whole offset does (within a hair of a pixel, as for a sprite).
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec2 p0 = pixel(mesh.indices[t]);
        const glm::vec2 t0 = mesh.uvs[mesh.indices[t]] * texels;
        const glm::vec2 e1 = pixel(mesh.indices[t + 1]) - p0, e2 = pixel(mesh.indices[t + 2]) - p0;
        const glm::vec2 f1 = mesh.uvs[mesh.indices[t + 1]] * texels - t0;
        const glm::vec2 f2 = mesh.uvs[mesh.indices[t + 2]] * texels - t0;
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (std::abs(det) < kTexelSlack) continue;  // a sliver without an area to speak of
        const glm::vec2 alongX = glm::vec2(f1.x * e2.y - f2.x * e1.y, f1.y * e2.y - f2.y * e1.y) / det;
        const glm::vec2 alongY = glm::vec2(f2.x * e1.x - f1.x * e2.x, f2.y * e1.x - f1.y * e2.x) / det;
        const glm::vec2 sign = glm::round(glm::vec2(alongX.x, alongY.y));
        if (std::abs(alongX.y) > kTexelSlack || std::abs(alongY.x) > kTexelSlack ||
            std::abs(std::abs(alongX.x) - 1.0f) > kTexelSlack || std::abs(std::abs(alongY.y) - 1.0f) > kTexelSlack)
            return false;
        if (!Whole(t0 - sign * p0, kHairOfAPixel)) return false;
    }
    return true;
}

bool Renderer::ReadsOneColour(const DrawStyle& style, uint32_t features) {
    // Tone and grey change only the colour, and a clip or a fill by place cut where the pixel lies; every other look
    // reads beside or around its texel (a blur, a glow, a ripple, flowing light), and a fill by UV cuts by the texel.
    constexpr uint32_t kByPlace = kShadeTone | kShadeGrey | kShadeClip | kShadeFill;
    return style.shader.kind == ShaderKind::Sprite && (features & ~kByPlace) == 0 &&
           !((features & kShadeFill) != 0 && style.fill.space == FillSpace::Uv);
}

bool Renderer::CoversOpaque(const SpriteDraw& sprite, uint32_t features) {
    // Tone and grey change only the colour; fills, clips and the other looks take alpha away or read beyond the
    // picture (a glow, a blur), and a ripple reads the frame.
    constexpr uint32_t kKeepAlpha = kShadeTone | kShadeGrey;
    const DrawStyle& style = sprite.style;
    const bool opaqueTexels = sprite.opaque || sprite.texture.IsNull();
    return opaqueTexels && style.blend == BlendMode::Normal && style.shader.kind == ShaderKind::Sprite &&
           (features & ~kKeepAlpha) == 0 && style.tint.a * style.transparency >= 1.0f;
}

void Renderer::DrawRect(const Rect& rect, Color color, BlendMode blend) {
    SpriteDraw sprite;
    sprite.rect = rect;
    sprite.style.tint = color;
    sprite.style.blend = blend;
    Draw(sprite);
}

void Renderer::PushMask(const MaskShape& shape) {
    // A freed picture masks everything out rather than nothing, so what it hid stays hidden.
    const bool freed = !shape.texture.IsNull() && !textures_->Alive(shape.texture);
    Mask mask;
    mask.firstVertex = static_cast<uint32_t>(vertices_.size());
    mask.vertexCount = 4;
    mask.texture = ResolveTexture(freed ? TextureId{} : shape.texture);
    mask.alphaCutoff = shape.texture.IsNull() ? 0.0f : freed ? 1.0f : shape.alphaCutoff;
    DrawStyle style;
    style.tint.a = freed ? 0.0f : 1.0f;
    EmitMask(mask, StencilOp::Increment, MaskDepth());
    AppendQuad(Place(shape.world), shape.rect, shape.uv, shape.rect, SpriteLook(style, builds_));
    --current_.quads;  // a mask is not a quad the player sees
    masks_.push_back(mask);
}

void Renderer::PopMask() {
    if (masks_.empty()) {
        Log::Error("renderer: a mask was popped that was never pushed");
        return;
    }
    const Mask mask = masks_.back();
    EmitMask(mask, StencilOp::Decrement, MaskDepth());
    masks_.pop_back();
}

void Renderer::EmitMask(const Mask& mask, StencilOp op, int ref) {
    State state;
    state.texture = mask.texture;
    state.stencil = op;
    state.stencilRef = ref;
    state.alphaCutoff = mask.alphaCutoff;
    if (mask.alphaCutoff > 0.0f) state.features = kShadeCutoff;
    // Mask writes never merge with one another: each changes the stencil the next one tests.
    Step step;
    step.state = state;
    step.firstIndex = static_cast<uint32_t>(indices_.size());
    steps_.push_back(step);
    AddIndices({0, 1, 2, 0, 2, 3}, mask.firstVertex);
}

void Renderer::EndFrame() {
    if (!inFrame_) {
        Log::Error("renderer: a frame ended that never began");
        return;
    }
    inFrame_ = false;
    textures_->DeferContent(false);
    if (!masks_.empty()) {
        Log::Error("renderer: {} masks were left pushed at the end of the frame", masks_.size());
        while (!masks_.empty()) PopMask();
    }
    if (!transforms_.empty()) {
        Log::Error("renderer: {} transforms were left pushed at the end of the frame", transforms_.size());
        transforms_.clear();
    }
    PlanCalls();
    for (const Call& call : calls_) {
        if (steps_[call.first].kind != Step::Kind::Draw) continue;
        ++current_.drawCalls;
        if (call.state.stencil == StencilOp::Increment || call.state.stencil == StencilOp::Decrement)
            ++current_.maskDraws;
        else if (call.state.features != 0)
            ++current_.effectDraws;
    }
    last_ = current_;
    if (!device_) return;
    if (!drawEveryFrame_) {
        kept_ = true;
        keptRevision_ = textures_->Revision();
        return;
    }
    Submit();
}

namespace {

// Whether two rectangles come within `margin` of each other: draws that close may share a pixel.
bool Near(const Rect& a, const Rect& b, float margin) {
    return a.min.x <= b.max.x + margin && b.min.x <= a.max.x + margin && a.min.y <= b.max.y + margin &&
           b.min.y <= a.max.y + margin;
}

}  // namespace

void Renderer::Cover(const glm::mat4& world, const Rect& local) {
    // Worked out here alone, for frames built or only counted, a step covers the same rectangle in both; the margin
    // that PlanCalls keeps takes in the rounding that sets the vertices a hair apart from it.
    const Rect placed = BoundsOf(world, local);
    // Every draw is covered once it has opened or continued its step and before its indices go in. One that
    // continues a step of earlier draws from a place apart from them starts a step of its own: a rectangle over
    // both (a card's button and the next card's background) would stand in the way of every later draw that
    // passes between them, and consecutive steps of one state are drawn in one call all the same.
    const Step& open = steps_.back();
    if (open.kind == Step::Kind::Draw && open.indexCount > 0 && Placed(open) && !Near(open.covers, placed, 0.0f)) {
        Step apart;
        apart.state = open.state;
        apart.firstIndex = static_cast<uint32_t>(indices_.size());
        steps_.push_back(apart);
    }
    Rect& covers = steps_.back().covers;
    covers = {glm::min(covers.min, placed.min), glm::max(covers.max, placed.max)};
}

bool Renderer::Placed(const Step& step) { return !step.anywhere && step.covers.min.x <= step.covers.max.x; }

bool Renderer::Passes(const Step& step, size_t from, float margin) const {
    int looked = 0;
    for (size_t c = from; c < calls_.size(); ++c) {
        for (uint32_t i = calls_[c].first; i != kNoStep; i = steps_[i].next) {
            const Step& drawn = steps_[i];
            if (++looked > kLookBack || !Placed(drawn) || Near(drawn.covers, step.covers, margin)) return false;
        }
    }
    return true;
}

void Renderer::PlanCalls() {
    calls_.clear();
    // Calls from this one on may take in later draws; a camera, a clear, a grab of the frame or a mask write ends
    // what a draw may be moved before.
    size_t open = 0;
    float margin = 1.0f;
    for (uint32_t i = 0; i < steps_.size(); ++i) {
        Step& step = steps_[i];
        step.next = kNoStep;
        const bool draws = step.kind == Step::Kind::Draw;
        if (draws && step.indexCount == 0) continue;
        if (step.kind == Step::Kind::Camera) {
            // A pixel of this camera in world units, so that draws a pixel apart are never taken for apart.
            const glm::vec2 units = step.camera.ViewSize(targetSize_);
            const glm::vec2 pixels = glm::max(step.camera.PixelViewport(targetSize_).Size(), glm::vec2(1.0f));
            margin = std::max(units.x / pixels.x, units.y / pixels.y);
        }
        const bool maskWrite = step.state.stencil == StencilOp::Increment || step.state.stencil == StencilOp::Decrement;
        if (draws && !maskWrite) {
            // The earliest call of the same state that nothing drawn since overlaps. Going as far back as it may
            // keeps the later calls clear of it, so that the draws after it (a card's glow over its background, the
            // next card's icons) may pass them too: a list of cards then draws in a call per layer, not per card.
            size_t join = calls_.size();
            const bool across = joinAcross_ && Placed(step);
            for (size_t c = calls_.size(); c-- > open;) {
                if (!calls_[c].state.Merges(step.state)) continue;
                const bool last = c + 1 == calls_.size();
                if (!last && !(across && Passes(step, c + 1, margin))) break;
                join = c;
                if (!across) break;
            }
            if (join < calls_.size()) {
                Call& call = calls_[join];
                steps_[call.last].next = i;
                call.last = i;
                call.state.features |= step.state.features;
                call.state.opaque = call.state.opaque && step.state.opaque;
                call.indexCount += step.indexCount;
                continue;
            }
        }
        calls_.push_back({i, i, step.state, step.indexCount});
        if (!draws || maskWrite) open = calls_.size();
    }
}

void Renderer::SkipFrame() {
    if (inFrame_) {
        Log::Error("renderer: a frame was skipped while one was being made");
        return;
    }
    kept_ = false;
    builds_ = false;
    vertices_.clear();
    indices_.clear();
    steps_.clear();
    cameraStep_ = kNoCamera;
    calls_.clear();
    current_ = {};
    last_ = {};
}

bool Renderer::CanDrawLastFrame() const {
    if (!device_ || inFrame_ || !builds_ || bufferLetGo_) return false;
    return !kept_ || keptRevision_ == textures_->Revision();
}

bool Renderer::DrawLastFrame() {
    if (!CanDrawLastFrame() || targetSize_.x <= 0 || targetSize_.y <= 0) return false;
    if (kept_) {
        Submit();
        kept_ = false;
    }
    device_->Finish();
    return true;
}

int Renderer::DrawLastFrameFloor(Bitmap* pixels) {
    if (!CanDrawLastFrame() || targetSize_.x <= 0 || targetSize_.y <= 0) return -1;
    const SpriteLook plain{DrawStyle{}};
    floorVertices_.clear();
    floorVertices_.reserve(vertices_.size());
    for (const SpriteVertex& vertex : vertices_)
        floorVertices_.push_back(plain.Vertex(vertex.position, vertex.uv, glm::vec2(0.0f)));
    // A run draws one texture's triangles, from the consecutive calls that read it, under one camera.
    struct Run {
        const Camera* camera = nullptr;
        uint32_t texture = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<Run> runs;
    floorIndices_.clear();
    const uint32_t white = textures_->GpuName(white_);
    for (const Call& call : calls_) {
        const Step& head = steps_[call.first];
        if (head.kind == Step::Kind::Camera) {
            Run view;
            view.camera = &head.camera;
            runs.push_back(view);
            continue;
        }
        const bool maskWrite = call.state.stencil == StencilOp::Increment || call.state.stencil == StencilOp::Decrement;
        if (head.kind != Step::Kind::Draw || maskWrite) continue;
        const uint32_t texture = call.state.texture == kGrabTexture ? white : call.state.texture;
        if (runs.empty() || runs.back().camera || runs.back().texture != texture) {
            Run run;
            run.texture = texture;
            run.firstIndex = static_cast<uint32_t>(floorIndices_.size());
            runs.push_back(run);
        }
        for (uint32_t i = call.first; i != kNoStep; i = steps_[i].next) {
            const auto from = indices_.begin() + steps_[i].firstIndex;
            floorIndices_.insert(floorIndices_.end(), from, from + steps_[i].indexCount);
            runs.back().indexCount += steps_[i].indexCount;
        }
    }
    device_->BeginFrame(targetSize_, clear_, !drawEveryFrame_);
    device_->Upload(floorVertices_, floorIndices_);
    int drawn = 0;
    for (const Run& run : runs) {
        if (run.camera) {
            device_->SetView(run.camera->ViewProjection(targetSize_), run.camera->PixelViewport(targetSize_));
        } else if (run.indexCount > 0) {
            device_->Draw(run.texture, 0, BlendMode::Normal, GpuDevice::Stencil::Off, 0, 0.0f, 0, run.firstIndex,
                          run.indexCount);
            ++drawn;
        }
    }
    device_->Finish();
    if (pixels) *pixels = device_->ReadPixels(targetSize_);
    // The buffer holds the floor now: the frame is drawn again when it is asked for.
    kept_ = true;
    keptRevision_ = textures_->Revision();
    return drawn;
}

namespace {

// The share of a triangle's bounding box inside the view: its share of the triangle for the axis-aligned quads most
// draws are, a close guess for the others.
double ShareInView(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Rect& view) {
    const glm::vec2 lo = glm::min(a, glm::min(b, c));
    const glm::vec2 hi = glm::max(a, glm::max(b, c));
    const glm::vec2 size = hi - lo;
    if (size.x <= 0.0f || size.y <= 0.0f) return 0.0;
    const glm::vec2 inside = glm::max(glm::min(hi, view.max) - glm::max(lo, view.min), glm::vec2(0.0f));
    return static_cast<double>(inside.x / size.x) * static_cast<double>(inside.y / size.y);
}

}  // namespace

double Renderer::CoveredPixels() const {
    if (!builds_) return 0.0;
    double covered = 0.0;
    double pixelsPerSquareUnit = 1.0;
    Rect view{{0.0f, 0.0f}, glm::vec2(targetSize_)};
    for (const Step& step : steps_) {
        if (step.kind == Step::Kind::Camera) {
            const glm::vec2 pixels = step.camera.PixelViewport(targetSize_).Size();
            const glm::vec2 units = glm::max(step.camera.ViewSize(targetSize_), glm::vec2(1e-6f));
            pixelsPerSquareUnit = static_cast<double>(pixels.x / units.x) * static_cast<double>(pixels.y / units.y);
            view = step.camera.ViewRect(targetSize_);
            continue;
        }
        const bool maskWrite = step.state.stencil == StencilOp::Increment || step.state.stencil == StencilOp::Decrement;
        if (step.kind != Step::Kind::Draw || maskWrite) continue;
        for (uint32_t i = step.firstIndex; i + 2 < step.firstIndex + step.indexCount; i += 3) {
            const glm::vec2 a = vertices_[indices_[i]].position;
            const glm::vec2 b = vertices_[indices_[i + 1]].position;
            const glm::vec2 c = vertices_[indices_[i + 2]].position;
            const double area =
                0.5 * std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)));
            covered += area * ShareInView(a, b, c, view) * pixelsPerSquareUnit;
        }
    }
    return covered;
}

std::vector<DrawCallInfo> Renderer::LastCalls() const {
    std::vector<DrawCallInfo> batches;
    const State* previous = nullptr;
    bool between = false;
    for (const Call& call : calls_) {
        if (steps_[call.first].kind != Step::Kind::Draw) {
            between = true;
            continue;
        }
        const State& s = call.state;
        DrawCallInfo batch;
        const TextureInfo* info = textures_->InfoOfDrawn(s.texture);
        batch.texture = s.texture == kGrabTexture ? "grab" : info ? info->name : fmt::format("texture {}", s.texture);
        batch.blend = s.blend;
        batch.features = s.features;
        batch.maskWrite = s.stencil == StencilOp::Increment || s.stencil == StencilOp::Decrement;
        batch.stencilRef = s.stencil == StencilOp::Off ? 0 : s.stencilRef;
        batch.triangles = static_cast<int>(call.indexCount / 3);
        batch.blends = !s.opaque;
        batch.filters = !s.unfiltered;
        std::vector<std::string_view> changes;
        if (!previous) changes.push_back("first");
        if (previous && between) changes.push_back("camera");
        if (previous && (previous->stencil != s.stencil || previous->stencilRef != s.stencilRef || batch.maskWrite))
            changes.push_back("mask");
        if (previous && previous->texture != s.texture) changes.push_back("texture");
        if (previous && previous->second != s.second) changes.push_back("second");
        if (previous && previous->blend != s.blend) changes.push_back("blend");
        if (previous && (previous->features & ~kShadeSharedFeatures) != (s.features & ~kShadeSharedFeatures))
            changes.push_back("program");
        batch.apart = fmt::format("{}", fmt::join(changes, "+"));
        batches.push_back(std::move(batch));
        previous = &s;
        between = false;
    }
    return batches;
}

void Renderer::Submit() {
    ++framesDrawn_;
    // Each call's steps go together in the index list, in the order of the calls.
    callIndices_.clear();
    for (const Call& call : calls_)
        for (uint32_t i = call.first; i != kNoStep; i = steps_[i].next) {
            const Step& step = steps_[i];
            if (step.kind != Step::Kind::Draw) continue;
            const auto from = indices_.begin() + step.firstIndex;
            callIndices_.insert(callIndices_.end(), from, from + step.indexCount);
        }
    device_->BeginFrame(targetSize_, clear_, !drawEveryFrame_);
    device_->Upload(vertices_, callIndices_);
    device_->SetTime(time_);
    uint32_t firstIndex = 0;
    const Camera* camera = nullptr;
    for (const Call& call : calls_) {
        const Step& step = steps_[call.first];
        if (step.kind == Step::Kind::Camera) {
            camera = &step.camera;
            device_->SetView(step.camera.ViewProjection(targetSize_), step.camera.PixelViewport(targetSize_));
            continue;
        }
        if (step.kind == Step::Kind::Clear) {
            device_->Clear(step.camera.PixelViewport(targetSize_), step.clear);
            continue;
        }
        if (step.kind == Step::Kind::Grab) {
            const bool whole = step.anywhere || !camera;
            if (!whole && IsEmpty(step.covers)) continue;
            device_->Grab(whole ? Rect{{0.0f, 0.0f}, glm::vec2(targetSize_)}
                                : PixelsOf(step.covers, *camera, targetSize_));
            continue;
        }
        static constexpr GpuDevice::Stencil kStencil[] = {GpuDevice::Stencil::Off, GpuDevice::Stencil::Test,
                                                          GpuDevice::Stencil::Increment, GpuDevice::Stencil::Decrement};
        const State& s = call.state;
        const uint32_t texture = s.texture == kGrabTexture ? device_->GrabTexture() : s.texture;
        device_->Draw(texture, s.second, s.blend, kStencil[static_cast<int>(s.stencil)], s.stencilRef, s.alphaCutoff,
                      s.features, firstIndex, call.indexCount, {.unfiltered = s.unfiltered, .opaque = s.opaque});
        firstIndex += call.indexCount;
    }
}

void Renderer::Finish() {
    if (device_) device_->Finish();
}

Bitmap Renderer::Capture() {
    if (!DrawLastFrame()) return {};
    return device_->ReadPixels(targetSize_);
}

void Renderer::LetGoOfDrawing() {
    if (device_ && !drawEveryFrame_) device_->LetGoOfDrawing();
}

void Renderer::LetGoOfFrame() {
    if (!device_ || drawEveryFrame_ || inFrame_) return;
    device_->LetGoOfOwnBuffer();
    // A kept frame not yet sent still has all it needs to be drawn.
    if (!kept_) bufferLetGo_ = true;
}

}  // namespace vr
