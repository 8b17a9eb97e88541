// What a busy screen costs to draw: 400 sprites from one atlas and 30 labels' worth of glyph quads, through the
// batching renderer, against the floor of the same quads handed over ready-made and drawn with the plain
// texture-times-tint program. Run under SDL_VIDEODRIVER=offscreen when there is no display. Counters: draw_calls (must
// stay at most 10), effect_draws, quads. The batched frame is to take at most 1.5 times the floor's time; times are
// wall time, since the software rasteriser draws on threads outside the CPU column.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace vr {
namespace {

// The sprite grid fills this target: 20 columns of 27 pixels make 540, and 20 rows of 48 make 960.
constexpr glm::ivec2 kTarget{540, 960};
constexpr int kSprites = 400;
constexpr int kLabels = 30;
constexpr int kGlyphsPerLabel = 12;
// Screens show a window's sprites, then its labels, then the next window: four such groups.
constexpr int kGroups = 4;

// Members are destroyed in reverse order, so the renderer goes before the window it was made on. A
// null renderer means that opening failed and the rest is empty.
struct Scene {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    TextureId atlas;
    TextureId glyphs;
    std::vector<SpriteDraw> sprites;
    std::vector<std::vector<TexturedQuad>> labels;
};

// Squares of 16 pixels: pixel (0, 0) has an even sum and gets b, pixel (16, 0) has an odd one and
// gets a.
Bitmap Checker(int size, Rgba8 a, Rgba8 b) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) bitmap.At(x, y) = ((x / 16 + y / 16) % 2) ? a : b;
    return bitmap;
}

// Built on the first call and shared by both benchmarks, so they draw the same quads. A failed
// opening is kept too: later calls return the same scene without a renderer.
Scene& GetScene() {
    static Scene scene = [] {
        Scene s;
        if (!bench::OpenOffscreen(kTarget, s.window, s.renderer)) return s;
        s.atlas = s.renderer->GetTextures().Create(Checker(1024, {200, 80, 120, 255}, {250, 230, 210, 255}));
        s.glyphs = s.renderer->GetTextures().Create(Checker(512, {255, 255, 255, 255}, {255, 255, 255, 0}),
                                                    {.kind = TextureKind::Text});
        for (int i = 0; i < kSprites; ++i) {
            SpriteDraw sprite;
            sprite.texture = s.atlas;
            const float angle = static_cast<float>(i) * 0.1f;
            // The matrix is filled by columns: the first two turn the sprite by its angle, the
            // last places it. Sprite 21 is in column 1, row 1, so it lands at (41, 72).
            sprite.world = glm::mat4(1.0f);
            sprite.world[0] = {std::cos(angle), std::sin(angle), 0, 0};
            sprite.world[1] = {-std::sin(angle), std::cos(angle), 0, 0};
            sprite.world[3] = {static_cast<float>(i % 20) * 27.0f + 14.0f, static_cast<float>(i / 20) * 48.0f + 24.0f,
                               0, 1};
            sprite.rect = Rect::FromCenter({0, 0}, {40, 40});
            // Steps through an 8 by 8 grid of atlas cells, repeating after 64 sprites. Sprite 10
            // gets u = 2/8 = 0.25 and v = 1/8 = 0.125.
            const float u = static_cast<float>(i % 8) / 8.0f, v = static_cast<float>(i / 8 % 8) / 8.0f;
            sprite.uv = {{u, v}, {u + 0.125f, v + 0.125f}};
            // Alpha alternates between 0.5 and 1, and every fifth sprite has a light of 1.1, so
            // neighbours in the batch differ in style.
            sprite.style.tint = {1, 1, 1, 0.5f + 0.5f * static_cast<float>(i % 2)};
            sprite.style.light = i % 5 == 0 ? 1.1f : 1.0f;
            s.sprites.push_back(sprite);
        }
        for (int l = 0; l < kLabels; ++l) {
            std::vector<TexturedQuad> quads;
            for (int g = 0; g < kGlyphsPerLabel; ++g) {
                TexturedQuad q;
                const glm::vec2 at{20.0f + static_cast<float>(g) * 18.0f, 30.0f + static_cast<float>(l) * 30.0f};
                // The corners run along the left edge first, then across. The floor benchmark
                // lists its glyph texture coordinates in this same order.
                q.corners = {at, at + glm::vec2{0, 24}, at + glm::vec2{16, 24}, at + glm::vec2{16, 0}};
                const float u = static_cast<float>(g % 16) / 16.0f;
                q.uv = {{u, 0.5f}, {u + 0.0625f, 0.5625f}};
                quads.push_back(q);
            }
            s.labels.push_back(std::move(quads));
        }
        return s;
    }();
    return scene;
}

