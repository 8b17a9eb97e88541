#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/render/CoverageBitmap.h"
#include "engine/render/PageTextures.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

constexpr Color kRedColor{1, 0, 0, 1};

// A sprite covering `rect` in pixels, with the given texture.
SpriteDraw SpriteAt(TextureId texture, Rect rect) {
    SpriteDraw s;
    s.texture = texture;
    s.rect = rect;
    return s;
}

// A bitmap whose four quadrants differ, to see orientation: top-left red, top-right green, bottom-left blue, bottom-
// right white (as the bitmap is stored, rows top to bottom).
Bitmap Quadrants() {
    Bitmap b(2, 2);
    b.At(0, 0) = kRed;
    b.At(1, 0) = kGreen;
    b.At(0, 1) = kBlue;
    b.At(1, 1) = kWhite;
    return b;
}

using RendererPixels = RenderFixture;

TEST_F(RendererPixels, SolidQuadHasItsColourAndExactEdges) {
    Bitmap shot = Frame([](Renderer& r) { r.DrawRect({{16, 16}, {48, 40}}, kRedColor); });
    ASSERT_EQ(shot.width, kSize.x);
    EXPECT_PIXEL(shot, 16, 16, kRed);
    EXPECT_PIXEL(shot, 47, 39, kRed);
    EXPECT_PIXEL(shot, 15, 20, kBlack);
    EXPECT_PIXEL(shot, 48, 20, kBlack);
    EXPECT_PIXEL(shot, 20, 15, kBlack);
    EXPECT_PIXEL(shot, 20, 40, kBlack);
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
}

TEST_F(RendererPixels, TextureKeepsItsOrientationAndSubRectUvs) {
    auto& textures = GetRenderer().GetTextures();
    TextureId tex = textures.Create(Quadrants(), {.linear = false});
    Bitmap shot = Frame([&](Renderer& r) {
        r.Draw(SpriteAt(tex, {{0, 0}, {32, 32}}));
        // Only the bitmap's top-right pixel, picked by its pixel rectangle.
        SpriteDraw part = SpriteAt(tex, {{40, 40}, {56, 56}});
        part.uv = UvFromPixels({{1, 0}, {2, 1}}, {2, 2});
        r.Draw(part);
    });
    EXPECT_PIXEL(shot, 4, 28, kRed);
    EXPECT_PIXEL(shot, 28, 28, kGreen);
    EXPECT_PIXEL(shot, 4, 4, kBlue);
    EXPECT_PIXEL(shot, 28, 4, kWhite);
    EXPECT_PIXEL(shot, 41, 41, kGreen);
    EXPECT_PIXEL(shot, 55, 55, kGreen);
    textures.Free(tex);
}

TEST_F(RendererPixels, HalfAlphaBlendsPremultiplied) {
    auto& textures = GetRenderer().GetTextures();
    // Straight alpha in the bitmap: red at half coverage.
    TextureId halfRed = Solid({255, 0, 0, 128});
    Bitmap shot = Frame(
        [&](Renderer& r) {
            r.Draw(SpriteAt(halfRed, {{0, 0}, {32, 64}}));
            SpriteDraw tinted = SpriteAt({}, {{32, 0}, {64, 64}});
            tinted.style.tint = {0, 0, 1, 0.5f};
            r.Draw(tinted);
        },
        {1, 1, 1, 1});
    EXPECT_PIXEL(shot, 10, 10, (Rgba8{255, 127, 127, 255}));
    EXPECT_PIXEL(shot, 50, 10, (Rgba8{127, 127, 255, 255}));
    textures.Free(halfRed);
}

// Texels go to the device premultiplied whichever way they are taken: wholly opaque or wholly clear ones four at a
// time, others one by one, also where a run of four is broken or the row ends before one is whole. Drawn one texel
// to a pixel over black, each pixel is its texel premultiplied.
TEST_F(RendererPixels, EveryTexelIsPremultipliedWhateverItsNeighbours) {
    const Rgba8 half{200, 100, 50, 128};
    const Rgba8 faint{90, 250, 30, 3};
    const Rgba8 clear{0, 255, 0, 0};
    const std::vector<Rgba8> row = {kRed,  kGreen, kBlue,  kWhite,                       // opaque four
                                    clear, clear,  clear,  clear,                        // clear four
                                    kRed,  half,   clear,  kBlue,                        // mixed
                                    half,  faint,  half,   faint,                        // none whole
                                    clear, kRed,   kGreen, kBlue,  kWhite, half, half};  // off the fours, a tail
    Bitmap b(static_cast<int>(row.size()), 1);
    std::copy(row.begin(), row.end(), b.pixels.begin());
    auto& textures = GetRenderer().GetTextures();
    TextureId tex = textures.Create(b, {.linear = false});
    const Bitmap shot = Frame([&](Renderer& r) { r.Draw(SpriteAt(tex, {{4, 8}, {4.0f + b.width, 9}})); });
    auto premultiplied = [](Rgba8 c) {
        auto mul = [&c](uint8_t v) { return static_cast<uint8_t>((v * c.a + 127) / 255); };
        return Rgba8{mul(c.r), mul(c.g), mul(c.b), 255};
    };
    for (int x = 0; x < b.width; ++x)
        EXPECT_TRUE(Near(At(shot, 4 + x, 8), premultiplied(row[static_cast<size_t>(x)]), 0))
            << "texel " << x << ": " << Describe(At(shot, 4 + x, 8));
    textures.Free(tex);
}

TEST_F(RendererPixels, FilteringAtATransparentEdgeBringsInNoHiddenColour) {
    // Left pixel opaque red, right pixel fully transparent but green underneath: straight alpha would bleed green.
    Bitmap b(2, 1);
    b.At(0, 0) = kRed;
    b.At(1, 0) = {0, 255, 0, 0};
    auto& textures = GetRenderer().GetTextures();
    TextureId tex = textures.Create(b);  // linear filtering by default
    Bitmap shot = Frame([&](Renderer& r) { r.Draw(SpriteAt(tex, {{0, 0}, {64, 64}})); });
    for (int x = 0; x < 64; ++x) EXPECT_LE(At(shot, x, 32).g, 2) << "green bled in at x " << x;
    EXPECT_GT(At(shot, 32, 32).r, 60);  // halfway: half coverage of red
    textures.Free(tex);
}

// A picture read one texel to a pixel at texel centres (or a hair off them) is read without filtering, which must give
// its texels as they are; one placed a half pixel over, or stretched, must still be filtered, alone in its frame or
// drawn with one that is read unfiltered, which then takes a call of its own.
TEST_F(RendererPixels, APictureOneTexelToAPixelKeepsItsTexelsAndAnyOtherIsFiltered) {
    Bitmap b(4, 1);
    b.At(0, 0) = kRed;
    b.At(1, 0) = kGreen;
    b.At(2, 0) = kBlue;
    b.At(3, 0) = kWhite;
    auto& textures = GetRenderer().GetTextures();
    TextureId tex = textures.Create(b);  // linear filtering by default
    const Rect exact{{8, 8}, {12, 9}};
    // A thirtieth of a pixel off, as a board laid out between pixels is: filtered, it would blend in a thirtieth of
    // each neighbouring texel.
    const Rect hairOff{{8.03f, 13.97f}, {12.03f, 14.97f}};
    const Rect shifted{{8.5f, 20}, {12.5f, 21}};
    const Rect stretched{{8, 30}, {16, 31}};
    // Pixel 9's centre is texel 1's left edge when shifted (half red, half green), and a quarter of the way from
    // texel 0's centre to texel 1's when stretched.
    const Rgba8 halfway{128, 128, 0, 255};
    const Rgba8 quarter{191, 64, 0, 255};
    const auto rowHoldsTheTexels = [&](const Bitmap& shot, int y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(Near(At(shot, 8 + x, y), b.At(x, 0), 0))
                << "at " << 8 + x << "," << y << ": " << Describe(At(shot, 8 + x, y));
    };
    const Bitmap together = Frame([&](Renderer& r) {
        for (const Rect& rect : {exact, shifted, hairOff, stretched}) r.Draw(SpriteAt(tex, rect));
    });
    const std::vector<DrawCallInfo> calls = GetRenderer().LastCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].filters);
    EXPECT_EQ(calls[0].triangles, 4);
    EXPECT_TRUE(calls[1].filters);
    rowHoldsTheTexels(together, 8);
    rowHoldsTheTexels(together, 14);
    EXPECT_PIXEL(together, 9, 20, halfway);
    EXPECT_PIXEL(together, 9, 30, quarter);
    rowHoldsTheTexels(Frame([&](Renderer& r) { r.Draw(SpriteAt(tex, exact)); }), 8);
    rowHoldsTheTexels(Frame([&](Renderer& r) { r.Draw(SpriteAt(tex, hairOff)); }), 14);
    EXPECT_PIXEL(Frame([&](Renderer& r) { r.Draw(SpriteAt(tex, shifted)); }), 9, 20, halfway);
    EXPECT_PIXEL(Frame([&](Renderer& r) { r.Draw(SpriteAt(tex, stretched)); }), 9, 30, quarter);
    textures.Free(tex);
}

