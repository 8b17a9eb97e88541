// Draws a sample of every script the game ships, outlined and graded as its titles are, to a PNG, so that a person
// can see that text is bold, outlined, shaped and never clipped. It draws through the game's renderer in an
// offscreen window, or with --cpu through the preview compositor, which needs no GPU.
//
//     velvetrow-textsheet OUT.png [--scale S] [--cpu]
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/TextEngine.h"
#include "engine/text/TextPreview.h"

#include <CLI/CLI.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sample {
    const char* font;
    const char* text;
};

constexpr Sample kSamples[] = {
    {"EN", "Level Complete! <color=#ffe070>+250</color> coins"},
    {"RU", "Уровень пройден! Ещё 5 ходов"},
    {"ZHS", "关卡完成！再来一局，领取奖励"},
    {"ZHT", "關卡完成！再來一局，領取獎勵"},
    {"JP", "レベルクリア！ごほうびをもらおう"},
    {"KO", "레벨 완료! 보상을 받으세요"},
    {"VI", "Hoàn thành màn chơi! Ưu đãi đặc biệt"},
    {"TH", "ผ่านด่านแล้ว! รับของขวัญพิเศษ ปุ่ม ที่สุด"},
};

constexpr float kWidth = 1000.0f, kHeight = 980.0f, kGap = 24.0f, kMargin = 40.0f;
constexpr vr::Color kCream{250 / 255.0f, 238 / 255.0f, 228 / 255.0f, 1.0f};

struct Row {
    vr::TextQuads quads;
    float top = 0.0f;  // design pixels from the sheet's top
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws a line of every script the game ships, outlined and graded as its titles are, to a PNG"};
    std::string out;
    float scale = 1.0f;
    bool cpu = false;
    app.add_option("out", out, "the PNG to write")->required();
    app.add_option("--scale", scale, "pixels per design pixel")->check(CLI::Range(0.25f, 4.0f));
    app.add_flag("--cpu", cpu, "draw through the preview compositor, with no GPU");
    CLI11_PARSE(app, argc, argv);

    vr::TextEngine engine;
    vr::TextStyle style;
    style.size = 52.0f;
    style.maxWidth = kWidth - 2.0f * kMargin;
    style.outlineWidth = 4.0f;
    style.outlineColor = {0.33f, 0.10f, 0.35f, 1.0f};
    style.shadow = true;
    style.shadowOffset = {0.0f, -4.0f};
    style.shadowColor = {0.25f, 0.05f, 0.25f, 0.45f};
    style.gradient = true;
    style.gradientTop = {1.0f, 0.98f, 0.93f, 1.0f};
    style.gradientBottom = {1.0f, 0.72f, 0.80f, 1.0f};

    std::vector<Row> rows;
    int missing = 0;
    float top = kMargin;
    for (const Sample& sample : kSamples) {
        style.font = sample.font;
        auto layout = engine.Layout(sample.text, style);
        missing += layout->missingGlyphs;
        rows.push_back({engine.BuildQuads(*layout, style, -1, scale), top});
        top += layout->size.y + kGap;
    }

    glm::ivec2 size(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale));
    vr::Bitmap sheet;
    if (cpu) {
        sheet = vr::Bitmap(size.x, size.y);
        for (auto& p : sheet.pixels) p = vr::Rgba8{250, 238, 228, 255};
        for (const Row& row : rows)
            vr::ComposeText(sheet, row.quads, engine.Atlas(), glm::vec2(kMargin, row.top) * scale, scale);
    } else {
        vr::WindowOptions options;
        options.size = size;
        options.offscreen = true;
        vr::WindowResult opened = vr::Window::Open(options);
        if (!opened.window) {
            std::fprintf(stderr, "no offscreen window (%s); try --cpu\n", opened.error.c_str());
            return 1;
        }
        vr::Renderer renderer(opened.window.get());
        vr::TextDrawer drawer(renderer);
        renderer.BeginFrame(opened.window->DrawableSize(), kCream);
        // One unit is one pixel from the bottom left; rows hang from their top edge.
        for (const Row& row : rows) {
            glm::vec3 at(kMargin * scale, static_cast<float>(size.y) - row.top * scale, 0.0f);
            drawer.Draw(engine, row.quads.quads, glm::translate(glm::mat4(1.0f), at), {}, scale);
        }
        renderer.EndFrame();
        sheet = renderer.Capture();
        std::printf("%d draw calls\n", renderer.LastFrame().drawCalls);
    }
    if (!vr::WritePngFile(sheet, out)) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %zu scripts, %d atlas pages, %zu glyphs, %d missing\n", out.c_str(), rows.size(),
                engine.Atlas().PageCount(), engine.Atlas().GlyphCount(), missing);
    return missing == 0 ? 0 : 1;
}
