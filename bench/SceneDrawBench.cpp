// What a busy screen costs through the whole scene path: 400 sprites of eight atlas pictures and 30 outlined labels
// on a canvas, walked, sorted and batched by the scene renderer, against the floor of the same number of quads handed
// to the renderer ready-made, which draw with the plain texture-times-tint program. Run under SDL_VIDEODRIVER=offscreen
// when there is no display. Counters: draw_calls (at most 10), effect_draws, quads, allocs_per_frame. The scene is to
// take at most 1.5 times the floor's time. Times are wall time: the software rasteriser draws on threads of its own,
// outside the CPU column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "Allocations.h"
#include "Offscreen.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

namespace vr {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kTarget{540, 960};
constexpr int kSprites = 400;
constexpr int kLabels = 30;
constexpr int kPictures = 8;
// A screen shows a window's sprites, then its labels, then the next window's: four such groups.
constexpr int kGroups = 4;
constexpr const char* kTexts[] = {"Level 12", "Play", "+250 coins", "Daily Gift",  "Boutique",
                                  "Free!",    "x3",   "Continue",   "Ещё 5 ходов", "关卡完成"};

struct SceneSet {
    fs::path folder;  // the pictures' sources, until they are drawn
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<PictureLibrary> pictures;
    std::unique_ptr<World> world;
    std::unique_ptr<SceneRenderer> scene;
    int quads = 0;
};

void WritePictures(const fs::path& art) {
    fs::create_directories(art);
    const char* colours[kPictures] = {"#e06090", "#f0b040", "#60a0e0", "#70c070",
                                      "#a070d0", "#f08060", "#50c0c0", "#d0d060"};
    for (int i = 0; i < kPictures; ++i) {
        std::ofstream(art / fmt::format("Jewel{}.svg", i))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">)"
            << R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>)"
            << R"(<stop offset="1" stop-color=")" << colours[i] << R"("/></linearGradient></defs>)"
            << R"svg(<rect x="4" y="4" width="72" height="72" rx="18" fill="url(#g)" stroke="#5a2a50" stroke-width="4"/>)svg"
            << R"(</svg>)";
    }
}

SceneSet& GetSet() {
    static SceneSet set = [] {
        SceneSet s;
        if (!bench::OpenOffscreen(kTarget, s.window, s.renderer)) return s;
        s.folder = fs::temp_directory_path() / fmt::format("vr-scene-bench-{}", ::getpid());
        WritePictures(s.folder / "assets/art");
        PictureLibrary::Options pictureOptions;
        pictureOptions.root = s.folder / "assets";
        s.pictures = std::make_unique<PictureLibrary>(pictureOptions);
        s.world = std::make_unique<World>();
        World& world = *s.world;
        CameraView& camera = world.CreateNode("Camera").Add<CameraView>();
        camera.orthographicSize = static_cast<float>(kTarget.y) / 200.0f;  // a design pixel a screen pixel
        camera.GetNode().SetLocalPosition(glm::vec3(kTarget.x / 200.0f, kTarget.y / 200.0f, 0.0f));
        Node& canvas = world.CreateNode("Canvas");
        canvas.SetLocalScale(0.01f);
        for (int i = 0; i < kSprites; ++i) {
            Node& node = world.CreateNode("Piece", &canvas);
            node.SetLocalPosition(glm::vec3(static_cast<float>(i % 20) * 27.0f + 14.0f,
                                            static_cast<float>(i / 20) * 48.0f + 24.0f, 0.0f));
            node.SetLocalRotation(static_cast<float>(i) * 5.0f);
            auto& sprite = node.Add<SpriteRenderer>();
            sprite.picture = fmt::format("art/Jewel{}", i % kPictures);
            sprite.size = {40.0f, 40.0f};
            sprite.color = {1.0f, 1.0f, 1.0f, i % 2 ? 1.0f : 0.6f};
            sprite.sortingOrder = (i * kGroups / kSprites) * 10;
        }
        for (int l = 0; l < kLabels; ++l) {
            Node& node = world.CreateNode("Label", &canvas);
            node.SetLocalPosition(glm::vec3(270.0f, 30.0f + static_cast<float>(l) * 30.0f, 0.0f));
            auto& label = node.Add<Label>();
            label.SetText(kTexts[l % std::size(kTexts)]);
            label.fontSize = 26.0f;
            label.outlineWidth = 2.0f;
            label.color = {1.0f, 0.95f, 0.8f, 1.0f};
            label.sortingOrder = (l * kGroups / kLabels) * 10 + 1;
        }
        s.scene = std::make_unique<SceneRenderer>(*s.renderer, s.pictures.get());
        s.scene->Draw(world, kTarget);  // rasterises the pictures and the glyphs once
        s.quads = s.renderer->LastFrame().quads;
        fs::remove_all(s.folder);  // the pictures are in the atlas now
        return s;
    }();
    return set;
}

void BM_SceneOf400SpritesAnd30Labels(benchmark::State& state) {
    SceneSet& s = GetSet();
    if (!s.renderer) {
        state.SkipWithError("no OpenGL ES context");
        return;
    }
    const int64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        s.scene->Draw(*s.world, kTarget);
        s.renderer->Finish();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(std::max<int64_t>(frames, 1));
    bench::ReportSpritesAndLabelsFrame(state, s.renderer->LastFrame());
}
BENCHMARK(BM_SceneOf400SpritesAnd30Labels)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: as many quads of the same sizes, already in screen space, as two meshes in the plain program.
void BM_SceneFloorSameQuadsBare(benchmark::State& state) {
    SceneSet& s = GetSet();
    if (!s.renderer) {
        state.SkipWithError("no OpenGL ES context");
        return;
    }
    Renderer& r = *s.renderer;
    Bitmap page(256, 256);
    std::fill(page.pixels.begin(), page.pixels.end(), Rgba8{220, 120, 160, 255});
    const TextureId sprites = r.GetTextures().Create(page);
    const TextureId glyphs = r.GetTextures().Create(page, {.kind = TextureKind::Text});
    struct Mesh {
        std::vector<glm::vec2> positions, uvs;
        std::vector<uint32_t> indices;
        void Add(glm::vec2 at, glm::vec2 size) {
            const auto base = static_cast<uint32_t>(positions.size());
            const glm::vec2 corners[4] = {at, at + glm::vec2(size.x, 0), at + size, at + glm::vec2(0, size.y)};
            for (int i = 0; i < 4; ++i) {
                positions.push_back(corners[i]);
                uvs.push_back(corners[i] / 540.0f);
            }
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        }
    } pieces, text;
    for (int i = 0; i < kSprites; ++i)
        pieces.Add({static_cast<float>(i % 20) * 27.0f, static_cast<float>(i / 20) * 48.0f}, {40.0f, 40.0f});
    for (int q = 0; q < s.quads - kSprites; ++q)
        text.Add({200.0f + static_cast<float>(q % 12) * 14.0f, static_cast<float>(q / 12) * 12.0f}, {18.0f, 30.0f});
    for (auto _ : state) {
        r.BeginFrame(kTarget, {0.2f, 0.1f, 0.2f, 1.0f});
        r.Draw(
            MeshDraw{.texture = sprites, .positions = pieces.positions, .uvs = pieces.uvs, .indices = pieces.indices});
        r.Draw(MeshDraw{.texture = glyphs, .positions = text.positions, .uvs = text.uvs, .indices = text.indices});
        r.EndFrame();
        r.Finish();
    }
    state.counters["quads"] = s.quads;
    state.counters["effect_draws"] = r.LastFrame().effectDraws;
    r.GetTextures().Free(sprites);
    r.GetTextures().Free(glyphs);
}
BENCHMARK(BM_SceneFloorSameQuadsBare)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vr
