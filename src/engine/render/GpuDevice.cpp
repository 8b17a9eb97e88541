/*
 * Draws batches of sprite triangles with OpenGL ES and keeps the textures, programs, buffers and
 * frame targets they need. A frame runs from BeginFrame, which picks and clears the target,
 * through SetView and Upload, to Draw, which takes a program by its feature bits and binds the
 * batch's textures, blending and stencil. BeginFrame, SetTime and SetView store values and move
 * stamp_ on; a program receives them when it is next used. Upload has to come before the draws
 * that read its vertices, since Draw relies on the vertex array it leaves bound. Colour pictures
 * are premultiplied on their way in, and ReadPixels divides the alpha out again.
 */
#include "engine/render/GpuDevice.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/CoverageBitmap.h"
#include "engine/render/Textures.h"

namespace vr {

namespace {

// Every program is this source, with a define for each of its batch's features in front. Values that are the same over
// a whole draw are flat, so that no pixel interpolates them.
constexpr const char* kVertexShader = R"(
uniform mat4 u_viewProjection;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_tint;
layout(location = 3) in vec4 a_add;
layout(location = 4) in vec4 a_effects;
layout(location = 5) in vec2 a_fillCoord;
layout(location = 6) in vec4 a_fill;
layout(location = 7) in vec4 a_clipRect;
layout(location = 8) in vec2 a_clipSoft;
layout(location = 9) in vec4 a_lookA;
layout(location = 10) in vec4 a_lookB;
layout(location = 11) in vec4 a_lookColor;
layout(location = 12) in vec4 a_lookCoord;
layout(location = 13) in vec4 a_lookC;
out vec2 v_uv;
out vec4 v_tint;
flat out vec4 v_effects;
#if defined(TONE) || defined(GREY)
flat out vec4 v_add;
#endif
#ifdef FILL
out vec2 v_fillCoord;
flat out vec4 v_fill;
#endif
#ifdef CLIP
out vec2 v_world;
flat out vec4 v_clipRect;
flat out vec2 v_clipSoft;
#endif
#if defined(HOLE) || defined(RIPPLE) || defined(FLOW_LIGHT) || defined(OUTER_GLOW)
flat out vec4 v_lookA;
flat out vec4 v_lookB;
flat out vec4 v_lookColor;
out vec4 v_lookCoord;
flat out vec4 v_lookC;
#endif
void main() {
    v_uv = a_uv;
    v_tint = a_tint;
    v_effects = a_effects;
#if defined(TONE) || defined(GREY)
    v_add = a_add;
#endif
#ifdef FILL
    v_fillCoord = a_fillCoord;
    v_fill = a_fill;
#endif
#ifdef CLIP
    v_world = a_position;
    v_clipRect = a_clipRect;
    v_clipSoft = a_clipSoft;
#endif
#if defined(HOLE) || defined(RIPPLE) || defined(FLOW_LIGHT) || defined(OUTER_GLOW)
    v_lookA = a_lookA;
    v_lookB = a_lookB;
    v_lookColor = a_lookColor;
    v_lookCoord = a_lookCoord;
    v_lookC = a_lookC;
#endif
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
)";

// Textures hold premultiplied colour; so does the output. Without a define this is texture times tint and light.
// The shared effects (tone, grey, fill, clip, hole) leave a draw that does not use them as it was, so their draws
// batch with plain ones; the others are only ever compiled for batches whose every draw uses them.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D u_second;
uniform float u_alphaCutoff;
uniform float u_time;
uniform vec4 u_viewport;
uniform vec2 u_target;
in vec2 v_uv;
in vec4 v_tint;
flat in vec4 v_effects;  // light, lift, blur offset, shader kind
#if defined(TONE) || defined(GREY)
flat in vec4 v_add;
#endif
#ifdef FILL
in vec2 v_fillCoord;
flat in vec4 v_fill;
#endif
#ifdef CLIP
in vec2 v_world;
flat in vec4 v_clipRect;
flat in vec2 v_clipSoft;
#endif
#if defined(HOLE) || defined(RIPPLE) || defined(FLOW_LIGHT) || defined(OUTER_GLOW)
flat in vec4 v_lookA;
flat in vec4 v_lookB;
flat in vec4 v_lookColor;
in vec4 v_lookCoord;
flat in vec4 v_lookC;
#endif
out vec4 o_color;

const float PI = 3.14159265;

vec4 Sample(vec2 uv) { return texture(u_texture, vec2(uv.x, 1.0 - uv.y)); }
vec4 SampleSecond(vec2 uv) { return texture(u_second, vec2(uv.x, 1.0 - uv.y)); }

#ifdef HOLE
// Rounded hole: A = size, corner bits, reverse; B.x = radius; the colour is the dim. 1 where the dim shows.
float HoleDim() {
    vec2 size = max(v_lookA.xy, vec2(1e-4));
    vec2 p = v_lookCoord.xy * size;
    float r = min(v_lookB.x, 0.5 * min(size.x, size.y));
    int bits = int(v_lookA.z + 0.5);
    bool right = p.x > 0.5 * size.x;
    bool top = p.y > 0.5 * size.y;
    int bit = top ? (right ? 4 : 2) : (right ? 8 : 16);
    float inside = 1.0;
    if ((bits & bit) != 0 && r > 0.0) {
        vec2 c = vec2(right ? size.x - r : r, top ? size.y - r : r);
        vec2 d = p - c;
        if ((right ? d.x > 0.0 : d.x < 0.0) && (top ? d.y > 0.0 : d.y < 0.0)) {
            float dist = length(d);
            float w = max(fwidth(dist), 1e-4);
            inside = clamp((r - dist) / w + 0.5, 0.0, 1.0);
        }
    }
    return v_lookA.w > 0.5 ? 1.0 - inside : inside;
}
#endif

#ifdef RIPPLE
// Ripple: the grab of what lies beneath, bent along a ring. A = centre, width, speed; B = time, aspect, and the
// profile's u range; coordinate z = the profile's v.
vec4 Ripple() {
    vec2 vp = (gl_FragCoord.xy - u_viewport.xy) / max(u_viewport.zw, vec2(1.0));
    float aspect = max(v_lookB.y, 1e-4);
    vec2 d = (vp - v_lookA.xy) * vec2(aspect, 1.0);
    float dist = length(d);
    float front = v_lookB.x * v_lookA.w;
    float width = max(v_lookA.z, 1e-4);
    float x = (front - dist) / width;
    if (x < 0.0 || x > 1.0) discard;
    float profile = SampleSecond(vec2(mix(v_lookB.z, v_lookB.w, x), v_lookCoord.z)).a - 0.5;
    // The ring is born at its centre: it gathers its strength as its front travels its own width, or its first
    // frames would show a hard-rimmed lens where only the profile's steep leading edge fits inside the front.
    float fade = clamp(1.0 - front, 0.0, 1.0) * smoothstep(0.0, width, front);
    vec2 dir = dist > 1e-5 ? d / dist : vec2(0.0);
    vec2 offset = dir * profile * width * 0.16 * fade * u_viewport.w;
    return texture(u_texture, (gl_FragCoord.xy - offset) / max(u_target, vec2(1.0)));
}
#endif

#ifdef FLOW_LIGHT
// 1 inside, falling to 0 at the picture's edges over the given shares of its width and height.
float EdgeFade(vec2 relative, vec2 share) {
    vec2 inside = min(relative, 1.0 - relative);
    vec2 k = vec2(share.x > 0.0 ? clamp(inside.x / share.x, 0.0, 1.0) : 1.0,
                  share.y > 0.0 ? clamp(inside.y / share.y, 0.0, 1.0) : 1.0);
    return k.x * k.y;
}

// Flowing light: A = tiling, speed, sway; B = the band picture's UV rectangle; C = the band's offset and its edge
// fade in shares of the picture; coordinate z = band width.
float FlowLight() {
    vec2 t = (v_lookCoord.xy + v_lookC.xy) * v_lookA.xy;
    float sway = sin((t.y + u_time) * 6.2831853) * v_lookA.w;
    float s = fract((t.x + sway) / max(v_lookCoord.z, 1e-3) - u_time * v_lookA.z);
    vec2 uv = v_lookB.xy + vec2(s, fract(t.y)) * (v_lookB.zw - v_lookB.xy);
    return SampleSecond(uv).a * v_lookColor.a * EdgeFade(v_lookCoord.xy, v_lookC.zw);
}
#endif

#ifdef OUTER_GLOW
// Outer glow: A = the picture's UV rectangle (nothing is sampled outside it); B = the glow's reach in UV.
bool InPicture(vec2 uv) {
    vec2 lo = min(v_lookA.xy, v_lookA.zw);
    vec2 hi = max(v_lookA.xy, v_lookA.zw);
    return uv.x >= lo.x && uv.y >= lo.y && uv.x <= hi.x && uv.y <= hi.y;
}

float Coverage(vec2 uv) { return InPicture(uv) ? Sample(uv).a : 0.0; }

float Glow() {
    float sum = 0.0;
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * (2.0 * PI / 12.0);
        vec2 dir = vec2(cos(a), sin(a)) * v_lookB.xy;
        sum += Coverage(v_uv + dir * 0.5) + Coverage(v_uv + dir);
    }
    return clamp(sum / 6.0, 0.0, 1.0);
}
#endif

#ifdef FILL
float Shown(float t, float amount) {
    float shown;
    if (v_fill.x < 1.5) {
        float w = max(fwidth(t), 1e-6);
        shown = clamp((amount - t) / w + 0.5, 0.0, 1.0);
    } else {
        shown = amount >= 1.0 ? 1.0 : step(t, amount);
    }
    return v_fill.z > 0.5 ? 1.0 - shown : shown;
}

// Fill kinds: 0 none, 1 linear, 2 radial90, 3 radial180, 4 radial360; then the amount and whether it is reversed.
float FillCoverage() {
    if (v_fill.x < 0.5) return 1.0;
    vec2 p = v_fillCoord;
    float t;
    if (v_fill.x < 1.5) {
        t = p.x;
    } else if (v_fill.x < 2.5) {
        t = atan(max(p.y, 0.0), max(p.x, 1e-6)) / (0.5 * PI);
    } else if (v_fill.x < 3.5) {
        t = atan(max(p.y, 0.0), p.x - 0.5) / PI;
    } else {
        vec2 d = p - vec2(0.5);
        t = fract((atan(d.y, d.x) + 0.5 * PI) / (2.0 * PI));
    }
    return Shown(t, v_fill.y);
}
#endif

#ifdef CLIP
float ClipCoverage() {
    vec2 lo = (v_world - v_clipRect.xy);
    vec2 hi = (v_clipRect.zw - v_world);
    vec2 inside = min(lo, hi);
    vec2 soft = max(v_clipSoft, vec2(1e-6));
    vec2 k = clamp(inside / soft, 0.0, 1.0);
    if (v_clipSoft.x <= 0.0) k.x = step(0.0, inside.x);
    if (v_clipSoft.y <= 0.0) k.y = step(0.0, inside.y);
    return k.x * k.y;
}
#endif

// The picture, tinted and lit, with the colour effects of the draw.
vec4 Shade() {
#ifdef OUTER_GLOW
    vec4 c = InPicture(v_uv) ? Sample(v_uv) : vec4(0.0);
#else
    vec4 c = Sample(v_uv);
#endif
#ifdef BLUR
    float blur = v_effects.z;
    c = (2.0 * c + Sample(v_uv + vec2(blur, 0.0)) + Sample(v_uv - vec2(blur, 0.0)) + Sample(v_uv + vec2(0.0, blur)) +
         Sample(v_uv - vec2(0.0, blur))) / 6.0;
#endif
    c *= vec4(v_tint.rgb * v_tint.a, v_tint.a);
#ifdef GREY
    c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), v_add.a);
