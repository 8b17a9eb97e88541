#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

constexpr Color kWhiteColor{1, 1, 1, 1};

SpriteDraw Quad(TextureId texture, Rect rect, DrawStyle style = {}) {
    SpriteDraw s;
    s.texture = texture;
    s.rect = rect;
    s.style = style;
    return s;
}

DrawStyle Hole(int corners, bool reverse) {
    DrawStyle style;
    style.shader.kind = ShaderKind::RoundedHole;
    style.shader.hole = {.size = {64, 64}, .corners = corners, .reverse = reverse, .radius = 20, .dim = {0, 0, 0, 1}};
    return style;
}

using ShaderLooks = RenderFixture;

TEST_F(ShaderLooks, RoundedHoleDimsOnlyItsRoundedCornersAndItsReverseOnlyTheShape) {
    const Rect all{{0, 0}, {64, 64}};
    // Top-left and bottom-right rounded: the hole's corners there are dimmed, the square corners stay clear.
    Bitmap hole = Frame([&](Renderer& r) {
        r.DrawRect(all, kWhiteColor);
        r.Draw(Quad({}, all, Hole(kHoleTopLeft | kHoleBottomRight, true)));
    });
    EXPECT_PIXEL(hole, 1, 62, kBlack);
    EXPECT_PIXEL(hole, 62, 1, kBlack);
    EXPECT_PIXEL(hole, 62, 62, kWhite);
    EXPECT_PIXEL(hole, 1, 1, kWhite);
    EXPECT_PIXEL(hole, 32, 32, kWhite);
    EXPECT_PIXEL(hole, 12, 52, kWhite) << "inside the arc, near the rounded corner";

    // The reverse fills the rounded shape and leaves what the rounding cut off.
    Bitmap piece = Frame([&](Renderer& r) {
        r.DrawRect(all, kWhiteColor);
        r.Draw(Quad({}, all, Hole(kHoleBottomLeft, false)));
    });
    EXPECT_PIXEL(piece, 1, 1, kWhite);
    EXPECT_PIXEL(piece, 32, 32, kBlack);
    EXPECT_PIXEL(piece, 62, 62, kBlack);
    EXPECT_PIXEL(piece, 1, 62, kBlack);

    // No dim alpha: nothing shows, as the guide's holes before they fade in.
    DrawStyle clear = Hole(30, true);
    clear.shader.hole.dim.a = 0;
    EXPECT_PIXEL(Frame([&](Renderer& r) {
                     r.DrawRect(all, kWhiteColor);
                     r.Draw(Quad({}, all, clear));
                 }),
                 1, 1, kWhite);
}

TEST_F(ShaderLooks, HolesInOneLookBatchTogether) {
    Frame([&](Renderer& r) {
        r.Draw(Quad({}, {{0, 0}, {32, 32}}, Hole(2, true)));
        r.Draw(Quad({}, {{32, 32}, {64, 64}}, Hole(8, false)));
        r.Draw(Quad({}, {{0, 32}, {32, 64}}));
    });
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
}

// A profile that swings far from 0.5 everywhere, so that every pixel of the ring moves.
TextureId Profile(Renderer& renderer) {
    Bitmap b(64, 1);
    for (int i = 0; i < 64; ++i) {
        const uint8_t v = i % 16 < 8 ? 255 : 0;
        b.At(i, 0) = {v, v, v, v};
    }
    return renderer.GetTextures().Create(b);
}

// Red and green stripes two pixels wide over the whole 64-pixel frame, so that any sideways shift shows.
void Stripes(Renderer& r) {
    for (int x = 0; x < 64; x += 4) {
        r.DrawRect({{static_cast<float>(x), 0}, {static_cast<float>(x + 2), 64}}, {1, 0, 0, 1});
        r.DrawRect({{static_cast<float>(x + 2), 0}, {static_cast<float>(x + 4), 64}}, {0, 1, 0, 1});
    }
}