void DrawBatched(Scene& s) {
    Renderer& r = *s.renderer;
    r.BeginFrame(kTarget, {0.2f, 0.1f, 0.2f, 1.0f});
    for (int group = 0; group < kGroups; ++group) {
        // Multiplying before dividing loses nothing to rounding: the 30 labels split at 0, 7, 15,
        // 22 and 30, and the sprites into four hundreds.
        for (int i = group * kSprites / kGroups; i < (group + 1) * kSprites / kGroups; ++i) r.Draw(s.sprites[i]);
        for (int l = group * kLabels / kGroups; l < (group + 1) * kLabels / kGroups; ++l) {
            QuadListDraw label{.texture = s.glyphs, .quads = s.labels[static_cast<size_t>(l)]};
            label.style.tint = {1.0f, 0.9f, 0.3f, 1.0f};
            r.Draw(label);
        }
    }
    r.EndFrame();
    // Both benchmarks call Finish inside the timed loop, so its cost counts in both times.
    r.Finish();
}

void BM_SpritesAndLabels(benchmark::State& state) {
    Scene& s = GetScene();
    if (!s.renderer) {
        state.SkipWithError("no OpenGL ES context");
        return;
    }
    // The scene is built before this loop, so its set-up is not in the measured time.
    for (auto _ : state) DrawBatched(s);
    bench::ReportSpritesAndLabelsFrame(state, s.renderer->LastFrame());
}
BENCHMARK(BM_SpritesAndLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same quads, already in world space, handed over as one mesh per texture.
void BM_SameQuadsBare(benchmark::State& state) {
    Scene& s = GetScene();
    if (!s.renderer) {
        state.SkipWithError("no OpenGL ES context");
        return;
    }
    struct Mesh {
        std::vector<glm::vec2> positions, uvs;
        std::vector<uint32_t> indices;
        // Appends four vertices and two triangles. The indices are offset by the vertices already
        // there: the second quad has base 4 and gets 4, 5, 6, 4, 6, 7.
        void Add(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv) {
            const auto base = static_cast<uint32_t>(positions.size());
            for (int i = 0; i < 4; ++i) {
                positions.push_back(corners[i]);
                uvs.push_back(uv[i]);
            }
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        }
    } sprites, glyphs;
    // The sprites' matrices are applied here, once and outside the timed loop, so the floor does
    // not pay for transforms.
    for (const SpriteDraw& d : s.sprites) {
        std::array<glm::vec2, 4> c;
        const glm::vec2 local[4] = {d.rect.min, {d.rect.max.x, d.rect.min.y}, d.rect.max, {d.rect.min.x, d.rect.max.y}};
        for (int i = 0; i < 4; ++i) c[i] = glm::vec2(d.world * glm::vec4(local[i], 0, 1));
        // Texture coordinates follow the order of the corners in local; a different order would
        // turn or mirror the picture.
        sprites.Add(c, {d.uv.min, glm::vec2{d.uv.max.x, d.uv.min.y}, d.uv.max, glm::vec2{d.uv.min.x, d.uv.max.y}});
    }
    for (const auto& label : s.labels)
        for (const TexturedQuad& q : label)
            glyphs.Add(q.corners,
                       {q.uv.min, glm::vec2{q.uv.min.x, q.uv.max.y}, q.uv.max, glm::vec2{q.uv.max.x, q.uv.min.y}});
    Renderer& r = *s.renderer;
    // Draws all 400 sprites, then all 360 glyphs, without the four alternating groups of the
    // batched frame: two meshes hold the 760 quads.
    for (auto _ : state) {
        r.BeginFrame(kTarget, {0.2f, 0.1f, 0.2f, 1.0f});
        r.Draw(MeshDraw{
            .texture = s.atlas, .positions = sprites.positions, .uvs = sprites.uvs, .indices = sprites.indices});
        r.Draw(
            MeshDraw{.texture = s.glyphs, .positions = glyphs.positions, .uvs = glyphs.uvs, .indices = glyphs.indices});
        r.EndFrame();
        r.Finish();
    }
    // These counters are only reported; the draw call limit is checked for the batched benchmark
    // alone.
    state.counters["draw_calls"] = r.LastFrame().drawCalls;
    state.counters["effect_draws"] = r.LastFrame().effectDraws;
}
BENCHMARK(BM_SameQuadsBare)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vr

// Expands to the program's main function, so no other file linked into the same program may use
// it.
BENCHMARK_MAIN();
