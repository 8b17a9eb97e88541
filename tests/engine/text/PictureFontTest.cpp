/*
 * Checks text whose letters are pictures, first as plain numbers and then as pixels. A hand-built
 * font goes through layout, quads and carets without a picture library, so each expected position
 * can be worked out from the listed picture sizes. The scene test writes two coloured pictures to
 * disk, makes a font of them through the library and reads back the pixels that a label draws with
 * it.
 */
#include "engine/assets/PictureLibrary.h"
#include "engine/render/CameraView.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/PictureFonts.h"
#include "engine/text/TextEngine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/RenderFixture.h"

namespace vr::test {
namespace {

namespace fs = std::filesystem;

PictureFont Digits() {
    // The size equals the height of the pictures, so text of size 80 draws them at twice their
    // listed measure.
    PictureFont font{"Digits", 40.0f, {}};
    for (char32_t c = '0'; c <= '9'; ++c)
        font.glyphs[c] = {fmt::format("art/digits/{}", static_cast<char>(c)), {30, 40}};
    font.glyphs['+'] = {"art/digits/plus", {24, 40}};
    return font;
}

TEST(PictureFont, LaysOutPicturesAtTheLabelsSize) {
    TextEngine engine;
    engine.SetPictureFont(Digits());
    TextStyle style;
    style.font = "Digits";
    style.size = 80.0f;  // twice the font's own size
    style.align = TextAlign::Left;
    style.characterSpacing = 2.0f;
    auto layout = engine.Layout("+<color=#ff0000>121</color>", style);
    // Tags leave no glyph behind, so only "+", "1", "2" and "1" count.
    ASSERT_EQ(layout->glyphs.size(), 4u);
    EXPECT_EQ(layout->pictures, (std::vector<std::string>{"art/digits/plus", "art/digits/1", "art/digits/2"}));
    EXPECT_EQ(layout->glyphs[3].picture, 1);  // the second "1" shares the first's picture
    EXPECT_EQ(layout->glyphs[1].origin.x, 48.0f + 2.0f);
    // At twice the size "+" is 48 wide and a digit 60. Spacing falls only between letters: 48 +
    // 180 + 6 = 234.
    EXPECT_EQ(layout->size, glm::vec2(48.0f + 3 * 60.0f + 3 * 2.0f, 80.0f));
    EXPECT_TRUE(layout->glyphs[1].tagColor);

    style.outlineWidth = 4.0f;  // pictures carry their own rim
    style.shadow = true;
    TextQuads quads = engine.BuildQuads(*layout, style);
    // The outline width adds no quads: a third layer would make twelve.
    ASSERT_EQ(quads.quads.size(), 8u);  // four shadows, four fills
    EXPECT_EQ(quads.quads[0].layer, GlyphLayer::Shadow);
    EXPECT_EQ(quads.quads[4].picture, 0);
    EXPECT_EQ(quads.quads[4].corners[2] - quads.quads[4].corners[0], glm::vec2(48.0f, 80.0f));
    EXPECT_EQ(quads.quads[5].colors[0], glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(engine.Atlas().GlyphCount(), 0u);  // nothing rasterised

    auto carets = engine.Carets("+1", style);
    ASSERT_EQ(carets.size(), 3u);
    EXPECT_EQ(carets[1].x, 50.0f);
    // The last stop is at 110, as no spacing follows the last letter.
    EXPECT_EQ(carets[2].x, 50.0f + 60.0f);

    auto unknown = engine.Layout("1x2", style);
    EXPECT_EQ(unknown->missingGlyphs, 1);
    EXPECT_EQ(unknown->glyphs.size(), 2u);
}

// Two pictures as the digits 1 and 2, drawn by a label through the scene renderer.
class PictureFontScene : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / fmt::format("vr-picture-font-{}", ::getpid());
        fs::create_directories(folder_ / "assets/art/digits");
        for (auto [name, colour] : {std::pair{"1", "#ff0000"}, std::pair{"2", "#0000ff"}})
            std::ofstream(folder_ / fmt::format("assets/art/digits/{}.svg", name))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="40" viewBox="0 0 20 40">)"
                << fmt::format(R"(<rect width="20" height="40" fill="{}"/></svg>)", colour);
        PictureLibrary::Options options;
        options.root = folder_ / "assets";
        options.atlas.pageSize = 256;
        library_ = std::make_unique<PictureLibrary>(options);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    std::unique_ptr<PictureLibrary> library_;
};

TEST_F(PictureFontScene, ALabelDrawsItsPictures) {
    PictureFont font = MakePictureFont(*library_, "Squares", {{U'1', "art/digits/1"}, {U'2', "art/digits/2"}});
    // The font takes its size from the pictures, which are 40 high.
    EXPECT_EQ(font.size, 40.0f);
    TextEngine engine;  // labels use it while it lives
    TextEngine::SetShared(&engine);
    engine.SetPictureFont(font);
    World world;
    world.CreateNode("Camera").Add<CameraView>().orthographicSize = 0.32f;  // a screen pixel is a design pixel
    Label& label = world.CreateNode("Score").Add<Label>();
    label.font = "Squares";
    label.fontSize = 40.0f;
    label.SetText("12");
    SceneRenderer scene(GetRenderer(), library_.get());
    scene.Draw(world, kSize);
    Bitmap shot = GetRenderer().Capture();
    // The label is centred, so its two squares, each 20 wide, meet at x = 32, and 22 and 42 are
    // their middles.
    EXPECT_TRUE(Near(At(shot, 22, 32), {255, 0, 0, 255})) << Describe(At(shot, 22, 32));
    EXPECT_TRUE(Near(At(shot, 42, 32), {0, 0, 255, 255})) << Describe(At(shot, 42, 32));
    EXPECT_TRUE(Near(At(shot, 32, 56), {0, 0, 0, 255})) << Describe(At(shot, 32, 56));  // above the line
    // Both letters must share one call, though each is a picture of its own.
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
}

}  // namespace
}  // namespace vr::test