#endif
    c.rgb *= v_effects.x;
#ifdef TONE
    c.rgb += (v_add.rgb + vec3(v_effects.y)) * c.a;
#endif
    c.rgb = min(c.rgb, vec3(c.a));
#ifdef HOLE
    if (int(v_effects.w + 0.5) == 1) {
        float dim = HoleDim() * v_lookColor.a * v_tint.a;
        c = vec4(v_lookColor.rgb * dim, dim);
    }
#endif
#ifdef FLOW_LIGHT
    c.rgb = min(c.rgb + v_lookColor.rgb * FlowLight() * c.a, vec3(c.a));
#endif
#ifdef OUTER_GLOW
    float k = Glow() * v_lookColor.a * v_tint.a * (1.0 - c.a);
    c += vec4(v_lookColor.rgb * k, k);
#endif
    return c;
}

void main() {
#ifdef RIPPLE
    vec4 c = Ripple();
#else
    vec4 c = Shade();
#endif
    float cover = 1.0;
#ifdef FILL
    cover *= FillCoverage();
#endif
#ifdef CLIP
    cover *= ClipCoverage();
#endif
    c *= cover;
#ifdef CUTOFF
    if (c.a < u_alphaCutoff) discard;
#endif
    o_color = c;
}
)";

// Ties one feature bit to the macro that switches on its blocks in both shader sources.
struct FeatureDefine {
    uint32_t feature;
    const char* define;
};

