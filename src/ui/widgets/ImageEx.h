// An image that mirrors its picture to fill its box: the picture in the left half and its mirror in the right
// (a sliced half-picture keeps its left border at both ends), the picture on top and upside down below, or the
// picture as the top-left quarter mirrored into the other three. Half the art draws a symmetric frame.
#pragma once
#include "engine/render/Image.h"

#include <glm/vec4.hpp>

#include <vector>

namespace vr {

VR_ENUM(ImageMirrorType, int32_t, None = 0, Horizontal = 1, Vertical = 2, Quarter = 3)

class ImageEx : public Image {
    VR_COMPONENT(ImageEx, Image)
public:
    ImageMirrorType mirrorType = ImageMirrorType::Horizontal;
    VR_FIELDS(mirrorType)

public:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        Rgba8 color;
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        void Clear() {
            vertices.clear();
            indices.clear();
        }
    };

    // The picture's rectangle on its texture as (uMin, vMin, uMax, vMax), v up.
    static glm::vec4 GetUVs(const Picture& sprite);
    // Four vertices from corner a to the opposite corner b, with the coordinates at each, and two triangles.
    static void AddQuad(Mesh& mesh, glm::vec2 a, glm::vec2 b, glm::vec2 uvA, glm::vec2 uvB, Rgba8 color);
    // The image's colour as the mesh carries it: each channel clamped, times 255, rounded half to even.
    static Rgba8 VertexColor(const glm::vec4& color);

    // Fills the mesh for the picture over the box `rect`; false (and the mesh left empty) where the image draws as
    // a plain image instead: no picture, or no mirroring.
    bool PopulateMesh(Mesh& mesh, const Picture* sprite, const Rect& rect, glm::ivec2 textureSize) const;

    void Draw(DrawContext& context) override;

private:
    Mesh mesh_;
    std::vector<glm::vec2> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<Color> colors_;
};

}  // namespace vr