TEST_F(ShaderLooks, RippleBendsWhatWasDrawnBeneathItInsideItsRingOnly) {
    auto& textures = GetRenderer().GetTextures();
    const TextureId profile = Profile(GetRenderer());
    const Bitmap plain = Frame(Stripes);
    DrawStyle ripple;
    ripple.shader.kind = ShaderKind::Ripple;
    // The front is 0.4 viewport heights out and the ring 0.2 wide: it covers distances 0.2 to 0.4 from the centre.
    ripple.shader.ripple = {
        .center = {0.5f, 0.5f}, .radius = 0.2f, .speed = 0.4f, .time = 1, .aspect = 1, .profile = profile};
    const Bitmap bent = Frame([&](Renderer& r) {
        Stripes(r);
        r.Draw(Quad({}, {{0, 0}, {64, 64}}, ripple));
        r.DrawRect({{30, 30}, {34, 34}}, {0, 0, 1, 1});  // drawn after it: not bent
    });
    int moved = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / 64.0f - glm::vec2(0.5f));
            const Rgba8 a = At(plain, x, y), b = At(bent, x, y);
            if (d < 0.18f && (x < 30 || x >= 34 || y < 30 || y >= 34)) {
                EXPECT_PRED2([](Rgba8 p, Rgba8 q) { return Near(p, q); }, b, a)
                    << "inside the ring at " << x << "," << y;
            } else if (d > 0.42f) {
                EXPECT_PRED2([](Rgba8 p, Rgba8 q) { return Near(p, q); }, b, a)
                    << "outside the ring at " << x << "," << y;
            } else if (d > 0.22f && d < 0.38f && !Near(a, b, 40)) {
                ++moved;
            }
        }
    }
    EXPECT_GT(moved, 200) << "the ring bends the stripes";
    EXPECT_PIXEL(bent, 32, 32, kBlue);
    // It draws from a copy of the frame so far, so it stands apart from the draws around it.
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 3);
    textures.Free(profile);
}

// A ring is born at a point: while its front has travelled only a tenth of its width it must barely bend what lies
// beneath, or its first frame is a hard-rimmed lens before the wave spreads.
TEST_F(ShaderLooks, ANewbornRippleBendsAlmostNothing) {
    const TextureId profile = Profile(GetRenderer());
    const Bitmap plain = Frame(Stripes);
    DrawStyle ripple;
    ripple.shader.kind = ShaderKind::Ripple;
    // A front 0.1 viewport heights out on a ring a whole height wide: a disc some six pixels across its radius.
    ripple.shader.ripple = {
        .center = {0.5f, 0.5f}, .radius = 1.0f, .speed = 0.1f, .time = 1, .aspect = 1, .profile = profile};
    const Bitmap bent = Frame([&](Renderer& r) {
        Stripes(r);
        r.Draw(Quad({}, {{0, 0}, {64, 64}}, ripple));
    });
    int moved = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) moved += Near(At(plain, x, y), At(bent, x, y), 40) ? 0 : 1;
    EXPECT_EQ(moved, 0);
    GetRenderer().GetTextures().Free(profile);
}