// A bit without a row here would still get a program of its own from ProgramFor, but one whose
// shaders leave the effect out, with no error to tell of it. The macro names have to match the
// #ifdef lines in the two sources.
constexpr FeatureDefine kFeatureDefines[] = {
    {kShadeTone, "TONE"},
    {kShadeGrey, "GREY"},
    {kShadeFill, "FILL"},
    {kShadeClip, "CLIP"},
    {kShadeHole, "HOLE"},
    {kShadeBlur, "BLUR"},
    {kShadeFlowLight, "FLOW_LIGHT"},
    {kShadeOuterGlow, "OUTER_GLOW"},
    {kShadeRipple, "RIPPLE"},
    {kShadeCutoff, "CUTOFF"},
};

// The version line must be the very first of a shader, so the defines go between it and the body.
// With kShadeTone and kShadeClip set, the text is the version, then TONE, then CLIP, then the
// body. Both stages are built from the same bits, because a varying that one declares and the
// other does not would break the link.
std::string SourceFor(uint32_t features, const char* body) {
    std::string source = "#version 300 es\n";
    for (const FeatureDefine& d : kFeatureDefines)
        if (features & d.feature) source.append("#define ").append(d.define).append(" 1\n");
    return source + body;
}

// Hands back a compiled shader that the caller owns; Link takes it over. A failure deletes the
// shader and throws with the driver's message, so a returned name is one that compiled.
GLuint Compile(GLenum kind, const std::string& text) {
    GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log(4096, '\0');
        GLsizei length = 0;
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), &length, log.data());
        // The length GL reports leaves out the closing zero, so this cuts the log to its text
        // alone; a message longer than the buffer arrives cut short.
        log.resize(static_cast<size_t>(length));
        glDeleteShader(shader);
        throw std::runtime_error("a sprite program does not compile: " + log);
    }
    return shader;
}

// Takes over both shaders, whether or not the link succeeds, so a caller must not use or delete
// them afterwards.
GLuint Link(GLuint vertex, GLuint fragment) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it when the program that holds it is
    // deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log(4096, '\0');
        GLsizei length = 0;
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), &length, log.data());
        log.resize(static_cast<size_t>(length));
        glDeleteProgram(program);
        throw std::runtime_error("a sprite program does not link: " + log);
    }
    return program;
}

// How one shader input is read out of a vertex. The size counts components, not bytes, and a
// normalized byte reaches the shader as 0..1.
struct Attribute {
    GLint size;
    GLenum type;
    GLboolean normalized;
    size_t offset;
};

// A row's index is the input's location in the vertex shader, so the order here must follow the
// location numbers there: row 2 is the tint, read by a_tint at location 2. An input added to one
// must be added at the same place in the other. The colours travel as four bytes, 255 arriving as
// 1.0, where floats would take sixteen.
const Attribute kAttributes[] = {
    {2, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, position)},
    {2, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, uv)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SpriteVertex, tint)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SpriteVertex, add)},
    {4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, effects)},
    {2, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, fillCoord)},
    {4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, fill)},
    {4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, clipRect)},
    {2, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, clipSoft)},
    {4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, lookA)},
    {4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, lookB)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SpriteVertex, lookColor)},
    {4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, lookCoord)},
    {4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, lookC)},
};

