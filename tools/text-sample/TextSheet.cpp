// Draws a sample of every script the game ships, outlined and graded as its titles are, to a PNG, so that a person
// can see that text is bold, outlined, shaped and never clipped.
//
//     velvetrow-textsheet OUT.png [SCALE]
#include "engine/text/TextEngine.h"
#include "engine/text/TextPreview.h"

#include <cairo.h>

#include <cstdio>
#include <string>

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

bool WritePng(const vr::Bitmap& picture, const char* path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            vr::Rgba8 p = picture.At(x, y);
            auto premultiply = [&](uint8_t c) { return static_cast<uint32_t>(c * p.a / 255); };
            uint32_t argb =
                static_cast<uint32_t>(p.a) << 24 | premultiply(p.r) << 16 | premultiply(p.g) << 8 | premultiply(p.b);
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = argb;
        }
    cairo_surface_mark_dirty(surface);
    bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velvetrow-textsheet OUT.png [SCALE]\n");
        return 2;
    }
    float scale = argc > 2 ? std::stof(argv[2]) : 1.0f;
    constexpr float kWidth = 1000.0f, kHeight = 980.0f, kGap = 24.0f, kMargin = 40.0f;
    vr::TextEngine engine;
    vr::TextStyle style;
    style.size = 52.0f;
    style.maxWidth = kWidth - 2.0f * kMargin;
    style.outlineWidth = 4.0f;
    style.outlineColor = {0.33f, 0.10f, 0.35f, 1.0f};
    style.gradient = true;
    style.gradientTop = {1.0f, 0.98f, 0.93f, 1.0f};
    style.gradientBottom = {1.0f, 0.72f, 0.80f, 1.0f};

    auto count = static_cast<int>(std::size(kSamples));
    vr::Bitmap sheet(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale));
    for (auto& p : sheet.pixels) p = vr::Rgba8{250, 238, 228, 255};  // cream
    int missing = 0;
    float top = kMargin;
    for (int i = 0; i < count; ++i) {
        style.font = kSamples[i].font;
        auto layout = engine.Layout(kSamples[i].text, style);
        missing += layout->missingGlyphs;
        vr::TextQuads quads = engine.BuildQuads(*layout, style, -1, scale);
        vr::ComposeText(sheet, quads, engine.Atlas(), glm::vec2(kMargin, top) * scale, scale);
        top += layout->size.y + kGap;
    }
    if (!WritePng(sheet, argv[1])) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d scripts, %d atlas pages, %zu glyphs, %d missing\n", argv[1], count, engine.Atlas().PageCount(),
                engine.Atlas().GlyphCount(), missing);
    return missing == 0 ? 0 : 1;
}