// A texture of one texel (a plain colour, as a window's dim or a bare rectangle draws) gives that texel wherever it is
// read, so it is read unfiltered however it lies: stretched, between pixels, turned. Two texels stretched still filter.
TEST_F(RendererPixels, APlainColourOfOneTexelIsReadUnfilteredWhereverItLies) {
    const TextureId one = Solid(kGreen, {1, 1});
    const TextureId two = Solid(kGreen, {2, 1});
    SpriteDraw turned = SpriteAt(one, {{-6, -6}, {6, 6}});
    turned.world = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(40, 40, 0)), 0.3f, glm::vec3(0, 0, 1));
    const Bitmap shot = Frame([&](Renderer& r) {
        r.Draw(SpriteAt(one, {{8.5f, 8.25f}, {30.3f, 20.7f}}));
        r.Draw(turned);
    });
    std::vector<DrawCallInfo> calls = GetRenderer().LastCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].filters);
    EXPECT_PIXEL(shot, 20, 14, kGreen);
    EXPECT_PIXEL(shot, 40, 40, kGreen);
    Frame([&](Renderer& r) { r.DrawRect({{3.3f, 2.2f}, {50.1f, 9.9f}}, Color{0, 0, 0, 0.5f}); });
    calls = GetRenderer().LastCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].filters) << "a bare rectangle";
    Frame([&](Renderer& r) { r.Draw(SpriteAt(two, {{8, 8}, {30, 20}})); });
    calls = GetRenderer().LastCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].filters);
    GetRenderer().GetTextures().Free(one);
    GetRenderer().GetTextures().Free(two);
}

// A picture of one colour on a shared page (its border repeating its edge, a picture of another colour beside it)
// gives the same pixels read unfiltered from one texel as read filtered over all of it, stretched and between pixels,
// counted or built; a look that reads around its texels (a glow) still filters.
TEST_F(RendererPixels, APictureOfOneColourOnASharedPageIsReadUnfilteredAsItWouldBeFiltered) {
    Bitmap page(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) page.At(x, y) = x < 5 ? Rgba8{40, 200, 90, 170} : kRed;
    Renderer& r = GetRenderer();
    const TextureId tex = r.GetTextures().Create(page);
    // The picture is texels 1 to 3 across; texels 0 and 4 are its border.
    const Rect uv = UvFromPixels({{1, 0}, {4, 4}}, {8, 4});
    const Rect rects[] = {{{3.3f, 2.2f}, {50.1f, 29.9f}}, {{8.5f, 40.25f}, {9.7f, 60.5f}}};
    const auto draw = [&](bool uniform, DrawStyle style = {}) {
        return Frame([&](Renderer& rr) {
            for (const Rect& rect : rects)
                rr.Draw(SpriteDraw{.texture = tex, .rect = rect, .uv = uv, .style = style, .uniform = uniform});
        });
    };
    const Bitmap filtered = draw(false);
    const Bitmap plain = draw(true);
    std::vector<DrawCallInfo> calls = r.LastCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].filters);
    EXPECT_EQ(plain.pixels, filtered.pixels);
    EXPECT_PIXEL(plain, 20, 14, (Rgba8{27, 133, 60, 255}));  // two thirds of it over black, no red

    r.SetDrawEveryFrame(false);
    r.BeginFrame(kSize, {0, 0, 0, 1});
    for (const Rect& rect : rects)
        r.CountSprite(tex, BlendMode::Normal, MaskMode::Inside, 0, glm::mat4(1.0f), rect, uv, true);
    r.EndFrame();
    calls = r.LastCalls();
    r.SetDrawEveryFrame(true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].filters) << "counted";

    DrawStyle glow;
    glow.shader.kind = ShaderKind::OuterGlow;
    glow.shader.glow.width = 2.0f;
    draw(true, glow);
    calls = r.LastCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls[0].filters) << "a glow";
    r.GetTextures().Free(tex);
}

// A mesh is read unfiltered when each of its triangles reads one texel to a pixel at texel centres, mirrored or not,
// as a board's cells merged into one mesh do; one stretched or half a pixel over is filtered.
TEST_F(RendererPixels, AMeshReadOneTexelToAPixelKeepsItsTexels) {
    Bitmap b(4, 1);
    b.At(0, 0) = kRed;
    b.At(1, 0) = kGreen;
    b.At(2, 0) = kBlue;
    b.At(3, 0) = kWhite;
    auto& textures = GetRenderer().GetTextures();
    const TextureId tex = textures.Create(b);
    const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
    struct Case {
        const char* name;
        float left, right;  // in pixels, at rows 8 to 9
        float u0, u1;       // the UVs at the left and the right
        bool filters;
        Rgba8 atNine;  // pixel 9
    };
    const Case cases[] = {
        {"one to one", 8, 12, 0, 1, false, kGreen},
        {"mirrored", 8, 12, 1, 0, false, kBlue},
        {"a hair off", 8.03f, 12.03f, 0, 1, false, kGreen},
        {"half a pixel over", 8.5f, 12.5f, 0, 1, true, Rgba8{128, 128, 0, 255}},
        {"stretched", 8, 16, 0, 1, true, Rgba8{191, 64, 0, 255}},
    };
    for (const Case& c : cases) {
        const std::vector<glm::vec2> positions{{c.left, 8}, {c.left, 9}, {c.right, 9}, {c.right, 8}};
        const std::vector<glm::vec2> uvs{{c.u0, 0}, {c.u0, 1}, {c.u1, 1}, {c.u1, 0}};
        const Bitmap shot = Frame([&](Renderer& r) {
            r.Draw(MeshDraw{.texture = tex, .positions = positions, .uvs = uvs, .indices = indices});
        });
        const std::vector<DrawCallInfo> calls = GetRenderer().LastCalls();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].filters, c.filters) << c.name;
        EXPECT_TRUE(Near(At(shot, 9, 8), c.atNine)) << c.name << ": " << Describe(At(shot, 9, 8));
    }
    textures.Free(tex);
}

