/*
 * Checks the mesh that a mirrored image builds from one picture: positions must tile the box while
 * texture coordinates run forwards in one part and backwards in its mirror. PopulateMesh fills a
 * Mesh with four vertices and six indices per quad, or returns false when there is nothing to
 * mirror. Expected numbers come from one hand-made picture and a box centred on the origin, so the
 * halves meet at 0.
 */
#include "ui/widgets/ImageEx.h"

#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "engine/scene/World.h"

namespace vr {
namespace {

// A picture of 40 by 20 design pixels, rasterised at twice that on a 200 by 100 page, sitting at u 0.1..0.5,
// v 0.2..0.6.
Picture Sprite(Borders slice = {}) {
    // These numbers must agree with each other: 80 x 40 page pixels on a 200 x 100 page are 0.4 of
    // it each way, which is the span of uv, and 80 / 40 gives the two page pixels per design pixel
    // that the sliced test relies on.
    Picture p;
    p.page = 0;
    p.uv = {{0.1f, 0.2f}, {0.5f, 0.6f}};
    p.size = {40, 20};
    p.pixelSize = {80, 40};
    p.slice = slice;
    return p;
}

struct ImageExMesh : testing::Test {
    World world;
    ImageEx& image = world.CreateNode("image").Add<ImageEx>();
    ImageEx::Mesh mesh;
    const Rect box = Rect::FromCorner({-50, -25}, {100, 50});
    const glm::ivec2 page{200, 100};