// Rows converted and sent (or read back) at a time: a copy of a whole page would cost as much memory again as the
// page.
constexpr int kBandRows = 64;

// A texel taken whole as a word, red in its low byte, premultiplied.
uint32_t Premultiplied(const Rgba8& pixel) {
    uint32_t texel = 0;
    // Copying the bytes is the defined way to read the pixel as a word, whatever its alignment.
    std::memcpy(&texel, &pixel, sizeof texel);
    const uint32_t a = texel >> 24;
    // The two ends need no arithmetic: opaque colour stays as it is, and a clear texel drops
    // whatever colour it carried, so that filtering cannot bleed it into its neighbours.
    if (a == 255) return texel;
    if (a == 0) return 0;
    // Adding 127 rounds to the nearest level: a colour of 200 at alpha 127 is 25400 / 255 = 99.6
    // and gives 100, where a bare division would give 99.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    // No product exceeds the alpha, so each fits its byte and the shifted parts cannot run into
    // one another.
    return mul(texel & 0xff) | mul((texel >> 8) & 0xff) << 8 | mul((texel >> 16) & 0xff) << 16 | a << 24;
}

// Sends the box of the picture, premultiplied band by band, to the bound texture with its top left at `to`.
void SendPremultiplied(const Bitmap& bitmap, PixelBox box, glm::ivec2 to) {
    // The word arithmetic finds alpha in the top byte, which holds only for four-byte pixels on a
    // little-endian machine; another machine stops the build here and does not get swapped
    // channels.
    static_assert(sizeof(Rgba8) == sizeof(uint32_t) && std::endian::native == std::endian::little);
    constexpr uint64_t kTwoAlphas = 0xff000000'ff000000;  // the alpha bytes of two texels read as one word
    // Sized for the tallest band, so a box lower than a band takes only its own rows. Nothing
    // clips the box: it has to lie within the picture, and its target within the texture.
    std::vector<uint32_t> band(static_cast<size_t>(box.width) * static_cast<size_t>(std::min(kBandRows, box.height)));
    for (int top = box.y; top < box.y + box.height; top += kBandRows) {
        // The last band may be shorter: a box of 150 rows goes in bands of 64, 64 and 22.
        const int rows = std::min(kBandRows, box.y + box.height - top);
        uint32_t* out = band.data();
        for (int y = top; y < top + rows; ++y) {
            // The texels of a row lie side by side, so one pointer serves for the whole width of
            // the box.
            const Rgba8* row = &bitmap.At(box.x, y);
            for (int x = 0; x < box.width;) {
                // Most texels are wholly opaque, which premultiplying leaves as they are, or wholly clear: four of
                // either go at once, their alphas tested together in two words.
                if (x + 4 <= box.width) {
                    uint64_t first = 0;
                    uint64_t second = 0;
                    std::memcpy(&first, &row[x], sizeof first);
                    std::memcpy(&second, &row[x + 2], sizeof second);
                    // The and keeps a full alpha byte only where all four texels are opaque; the
                    // or in the next test is zero in the alpha bytes only where all four are
                    // clear.
                    const bool opaque = (first & second & kTwoAlphas) == kTwoAlphas;
                    if (opaque || ((first | second) & kTwoAlphas) == 0) {
                        // Clear texels may still carry colour, which premultiplied must be zero,
                        // just as the single-texel path returns it.
                        if (!opaque) first = second = 0;
                        std::memcpy(out, &first, sizeof first);
                        std::memcpy(out + 2, &second, sizeof second);
                        out += 4;
                        x += 4;
                        // A mixed group falls through and moves on by one texel, then the test is
                        // tried again from there. In a row of ten where only texel 1 is
                        // translucent, texels 0 and 1 go singly, then 2 to 5 and 6 to 9 go as
                        // fours.
                        continue;
                    }
                }
                *out++ = Premultiplied(row[x++]);
            }
        }
        // The rows in the band are packed to the box's width, so the unpack row length and skips
        // must be zero here. The target row counts from the top of the box: with box.y 100 and
        // to.y 20, the band starting at row 164 lands at row 84.
        glTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y + top - box.y, box.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
}

// A new bound texture with the options' sampling.
GLuint NewTexture(const TextureOptions& options) {
    // The texture stays bound to the active unit, and the callers fill it through that binding; it
    // has no storage until they do.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint mag = options.linear ? GL_LINEAR : GL_NEAREST;
    // Only shrinking can use mipmaps, so the enlarging filter never takes a mipmap mode. The mode
    // set here is also the mark by which RefreshMipmaps later knows a texture that has them.
    GLint min = mag;
    if (options.mipmaps) min = options.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    return name;
}

// A bound texture of one channel samples as white at that alpha: premultiplied, the coverage in every channel.
void SampleAsCoverage() {
    // Left alone, a one-channel texture samples with an alpha of 1, and a glyph would draw as a
    // solid box. Reading red for all four channels turns a coverage of 0.5 into 0.5 white at alpha
    // 0.5, which the sprite programs treat like any other premultiplied picture.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

// Mipmaps made again after a change, for a bound texture that has them.
void RefreshMipmaps() {
    // The filter tells whether there are mipmaps, so nothing else has to keep count of them. The
    // whole chain is made again even after a small change, which makes many small updates to a
    // mipmapped texture dear.
    GLint min = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    if (min != GL_LINEAR && min != GL_NEAREST) glGenerateMipmap(GL_TEXTURE_2D);
}

// The programs put out premultiplied colour, so the source goes in at full weight in the normal
// and additive modes; a source-alpha factor would apply the alpha twice.
void SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            // Colours add up while the target keeps its own alpha, so light drawn over a clear
            // place leaves that place clear.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            // Gives source times target plus target times (1 - alpha). A clear source leaves the
            // target alone, and an opaque 0.5 over 0.8 gives 0.4. The target's alpha comes out
            // unchanged by the same sum.
            glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Normal:
        default:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// Nested masks are counted in the stencil buffer, and a draw passes only where the count equals
// ref. Starting from 0, an Increment at ref 0 marks a shape with 1, a Test at ref 1 draws inside
// it, and a Decrement at ref 1 over the same shape takes the mark away again.
void SetStencil(GpuDevice::Stencil stencil, int ref) {
    using S = GpuDevice::Stencil;
    if (stencil == S::Off) {
        glDisable(GL_STENCIL_TEST);
        // A mask pass leaves the colour writes off, so the unmasked state has to turn them on
        // again and not just end the test.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // The test is for equality, not for at least ref, so a wrong ref hides the draw altogether.
    glStencilFunc(GL_EQUAL, ref, 0xFF);
    const bool writes = stencil != S::Test;
    GLenum pass = stencil == S::Increment ? GL_INCR : stencil == S::Decrement ? GL_DECR : GL_KEEP;
    glStencilOp(GL_KEEP, GL_KEEP, pass);
    // Increment and Decrement only move the count; the mask's own picture never reaches the colour
    // buffer.
    glColorMask(!writes, !writes, !writes, !writes);
}

// GL_FRAMEBUFFER_FLIP_Y_MESA: the extension's header does not go with the OpenGL ES 3 ones.
constexpr GLenum kFramebufferFlipY = 0x8BBB;

// Whether a buffer of our own can be drawn the way up the window's is, which gives the window's pixels: the software
// device keeps a window's rows from the top and a buffer's from the bottom, and works out a triangle's coverage and
// its values from where its corners fall there, so a buffer drawn the other way up differs from the window by a
// level here and there. A buffer told to lie the window's way up (a framebuffer parameter of OpenGL ES 3.1) draws
// as the window does.

bool CanDrawOwnBufferTheWindowsWayUp() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Framebuffer parameters came with OpenGL ES 3.1, so on an older context the extension's name
    // is not even looked for.
    if (major < 3 || (major == 3 && minor < 1)) return false;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        // Names come one by one and are compared whole, so a longer name that merely starts the
        // same does not count.
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::string_view(name) == "GL_MESA_framebuffer_flip_y") return true;
    }
    return false;
}

}  // namespace