// A frame only counted tells which draws are read unfiltered as one built whole does, so that both part the same
// calls: sprites counted from their place and UVs alone, and meshes.
TEST_F(RendererPixels, AFrameOnlyCountedPartsItsCallsByFilteringAsOneBuiltWhole) {
    const TextureId tex = Solid(kGreen, {4, 1});
    const Rect rects[] = {
        {{8, 8}, {12, 9}}, {{8.5f, 20}, {12.5f, 21}}, {{8.03f, 14}, {12.03f, 15}}, {{8, 30}, {16, 31}}};
    const std::vector<glm::vec2> positions{{20, 8}, {20, 9}, {24, 9}, {24, 8}};
    const std::vector<glm::vec2> uvs{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
    Renderer& r = GetRenderer();
    const auto calls = [&](bool built) {
        r.SetDrawEveryFrame(built);
        r.BeginFrame(kSize, {0, 0, 0, 1});
        for (const Rect& rect : rects) {
            if (built)
                r.Draw(SpriteAt(tex, rect));
            else
                r.CountSprite(tex, BlendMode::Normal, MaskMode::Inside, 0, glm::mat4(1.0f), rect, SpriteDraw{}.uv);
        }
        r.Draw(MeshDraw{.texture = tex, .positions = positions, .uvs = uvs, .indices = indices});
        r.EndFrame();
        return r.LastCalls();
    };
    const std::vector<DrawCallInfo> counted = calls(false);
    const std::vector<DrawCallInfo> built = calls(true);
    ASSERT_EQ(built.size(), 2u);
    ASSERT_EQ(counted.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(counted[i].filters, built[i].filters) << "call " << i;
        EXPECT_EQ(counted[i].triangles, built[i].triangles) << "call " << i;
    }
    EXPECT_FALSE(built[0].filters);
    EXPECT_EQ(built[0].triangles, 6);
    GetRenderer().GetTextures().Free(tex);
}

// A frame's floor draws its own triangles where they lie, reading the same texels with the plain program: the same
// pixels as the frame drawn without its looks. Its calls are the runs of one texture, however the frame parted them.
TEST_F(RendererPixels, AFramesFloorDrawsItsOwnQuadsInACallPerRunOfOneTexture) {
    Bitmap b(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) b.At(x, y) = {static_cast<uint8_t>(60 * x), static_cast<uint8_t>(60 * y), 200, 255};
    auto& textures = GetRenderer().GetTextures();
    const TextureId page = textures.Create(b);
    const TextureId other = Solid(kGreen);
    const auto draws = [&](bool looks) {
        return [&, looks](Renderer& r) {
            r.Draw(SpriteAt(page, {{2, 2}, {6, 6}}));  // one texel to a pixel: read unfiltered, a call of its own
            r.Draw(SpriteAt(page, {{8, 8}, {24, 24}}));
            r.Draw(SpriteAt(other, {{16, 16}, {32, 32}}));
            r.Draw(SpriteAt(page, {{28, 28}, {44, 44}}));  // over the other, so in a call after it
            SpriteDraw tinted = SpriteAt(page, {{48, 48}, {60, 60}});
            if (looks) {
                tinted.style.tint = kRedColor;
                tinted.style.grey = 1.0f;
            }
            r.Draw(tinted);
        };
    };
    const Bitmap plain = Frame(draws(false));
    const Bitmap looked = Frame(draws(true));
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 4);
    Bitmap floor;
    EXPECT_EQ(GetRenderer().DrawLastFrameFloor(&floor), 3);
    ASSERT_EQ(floor.width, plain.width);
    ASSERT_EQ(floor.height, plain.height);
    int differ = 0;
    for (int y = 0; y < floor.height; ++y)
        for (int x = 0; x < floor.width; ++x) differ += Near(floor.At(x, y), plain.At(x, y), 2) ? 0 : 1;
    EXPECT_EQ(differ, 0);
    EXPECT_FALSE(Near(At(looked, 54, 54), At(floor, 54, 54), 2));
    // The frame itself is still there to be read.
    const Bitmap again = GetRenderer().Capture();
    EXPECT_TRUE(Near(At(again, 54, 54), At(looked, 54, 54), 0));
    textures.Free(page);
    textures.Free(other);
}

// A wholly opaque picture drawn untinted in the plain look hides what lies beneath, and its call is drawn without
// blending; a draw that lets anything through (a tint's or a group's alpha, a fill's cut, another blend) still
// blends, alone or in one call with an opaque one.
TEST_F(RendererPixels, OnlyADrawThatHidesWhatIsBeneathIsDrawnUnblended) {
    const TextureId green = Solid(kGreen);
    const Rect rect{{16, 16}, {48, 48}};
    const glm::ivec2 shown{24, 32};
    const glm::ivec2 cut{40, 32};
    const Rgba8 halfOverRed{128, 128, 0, 255};
    struct Case {
        const char* name;
        std::function<void(SpriteDraw&)> change;
        glm::ivec2 at;
        Rgba8 expected;
        bool blends;
    };
    const Case cases[] = {
        {"untinted", [](SpriteDraw&) {}, shown, kGreen, false},
        {"not known to be opaque", [](SpriteDraw& s) { s.opaque = false; }, shown, kGreen, true},
        {"half the tint's alpha", [](SpriteDraw& s) { s.style.tint.a = 0.5f; }, shown, halfOverRed, true},
        {"half transparent", [](SpriteDraw& s) { s.style.transparency = 0.5f; }, shown, halfOverRed, true},
        {"filled halfway",
         [](SpriteDraw& s) {
             s.style.fill.method = FillMethod::Horizontal;
             s.style.fill.amount = 0.5f;
         },
         cut, kRed, true},
        {"added", [](SpriteDraw& s) { s.style.blend = BlendMode::Additive; }, shown, (Rgba8{255, 255, 0, 255}), true},
    };
    const auto opaqueAt = [&](Rect r) {
        SpriteDraw s = SpriteAt(green, r);
        s.opaque = true;
        return s;
    };
    for (const Case& c : cases) {
        SpriteDraw s = opaqueAt(rect);
        c.change(s);
        const Bitmap shot = Frame([&](Renderer& r) { r.Draw(s); }, kRedColor);
        EXPECT_TRUE(Near(At(shot, c.at.x, c.at.y), c.expected)) << c.name << ": " << Describe(At(shot, c.at.x, c.at.y));
        const std::vector<DrawCallInfo> calls = GetRenderer().LastCalls();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].blends, c.blends) << c.name;
    }
    const Bitmap together = Frame(
        [&](Renderer& r) {
            r.Draw(opaqueAt({{0, 0}, {8, 8}}));
            SpriteDraw half = opaqueAt(rect);
            half.style.tint.a = 0.5f;
            r.Draw(half);
        },
        kRedColor);
    ASSERT_EQ(GetRenderer().LastCalls().size(), 1u);
    EXPECT_TRUE(GetRenderer().LastCalls()[0].blends);
    EXPECT_PIXEL(together, 4, 4, kGreen);
    EXPECT_PIXEL(together, shown.x, shown.y, halfOverRed);
    GetRenderer().GetTextures().Free(green);
}

TEST_F(RendererPixels, EffectsChangeTheColourAsDocumented) {
    struct Case {
        const char* name;
        DrawStyle style;
        Rgba8 expected;
    };
    auto with = [](auto change) {
        DrawStyle s;
        s.tint = {0.5f, 0.5f, 0.5f, 1};
        change(s);
        return s;
    };
    const Case cases[] = {
        {"plain", with([](DrawStyle&) {}), {128, 128, 128, 255}},
        {"light is capped at 1.1", with([](DrawStyle& s) { s.light = 3; }), {140, 140, 140, 255}},
        {"added colour weighted by its alpha",
         with([](DrawStyle& s) {
             s.addColor = {1, 0, 0, 0.5f};
         }),
         {255, 128, 128, 255}},
        {"grey",
         with([](DrawStyle& s) {
             s.tint = {1, 0, 0, 1};
             s.grey = 1;
         }),
         {76, 76, 76, 255}},
        {"transparency over black", with([](DrawStyle& s) { s.transparency = 0.5f; }), {64, 64, 64, 255}},
        {"glow lifts towards white", with([](DrawStyle& s) { s.glow = 0.25f; }), {191, 191, 191, 255}},
    };
    for (const Case& c : cases) {
        Bitmap shot = Frame([&](Renderer& r) {
            SpriteDraw s = SpriteAt({}, {{0, 0}, {64, 64}});
            s.style = c.style;
            r.Draw(s);
        });
        EXPECT_TRUE(Near(At(shot, 32, 32), c.expected)) << c.name << ": " << Describe(At(shot, 32, 32));
    }
}

TEST_F(RendererPixels, BlendModesAddOrMultiplyWhatIsBeneath) {
    struct Case {
        const char* name;
        BlendMode blend;
        Rgba8 expected;
    };
    // Over a 0.25 grey background, a colour of (0.5, 0.25, 0).
    const Case cases[] = {
        {"additive adds light", BlendMode::Additive, {191, 128, 64, 255}},
        {"multiply darkens", BlendMode::Multiply, {32, 16, 0, 255}},
        {"normal covers", BlendMode::Normal, {128, 64, 0, 255}},
    };
    for (const Case& c : cases) {
        Bitmap shot = Frame(
            [&](Renderer& r) {
                SpriteDraw s = SpriteAt({}, {{0, 0}, {64, 64}});
                s.style.tint = {0.5f, 0.25f, 0, 1};
                s.style.blend = c.blend;
                r.Draw(s);
            },
            {0.25f, 0.25f, 0.25f, 1});
        EXPECT_TRUE(Near(At(shot, 32, 32), c.expected)) << c.name << ": " << Describe(At(shot, 32, 32));
    }
}

TEST_F(RendererPixels, BlurMixesInTheNeighboursOnlyNearAnEdge) {
    // Left half red, right half green, sampled without filtering so that only the blur can mix them.
    Bitmap b(2, 1);
    b.At(0, 0) = kRed;
    b.At(1, 0) = kGreen;
    auto& textures = GetRenderer().GetTextures();
    TextureId tex = textures.Create(b, {.linear = false});
    auto draw = [&](float blur) {
        return Frame([&](Renderer& r) {
            SpriteDraw s = SpriteAt(tex, {{0, 0}, {64, 64}});
            s.style.blur = blur;
            r.Draw(s);
        });
    };
    const Bitmap sharp = draw(0), soft = draw(0.1f);
    EXPECT_PIXEL(sharp, 29, 32, kRed);
    // Three pixels from the edge, one of the six samples lands on the green side.
    const Rgba8 mixed = At(soft, 29, 32);
    EXPECT_NEAR(mixed.r, 212, 6) << Describe(mixed);
    EXPECT_NEAR(mixed.g, 42, 6) << Describe(mixed);
    EXPECT_PIXEL(soft, 12, 32, kRed);  // far from the edge the samples all agree
    EXPECT_PIXEL(soft, 52, 32, kGreen);
    textures.Free(tex);
}

