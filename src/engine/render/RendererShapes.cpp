// The renderer's shapes beyond a plain quad: nine-slice pictures, meshes and lines.
#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLook.h"

namespace vr {

namespace {

// Shrinks two opposite borders together when they do not fit the length between them.
void FitBorders(float length, float& a, float& b) {
    const float sum = a + b;
    // A length of 100 with borders 80 and 120 gives k = 0.5 and borders of 40 and 60, so their
    // proportion is kept. Returning on a sum of zero also keeps the division below from dividing
    // by zero.
    if (sum <= length || sum <= 0.0f) return;
    // A negative length counts as zero, which takes both borders to nothing rather than turning
    // them inside out.
    const float k = std::max(length, 0.0f) / sum;
    a *= k;
    b *= k;
}

Rect BoundsOf(std::span<const glm::vec2> points) {
    if (points.empty()) return {};
    // Starting from the first point, not from the origin, keeps the origin out of the bounds of
    // points that lie away from it.
    Rect r{points[0], points[0]};
    for (glm::vec2 p : points) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

// The list must not be empty, as its first corner is read at once; the quad list's Draw returns
// before calling this when it has no quads.
Rect CornersOf(std::span<const TexturedQuad> quads) {
    Rect r{quads[0].corners[0], quads[0].corners[0]};
    for (const TexturedQuad& q : quads)
        for (glm::vec2 c : q.corners) r = {glm::min(r.min, c), glm::max(r.max, c)};
    return r;
}

// A quarter turn that keeps the length: (1, 0) becomes (0, 1). The line code relies on this
// direction for which side gets the fill coordinate 1.
glm::vec2 Perpendicular(glm::vec2 d) { return {-d.y, d.x}; }

// How far a miter may reach, in half widths, before the corner is cut.
constexpr float kMiterLimit = 3.0f;

}  // namespace

void Renderer::Draw(const NineSliceDraw& slice) {
    const uint32_t texture = ResolveTexture(slice.texture);
    if (!texture) {
        ++current_.skippedDraws;
        return;
    }
    const Rect& r = slice.rect;
    // The border holds left, bottom, right and top as x, y, z and w. The scale changes only the
    // size on the target; the UV cuts further down use the unscaled border.
    float left = slice.border.x * slice.borderScale, right = slice.border.z * slice.borderScale;
    float bottom = slice.border.y * slice.borderScale, top = slice.border.w * slice.borderScale;
    FitBorders(r.Size().x, left, right);
    FitBorders(r.Size().y, bottom, top);
    // With a width of 100 and borders fitted to 40 and 60, the cuts are 0, 40, 40 and 100. The
    // middle column then has no width, and drawn() leaves it out.
    const float xs[4] = {r.min.x, r.min.x + left, r.max.x - right, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + bottom, r.max.y - top, r.max.y};
    // The pieces that have an area: the border strips that fit, and the middle unless it is left empty.
    auto drawn = [&](int row, int col) {
        return !(row == 1 && col == 1 && !slice.fillCenter) && xs[col + 1] > xs[col] && ys[row + 1] > ys[row];
    };
    // A frame that builds no vertices still has to open the batch, cover the rectangle and count
    // the same pieces, so it asks the same drawn() as the building path: nine at most, eight
    // without the middle.
    if (!builds_) {
        int pieces = 0;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) pieces += drawn(row, col) ? 1 : 0;
        const State state = LookState(texture, slice.style, SpriteLook::FeaturesOf(slice.style));
        if (pieces > 0) {
            Begin(state);
            Cover(Place(slice.world), r);
        }
        CountRun(state, pieces);
        return;
    }
    // The size is at least one texel, so the divisions below never divide by zero. A null texture
    // is measured as the white one that stands in for it.
    const glm::vec2 texSize =
        glm::max(glm::vec2(textures_->Size(slice.texture.IsNull() ? white_ : slice.texture)), glm::vec2(1.0f));
    const Rect& uv = slice.uv;
    // Borders are in texels here: 16 on both sides of a texture 64 wide, with UVs from 0 to 1, cut
    // at 0.25 and 0.75. Borders that FitBorders shrank keep these cuts, so their picture is
    // squeezed and not cropped.
    const float us[4] = {uv.min.x, uv.min.x + slice.border.x / texSize.x, uv.max.x - slice.border.z / texSize.x,
                         uv.max.x};
    const float vs[4] = {uv.min.y, uv.min.y + slice.border.y / texSize.y, uv.max.y - slice.border.w / texSize.y,
                         uv.max.y};