// Needs a current OpenGL ES context, as do the other methods. Throws if one of the first two
// programs fails to compile or link.
GpuDevice::GpuDevice() {
    // The plain program and the mask's draw nearly everything; the effects' wait for their first batch.
    ProgramFor(0);
    ProgramFor(kShadeCutoff);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array remembers the index buffer and, for each attribute, the vertex buffer bound
    // when its pointer was set. Both buffers are therefore bound before the loop, and binding the
    // vertex array later brings the whole layout back.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (GLuint i = 0; i < std::size(kAttributes); ++i) {
        const Attribute& a = kAttributes[i];
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, a.size, a.type, a.normalized, sizeof(SpriteVertex),
                              reinterpret_cast<const void*>(a.offset));
    }
    // A sampler bound to a unit overrides the texture's own filter and wrap. Draw uses this one
    // for unfiltered draws, so the textures' own settings need never be changed and changed back.
    glGenSamplers(1, &nearest_);
    glSamplerParameteri(nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // By default GL takes each row to start on a multiple of four bytes. A coverage page 5 pixels
    // wide has rows of 5 bytes, which would be read as 8 and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Asked once and kept, as the answer belongs to the context; OwnTarget reads it for each
    // buffer it makes.
    ownTargetFlips_ = CanDrawOwnBufferTheWindowsWayUp();
    if (!ownTargetFlips_) Log::Info("renderer: frames drawn on demand may differ from the window's by a level");
    Log::Debug("renderer: {} / {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// Frees what the device made for itself, with the context still current. Textures handed out by
// the Create methods are not tracked here: whoever holds their names gives them back through
// DeleteTexture.
GpuDevice::~GpuDevice() {
    DeleteOwnTarget();
    if (grab_) glDeleteTextures(1, &grab_);
    glDeleteSamplers(1, &nearest_);
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    for (auto& [features, program] : programs_) glDeleteProgram(program.name);
}

// Programs are kept by their exact set of bits, so each new combination is compiled and linked at
// its first use, which can hold up that frame, and is only looked up afterwards.
GpuDevice::Program& GpuDevice::ProgramFor(uint32_t features) {
    auto found = programs_.find(features);
    if (found != programs_.end()) return found->second;
    Program p;
    p.name = Link(Compile(GL_VERTEX_SHADER, SourceFor(features, kVertexShader)),
                  Compile(GL_FRAGMENT_SHADER, SourceFor(features, kFragmentShader)));
    p.viewProjection = glGetUniformLocation(p.name, "u_viewProjection");
    p.alphaCutoff = glGetUniformLocation(p.name, "u_alphaCutoff");
    p.time = glGetUniformLocation(p.name, "u_time");
    p.viewport = glGetUniformLocation(p.name, "u_viewport");
    p.target = glGetUniformLocation(p.name, "u_target");
    // Sampler uniforms are set on the program in use, so it is made current first; current_ has to
    // follow, or Use would later skip a switch that is needed.
    glUseProgram(p.name);
    current_ = p.name;
    // The units match those Draw binds, the picture on 0 and the second picture on 1. They never
    // change, so they are set once here and stay out of Use.
    glUniform1i(glGetUniformLocation(p.name, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(p.name, "u_second"), 1);
    // A new program has none of the view's values yet. The setters move stamp_ away from 0, so its
    // next Use sends them.
    p.stamp = 0;
    return programs_.emplace(features, p).first->second;
}

// Uniforms belong to a program and outlast a switch to another, so they are sent only when the
// program's stamp is behind. If SetView moves stamp_ from 7 to 8, a program last sent at 7 sends
// everything at its next Use and nothing more until stamp_ moves again.
void GpuDevice::Use(Program& program) {
    if (current_ != program.name) {
        glUseProgram(program.name);
        current_ = program.name;
    }
    if (program.stamp == stamp_) return;
    program.stamp = stamp_;
    // Locations a program's compiler found unused are -1, which GL ignores.
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection_[0][0]);
    glUniform1f(program.time, time_);
    glUniform4f(program.viewport, viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    glUniform2f(program.target, static_cast<float>(frameSize_.x), static_cast<float>(frameSize_.y));
}

// Returns a name that the caller owns, with the texture left bound.
uint32_t GpuDevice::CreateTexture(const Bitmap& bitmap, const TextureOptions& options) {
    const GLuint name = NewTexture(options);
    // Storage comes first, without pixels, because they are premultiplied in bands and not in one
    // copy of the whole picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SendPremultiplied(bitmap, {0, 0, bitmap.width, bitmap.height}, {0, 0});
    // Made only once the full-size level is filled, since the smaller ones are worked out from it.
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return name;
}

// For a page that is filled in later. Storage made without pixels has undefined contents, so zeros
// are sent over all of it.
uint32_t GpuDevice::CreateClearTexture(glm::ivec2 size, bool coverage, const TextureOptions& options) {
    const GLuint name = NewTexture(options);
    const int bytes = coverage ? 1 : 4;
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    if (coverage) SampleAsCoverage();
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
    // The vector starts out as zeros, and the same band is sent again and again: a height of 100
    // takes it as 64 rows and then as 36.
    const std::vector<uint8_t> band(static_cast<size_t>(size.x) * static_cast<size_t>(std::min(kBandRows, size.y)) *
                                    static_cast<size_t>(bytes));
    for (int top = 0; top < size.y; top += kBandRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.x, std::min(kBandRows, size.y - top), format, GL_UNSIGNED_BYTE,
                        band.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return name;
}

// The box has the same place in the picture and in the texture, so `whole` is the full page that
// the texture mirrors.
void GpuDevice::UpdateTexturePart(uint32_t texture, const Bitmap& whole, PixelBox box) {
    glBindTexture(GL_TEXTURE_2D, texture);
    SendPremultiplied(whole, box, {box.x, box.y});
    RefreshMipmaps();
}

// Here the bitmap is the patch itself, put down whole with its top left at `at`.
void GpuDevice::UpdateTexture(uint32_t texture, glm::ivec2 at, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    SendPremultiplied(bitmap, {0, 0, bitmap.width, bitmap.height}, at);
    RefreshMipmaps();
}

// Coverage needs no premultiplying, so the page goes straight from its own memory in one call,
// with no band between.
uint32_t GpuDevice::CreateCoverageTexture(const CoverageBitmap& coverage, const TextureOptions& options) {
    const GLuint name = NewTexture(options);
    SampleAsCoverage();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, coverage.width, coverage.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 coverage.pixels.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return name;
}

void GpuDevice::UpdateCoveragePart(uint32_t texture, const CoverageBitmap& whole, PixelBox box) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The box is read straight out of the whole page's rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, whole.width);
    // The skips move the start of the read: in a page 512 wide, a box at (10, 20) begins at byte
    // 20 * 512 + 10 = 10250, and each further row is 512 bytes on.
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, box.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, box.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, box.width, box.height, GL_RED, GL_UNSIGNED_BYTE,
                    whole.pixels.data());
    // These settings are the context's, not the texture's. Left as they are, the next upload of
    // packed rows would read from the wrong places.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    RefreshMipmaps();
}

// The patch's rows are packed to its own width, so the row length and skips stay at zero.
void GpuDevice::UpdateCoverage(uint32_t texture, glm::ivec2 at, const CoverageBitmap& coverage) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, coverage.width, coverage.height, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.pixels.data());
    RefreshMipmaps();
}