TEST_F(RendererPixels, SpritesOnOneTextureMergeIntoOneDraw) {
    auto& textures = GetRenderer().GetTextures();
    TextureId a = Solid(kRed);
    TextureId b = Solid(kGreen);
    Frame([&](Renderer& r) {
        for (int i = 0; i < 100; ++i) {
            SpriteDraw s = SpriteAt(a, Rect::FromCorner({float(i % 10) * 6, float(i / 10) * 6}, {5, 5}));
            // Per-draw looks ride in the vertices and do not split the batch.
            s.style.tint = {1, 1, 1, float(i) / 100.0f};
            s.style.light = 1.0f + float(i % 3) * 0.05f;
            s.style.fill = {.method = FillMethod::Horizontal, .amount = float(i % 7) / 7.0f};
            r.Draw(s);
        }
    });
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
    EXPECT_EQ(GetRenderer().LastFrame().quads, 100);

    Frame([&](Renderer& r) {
        for (int i = 0; i < 10; ++i) r.Draw(SpriteAt(i % 2 ? a : b, {{0, 0}, {4, 4}}));
        SpriteDraw additive = SpriteAt(b, {{0, 0}, {4, 4}});
        additive.style.blend = BlendMode::Additive;
        r.Draw(additive);
    });
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 11);
    textures.Free(a);
    textures.Free(b);
}

// A draw joins an earlier call of its texture and look when nothing drawn since comes within a pixel of it; what it
// overlaps, a mask and a camera keep it in its place.
TEST_F(RendererPixels, ADrawJoinsAnEarlierCallOnlyAcrossDrawsItStaysClearOf) {
    const TextureId a = Solid(kRed);
    const TextureId b = Solid(kGreen);
    const Rect left{{0, 0}, {8, 8}}, middle{{20, 0}, {28, 8}}, right{{40, 0}, {48, 8}};
    struct Case {
        const char* name;
        std::function<void(Renderer&)> third;  // drawn after a at `left` and b at `middle`
        int drawCalls;
    };
    const Case cases[] = {
        {"clear of what lies between", [&](Renderer& r) { r.Draw(SpriteAt(a, right)); }, 2},
        {"over what lies between",
         [&](Renderer& r) {
             r.Draw(SpriteAt(a, {{24, 4}, {32, 12}}));
         },
         3},
        {"within a pixel of it",
         [&](Renderer& r) {
             r.Draw(SpriteAt(a, {{28.5f, 0}, {36, 8}}));
         },
         3},
        {"in another blend",
         [&](Renderer& r) {
             SpriteDraw additive = SpriteAt(a, right);
             additive.style.blend = BlendMode::Additive;
             r.Draw(additive);
         },
         3},
        {"after a mask",
         [&](Renderer& r) {
             r.PushMask({.rect = {{0, 0}, {64, 64}}});
             r.PopMask();
             r.Draw(SpriteAt(a, right));
         },
         5},
        {"after a camera",
         [&](Renderer& r) {
             Camera pixels;
             pixels.orthographicSize = 32;
             pixels.position = {32, 32};
             r.SetCamera(pixels);
             r.Draw(SpriteAt(a, right));
         },
         3},
        {"a list of quads clear of what lies between",
         [&](Renderer& r) {
             TexturedQuad quad;
             quad.corners = {right.min, glm::vec2(right.min.x, right.max.y), right.max,
                             glm::vec2(right.max.x, right.min.y)};
             r.Draw(QuadListDraw{.texture = a, .quads = {&quad, 1}});
         },
         2},
    };
    for (const Case& c : cases) {
        Bitmap shot = Frame([&](Renderer& r) {
            r.Draw(SpriteAt(a, left));
            r.Draw(SpriteAt(b, middle));
            c.third(r);
        });
        EXPECT_EQ(GetRenderer().LastFrame().drawCalls, c.drawCalls) << c.name;
        EXPECT_PIXEL(shot, 4, 4, kRed) << c.name;
        EXPECT_PIXEL(shot, 22, 4, kGreen) << c.name;
    }
    GetRenderer().GetTextures().Free(a);
    GetRenderer().GetTextures().Free(b);
}

// However the calls are joined, the frame shows what drawing every draw in the order given shows: a crowd of
// half-transparent and additive sprites on three textures, some over one another, some apart.
TEST_F(RendererPixels, JoiningCallsChangesNoPixel) {
    const TextureId textures[] = {Solid({255, 40, 40, 160}), Solid({40, 255, 40, 200}), Solid({60, 60, 255, 255})};
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    std::vector<SpriteDraw> sprites;
    for (int i = 0; i < 120; ++i) {
        const glm::vec2 at(static_cast<float>(next(60)), static_cast<float>(next(60)));
        SpriteDraw s = SpriteAt(textures[next(3)], Rect::FromCorner(at, glm::vec2(2.0f + static_cast<float>(next(6)))));
        if (next(5) == 0) s.style.blend = BlendMode::Additive;
        sprites.push_back(s);
    }
    auto scene = [&](Renderer& r) {
        for (const SpriteDraw& s : sprites) r.Draw(s);
    };
    GetRenderer().SetJoinAcross(false);
    const Bitmap inOrder = Frame(scene);
    const int callsInOrder = GetRenderer().LastFrame().drawCalls;
    GetRenderer().SetJoinAcross(true);
    const Bitmap joined = Frame(scene);
    EXPECT_LT(GetRenderer().LastFrame().drawCalls, callsInOrder);
    ASSERT_EQ(joined.pixels.size(), inOrder.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < joined.pixels.size(); ++i) differing += joined.pixels[i] == inOrder.pixels[i] ? 0 : 1;
    EXPECT_EQ(differing, 0);
    for (TextureId t : textures) GetRenderer().GetTextures().Free(t);
}

TEST_F(RendererPixels, RectMasksClipAndNest) {
    Bitmap shot = Frame([&](Renderer& r) {
        r.PushMask({.rect = {{8, 8}, {40, 40}}});
        r.PushMask({.rect = {{24, 24}, {56, 56}}});
        r.DrawRect({{0, 0}, {64, 64}}, kRedColor);  // inside both: 24..40
        SpriteDraw outside = SpriteAt({}, {{0, 0}, {64, 64}});
        outside.style.tint = {0, 0, 1, 1};
        outside.style.mask = MaskMode::Outside;  // inside the first, outside the second
        r.Draw(outside);
        r.PopMask();
        r.PopMask();
        SpriteDraw free = SpriteAt({}, {{60, 0}, {64, 4}});
        free.style.tint = {0, 1, 0, 1};
        r.Draw(free);
        EXPECT_EQ(r.MaskDepth(), 0);
    });
    EXPECT_PIXEL(shot, 30, 30, kRed);
    EXPECT_PIXEL(shot, 45, 45, kBlack);  // in the second mask only
    EXPECT_PIXEL(shot, 4, 4, kBlack);
    EXPECT_PIXEL(shot, 12, 12, kBlue);
    EXPECT_PIXEL(shot, 12, 30, kBlue);
    EXPECT_PIXEL(shot, 45, 12, kBlack);
    EXPECT_PIXEL(shot, 62, 2, kGreen);  // drawn after the masks were popped
    EXPECT_EQ(GetRenderer().LastFrame().maskDraws, 4);
}

TEST_F(RendererPixels, SpriteMaskCutsAtItsAlpha) {
    // The mask picture is opaque on its left half only.
    Bitmap shape(2, 1);
    shape.At(0, 0) = kWhite;
    shape.At(1, 0) = {255, 255, 255, 0};
    auto& textures = GetRenderer().GetTextures();
    TextureId mask = textures.Create(shape, {.linear = false});
    Bitmap shot = Frame([&](Renderer& r) {
        r.PushMask({.texture = mask, .rect = {{0, 0}, {64, 64}}});
        r.DrawRect({{0, 0}, {64, 64}}, kRedColor);
        r.PopMask();
    });
    EXPECT_PIXEL(shot, 10, 32, kRed);
    EXPECT_PIXEL(shot, 54, 32, kBlack);

    // A mask whose picture was freed hides what it masks rather than showing all of it.
    textures.Free(mask);
    shot = Frame([&](Renderer& r) {
        r.PushMask({.texture = mask, .rect = {{0, 0}, {64, 64}}});
        r.DrawRect({{0, 0}, {64, 64}}, kRedColor);
        r.PopMask();
    });
    EXPECT_PIXEL(shot, 10, 32, kBlack);
}