// A ripple drawn as a quad keeps to its ring and copies only what the ring reads; drawn as a mesh it covers its whole
// quad and copies the whole frame. Both must give the same picture, however the ring sits against the frame.
TEST_F(ShaderLooks, ARippleThatKeepsToItsRingDrawsWhatTheWholeScreenRippleDraws) {
    const TextureId profile = Profile(GetRenderer());
    // A profile at 0 everywhere pulls every read outwards, as far as the ring's width lets it.
    Bitmap outwardBits(4, 1);
    outwardBits.pixels.assign(4, Rgba8{0, 0, 0, 0});
    const TextureId outward = GetRenderer().GetTextures().Create(outwardBits);
    struct Case {
        const char* name;
        RippleLook ripple;
        bool mirrored = false;
        bool pullsOut = false;
    };
    const Case cases[] = {
        {"a small ring near a corner", {.center = {0.2f, 0.3f}, .radius = 0.1f, .speed = 0.25f, .time = 1}},
        {"a ring past the edges", {.center = {0.5f, 0.5f}, .radius = 0.2f, .speed = 0.6f, .time = 1}},
        {"a ring on a narrow screen",
         {.center = {0.4f, 0.6f}, .radius = 0.15f, .speed = 0.3f, .time = 1, .aspect = 0.5625f}},
        // So wide that it is a disc, whose reads reach several pixels beyond it.
        {"a wide ring that reads far", {.center = {0.35f, 0.35f}, .radius = 3, .speed = 0.25f, .time = 1}, false, true},
        {"a mirrored quad", {.center = {0.7f, 0.4f}, .radius = 0.12f, .speed = 0.3f, .time = 1}, true},
        {"a ring wholly beyond the frame", {.center = {0.5f, 0.5f}, .radius = 0.2f, .speed = 2, .time = 1}},
    };
    const Rect all{{0, 0}, {64, 64}};
    const glm::vec2 corners[] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    const glm::vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawStyle style;
        style.shader.kind = ShaderKind::Ripple;
        style.shader.ripple = c.ripple;
        style.shader.ripple.profile = c.pullsOut ? outward : profile;
        auto wholeScreen = [&](Renderer& r) {
            r.Draw(MeshDraw{.positions = corners, .uvs = uvs, .indices = indices, .style = style});
        };
        const Bitmap expected = Frame([&](Renderer& r) {
            Stripes(r);
            wholeScreen(r);
        });
        const FrameStats expectedStats = GetRenderer().LastFrame();
        // The grab holds blue before the frame, so that a read outside what the frame copied shows.
        Frame([&](Renderer& r) {
            r.DrawRect(all, {0, 0, 1, 1});
            wholeScreen(r);
        });
        SpriteDraw quad = Quad({}, all, style);
        if (c.mirrored) quad.world = glm::scale(glm::translate(glm::mat4(1.0f), {64, 0, 0}), {-1, 1, 1});
        const Bitmap kept = Frame([&](Renderer& r) {
            Stripes(r);
            r.Draw(quad);
        });
        const FrameStats keptStats = GetRenderer().LastFrame();
        int differ = 0;
        for (size_t i = 0; i < kept.pixels.size() && i < expected.pixels.size(); ++i)
            differ += kept.pixels[i] == expected.pixels[i] ? 0 : 1;
        EXPECT_EQ(differ, 0) << "pixels differ";
        EXPECT_EQ(keptStats.drawCalls, expectedStats.drawCalls);
        EXPECT_EQ(keptStats.triangles, expectedStats.triangles);
        EXPECT_EQ(keptStats.effectDraws, expectedStats.effectDraws);
    }
    // A ring beyond the frame draws nothing: its quad covers no pixel.
    EXPECT_DOUBLE_EQ(GetRenderer().CoveredPixels(), 64.0 * 64.0);
    GetRenderer().GetTextures().Free(profile);
    GetRenderer().GetTextures().Free(outward);
}

TEST_F(ShaderLooks, FlowLightLightsThePictureInsideItsShapeAndMovesWithTime) {
    auto& textures = GetRenderer().GetTextures();
    // The picture: its left half opaque grey, its right half empty.
    Bitmap pictureBits(2, 1);
    pictureBits.At(0, 0) = {100, 100, 100, 255};
    pictureBits.At(1, 0) = {0, 0, 0, 0};
    const TextureId picture = textures.Create(pictureBits, {.linear = false});
    // The band: lit on its left half only.
    Bitmap bandBits(2, 1);
    bandBits.At(0, 0) = {255, 255, 255, 255};
    bandBits.At(1, 0) = {255, 255, 255, 0};
    const TextureId band = textures.Create(bandBits, {.linear = false});
    DrawStyle flow;
    flow.shader.kind = ShaderKind::FlowLight;
    flow.shader.flow = {.texture = band, .color = {1, 1, 1, 1}, .speed = 0.25f, .amplitude = 0, .width = 1};
    auto draw = [&](float time) {
        return Frame([&](Renderer& r) {
            r.SetTime(time);
            r.Draw(Quad(picture, {{0, 0}, {64, 64}}, flow));
        });
    };
    const Bitmap early = draw(0);
    const Bitmap later = draw(2);  // half a pass on: the band's lit half has moved over
    EXPECT_PIXEL(early, 8, 32, kWhite);
    EXPECT_PIXEL(early, 24, 32, kWhite);
    EXPECT_PIXEL(early, 48, 32, kBlack) << "outside the picture's shape nothing is lit";
    EXPECT_PIXEL(later, 8, 32, (Rgba8{100, 100, 100, 255}));
    EXPECT_PIXEL(later, 48, 32, kBlack);
    // A sliced picture takes the light the same way.
    const Bitmap sliced = Frame([&](Renderer& r) {
        r.SetTime(0);
        r.Draw(NineSliceDraw{.texture = picture, .rect = {{0, 0}, {64, 64}}, .style = flow});
    });
    EXPECT_PIXEL(sliced, 8, 32, kWhite);
    GetRenderer().SetTime(0);
    textures.Free(picture);
    textures.Free(band);
}