void GpuDevice::DeleteTexture(uint32_t texture) { glDeleteTextures(1, &texture); }

// Keeps one buffer and makes it anew only when the size changes. Returns 0 if the device refuses
// it, which is the window's own framebuffer, so BeginFrame then draws to the window.
uint32_t GpuDevice::OwnTarget(glm::ivec2 size) {
    if (ownTarget_ && ownSize_ == size) return ownTarget_;
    // The old buffer goes before the new one is made, so that the two are not held together.
    DeleteOwnTarget();
    glGenFramebuffers(1, &ownTarget_);
    glBindFramebuffer(GL_FRAMEBUFFER, ownTarget_);
    glGenRenderbuffers(1, &ownColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, ownColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, ownColor_);
    glGenRenderbuffers(1, &ownStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, ownStencil_);
    // Masks need the stencil; there is no depth buffer, as the device draws with the depth test
    // off.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, ownStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // The flip belongs to the framebuffer object, so each new one has to be told.
    if (ownTargetFlips_) glFramebufferParameteri(GL_FRAMEBUFFER, kFramebufferFlipY, GL_TRUE);
    ownSize_ = size;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return ownTarget_;
    Log::Error("renderer: the device cannot draw into a {}x{} buffer of its own", size.x, size.y);
    DeleteOwnTarget();
    return 0;
}

