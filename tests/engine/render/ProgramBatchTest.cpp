/*
 * Draws small frames through the shared offscreen renderer and checks how they were split into
 * calls, using the call and effect counts of the last frame. Those counts belong to the most
 * recent frame, so they are read before another is drawn. The tests move from draws that share the
 * plain program, to glows and blurs that break a run, to light effects that ride in one call and
 * are compared pixel by pixel with the same draws made alone. The renderer and its textures
 * outlast a single test, so each test frees the texture it made.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace vr::test {
namespace {

using ProgramBatches = RenderFixture;

SpriteDraw Sprite(TextureId texture, Rect rect, DrawStyle style = {}) {
    SpriteDraw s;
    s.texture = texture;
    s.rect = rect;
    s.style = style;
    return s;
}

TEST_F(ProgramBatches, OrdinarySpritesMeshesAndQuadListsDrawWithThePlainProgram) {
    const TextureId tex = Solid({200, 120, 80, 255});
    const std::vector<glm::vec2> positions{{0, 0}, {8, 0}, {8, 8}};
    const std::vector<uint32_t> indices{0, 1, 2};
    const std::vector<Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // The quads keep their default corners and the mesh reuses its positions as UVs, which is
    // enough here because the test checks counts and no pixels.
    const std::vector<TexturedQuad> quads(3);
    Frame([&](Renderer& r) {
        DrawStyle lit;
        lit.tint = {1, 1, 1, 0.5f};
        lit.light = kMaxLight;
        lit.transparency = 0.7f;
        r.Draw(Sprite(tex, {{0, 0}, {10, 10}}, lit));
        r.Draw(NineSliceDraw{.texture = tex, .rect = {{10, 10}, {30, 30}}, .border = {1, 1, 1, 1}});
        r.Draw(
            MeshDraw{.texture = tex, .positions = positions, .uvs = positions, .indices = indices, .colors = colours});
        r.Draw(QuadListDraw{.texture = tex, .quads = quads});
        r.DrawRect({{40, 40}, {50, 50}}, {0, 0, 1, 0.5f}, BlendMode::Additive);
    });
    // The sprite, nine-slice, mesh and quad list share a texture and a blend, so they make one
    // call; the additive rectangle makes the second. Tint, light and transparency do not count as
    // effects.
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 2);
    EXPECT_EQ(GetRenderer().LastFrame().effectDraws, 0);
    GetRenderer().GetTextures().Free(tex);
}

TEST_F(ProgramBatches, EffectsThatReadThePictureManyTimesDrawApartFromTheirNeighbours) {
    const TextureId tex = Solid(kWhite);
    DrawStyle glow;
    glow.shader.kind = ShaderKind::OuterGlow;
    glow.shader.glow = {.color = {1, 0, 0, 1}, .width = 4};
    DrawStyle blur;
    blur.blur = 0.01f;
    struct Case {
        const char* name;
        std::vector<DrawStyle> styles;
        int drawCalls;
        int effectDraws;
    };
    // Neighbours with the same effect merge: plain, glow, glow, plain gives three calls, and the
    // pair of glows is the single effect draw.
    const Case cases[] = {
        {"a glow between plain draws", {{}, glow, glow, {}}, 3, 1},
        {"a blur after a glow", {glow, blur, blur}, 2, 2},
        {"plain draws around a blur", {{}, {}, blur, {}}, 3, 1},
    };
    for (const Case& c : cases) {
        Frame([&](Renderer& r) {
            // Each overlaps the one before, so that none may join a call across another.
            float x = 0;
            for (const DrawStyle& style : c.styles) {
                r.Draw(Sprite(tex, {{x + 4, 20}, {x + 12, 28}}, style));
                x += 6;
            }
        });
        EXPECT_EQ(GetRenderer().LastFrame().drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(GetRenderer().LastFrame().effectDraws, c.effectDraws) << c.name;
    }
    GetRenderer().GetTextures().Free(tex);
}

// Draws that differ only in the light effects share a batch, and so a program that carries effects some of them do
// not use: each must still look exactly as it does drawn on its own.
TEST_F(ProgramBatches, DrawsThatShareABatchWithOtherEffectsLookAsTheyDoAlone) {
    const TextureId tex = Solid({220, 140, 60, 255});
    std::vector<DrawStyle> styles(7);
    styles[1].grey = 1.0f;
    styles[2].addColor = {0.2f, 0.0f, 0.4f, 0.8f};
    styles[3].glow = 0.3f;
    styles[4].fill = {.method = FillMethod::Radial360, .amount = 0.6f};
    styles[5].clip = {.rect = {{20, 0}, {28, 64}}, .soft = {3, 0}};
    styles[6].shader.kind = ShaderKind::RoundedHole;
    styles[6].shader.hole = {.size = {14, 14}, .corners = 30, .radius = 6, .dim = {0.1f, 0, 0.2f, 0.9f}};
    for (DrawStyle& s : styles) s.tint = {0.9f, 1.0f, 0.8f, 0.9f};
    // Two rows, so that each draw has a place of its own in a 64-pixel frame.
    auto placeOf = [](size_t i) {
        // Draw 5 falls in column 1 of row 1, covering x 17 to 31 and y 41 to 55, so its clip from
        // x 20 to 28 cuts inside it. Moving the places means moving that clip too.
        const glm::vec2 at{static_cast<float>(i % 4) * 16.0f + 1.0f, static_cast<float>(i / 4) * 32.0f + 9.0f};
        return Rect::FromCorner(at, {14, 14});
    };
    const Bitmap together = Frame([&](Renderer& r) {
        for (size_t i = 0; i < styles.size(); ++i) r.Draw(Sprite(tex, placeOf(i), styles[i]));
    });
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
    EXPECT_EQ(GetRenderer().LastFrame().effectDraws, 1);
    for (size_t i = 0; i < styles.size(); ++i) {
        const Bitmap alone = Frame([&](Renderer& r) { r.Draw(Sprite(tex, placeOf(i), styles[i])); });
        // Draw 0 has nothing but a tint, so alone it uses the plain program, while in the shared
        // frame it went through the effect call. Its comparison therefore sets one program against
        // the other.
        EXPECT_EQ(GetRenderer().LastFrame().effectDraws, i == 0 ? 0 : 1);
        const Rect place = placeOf(i);
        int differing = 0;
        for (int y = static_cast<int>(place.min.y); y < static_cast<int>(place.max.y); ++y)
            for (int x = static_cast<int>(place.min.x); x < static_cast<int>(place.max.x); ++x)
                differing += !Near(At(together, x, y), At(alone, x, y), 1);
        EXPECT_EQ(differing, 0) << "draw " << i;
    }
    GetRenderer().GetTextures().Free(tex);
}

}  // namespace
}  // namespace vr::test