TEST_F(RendererPixels, UnbalancedMasksAreReportedAndRepaired) {
    ExpectLoggedErrors({"popped that was never pushed", "left pushed"});
    Frame([&](Renderer& r) {
        r.PopMask();
        r.PushMask({.rect = {{0, 0}, {8, 8}}});
    });
    Bitmap shot = Frame([&](Renderer& r) { r.DrawRect({{0, 0}, {64, 64}}, kRedColor); });
    EXPECT_PIXEL(shot, 32, 32, kRed);
}

TEST_F(RendererPixels, SoftClipFadesInsideItsEdge) {
    Bitmap shot = Frame([&](Renderer& r) {
        SpriteDraw s = SpriteAt({}, {{0, 0}, {64, 64}});
        s.style.tint = {1, 1, 1, 1};
        s.style.clip = {.rect = {{8, 0}, {56, 64}}, .soft = {16, 0}};
        r.Draw(s);
    });
    EXPECT_PIXEL(shot, 6, 32, kBlack);
    EXPECT_PIXEL(shot, 32, 32, kWhite);
    EXPECT_NEAR(At(shot, 16, 32).r, 136, 10);  // halfway into the 16-unit fade
    EXPECT_NEAR(At(shot, 47, 32).r, 136, 10);
    EXPECT_PIXEL(shot, 57, 32, kBlack);
}

TEST_F(RendererPixels, NineSliceCornersKeepTheirSize) {
    // A 6x6 picture: 2-pixel red border, green middle.
    Bitmap b(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) b.At(x, y) = (x >= 2 && x < 4 && y >= 2 && y < 4) ? kGreen : kRed;
    auto& textures = GetRenderer().GetTextures();
    TextureId tex = textures.Create(b, {.linear = false});
    Bitmap shot = Frame([&](Renderer& r) {
        NineSliceDraw slice;
        slice.texture = tex;
        slice.rect = {{4, 4}, {60, 36}};
        slice.border = {2, 2, 2, 2};
        slice.borderScale = 3;  // border strips are 6 units wide however large the picture is drawn
        r.Draw(slice);
    });
    EXPECT_PIXEL(shot, 4, 4, kRed);
    EXPECT_PIXEL(shot, 9, 9, kRed);
    EXPECT_PIXEL(shot, 10, 10, kGreen);
    EXPECT_PIXEL(shot, 53, 29, kGreen);
    EXPECT_PIXEL(shot, 54, 30, kRed);
    EXPECT_PIXEL(shot, 59, 35, kRed);
    EXPECT_PIXEL(shot, 32, 20, kGreen);
    EXPECT_PIXEL(shot, 32, 5, kRed);
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
    EXPECT_EQ(GetRenderer().LastFrame().quads, 9);

    // Drawn smaller than its borders, the borders shrink together and nothing folds over.
    shot = Frame([&](Renderer& r) {
        NineSliceDraw slice;
        slice.texture = tex;
        slice.rect = {{0, 0}, {8, 8}};
        slice.border = {2, 2, 2, 2};
        slice.borderScale = 3;
        slice.fillCenter = false;
        r.Draw(slice);
    });
    EXPECT_PIXEL(shot, 1, 1, kRed);
    EXPECT_PIXEL(shot, 6, 6, kRed);
    EXPECT_PIXEL(shot, 9, 9, kBlack);
    textures.Free(tex);
}

struct FillCase {
    const char* name;
    Fill fill;
    std::vector<std::pair<glm::ivec2, bool>> shown;  // pixel, and whether it is drawn
};

