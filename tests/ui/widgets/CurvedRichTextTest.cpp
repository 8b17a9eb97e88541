/*
 * Checks that glyph quads are bent along a curve, both by handing them straight to Bend and by
 * letting a shown Label be bent over a few frames. The fixture parses the curve from time:value
 * keys into a component on a node kept inactive, so a test decides when, if ever, the component
 * wakes. Expected corners are read in the order BL, TL, TR, BR.
 */
#include "ui/widgets/CurvedRichText.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

#include <cmath>

namespace vr {
namespace {

// A letter box from (x, 0) to (x + width, height), corners BL, TL, TR, BR.
GlyphQuad Letter(float x, float width, float height = 40) {
    GlyphQuad quad;
    quad.corners = {glm::vec2{x, 0}, glm::vec2{x, height}, glm::vec2{x + width, height}, glm::vec2{x + width, 0}};
    return quad;
}

struct CurvedText : testing::Test {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();

    CurvedRichText& Curved(const char* keys) {
        Node& node = world.CreateNode("curved");
        // The label test relies on this: it adds its Label and text first and activates the node
        // afterwards.
        node.SetActive(false);
        auto& curved = node.Add<CurvedRichText>();
        EXPECT_TRUE(Curve::Parse(keys, curved.curveForText));
        return curved;
    }
};

TEST_F(CurvedText, AFlatCurveLeavesLettersUprightOnWholePixels) {
    CurvedRichText& curved = Curved("0:0 1:0");
    // The fractions make the rounding visible: the first letter's top corners (-50.5, 40.75) and
    // (-30.25, 40.75) must become (-50, 40) and (-30, 40), cut towards zero, while its bottom
    // corners keep their fractions.
    std::vector<GlyphQuad> quads{Letter(-50.5f, 20.25f, 40.75f), Letter(10, 20)};
    const auto before = quads;
    curved.Bend(quads, 200, 0.5f);
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto& [bl, tl, tr, br] = quads[i].corners;
        EXPECT_EQ(bl, before[i].corners[0]);
        EXPECT_EQ(br, before[i].corners[3]);
        EXPECT_EQ(tl, glm::vec2(std::trunc(before[i].corners[1].x), std::trunc(before[i].corners[1].y)));
        EXPECT_EQ(tr, glm::vec2(std::trunc(before[i].corners[2].x), std::trunc(before[i].corners[2].y)));
    }
    EXPECT_EQ(curved.curveForText.Keys().back().time, 200);  // the curve now spans the box
}

TEST_F(CurvedText, AnArchLiftsTheMiddleAndLeansTheSidesOutward) {
    // Across a 400-pixel box centred on the origin: 0 at the edges, 60 in the middle.
    CurvedRichText& curved = Curved("0:0 200:60 400:0");
    // With the box spanning -200 to 200, the letters' middles at -160, 0 and 160 fall on the
    // climbing side, the top and the falling side of the arch.
    std::vector<GlyphQuad> quads{Letter(-180, 40), Letter(-20, 40), Letter(140, 40)};
    curved.Bend(quads, 400, 0.5f);
    const auto& left = quads[0].corners;
    const auto& middle = quads[1].corners;
    const auto& right = quads[2].corners;
    EXPECT_GT(middle[0].y, left[0].y);  // lifted towards the middle
    EXPECT_GT(middle[0].y, right[3].y);
    EXPECT_GT(left[3].y, left[0].y);    // the left letter's baseline climbs
    EXPECT_LT(left[1].x, left[0].x);    // and it leans back, its top to the left
    EXPECT_GT(right[2].x, right[3].x);  // the right one leans the other way
    for (const GlyphQuad& quad : quads) {
        const auto& c = quad.corners;
        EXPECT_GT(glm::length(c[1] - c[0]), 39.0f);  // no letter is squashed
    }
}

TEST_F(CurvedText, ALetterOfNoWidthKeepsItsHeightAndNoNumberGoesBad) {
    CurvedRichText& curved = Curved("0:0 100:30 200:0");
    // Both bottom corners coincide, so the letter gives no baseline direction; a slope divided by
    // its width would be 0/0.
    std::vector<GlyphQuad> quads{Letter(0, 0, 40)};
    curved.Bend(quads, 200, 0.5f);
    for (const auto& corner : quads[0].corners) EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
    EXPECT_NEAR(quads[0].corners[1].y - quads[0].corners[0].y, 40, 1);
}

TEST_F(CurvedText, PointsTurnAboutTheirPivotOntoWholeNumbers) {
    // The offset (10, 0) turned a quarter anticlockwise is (0, 10), giving (10, 20), and z comes
    // back as 0 though 5 went in. Exact equality needs a rounded result, since a float cosine of
    // 90 degrees is not quite 0.
    EXPECT_EQ(CurvedRichText::RotatePoint({10, 10, 5}, {20, 10, 5}, 90), glm::vec3(10, 20, 0));
    EXPECT_EQ(CurvedRichText::RotatePoint({0, 0, 0}, {0, 10, 0}, -90), glm::vec3(10, 0, 0));
}

TEST_F(CurvedText, ALabelIsBentWhenShownAndAgainAfterEachNewText) {
    CurvedRichText& curved = Curved("0:0 300:50 600:0");
    Node& node = curved.GetNode();
    auto& label = node.Add<Label>();
    label.boxSize = {600, 100};
    label.text = "Boutique";
    // Copied by value while the component is still asleep, because the reference taken later reads
    // the label's quads after bending.
    const std::vector<GlyphQuad> flat = label.Quads();
    node.SetActive(true);
    app.Frames(2);
    EXPECT_FALSE(curved.isChanging);
    const std::vector<GlyphQuad>& bent = label.Quads();
    ASSERT_EQ(bent.size(), flat.size());
    float lift = 0;
    for (size_t i = 0; i < bent.size(); ++i) lift = std::max(lift, bent[i].corners[0].y - flat[i].corners[0].y);
    EXPECT_GT(lift, 20);

    label.SetText("Velvet");
    EXPECT_TRUE(curved.isChanging);
    app.Frames(2);
    EXPECT_FALSE(curved.isChanging);
    const GlyphQuad& first = label.Quads().front();
    EXPECT_GT(first.corners[3].y, first.corners[0].y);  // still bent: the first letter climbs
}

}  // namespace
}  // namespace vr