    SpriteLook look(slice.style);
    look.SetGlowFrame(uv, glm::vec2(0.0f));
    look.SetFrameSize(r.Size());
    const State state = LookState(texture, slice.style, look.Features());
    const glm::mat4 world = Place(slice.world);
    bool covered = false;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!drawn(row, col)) continue;
            const uint32_t base = Begin(state);
            // The whole rectangle is covered once, with the first piece that is drawn. When no
            // piece has an area nothing is covered, just as in the counting path.
            if (!std::exchange(covered, true)) Cover(world, r);
            AppendQuad(world, {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}},
                       {{us[col], vs[row]}, {us[col + 1], vs[row + 1]}}, r, look);
            AddIndices({0, 1, 2, 0, 2, 3}, base);
        }
    }
}

void Renderer::Draw(const MeshDraw& mesh) {
    const uint32_t texture = ResolveTexture(mesh.texture);
    if (!texture) {
        ++current_.skippedDraws;
        return;
    }
    const size_t n = mesh.positions.size();
    // The checks come before Begin, so a mesh that is refused leaves no batch, vertices or counts
    // behind. Colours may be missing altogether, but not in part.
    if (mesh.uvs.size() != n || (!mesh.colors.empty() && mesh.colors.size() != n) || mesh.indices.size() % 3 != 0) {
        Log::Error("renderer: a mesh has {} positions, {} UVs, {} colours and {} indices", n, mesh.uvs.size(),
                   mesh.colors.size(), mesh.indices.size());
        return;
    }
    for (uint32_t i : mesh.indices) {
        // The last valid index is n - 1. A larger one would, once base is added, point past this
        // mesh's vertices into whatever is appended after them.
        if (i >= n) {
            Log::Error("renderer: a mesh index {} is past its {} vertices", i, n);
            return;
        }
    }
    SpriteLook look(mesh.style, builds_);
    // Where the mesh lies is needed in every frame; its fill bounds and UVs only for vertex values.
    const Rect extent = BoundsOf(mesh.positions);
    // Bounds of zero size mean that the caller gave none, and the mesh's own extent is used.
    const Rect bounds = !builds_ || mesh.bounds.Size() == glm::vec2(0.0f) ? extent : mesh.bounds;
    // The floor keeps the division finite for a mesh that is flat along an axis. With bounds from
    // (10, 0) and a size of (20, 10), the point (15, 5) gets the relative place (0.25, 0.5).
    const glm::vec2 boundsSize = glm::max(bounds.Size(), glm::vec2(1e-6f));
    if (builds_) look.SetGlowFrame(BoundsOf(mesh.uvs), glm::vec2(0.0f));
    look.SetFrameSize(bounds.Size());
    const glm::mat4 world = Place(mesh.world);
    State state = LookState(texture, mesh.style, look.Features());
    // A glow reads beside its picture and a ripple reads the frame it bends, not the mesh's texture.
    const bool readsBeside =
        mesh.style.shader.kind == ShaderKind::OuterGlow || mesh.style.shader.kind == ShaderKind::Ripple;
    // This has to be settled before Begin, which opens the batch with the state as it stands.
    state.unfiltered = !readsBeside && ReadsTexelPerPixel(mesh.texture, world, mesh, look.Features());
    const uint32_t base = Begin(state);
    // The extent is covered, not the caller's bounds, which only steer the fill. An empty mesh has
    // just a default rectangle, which must not count as a place drawn to.
    if (n > 0) Cover(world, extent);
    for (size_t i = 0; i < n && builds_; ++i) {
        const glm::vec2 p = glm::vec2(world * glm::vec4(mesh.positions[i], 0.0f, 1.0f));
        const glm::vec2 relative = (mesh.positions[i] - bounds.min) / boundsSize;
        vertices_.push_back(mesh.colors.empty() ? look.Vertex(p, mesh.uvs[i], relative)
                                                : look.Vertex(p, mesh.uvs[i], relative, mesh.colors[i]));
    }
    if (builds_)
        for (uint32_t i : mesh.indices) indices_.push_back(base + i);
    // The step is the one Begin opened or continued. Its index count grows even when no indices
    // were appended, so both kinds of frame describe the same draw.
    steps_.back().indexCount += static_cast<uint32_t>(mesh.indices.size());
    current_.vertices += static_cast<int>(n);
    current_.triangles += static_cast<int>(mesh.indices.size() / 3);
}