TEST_F(RendererPixels, FillsCutWhereExpected) {
    // The sprite covers the whole 64x64 target, so pixels are the picture's own coordinates.
    const FillCase cases[] = {
        {"horizontal from the left",
         {.method = FillMethod::Horizontal, .amount = 0.25f},
         {{{14, 32}, true}, {{18, 32}, false}}},
        {"horizontal from the right",
         {.method = FillMethod::Horizontal, .amount = 0.25f, .origin = 1},
         {{{50, 32}, true}, {{45, 32}, false}}},
        {"vertical from the top",
         {.method = FillMethod::Vertical, .amount = 0.5f, .origin = 1},
         {{{32, 34}, true}, {{32, 29}, false}}},
        {"reversed",
         {.method = FillMethod::Horizontal, .amount = 0.25f, .reverse = true},
         {{{14, 32}, false}, {{18, 32}, true}}},
        {"cut at a texture v, top part shown",
         {.method = FillMethod::Vertical, .space = FillSpace::Uv, .amount = 0.75f, .origin = 1},
         {{{32, 50}, true}, {{32, 45}, false}}},
        {"cut at a world x, left part shown",
         {.method = FillMethod::Horizontal, .space = FillSpace::World, .amount = 40.0f},
         {{{38, 32}, true}, {{42, 32}, false}}},
        {"radial 360 from the bottom, clockwise, a quarter",
         {.method = FillMethod::Radial360, .amount = 0.25f},
         {{{16, 16}, true}, {{48, 16}, false}, {{16, 48}, false}}},
        {"radial 360 from the bottom, anticlockwise, a quarter",
         {.method = FillMethod::Radial360, .amount = 0.25f, .clockwise = false},
         {{{48, 16}, true}, {{16, 16}, false}}},
        {"radial 360 from the top, clockwise, a half",
         {.method = FillMethod::Radial360, .amount = 0.5f, .origin = 2},
         {{{48, 48}, true}, {{48, 16}, true}, {{16, 16}, false}, {{16, 48}, false}}},
        {"radial 90 from the bottom left, clockwise, a half",
         {.method = FillMethod::Radial90, .amount = 0.5f},
         {{{16, 48}, true}, {{48, 16}, false}}},
        {"radial 90 from the top right, clockwise, a half",
         {.method = FillMethod::Radial90, .amount = 0.5f, .origin = 2},
         {{{48, 16}, true}, {{16, 48}, false}}},
        {"radial 180 from the bottom, clockwise, a half",
         {.method = FillMethod::Radial180, .amount = 0.5f},
         {{{16, 32}, true}, {{48, 32}, false}}},
        {"radial 180 from the left, clockwise, a half",
         {.method = FillMethod::Radial180, .amount = 0.5f, .origin = 1},
         {{{32, 48}, true}, {{32, 16}, false}}},
        {"full", {.method = FillMethod::Radial360, .amount = 1.0f}, {{{1, 1}, true}, {{62, 62}, true}}},
        {"empty", {.method = FillMethod::Horizontal, .amount = 0.0f}, {{{0, 32}, false}, {{1, 1}, false}}},
    };
    for (const FillCase& c : cases) {
        Bitmap shot = Frame([&](Renderer& r) {
            SpriteDraw s = SpriteAt({}, {{0, 0}, {64, 64}});
            s.style.fill = c.fill;
            r.Draw(s);
        });
        for (auto [p, shown] : c.shown)
            EXPECT_EQ(At(shot, p.x, p.y).r > 128, shown) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(RendererPixels, LinesHaveTheirWidthInWorldUnits) {
    const glm::vec2 points[] = {{8, 32}, {56, 32}, {56, 8}};
    Bitmap shot = Frame([&](Renderer& r) {
        LineDraw line;
        line.points = points;
        line.width = 4;
        line.style.tint = kRedColor;
        r.Draw(line);
    });
    EXPECT_PIXEL(shot, 30, 30, kRed);
    EXPECT_PIXEL(shot, 30, 33, kRed);
    EXPECT_PIXEL(shot, 30, 35, kBlack);
    EXPECT_PIXEL(shot, 30, 28, kBlack);
    EXPECT_PIXEL(shot, 55, 20, kRed);  // the second leg
    EXPECT_PIXEL(shot, 57, 33, kRed);  // the mitred corner is filled
    EXPECT_PIXEL(shot, 6, 32, kBlack);
}

TEST_F(RendererPixels, MeshDrawsItsTrianglesWithVertexColoursAndUvs) {
    // A triangle whose corners are red, green and blue: the colours blend across it.
    const glm::vec2 positions[] = {{0, 0}, {64, 0}, {0, 64}};
    const glm::vec2 uvs[] = {{0, 0}, {1, 0}, {0, 1}};
    const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    const uint32_t indices[] = {0, 1, 2};
    Bitmap shot = Frame([&](Renderer& r) {
        MeshDraw mesh;
        mesh.positions = positions;
        mesh.uvs = uvs;
        mesh.colors = colors;
        mesh.indices = indices;
        r.Draw(mesh);
    });
    const Rgba8 nearRed = At(shot, 2, 2), nearGreen = At(shot, 60, 2), nearBlue = At(shot, 2, 60);
    EXPECT_GT(nearRed.r, 230) << Describe(nearRed);
    EXPECT_GT(nearGreen.g, 220) << Describe(nearGreen);
    EXPECT_GT(nearBlue.b, 220) << Describe(nearBlue);
    const Rgba8 middle = At(shot, 21, 21);  // about a third of each
    for (int channel : {middle.r, middle.g, middle.b}) EXPECT_NEAR(channel, 85, 12) << Describe(middle);
    EXPECT_PIXEL(shot, 50, 50, kBlack);

    // Texture coordinates follow the vertices: a quad of two triangles with its UVs turned a quarter.
    auto& textures = GetRenderer().GetTextures();
    TextureId tex = textures.Create(Quadrants(), {.linear = false});
    const glm::vec2 square[] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    const glm::vec2 turned[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const uint32_t two[] = {0, 1, 2, 0, 2, 3};
    shot = Frame(
        [&](Renderer& r) { r.Draw(MeshDraw{.texture = tex, .positions = square, .uvs = turned, .indices = two}); });
    // The bitmap's bottom-right (white, UV 1,0) is at the screen's bottom left; its top-right (green) at the bottom
    // right.
    EXPECT_PIXEL(shot, 8, 8, kWhite);
    EXPECT_PIXEL(shot, 56, 8, kGreen);
    EXPECT_PIXEL(shot, 56, 56, kRed);
    EXPECT_PIXEL(shot, 8, 56, kBlue);
    textures.Free(tex);

    ExpectLoggedErrors({"past its 3 vertices"});
    const uint32_t bad[] = {0, 1, 7};
    Frame([&](Renderer& r) {
        MeshDraw mesh;
        mesh.positions = positions;
        mesh.uvs = uvs;
        mesh.indices = bad;
        r.Draw(mesh);
    });
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 0);
}

TEST_F(RendererPixels, CameraMapsWorldUnitsToItsViewport) {
    Camera camera;
    camera.position = {10, 0};
    camera.orthographicSize = 2;               // 4 units tall
    camera.viewport = {{0.5f, 0}, {1.0f, 1}};  // the right half: 32x64 pixels, so 2 units wide
    Bitmap shot = Frame([&](Renderer& r) {
        r.SetCamera(camera);
        r.DrawRect({{9, -2}, {10, 2}}, kRedColor);  // the viewport's left half
    });
    EXPECT_PIXEL(shot, 40, 32, kRed);
    EXPECT_PIXEL(shot, 56, 32, kBlack);
    EXPECT_PIXEL(shot, 20, 32, kBlack);
}

TEST_F(RendererPixels, QuadListsDrawFromAPageThatIsUploadedAgainWhenItChanges) {
    Bitmap page(2, 1);
    page.At(0, 0) = kRed;
    page.At(1, 0) = kGreen;
    PageTextures pages(GetRenderer().GetTextures(), TextureKind::Text, "glyphs");
    auto draw = [&](uint64_t revision) {
        return Frame([&](Renderer& r) {
            TexturedQuad quads[2];
            // The left half of the screen shows the page's left pixel, the right half its right pixel.
            quads[0].corners = {glm::vec2{0, 0}, {0, 64}, {32, 64}, {32, 0}};
            quads[0].uv = UvFromTopDown(0.0f, 0.0f, 0.5f, 1.0f);
            quads[1].corners = {glm::vec2{32, 0}, {32, 64}, {64, 64}, {64, 0}};
            quads[1].uv = UvFromTopDown(0.5f, 0.0f, 1.0f, 1.0f);
            r.Draw(QuadListDraw{.texture = pages.Get(0, page, revision), .quads = quads});
        });
    };
    Bitmap shot = draw(1);
    EXPECT_PIXEL(shot, 8, 32, kRed);
    EXPECT_PIXEL(shot, 56, 32, kGreen);
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
    page.At(0, 0) = kBlue;
    EXPECT_PIXEL(draw(1), 8, 32, kRed);  // same revision: not uploaded again
    EXPECT_PIXEL(draw(2), 8, 32, kBlue);
    EXPECT_EQ(pages.Uploads(), 2);
}

class PageUploads : public RenderFixture {
protected:
    // A page of four boxes of two pixels in a row, each box shown over a quarter of the screen's width.
    template <typename Pixels>
    Bitmap DrawPageQuarters(PageTextures& pages, const Pixels& page, uint64_t revision, const PageChanges* changes) {
        return DrawQuarters([&] { return pages.Get(0, page, revision, changes); });
    }
    Bitmap DrawQuarters(const std::function<TextureId()>& texture) {
        return Frame([&](Renderer& r) {
            TexturedQuad quads[4];
            for (int i = 0; i < 4; ++i) {
                const auto x0 = static_cast<float>(16 * i), x1 = static_cast<float>(16 * (i + 1));
                const float u0 = 0.25f * static_cast<float>(i);
                quads[i].corners = {glm::vec2{x0, 0}, {x0, 64}, {x1, 64}, {x1, 0}};
                quads[i].uv = UvFromTopDown(u0, 0.0f, u0 + 0.25f, 1.0f);
            }
            r.Draw(QuadListDraw{.texture = texture(), .quads = quads});
        });
    }
    static void Paint(Bitmap& page, int box, Rgba8 color) {
        page.At(2 * box, 0) = color;
        page.At(2 * box + 1, 0) = color;
    }
};

TEST_F(PageUploads, APageSendsOnlyWhatItsOwnerWroteSinceTheTextureHeldIt) {
    Bitmap page(8, 1);
    for (int box = 0; box < 4; ++box) Paint(page, box, kRed);
    PageChanges changes;
    changes.Note(1, {0, 0, 8, 1});
    PageTextures pages(GetRenderer().GetTextures(), TextureKind::Atlas, "pictures");
    DrawPageQuarters(pages, page, 1, &changes);
    // The third box is written and noted; the first changes without a note, as no owner would, to show that only
    // the noted box goes, to its own place.
    Paint(page, 2, kGreen);
    changes.Note(2, {4, 0, 2, 1});
    Paint(page, 0, kBlue);
    Bitmap shot = DrawPageQuarters(pages, page, 2, &changes);
    EXPECT_PIXEL(shot, 8, 32, kRed);
    EXPECT_PIXEL(shot, 24, 32, kRed);
    EXPECT_PIXEL(shot, 40, 32, kGreen);
    EXPECT_PIXEL(shot, 56, 32, kRed);
    EXPECT_EQ(pages.Uploads(), 2);
    // A page born after the revision the texture holds stands in another's place: it goes whole.
    const PageChanges reborn(5);
    EXPECT_PIXEL(DrawPageQuarters(pages, page, 6, &reborn), 8, 32, kBlue);
}

// A page that keeps no pixels of its own starts as a clear texture and takes each piece written to it once, at its
// place. A texture that lacks what the page held when it let go is not patched: its owner must send the page whole.
TEST_F(PageUploads, APageOfPiecesStartsClearAndTakesEachPieceOnce) {
    auto piece = [](int box, Rgba8 color, uint64_t revision) {
        PagePiece<Bitmap> p{2 * box, 0, Bitmap(2, 1), revision};
        p.pixels.At(0, 0) = p.pixels.At(1, 0) = color;
        return p;
    };
    PageTextures pages(GetRenderer().GetTextures(), TextureKind::Atlas, "pictures");
    std::vector<PagePiece<Bitmap>> pieces{piece(1, kRed, 11), piece(3, kGreen, 12)};
    auto draw = [&](uint64_t revision, uint64_t letGoAt, bool blank) {
        return DrawQuarters([&] { return pages.Patch(0, {8, 1}, revision, letGoAt, blank, pieces); });
    };
    Bitmap shot = draw(12, 10, true);
    EXPECT_PIXEL(shot, 8, 32, kBlack);
    EXPECT_PIXEL(shot, 24, 32, kRed);
    EXPECT_PIXEL(shot, 40, 32, kBlack);
    EXPECT_PIXEL(shot, 56, 32, kGreen);
    // Let go again at 12: a piece the texture has already is not sent again (the white one, as no owner would keep).
    pieces = {piece(2, kWhite, 12), piece(0, kBlue, 13)};
    shot = draw(13, 12, false);
    EXPECT_PIXEL(shot, 8, 32, kBlue);
    EXPECT_PIXEL(shot, 24, 32, kRed);
    EXPECT_PIXEL(shot, 40, 32, kBlack);
    EXPECT_PIXEL(shot, 56, 32, kGreen);
    EXPECT_EQ(pages.Uploads(), 2);
    PageTextures elsewhere(GetRenderer().GetTextures(), TextureKind::Atlas, "pictures");
    EXPECT_TRUE(elsewhere.Patch(0, {8, 1}, 13, 12, false, pieces).IsNull()) << "it never held the page";
    // A page born after the revision the texture holds stands in another's place: it starts clear.
    pieces = {piece(3, kBlue, 21)};
    shot = draw(21, 20, true);
    EXPECT_PIXEL(shot, 24, 32, kBlack);
    EXPECT_PIXEL(shot, 56, 32, kBlue);
}

// Glyph pages keep one channel: they draw as white at its alpha, and send only the box written, as colour pages do.
TEST_F(PageUploads, ACoveragePageDrawsWhiteAtItsAlphaAndSendsWhatChanged) {
    CoverageBitmap page(8, 1);
    for (int x = 0; x < 8; ++x) page.At(x, 0) = 255;
    page.At(6, 0) = page.At(7, 0) = 128;
    PageChanges changes;
    changes.Note(1, {0, 0, 8, 1});
    PageTextures pages(GetRenderer().GetTextures(), TextureKind::Text, "glyphs");
    const int64_t before = GetRenderer().GetTextures().MemoryBytes(TextureKind::Text);
    Bitmap shot = DrawPageQuarters(pages, page, 1, &changes);
    EXPECT_PIXEL(shot, 8, 32, kWhite);
    EXPECT_PIXEL(shot, 56, 32, (Rgba8{128, 128, 128, 255}));
    EXPECT_EQ(GetRenderer().GetTextures().MemoryBytes(TextureKind::Text) - before, 8) << "a byte a pixel";
    page.At(4, 0) = page.At(5, 0) = 0;
    changes.Note(2, {4, 0, 2, 1});
    page.At(0, 0) = page.At(1, 0) = 0;  // unnoted: stays as it was sent
    shot = DrawPageQuarters(pages, page, 2, &changes);
    EXPECT_PIXEL(shot, 8, 32, kWhite);
    EXPECT_PIXEL(shot, 24, 32, kWhite);
    EXPECT_PIXEL(shot, 40, 32, kBlack);
    EXPECT_PIXEL(shot, 56, 32, (Rgba8{128, 128, 128, 255}));
}

TEST(PageChanges, BoundsWhatWasWrittenAfterARevisionWhileItsLogReachesBack) {
    PageChanges changes(10);
    changes.Note(11, {4, 4, 2, 2});
    changes.Note(12, {0, 8, 1, 1});
    changes.Note(13, PixelBox{});
    EXPECT_EQ(changes.Since(11), (PixelBox{0, 8, 1, 1}));
    EXPECT_EQ(changes.Since(12), PixelBox{});
    EXPECT_EQ(changes.Since(13), PixelBox{});
    EXPECT_EQ(changes.Since(10), std::nullopt) << "what is held is of a page before this one";
    // A long-lived page forgets its oldest writes: a copy that old takes the whole page, a recent one its part.
    for (uint64_t revision = 14; revision < 2000; ++revision) changes.Note(revision, {1, 1, 1, 1});
    EXPECT_EQ(changes.Since(11), std::nullopt);
    EXPECT_EQ(changes.Since(1998), (PixelBox{1, 1, 1, 1}));
}

TEST_F(RendererPixels, CaptureOfAFreshFrameIsTheClearColour) {
    Bitmap shot = Frame([](Renderer&) {}, {0, 0, 1, 1});
    EXPECT_PIXEL(shot, 0, 0, kBlue);
    EXPECT_PIXEL(shot, 63, 63, kBlue);
}

// Frames drawn on demand: each is batched and counted as it ends, and only one asked to be kept is built whole and
// reaches the GPU, when it is looked at.
class KeptFrames : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        GetRenderer().SetDrawEveryFrame(false);
    }
    void TearDown() override { GetRenderer().SetDrawEveryFrame(true); }

    static void Record(const std::function<void(Renderer&)>& draw) {
        GetRenderer().BeginFrame(kSize, {0.0f, 0.0f, 0.0f, 1.0f});
        draw(GetRenderer());
        GetRenderer().EndFrame();
    }
    static void Keep(const std::function<void(Renderer&)>& draw) {
        GetRenderer().KeepNextFrame();
        Record(draw);
    }
};