TEST_F(ShaderLooks, FlowLightFadesOutOverTheEdgesItIsGiven) {
    auto& textures = GetRenderer().GetTextures();
    const TextureId picture = Solid({100, 100, 100, 255});
    const TextureId band = Solid({255, 255, 255, 255});  // lit everywhere, so only the fade shapes the light
    auto draw = [&](float softX, float softY) {
        DrawStyle flow;
        flow.shader.kind = ShaderKind::FlowLight;
        flow.shader.flow = {.texture = band, .color = {1, 1, 1, 1}, .speed = 0, .amplitude = 0, .width = 1};
        RenderProperties own;
        own.SetFloat("_ClipSoftX", softX);
        own.SetFloat("_ClipSoftY", softY);
        own.ApplyTo(flow, nullptr);
        return Frame([&](Renderer& r) { r.Draw(Quad(picture, {{0, 0}, {64, 64}}, flow)); });
    };
    const Bitmap sides = draw(16, 0);
    EXPECT_PIXEL(sides, 32, 32, kWhite);
    EXPECT_PIXEL(sides, 32, 0, kWhite) << "no fade asked along the top and bottom";
    for (int x : {0, 63}) EXPECT_LT(At(sides, x, 32).r, 115) << "at the edge the picture shows almost unlit, at " << x;
    EXPECT_GT(At(sides, 4, 32).r, At(sides, 0, 32).r + 30) << "the light grows inward";
    EXPECT_LT(At(sides, 4, 32).r, 250);

    const Bitmap ends = draw(0, 16);
    EXPECT_PIXEL(ends, 0, 32, kWhite);
    for (int y : {0, 63}) EXPECT_LT(At(ends, 32, y).r, 115) << y;
    EXPECT_PIXEL(draw(0, 0), 0, 0, kWhite) << "without a fade the light reaches the corner";
    textures.Free(picture);
    textures.Free(band);
}

TEST_F(ShaderLooks, OuterGlowReachesBeyondThePictureAndKeepsItsColour) {
    auto& textures = GetRenderer().GetTextures();
    const TextureId blue = Solid({0, 0, 255, 255}, {8, 8});
    DrawStyle glow;
    glow.shader.kind = ShaderKind::OuterGlow;
    glow.shader.glow = {.color = {1, 0, 0, 1}, .width = 8};
    const Bitmap shot = Frame([&](Renderer& r) { r.Draw(Quad(blue, {{24, 24}, {40, 40}}, glow)); });
    EXPECT_PIXEL(shot, 32, 32, kBlue);
    EXPECT_GT(At(shot, 21, 32).r, 100) << "just outside the picture";
    EXPECT_PIXEL(shot, 10, 32, kBlack);
    glow.shader.glow.color.a = 0;
    const Bitmap off = Frame([&](Renderer& r) { r.Draw(Quad(blue, {{24, 24}, {40, 40}}, glow)); });
    EXPECT_PIXEL(off, 21, 32, kBlack);
    EXPECT_PIXEL(off, 32, 32, kBlue);
    textures.Free(blue);
}

TEST_F(ShaderLooks, ACameraThatClearsInTheMiddleOfAFrameWipesOnlyItsViewport) {
    const Bitmap shot = Frame([&](Renderer& r) {
        r.DrawRect({{0, 0}, {64, 64}}, {1, 0, 0, 1});
        Camera left;
        left.orthographicSize = 32;
        left.position = {32, 32};
        left.viewport = {{0, 0}, {0.5f, 1}};
        r.SetCamera(left);
        r.ClearViewport(left, {0, 0, 1, 1});
        r.DrawRect({{28, 28}, {36, 36}}, {0, 1, 0, 1});
    });
    EXPECT_PIXEL(shot, 4, 32, kBlue);
    EXPECT_PIXEL(shot, 60, 32, kRed);
    EXPECT_PIXEL(shot, 16, 32, kGreen);
}