void GpuDevice::DeleteOwnTarget() {
    if (!ownTarget_) return;
    // A frame may still be aimed at this buffer. Pointing target_ at the window keeps ReadPixels
    // from binding a name that is gone.
    if (target_ == ownTarget_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        target_ = 0;
    }
    glDeleteFramebuffers(1, &ownTarget_);
    glDeleteRenderbuffers(1, &ownColor_);
    glDeleteRenderbuffers(1, &ownStencil_);
    // The zeros make a second call do nothing and have OwnTarget build afresh.
    ownTarget_ = ownColor_ = ownStencil_ = 0;
    ownSize_ = {0, 0};
}

// Gives back the memory of the buffer drawn on demand. The window's picture is cleared on the way,
// so it has to be drawn again before it is shown; with no buffer held, the window is left alone.
void GpuDevice::LetGoOfOwnBuffer() {
    if (!ownTarget_) return;
    DeleteOwnTarget();
    // The driver holds the buffers of the framebuffer it last drew in until it works with another: a clear of the
    // window's (a pixel, on a screen drawn on demand) lets them go.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target_ = 0;
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Waits until the device has carried out the clear, so that the change of buffer has really
    // happened when this returns.
    glFinish();
}

// Has to come before the frame's other calls: it sets the target that Grab and ReadPixels read,
// and the size that Grab and the programs work with.
void GpuDevice::BeginFrame(glm::ivec2 size, Color clear, bool own) {
    target_ = own ? OwnTarget(size) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, size.x, size.y);
    // A clear obeys the scissor and the write masks. The last draw before it may have been a mask
    // pass with colour writes off, and without these lines the old frame would show through.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    // The target holds premultiplied colour, so the clear does too: white at alpha 0.5 is written
    // as 0.5 in all four channels.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    frameSize_ = size;
    // The frame's size is one of the values that the programs hold, so they must be sent again.
    ++stamp_;
}

// Holds for the draws that come after it; those already issued keep the time they were given.
void GpuDevice::SetTime(float seconds) {
    time_ = seconds;
    ++stamp_;
}