TEST_F(KeptFrames, OnlyAKeptFrameIsDrawnAndOnlyWhenCaptured) {
    Renderer& r = GetRenderer();
    const int64_t before = r.FramesDrawn();
    for (Color color : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}})
        Record([&](Renderer& frame) { frame.DrawRect({{16, 16}, {48, 48}}, color); });
    EXPECT_EQ(r.LastFrame().drawCalls, 1);
    EXPECT_EQ(r.LastFrame().quads, 1);
    EXPECT_FALSE(r.CanDrawLastFrame()) << "a frame only counted has nothing to draw";
    EXPECT_TRUE(r.Capture().Empty());

    Keep([&](Renderer& frame) { frame.DrawRect({{16, 16}, {48, 48}}, {0, 0, 1, 1}); });
    EXPECT_EQ(r.FramesDrawn(), before);
    Bitmap shot = r.Capture();
    EXPECT_PIXEL(shot, 32, 32, kBlue);
    EXPECT_PIXEL(shot, 8, 8, kBlack);
    EXPECT_EQ(r.FramesDrawn(), before + 1);
    EXPECT_PIXEL(r.Capture(), 32, 32, kBlue);
    EXPECT_EQ(r.FramesDrawn(), before + 1) << "a frame already drawn is read again, not drawn twice";

    Record([&](Renderer& frame) { frame.DrawRect({{16, 16}, {48, 48}}, {1, 0, 0, 1}); });
    EXPECT_FALSE(r.CanDrawLastFrame()) << "keeping is for one frame";
}

// A frame drawn on demand goes to the device's own buffer, not the window's: the pictures the driver takes are
// compared byte for byte, so the two must agree to the level on filtered, turned and half-pixel draws, masks, blends
// and a look that reads what lies beneath it where its pixels are.
TEST_F(KeptFrames, AFrameDrawnOnDemandHasTheWindowsPixelsToTheLevel) {
    Renderer& r = GetRenderer();
    auto& textures = r.GetTextures();
    Bitmap shades(37, 23);
    for (int y = 0; y < shades.height; ++y)
        for (int x = 0; x < shades.width; ++x)
            shades.At(x, y) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11),
                               static_cast<uint8_t>((x * y) % 256), static_cast<uint8_t>(96 + (x + y) * 3)};
    const TextureId shaded = textures.Create(shades, {.linear = true});
    Bitmap ring(64, 1);
    for (int i = 0; i < ring.width; ++i) {
        const auto v = static_cast<uint8_t>(i % 16 < 8 ? 255 : 0);
        ring.At(i, 0) = {v, v, v, v};
    }
    const TextureId profile = textures.Create(ring);
    auto scene = [&](Renderer& frame) {
        frame.Draw(SpriteAt(shaded, {{-0.37f, 0.21f}, {63.71f, 63.9f}}));
        frame.Draw(SpriteAt(shaded, {{5.13f, -3.3f}, {131.1f, 97.7f}}));
        for (int i = 0; i < 64; ++i) {
            const float x = static_cast<float>(i % 8) * 8.13f + 0.31f;
            const float y = static_cast<float>(i / 8) * 7.93f + 0.57f;
            frame.Draw(SpriteAt(shaded, {{x, y}, {x + 6.7f, y + 5.1f}}));
        }
        for (int x = 0; x < 64; x += 3)
            frame.DrawRect({{static_cast<float>(x), 0.0f}, {x + 1.5f, 64.0f}}, {0.2f, 0.6f, 0.3f, 1.0f});
        SpriteDraw turned = SpriteAt(shaded, {{-20.3f, -13.7f}, {20.9f, 12.2f}});
        turned.world = glm::rotate(glm::translate(glm::mat4(1.0f), {31.3f, 33.6f, 0.0f}), 0.31f, {0.0f, 0.0f, 1.0f});
        frame.Draw(turned);
        for (int i = 0; i < 40; ++i) {
            SpriteDraw turned = SpriteAt(shaded, {{-5.3f - i % 3, -3.7f}, {4.9f + i % 5 * 1.7f, 2.2f + i % 4 * 0.9f}});
            const glm::vec3 at{3.3f + i * 9.1f - 64 * (i * 9 / 64), 5.6f + i * 1.57f, 0.0f};
            turned.world = glm::rotate(glm::translate(glm::mat4(1.0f), at), 0.31f + i * 0.77f, {0.0f, 0.0f, 1.0f});
            frame.Draw(turned);
        }
        frame.DrawRect({{10.5f, 5.5f}, {30.5f, 20.5f}}, {0.9f, 0.2f, 0.5f, 0.55f});
        frame.DrawRect({{40.25f, 44.5f}, {60.75f, 61.5f}}, {0.3f, 0.3f, 0.9f, 0.7f}, BlendMode::Additive);
        frame.PushMask({.world = glm::rotate(glm::mat4(1.0f), 0.2f, {0.0f, 0.0f, 1.0f}), .rect = {{30, 2}, {58, 30}}});
        frame.Draw(SpriteAt(shaded, {{28.5f, 0.5f}, {63.5f, 29.5f}}));
        frame.PopMask();
        DrawStyle ripple;
        ripple.shader.kind = ShaderKind::Ripple;
        ripple.shader.ripple = {
            .center = {0.4f, 0.6f}, .radius = 0.2f, .speed = 0.4f, .time = 1, .aspect = 1, .profile = profile};
        SpriteDraw bend = SpriteAt({}, {{0, 0}, {64, 64}});
        bend.style = ripple;
        frame.Draw(bend);
        frame.DrawRect({{3.5f, 40.5f}, {25.5f, 60.5f}}, {0.8f, 0.8f, 0.2f, 0.6f}, BlendMode::Multiply);
    };
    r.SetDrawEveryFrame(true);
    const Bitmap window = Frame(scene);
    r.SetDrawEveryFrame(false);
    Keep(scene);
    const Bitmap own = r.Capture();
    ASSERT_EQ(own.width, window.width);
    ASSERT_EQ(own.height, window.height);
    int differ = 0;
    for (size_t i = 0; i < own.pixels.size(); ++i) differ += own.pixels[i] != window.pixels[i];
    EXPECT_EQ(differ, 0) << "pixels of " << own.pixels.size()
                         << " differ: is the device's own buffer drawn the "
                            "window's way up?";
    EXPECT_NE(At(own, 32, 32), kBlack) << "the frame was drawn";
    textures.Free(shaded);
    textures.Free(profile);
}

