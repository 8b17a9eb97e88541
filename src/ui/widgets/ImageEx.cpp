/*
 * Builds a mesh of two to four quads that repeats one picture with swapped texture coordinates,
 * and draws it in place of the plain image. Draw finds the picture and its texture, has
 * PopulateMesh fill the kept mesh, then copies the vertices into the separate arrays the renderer
 * takes. When PopulateMesh returns false, drawing falls back to the base image. The image's colour
 * travels in the vertices, so it is taken out of the style's tint before the mesh is submitted.
 */
#include "ui/widgets/ImageEx.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(ImageEx)

glm::vec4 ImageEx::GetUVs(const Picture& sprite) {
    const Rect uv = DrawContext::UvOf(sprite);
    return {uv.min.x, uv.min.y, uv.max.x, uv.max.y};
}

// Clamping comes before the cast, since a float outside the byte's range has no defined
// conversion. A channel of 0.5 becomes 127.5 and rounds to 128.
Rgba8 ImageEx::VertexColor(const glm::vec4& color) {
    // nearbyint rounds halves to even in the default rounding mode.
    auto channel = [](float v) { return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The coordinates follow the corners, so swapping the u or v values between uvA and uvB mirrors
// the picture without changing the triangles' winding.
void ImageEx::AddQuad(Mesh& mesh, glm::vec2 a, glm::vec2 b, glm::vec2 uvA, glm::vec2 uvB, Rgba8 color) {
    // Taken before the vertices are added, so the indices point at this quad: the second quad in a
    // mesh uses 4, 5, 6 and 6, 7, 4.
    const auto n = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{a.x, a.y}, {uvA.x, uvA.y}, color});
    mesh.vertices.push_back({{a.x, b.y}, {uvA.x, uvB.y}, color});
    mesh.vertices.push_back({{b.x, b.y}, {uvB.x, uvB.y}, color});
    mesh.vertices.push_back({{b.x, a.y}, {uvB.x, uvA.y}, color});
    mesh.indices.insert(mesh.indices.end(), {n, n + 1, n + 2, n + 2, n + 3, n});
}

bool ImageEx::PopulateMesh(Mesh& mesh, const Picture* sprite, const Rect& rect, glm::ivec2 textureSize) const {
    mesh.Clear();
    if (!sprite) return false;
    const float x = rect.min.x, y = rect.min.y, w = rect.Size().x, h = rect.Size().y;
    const glm::vec4 uv = GetUVs(*sprite);
    const float uMin = uv.x, vMin = uv.y, uMax = uv.z, vMax = uv.w;
    const Rgba8 c = VertexColor(color);
    switch (mirrorType) {
        case ImageMirrorType::Horizontal:
            // Both halves meet at uMax, so the picture's right edge forms the seam in the middle.
            // Every type other than Simple takes the bordered branch.
            if (type == ImageType::Simple) {
                AddQuad(mesh, {x, y}, {x + w / 2, y + h}, {uMin, vMin}, {uMax, vMax}, c);
                AddQuad(mesh, {x + w / 2, y}, {x + w, y + h}, {uMax, vMin}, {uMin, vMax}, c);
            } else {
                // Borders in the image's units; their UV widths in the texture's pixels, which hold the picture at
                // the library's raster scale.
                const float bl = sprite->slice.left, br = sprite->slice.right;
                // Pixels per image unit. A picture 100 units wide stored in 200 pixels gives 2, so
                // a border of 10 units covers 20 pixels, or 0.02 of a texture 1000 pixels wide. A
                // picture without width counts as 1.
                const float raster = sprite->size.x > 0 ? static_cast<float>(sprite->pixelSize.x) / sprite->size.x : 1;
                const float texW = static_cast<float>(std::max(textureSize.x, 1));
                const float spriteW = std::max(sprite->size.x, 1e-6f);
                const float blU = bl * raster / texW;
                AddQuad(mesh, {x, y}, {x + bl, y + h}, {uMin, vMin}, {uMin + blU, vMax}, c);
                AddQuad(mesh, {x + bl, y}, {x + w - bl, y + h}, {uMin + (uMax - uMin) * bl / spriteW, vMin},
                        {uMax - (uMax - uMin) * br / spriteW, vMax}, c);
                AddQuad(mesh, {x + w - br, y}, {x + w - bl, y + h}, {uMin, vMin}, {uMin + blU, vMax}, c);
            }
            return true;
        case ImageMirrorType::Vertical:
            // y grows upwards: the lower half runs from vMax down to vMin, so the two halves meet
            // at the picture's bottom edge.
            AddQuad(mesh, {x, y}, {x + w, y + h / 2}, {uMin, vMax}, {uMax, vMin}, c);
            AddQuad(mesh, {x, y + h / 2}, {x + w, y + h}, {uMin, vMin}, {uMax, vMax}, c);
            return true;
        case ImageMirrorType::Quarter:
            // The upper left quad alone keeps the picture's own direction; the lower two swap v
            // and the right two swap u, so all four meet at the picture's lower right corner.
            AddQuad(mesh, {x, y}, {x + w / 2, y + h / 2}, {uMin, vMax}, {uMax, vMin}, c);
            AddQuad(mesh, {x + w / 2, y}, {x + w, y + h / 2}, {uMax, vMax}, {uMin, vMin}, c);
            AddQuad(mesh, {x, y + h / 2}, {x + w / 2, y + h}, {uMin, vMin}, {uMax, vMax}, c);
            AddQuad(mesh, {x + w / 2, y + h / 2}, {x + w, y + h}, {uMax, vMin}, {uMin, vMax}, c);
            return true;
        case ImageMirrorType::None:
        default:
            return false;
    }
}

void ImageEx::Draw(DrawContext& context) {
    const Picture* sprite = picture.empty() ? nullptr : context.FindPicture(picture);
    // A picture that is found but not ready draws nothing in this pass, not even the plain image.
    if (sprite && !sprite->Ready()) return;
    const TextureId texture = sprite ? context.TextureOf(*sprite) : TextureId{};
    const glm::ivec2 textureSize = context.GetRenderer().GetTextures().Size(texture);
    const Rect rect = LocalBounds();
    if (!PopulateMesh(mesh_, sprite, rect, textureSize)) return Image::Draw(context);
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    for (const Vertex& v : mesh_.vertices) {
        positions_.push_back(v.position);
        uvs_.push_back(v.uv);
        colors_.push_back(glm::vec4(v.color.r, v.color.g, v.color.b, v.color.a) / 255.0f);
    }
    // The vertices carry the image's colour; the style keeps what lies over it (shader values, a skeleton's tint).
    DrawStyle style = StyleFor(context);
    // Divides the image's colour out of the tint so that it is not applied twice: a tint of 0.4
    // over a colour of 0.5 leaves 0.8. A zero channel gives 0 instead of a division by zero.
    for (int i = 0; i < 4; ++i) style.tint[i] = color[i] > 0.0f ? style.tint[i] / color[i] : 0.0f;
    context.GetRenderer().Draw(MeshDraw{.texture = texture,
                                        .world = GetNode().WorldMatrix(),
                                        .positions = positions_,
                                        .uvs = uvs_,
                                        .indices = mesh_.indices,
                                        .colors = colors_,
                                        .bounds = rect,
                                        .style = style});
}

}  // namespace vr