// Clears colour and mask counts within one part of the frame and leaves the rest as it was.
void GpuDevice::Clear(const Rect& pixels, Color color) {
    // Rounds its edges as SetView does, so the cleared part and a viewport made from the same
    // rectangle cover the same pixels.
    const glm::ivec2 lo(glm::round(pixels.min));
    const glm::ivec2 hi(glm::round(pixels.max));
    glEnable(GL_SCISSOR_TEST);
    // GL refuses a negative width or height, so a rectangle turned inside out clears nothing.
    glScissor(lo.x, lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Left on, the scissor would cut the draws that follow to this rectangle.
    glDisable(GL_SCISSOR_TEST);
}

// Copies what has been drawn so far, for looks that bend what lies beneath them. It must come
// after the draws to be seen through and before the one that reads the copy.
void GpuDevice::Grab(const Rect& pixels) {
    if (frameSize_.x <= 0 || frameSize_.y <= 0) return;
    // Rounds outward, so pixels only partly touched are copied too: 10.3 to 20.2 takes pixels 10
    // up to 21. The box is then held within the frame, and one wholly outside it copies nothing.
    const glm::ivec2 lo = glm::max(glm::ivec2(glm::floor(pixels.min)), glm::ivec2(0));
    const glm::ivec2 hi = glm::min(glm::ivec2(glm::ceil(pixels.max)), frameSize_);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    glActiveTexture(GL_TEXTURE0);
    // The copy is as large as the frame, so that a pixel has the same place in both and the ripple
    // program finds it by dividing its own position by the frame's size. Only the box asked for is
    // fresh; the rest holds older copies or nothing defined.
    if (!grab_ || grabSize_ != frameSize_) {
        if (!grab_) glGenTextures(1, &grab_);
        glBindTexture(GL_TEXTURE_2D, grab_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frameSize_.x, frameSize_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        grabSize_ = frameSize_;
    }
    glBindTexture(GL_TEXTURE_2D, grab_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, lo.x, lo.y, lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

// Replaces the vertices and indices of the upload before, so draws that need the old ones must
// already have been issued.
void GpuDevice::Upload(std::span<const SpriteVertex> vertices, std::span<const uint32_t> indices) {
    // The index buffer's binding is part of the vertex array. It is not bound by name below, so
    // this line is what makes the index writes reach ibo_.
    glBindVertexArray(vao_);
    const size_t vb = vertices.size_bytes();
    const size_t ib = indices.size_bytes();
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Orphan and regrow: the driver need not wait for last frame's draws.
    if (vb > vboBytes_) vboBytes_ = std::max(vb, vboBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), vertices.data());
    // Growing at least doubles: from 1000 bytes, a need of 1500 makes it 2000. The size never
    // shrinks here.
    if (ib > iboBytes_) iboBytes_ = std::max(ib, iboBytes_ * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), indices.data());
    glActiveTexture(GL_TEXTURE0);
}

void GpuDevice::SetView(const glm::mat4& viewProjection, const Rect& pixelViewport) {
    viewProjection_ = viewProjection;
    // Rounds the edges and not the size, so that neighbouring viewports still meet: two that share
    // an edge at 540.5 round it to the same pixel, with no gap or overlap.
    glm::ivec2 lo(glm::round(pixelViewport.min));
    glm::ivec2 hi(glm::round(pixelViewport.max));
    glViewport(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    // Kept as corner and size, the form in which the ripple program turns a pixel's position into
    // a share of the viewport.
    viewport_ = {static_cast<float>(lo.x), static_cast<float>(lo.y), static_cast<float>(hi.x - lo.x),
                 static_cast<float>(hi.y - lo.y)};
    ++stamp_;
}

// Draws one run of the uploaded indices. It sets the program, textures, blending and stencil
// itself, so batches may come in any mix of looks, but it takes the view, the target and the
// buffers as they stand.
void GpuDevice::Draw(uint32_t texture, uint32_t second, BlendMode blend, Stencil stencil, int stencilRef,
                     float alphaCutoff, uint32_t features, uint32_t firstIndex, uint32_t indexCount,
                     DrawShortcuts shortcuts) {
    Program& program = ProgramFor(features);
    Use(program);
    // The cutoff may differ from draw to draw, so it is sent here and not under the stamp.
    // Programs that have no use for it have the location -1.
    if (program.alphaCutoff >= 0) glUniform1f(program.alphaCutoff, alphaCutoff);
    // Unit 1 goes first so that unit 0 is the active one afterwards: the texture updates bind to
    // whichever unit is active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, second);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Binding 0 gives the unit back to the texture's own filter and wrap.
    glBindSampler(0, shortcuts.unfiltered ? nearest_ : 0);
    // Blending is wanted exactly when the draw is not opaque, so equal values mean that the state
    // is the wrong way round. With blending on and an opaque draw, both are true and it is turned
    // off; with a blended draw they differ and GL is left alone.
    if (blending_ == shortcuts.opaque) {
        blending_ = !shortcuts.opaque;
        if (blending_)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    SetBlend(blend);
    SetStencil(stencil, stencilRef);
    // GL wants the start as an offset in bytes: first index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t)));
}

void GpuDevice::Finish() { glFinish(); }

// Reads the frame that the latest BeginFrame aimed at, as straight colour with its rows from the
// top. The call waits for the drawing to be done.
Bitmap GpuDevice::ReadPixels(glm::ivec2 size) const {
    Bitmap out(size.x, size.y);
    // A band of rows at a time, so that the read costs no second copy of the frame.
    std::vector<uint8_t> raw(static_cast<size_t>(std::max(size.x, 0)) * kBandRows * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    for (int bottom = 0; bottom < size.y; bottom += kBandRows) {
        const int rows = std::min(kBandRows, size.y - bottom);
        glReadPixels(0, bottom, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        for (int r = 0; r < rows; ++r) {
            const uint8_t* row = raw.data() + static_cast<size_t>(r) * static_cast<size_t>(size.x) * 4;
            // GL counts rows from the bottom and a bitmap from the top. At a height of 100, the
            // first band's rows 0 to 63 become 99 down to 36, and the other 36 rows become 35 down
            // to 0.
            const int y = size.y - 1 - (bottom + r);
            for (int x = 0; x < size.x; ++x) {
                const uint8_t* p = row + static_cast<size_t>(x) * 4;
                const uint8_t a = p[3];
                auto straight = [a](uint8_t c) {
                    // Undoes the premultiplying, rounded to the nearest level. It cannot bring
                    // back what eight bits lost: 200 at alpha 127 is stored as 100 and comes back
                    // as 201. Additive draws raise the colour without the alpha, so a colour can
                    // exceed its alpha and is held at 255; a clear pixel has no colour to recover.
                    return a == 0 ? uint8_t{0} : static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
                };
                out.At(x, y) = {straight(p[0]), straight(p[1]), straight(p[2]), a};
            }
        }
    }
    return out;
}

// Gives up what drawing has left held while nothing is drawn. The frame copy is made again by the
// next Grab, and the buffers and programs stay.
void GpuDevice::LetGoOfDrawing() {
    if (grab_) glDeleteTextures(1, &grab_);
    grab_ = 0;
    grabSize_ = {0, 0};
    // Nothing drawn yet: nothing held.
    if (vboBytes_ == 0) return;
    // The driver holds on to the textures that the last draw read until a draw reads others: one draw that reads
    // none and writes nothing lets them go.
    for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE0}) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // With colour and stencil writes both off, the draw leaves the target's pixels and mask counts
    // untouched.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(0);
    Use(ProgramFor(0));
    glBindVertexArray(vao_);
    // The three vertices come from the last upload's buffer, whatever it holds; their place does
    // not matter, since nothing is written.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // SetStencil never touches the stencil's write mask, so left at 0 it would keep later masks
    // from counting until the next clear set it back.
    glStencilMask(0xFF);
    glFinish();
}

}  // namespace vr