    // The four corners of quad q as (position, uv) pairs, BL, TL, TR, BR.
    std::array<ImageEx::Vertex, 4> Quad(int q) const {
        // q must be below vertices.size() / 4, which the tests assert before they call this.
        return {mesh.vertices[q * 4], mesh.vertices[q * 4 + 1], mesh.vertices[q * 4 + 2], mesh.vertices[q * 4 + 3]};
    }
};

TEST_F(ImageExMesh, HorizontalSimpleShowsThePictureAndItsMirror) {
    // mirrorType is left unset here: a new component mirrors horizontally.
    const Picture sprite = Sprite();
    ASSERT_TRUE(image.PopulateMesh(mesh, &sprite, box, page));
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    auto left = Quad(0), right = Quad(1);
    EXPECT_EQ(left[0].position, glm::vec2(-50, -25));
    EXPECT_EQ(left[2].position, glm::vec2(0, 25));
    EXPECT_EQ(left[0].uv, glm::vec2(0.1f, 0.2f));
    EXPECT_EQ(left[2].uv, glm::vec2(0.5f, 0.6f));
    EXPECT_EQ(right[0].position, glm::vec2(0, -25));
    EXPECT_EQ(right[2].position, glm::vec2(50, 25));
    EXPECT_EQ(right[0].uv, glm::vec2(0.5f, 0.2f)) << "the right half's u runs backwards";
    EXPECT_EQ(right[2].uv, glm::vec2(0.1f, 0.6f));
    EXPECT_EQ(right[1].position, glm::vec2(0, 25));
    EXPECT_EQ(right[1].uv, glm::vec2(0.5f, 0.6f));
}

TEST_F(ImageExMesh, VerticalAndQuarterMirrorIntoTheirHalvesAndQuarters) {
    const Picture sprite = Sprite();
    image.mirrorType = ImageMirrorType::Vertical;
    ASSERT_TRUE(image.PopulateMesh(mesh, &sprite, box, page));
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(Quad(0)[0].uv, glm::vec2(0.1f, 0.6f)) << "the bottom half upside down";
    EXPECT_EQ(Quad(0)[2].position, glm::vec2(50, 0));
    EXPECT_EQ(Quad(1)[0].uv, glm::vec2(0.1f, 0.2f));

    image.mirrorType = ImageMirrorType::Quarter;
    // The mesh still holds the vertical result, so the count of 16 below also proves that
    // PopulateMesh replaces its content; appending would give 24.
    ASSERT_TRUE(image.PopulateMesh(mesh, &sprite, box, page));
    ASSERT_EQ(mesh.vertices.size(), 16u);
    // Corner A's coordinates of each quarter: bottom-left, bottom-right, top-left, top-right.
    const glm::vec2 expected[4] = {{0.1f, 0.6f}, {0.5f, 0.6f}, {0.1f, 0.2f}, {0.5f, 0.2f}};
    // The mirrored parts are the bottom and the right: v starts at 0.6 in quarters 0 and 1, u at
    // 0.5 in quarters 1 and 3.
    for (int q = 0; q < 4; ++q) EXPECT_EQ(Quad(q)[0].uv, expected[q]) << "quarter " << q;
    EXPECT_EQ(Quad(3)[0].position, glm::vec2(0, 0));
    EXPECT_EQ(Quad(3)[2].position, glm::vec2(50, 25));
}

TEST_F(ImageExMesh, SlicedHalfPictureKeepsItsLeftBorderAtBothEnds) {
    const Picture sprite = Sprite({.left = 10, .right = 0});
    image.type = ImageType::Sliced;
    ASSERT_TRUE(image.PopulateMesh(mesh, &sprite, box, page));
    ASSERT_EQ(mesh.vertices.size(), 12u);
    // The border is 10 design pixels: 20 page pixels, a tenth of the page's width.
    EXPECT_EQ(Quad(0)[0].position, glm::vec2(-50, -25));
    EXPECT_EQ(Quad(0)[2].position, glm::vec2(-40, 25));
    EXPECT_NEAR(Quad(0)[2].uv.x, 0.2f, 1e-6f);
    // The middle: from the border's share of the picture to its right end.
    EXPECT_EQ(Quad(1)[0].position, glm::vec2(-40, -25));
    EXPECT_EQ(Quad(1)[2].position, glm::vec2(40, 25));
    // 0.1 + 0.4 x 10 / 40 = 0.2, the same u at which the border quad ends, so the picture
    // continues without a jump. The 80-wide middle then stretches u 0.2 to 0.5.
    EXPECT_NEAR(Quad(1)[0].uv.x, 0.1f + 0.4f * 10 / 40, 1e-6f);
    EXPECT_NEAR(Quad(1)[2].uv.x, 0.5f, 1e-6f);
    // The right end: the left border again, drawn from the edge inwards, so mirrored.
    EXPECT_EQ(Quad(2)[0].position, glm::vec2(50, -25));
    EXPECT_EQ(Quad(2)[2].position, glm::vec2(40, 25));
    EXPECT_NEAR(Quad(2)[0].uv.x, 0.1f, 1e-6f);
    EXPECT_NEAR(Quad(2)[2].uv.x, 0.2f, 1e-6f);
}

TEST_F(ImageExMesh, NoneOrNoPictureLeavesThePlainImage) {
    const Picture sprite = Sprite();
    image.mirrorType = ImageMirrorType::None;
    EXPECT_FALSE(image.PopulateMesh(mesh, &sprite, box, page));
    EXPECT_TRUE(mesh.vertices.empty());
    // A number the mirror code does not handle is refused just like None.
    image.mirrorType = static_cast<ImageMirrorType>(7);
    EXPECT_FALSE(image.PopulateMesh(mesh, &sprite, box, page));
    image.mirrorType = ImageMirrorType::Horizontal;
    EXPECT_FALSE(image.PopulateMesh(mesh, nullptr, box, page));
}

TEST(ImageExColour, ChannelsAreClampedAndRoundHalfToEven) {
    // 2.5 rounds to 2, 127.5 to 128.
    EXPECT_EQ(ImageEx::VertexColor({0.5f, 2.5f / 255.0f, 2.0f, -1.0f}), (Rgba8{128, 2, 255, 0}));
    World world;
    ImageEx& image = world.CreateNode("image").Add<ImageEx>();
    // The green 0.5 is 127.5 of 255 and must reach the vertices as 128, the even neighbour.
    image.color = {1, 0.5f, 0, 1};
    ImageEx::Mesh mesh;
    const Picture sprite = Sprite();
    image.PopulateMesh(mesh, &sprite, Rect::FromCorner({0, 0}, {10, 10}), {200, 100});
    for (const auto& v : mesh.vertices) EXPECT_EQ(v.color, (Rgba8{255, 128, 0, 255}));
    // Packed as lower u, lower v, upper u, upper v.
    EXPECT_EQ(ImageEx::GetUVs(sprite), glm::vec4(0.1f, 0.2f, 0.5f, 0.6f));
}

}  // namespace
}  // namespace vr