void Renderer::CountRun(const State& state, int count) {
    // Returning before Begin keeps a run of nothing from opening a batch.
    if (count <= 0) return;
    // Every quad of the run would open the same state again, and so continue the batch the first one opened; its
    // caller has covered the run.
    Begin(state);
    // A quad takes six indices, four vertices and two triangles, so a run of 3 adds 18, 12 and 6.
    steps_.back().indexCount += static_cast<uint32_t>(6 * count);
    current_.triangles += 2 * count;
    current_.vertices += 4 * count;
    current_.quads += count;
}

void Renderer::CountQuads(TextureId textureId, const DrawStyle& style, int count, const glm::mat4& world,
                          const Rect& extent) {
    if (builds_) {
        Log::Error("renderer: {} quads were counted in a frame that builds its vertices", count);
        return;
    }
    const uint32_t texture = ResolveTexture(textureId);
    if (!texture) {
        ++current_.skippedDraws;
        return;
    }
    // The texture is resolved first, so a missing one counts as a skipped draw even when there are
    // no quads.
    if (count <= 0) return;
    const State state = LookState(texture, style, SpriteLook::FeaturesOf(style));
    Begin(state);
    Cover(Place(world), extent);
    CountRun(state, count);
}

void Renderer::CountSprite(TextureId textureId, BlendMode blend, MaskMode mask, uint32_t features,
                           const glm::mat4& world, const Rect& rect, const Rect& uv, bool uniform) {
    if (builds_) {
        Log::Error("renderer: a sprite was counted in a frame that builds its vertices");
        return;
    }
    const uint32_t texture = ResolveTexture(textureId);
    if (!texture) {
        ++current_.skippedDraws;
        return;
    }
    State state = ContentState(texture, blend, mask, features);
    const glm::mat4 placed = Place(world);
    // Either reason is enough to do without filtering. The placed matrix, not the caller's world,
    // is tested, since it is the one the sprite is covered with.
    state.unfiltered =
        (uniform && ReadsOneColour(DrawStyle{}, features)) || ReadsTexelPerPixel(textureId, placed, rect, uv, features);
    Begin(state);
    Cover(placed, rect);
    CountRun(state, 1);
}

void Renderer::Draw(const QuadListDraw& list) {
    const uint32_t texture = ResolveTexture(list.texture);
    if (!texture) {
        ++current_.skippedDraws;
        return;
    }
    if (list.quads.empty()) return;
    // The list is placed by the rectangle its corners span, the same whether the frame builds vertices or not.
    const Rect extent = CornersOf(list.quads);
    const glm::mat4 world = Place(list.world);
    if (!builds_) {
        const State state = LookState(texture, list.style, SpriteLook::FeaturesOf(list.style));
        Begin(state);
        Cover(world, extent);
        CountRun(state, static_cast<int>(list.quads.size()));
        return;
    }
    const Rect bounds = list.bounds.Size() == glm::vec2(0.0f) ? extent : list.bounds;
    const glm::vec2 boundsSize = glm::max(bounds.Size(), glm::vec2(1e-6f));
    SpriteLook look(list.style, builds_);
    look.SetFrameSize(bounds.Size());
    const State state = LookState(texture, list.style, look.Features());
    Begin(state);
    Cover(world, extent);
    for (const TexturedQuad& q : list.quads) {
        const uint32_t base = Begin(state);
        // The UVs go round in the order the corners must have: minimum, top of the minimum x,
        // maximum, bottom of the maximum x. The indices below split the quad along the first and
        // third.
        const glm::vec2 uvs[4] = {q.uv.min, {q.uv.min.x, q.uv.max.y}, q.uv.max, {q.uv.max.x, q.uv.min.y}};
        for (int i = 0; i < 4 && builds_; ++i) {
            const glm::vec2 p = glm::vec2(world * glm::vec4(q.corners[i], 0.0f, 1.0f));
            vertices_.push_back(look.Vertex(p, uvs[i], (q.corners[i] - bounds.min) / boundsSize, q.colors[i]));
        }
        AddIndices({0, 1, 2, 0, 2, 3}, base);
        current_.vertices += 4;
        ++current_.quads;
    }
}