TEST_F(KeptFrames, AFrameOnlyCountedBatchesAndCountsAsOneBuiltWhole) {
    const TextureId red = Solid(kRed);
    const TextureId green = Solid(kGreen);
    const TexturedQuad glyphs[3];
    const glm::vec2 points[] = {{4, 4}, {30, 10}, {60, 4}};
    const glm::vec2 positions[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const glm::vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    auto scene = [&](Renderer& r) {
        r.Draw(SpriteAt(red, {{0, 0}, {8, 8}}));
        r.Draw(NineSliceDraw{.texture = red, .rect = {{8, 8}, {40, 40}}, .border = {1, 1, 1, 1}});
        r.PushMask({.rect = {{0, 0}, {32, 32}}});
        r.Draw(QuadListDraw{.texture = green, .quads = glyphs});
        r.PopMask();
        r.Draw(MeshDraw{.texture = red, .positions = positions, .uvs = uvs, .indices = indices});
        r.Draw(LineDraw{.points = points, .width = 2.0f});
        SpriteDraw glowing = SpriteAt(green, {{40, 40}, {60, 60}});
        glowing.style.shader.kind = ShaderKind::OuterGlow;
        r.Draw(glowing);
        // Clear of all but the first sprite, these join calls made before them.
        r.Draw(SpriteAt(red, {{0, 56}, {4, 60}}));
        TexturedQuad apart;
        apart.corners = {glm::vec2{10, 56}, {10, 60}, {14, 60}, {14, 56}};
        r.Draw(QuadListDraw{.texture = green, .quads = {&apart, 1}});
    };
    Record(scene);
    const FrameStats counted = GetRenderer().LastFrame();
    Keep(scene);
    const FrameStats built = GetRenderer().LastFrame();
    EXPECT_GT(built.drawCalls, 4);
    EXPECT_EQ(counted.drawCalls, built.drawCalls);
    EXPECT_EQ(counted.maskDraws, built.maskDraws);
    EXPECT_EQ(counted.effectDraws, built.effectDraws);
    EXPECT_EQ(counted.quads, built.quads);
    EXPECT_EQ(counted.triangles, built.triangles);
    EXPECT_EQ(counted.vertices, built.vertices);
}

// A row of cards drawn card by card, each a background, an icon on another texture with a glow under it, and a badge
// over the icon's corner on the background's texture: the next card's background follows the badge in one state, yet
// lies apart from it. The cards draw in a call per layer however many there are, in a frame built or only counted,
// and show what drawing each draw in the order given shows.
TEST_F(KeptFrames, ARowOfCardsDrawsInACallPerLayer) {
    const TextureId frame = Solid({200, 120, 160, 255});
    const TextureId icon = Solid({40, 200, 255, 180});
    auto cards = [&](int count) {
        return [&, count](Renderer& r) {
            for (int i = 0; i < count; ++i) {
                const float x = 2.0f + static_cast<float>(i) * 15.0f;
                r.Draw(SpriteAt(frame, Rect::FromCorner({x, 8}, {12, 40})));
                SpriteDraw glow = SpriteAt(icon, Rect::FromCorner({x + 1, 20}, {10, 10}));
                glow.style.blend = BlendMode::Additive;
                r.Draw(glow);
                r.Draw(SpriteAt(icon, Rect::FromCorner({x + 2, 22}, {8, 8})));
                NineSliceDraw badge{.texture = frame, .rect = Rect::FromCorner({x + 7, 27}, {4, 4})};
                badge.border = {1, 1, 1, 1};
                r.Draw(badge);
            }
        };
    };
    Renderer& r = GetRenderer();
    for (int count : {1, 4}) {
        Record(cards(count));
        EXPECT_EQ(r.LastFrame().drawCalls, 4) << count << " counted";
        Keep(cards(count));
        EXPECT_EQ(r.LastFrame().drawCalls, 4) << count << " built";
        const Bitmap joined = r.Capture();
        r.SetJoinAcross(false);
        Keep(cards(count));
        const Bitmap inOrder = r.Capture();
        r.SetJoinAcross(true);
        ASSERT_FALSE(joined.Empty());
        EXPECT_TRUE(joined.pixels == inOrder.pixels) << count;
    }
    r.GetTextures().Free(frame);
    r.GetTextures().Free(icon);
}

TEST_F(KeptFrames, AFrameWhoseTextureChangedSinceIsNotDrawnAsIfItHadNot) {
    Renderer& r = GetRenderer();
    const TextureId red = Solid(kRed);
    Keep([&](Renderer& frame) { frame.Draw(SpriteAt(red, {{0, 0}, {64, 64}})); });
    EXPECT_TRUE(r.CanDrawLastFrame());
    r.GetTextures().Free(red);
    EXPECT_FALSE(r.CanDrawLastFrame());
    EXPECT_TRUE(r.Capture().Empty());

    // Drawn as it ends, a frame stays readable whatever happens to its textures after.
    r.SetDrawEveryFrame(true);
    const TextureId green = Solid(kGreen);
    Record([&](Renderer& frame) { frame.Draw(SpriteAt(green, {{0, 0}, {64, 64}})); });
    r.GetTextures().Free(green);
    EXPECT_PIXEL(r.Capture(), 32, 32, kGreen);
}

TEST_F(KeptFrames, APageThatChangesWhileFramesAreOnlyCountedIsSentWithTheNextDrawnOne) {
    Renderer& r = GetRenderer();
    Bitmap page(1, 1);
    page.At(0, 0) = kRed;
    PageTextures pages(r.GetTextures(), TextureKind::Text, "glyphs");
    auto scene = [&](uint64_t revision) {
        return [&pages, &page, revision](Renderer& frame) {
            frame.Draw(SpriteAt(pages.Get(0, page, revision), {{0, 0}, {64, 64}}));
        };
    };
    Record(scene(1));
    EXPECT_EQ(pages.Uploads(), 1) << "a new page is made at once";
    page.At(0, 0) = kGreen;
    for (uint64_t revision = 2; revision < 6; ++revision) Record(scene(revision));
    EXPECT_EQ(pages.Uploads(), 1) << "frames only counted send no pixels";
    Keep(scene(6));
    EXPECT_EQ(pages.Uploads(), 2);
    EXPECT_PIXEL(r.Capture(), 32, 32, kGreen);
}

}  // namespace

}  // namespace vr::test