TEST_F(ShaderLooks, APushedTransformMirrorsEveryDrawUntilPopped) {
    const glm::mat4 mirror = glm::translate(glm::mat4(1), glm::vec3(32, 0, 0)) *
                             glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)) *
                             glm::translate(glm::mat4(1), glm::vec3(-32, 0, 0));
    const Bitmap shot = Frame([&](Renderer& r) {
        r.PushTransform(mirror);
        r.DrawRect({{0, 0}, {16, 16}}, {1, 0, 0, 1});
        const glm::vec2 line[] = {{0, 40}, {16, 40}};
        r.Draw(LineDraw{.points = line, .width = 4, .style = {.tint = {0, 1, 0, 1}}});
        r.PopTransform();
        r.DrawRect({{0, 48}, {16, 64}}, {0, 0, 1, 1});
    });
    EXPECT_PIXEL(shot, 56, 8, kRed);
    EXPECT_PIXEL(shot, 8, 8, kBlack);
    EXPECT_PIXEL(shot, 56, 40, kGreen);
    EXPECT_PIXEL(shot, 8, 56, kBlue);
}

TEST(MaterialText, ReadsItsShaderAndValuesAndNamesTheLineOfAMistake) {
    auto material = Material::Parse(
        "# a hole\nshader RoundedHole\n_Corners 30\n_AddColor #000000cc\n"
        "_Tiling 2 3\n_FlowTex art/fx/Band\n",
        "Hole.material", "Hole");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Shader(), ShaderKind::RoundedHole);
    EXPECT_EQ(material->Values().GetInt("_Corners"), 30);
    EXPECT_NEAR(material->Values().GetVector("_AddColor")->a, 0.8f, 0.01f);
    EXPECT_EQ(material->Values().GetVector("_Tiling"), glm::vec4(2, 3, 0, 0));
    ASSERT_TRUE(material->Values().GetTexture("_FlowTex"));
    EXPECT_EQ(material->Values().GetTexture("_FlowTex")->picture, "art/fx/Band");

    DrawStyle style;
    material->ApplyTo(style, nullptr);
    EXPECT_EQ(style.shader.kind, ShaderKind::RoundedHole);
    EXPECT_EQ(style.shader.hole.corners, 30);
    EXPECT_NEAR(style.shader.hole.dim.a, 0.8f, 0.01f);
    EXPECT_EQ(style.addColor, Color(0)) << "a hole's added colour is its dim";

    ExpectLoggedErrors({"Bad.material:2: no shader is called 'Wobble'", "Bad.material:3: '_Light' has no value",
                        "Bad.material:4: '#12' is not a colour"});
    EXPECT_FALSE(Material::Parse("shader Sprite\nshader Wobble\n_Light\n_Color #12\n", "Bad.material", "Bad"));
}

TEST(MaterialValues, EachSpriteValueReachesItsLook) {
    struct Case {
        const char* name;
        float value;
        float DrawStyle::*field;
        float expected;
    };
    const Case cases[] = {
        {"_Light", 1.05f, &DrawStyle::light, 1.05f},     {"_Light", 3.0f, &DrawStyle::light, kMaxLight},
        {"_Grey", 1.0f, &DrawStyle::grey, 1.0f},         {"_GlowStrength", 0.3f, &DrawStyle::glow, 0.3f},
        {"_BlurOffset", 0.01f, &DrawStyle::blur, 0.01f}, {"_Transparency", 0.4f, &DrawStyle::transparency, 0.4f},
    };
    for (const Case& c : cases) {
        RenderProperties values;
        values.SetFloat(c.name, c.value);
        DrawStyle style;
        values.ApplyTo(style);
        EXPECT_FLOAT_EQ(style.*c.field, c.expected) << c.name << " " << c.value;
    }
}

TEST(MaterialValues, RendererValuesLieOverTheMaterialsAndTheGlowColourIsNoTint) {
    Material glow("Glow", ShaderKind::OuterGlow);
    glow.Values().SetColor("_Color", {1, 0, 0, 0});
    glow.Values().SetFloat("_OutlineWidth", 5);
    RenderProperties own;
    own.SetColor("_Color", {1, 0, 0, 0.4f});
    DrawStyle style;
    glow.ApplyTo(style, nullptr);
    own.ApplyTo(style, nullptr);
    EXPECT_EQ(style.tint, Color(1));
    EXPECT_EQ(style.shader.glow.color, Color(1, 0, 0, 0.4f));
    EXPECT_EQ(style.shader.glow.width, 5);

    RenderProperties saved = own;
    own.SetTexture("_MainTex", TextureId{3, 1});
    own.Remove("_Color");
    EXPECT_FALSE(own.Has("_Color"));
    EXPECT_TRUE(own.Has("_MainTex"));
    own = saved;
    EXPECT_TRUE(own.Has("_Color"));
    EXPECT_FALSE(own.Has("_MainTex"));
}

}  // namespace
}  // namespace vr::test