void Renderer::Draw(const LineDraw& line) {
    const auto& pts = line.points;
    const size_t n = pts.size();
    if (n < 2 || line.width <= 0.0f) return;
    const uint32_t texture = ResolveTexture({});
    const float half = line.width * 0.5f;
    // Two points cannot close: the way back would run over the only segment again.
    const bool closed = line.closed && n > 2;

    auto direction = [&](size_t from, size_t to) {
        glm::vec2 d = pts[to] - pts[from];
        float len = glm::length(d);
        // Points that coincide have no direction, so a fixed one stands in for a division by zero.
        return len > 1e-9f ? d / len : glm::vec2(1.0f, 0.0f);
    };
    // Running length along the line, for the fill coordinate.
    float total = 0.0f;
    for (size_t i = 1; i < n; ++i) total += glm::length(pts[i] - pts[i - 1]);
    if (closed) total += glm::length(pts[0] - pts[n - 1]);
    total = std::max(total, 1e-6f);

    const SpriteLook look(line.style, builds_);
    const uint32_t base = Begin(LookState(texture, line.style, look.Features()));
    const glm::mat4 world = Place(glm::mat4(1.0f));
    // Corners reach out at most the miter limit's half widths from the points.
    const Rect points = BoundsOf(pts);
    Cover(world, {points.min - glm::vec2(half * kMiterLimit), points.max + glm::vec2(half * kMiterLimit)});
    auto placed = [&world](glm::vec2 p) { return glm::vec2(world * glm::vec4(p, 0.0f, 1.0f)); };
    // A closed square has 4 points but 5 vertex pairs. The repeated pair lies where the first does
    // but has u = 1 instead of 0, so the two cannot share vertices.
    const size_t count = closed ? n + 1 : n;  // a closed line repeats its first point at the end
    float along = 0.0f;
    for (size_t k = 0; k < count && builds_; ++k) {
        const size_t i = k % n;
        // At the repeated point of a closed line, i is 0 and the point before it is n - 1, so this
        // adds the closing segment.
        if (k > 0) along += glm::length(pts[i] - pts[(k - 1) % n]);
        glm::vec2 normal;
        float reach = half;
        const bool hasPrev = closed || k > 0;
        const bool hasNext = closed || k + 1 < count;
        if (hasPrev && hasNext) {
            // Adding n before taking one away keeps the unsigned index from wrapping below zero at
            // the first point.
            const glm::vec2 inDir = direction((i + n - 1) % n, i);
            const glm::vec2 outDir = direction(i, (i + 1) % n);
            const glm::vec2 n0 = Perpendicular(inDir);
            glm::vec2 miter = Perpendicular(inDir + outDir);
            const float ml = glm::length(miter);
            // Where the line doubles back the two directions cancel and there is no miter, so the
            // incoming segment's normal is used and the reach stays at half the width.
            miter = ml > 1e-6f ? miter / ml : n0;
            normal = miter;
            // Dividing by the cosine keeps the width even round a corner: at a right angle it is
            // about 0.707, so a half width of 2 reaches about 2.83. The lower bound of 1/3 stops
            // sharp corners at 6, which the covered rectangle allows for.
            reach = half / std::max(glm::dot(miter, n0), 1.0f / kMiterLimit);
        } else {
            normal = Perpendicular(hasNext ? direction(i, i + 1) : direction(i - 1, i));
        }
        const float u = along / total;
        vertices_.push_back(look.Vertex(placed(pts[i] + normal * reach), {u, 1.0f}, {u, 1.0f}));
        vertices_.push_back(look.Vertex(placed(pts[i] - normal * reach), {u, 0.0f}, {u, 0.0f}));
    }
    // Pair k holds vertices 2k and 2k + 1, and joins the next pair with two triangles. This makes
    // count - 1 segments, so the repeated point closes a closed line.
    for (uint32_t k = 0; k + 1 < count; ++k) {
        const uint32_t a = 2 * k;
        AddIndices({a, a + 1, a + 3, a, a + 3, a + 2}, base);
    }
    current_.vertices += static_cast<int>(count * 2);
}

}  // namespace vr
