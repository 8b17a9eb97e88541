/*
 * Checks where layout groups and fitters put their boxes and how large they make them, against
 * numbers worked out by hand. Panel() builds a parent with equal items, a test adds a group or
 * fitter, calls Rebuild(), Fit() or Layout::RebuildNow(), and reads the boxes back. No frame runs
 * in between, so the result comes from that call alone. Expected positions are item centres in
 * design pixels from the parent's centre, with y upwards.
 */
#include "UiFixture.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"

namespace vr::test {
namespace {

struct LayoutTest : UiTest {
    Node* panel = nullptr;
    std::vector<RectTransform*> items;
    // The boxes are kept in child order, so At(i) is the i-th child. The list is not cleared, so a
    // second call would add to it.
    void Panel(glm::vec2 size, int count, glm::vec2 itemSize) {
        panel = &canvas->AddChild("panel");
        panel->Add<RectTransform>().SetSizeDelta(size);
        for (int i = 0; i < count; ++i) {
            Node& n = panel->AddChild("item" + std::to_string(i));
            auto& r = n.Add<RectTransform>();
            r.SetSizeDelta(itemSize);
            items.push_back(&r);
        }
    }
    glm::vec2 At(int i) const { return glm::vec2(items[i]->GetNode().LocalPosition()); }
};

void ExpectAt(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(LayoutTest, ARowWithNegativeSpacingOverlapsFromTheLeft) {
    Panel({600, 100}, 3, {100, 50});
    auto& row = panel->Add<HorizontalLayoutGroup>();
    row.spacing = -20;
    // Left, right, top, bottom. The first left edge is -300 + 10 and each next one is 100 - 20 =
    // 80 further; the top is 50 - 5, and half an item below it gives y = 20.
    row.padding = {10, 0, 5, 0};
    row.Rebuild();
    // Left edges at -290, -210, -130; tops at 45.
    ExpectAt(At(0), {-240, 20});
    ExpectAt(At(1), {-160, 20});
    ExpectAt(At(2), {-80, 20});
    // Left padding, three widths and two gaps of -20: 270.
    EXPECT_NEAR(row.PreferredSize().x, 10 + 300 - 40, 1e-3f);

    items[1]->GetNode().SetActive(false);  // an inactive child takes no place
    row.Rebuild();
    ExpectAt(At(2), {-160, 20});
}

TEST_F(LayoutTest, AColumnCentresItsChildrenAndCanShareOutTheRoom) {
    Panel({200, 600}, 3, {100, 100});
    auto& column = panel->Add<VerticalLayoutGroup>();
    column.spacing = 10;
    column.childAlignment = ChildAlignment::MiddleCenter;
    // Three items and two gaps take 320, so centred in 600 they start at 160 and the first centre
    // is at 110.
    column.Rebuild();
    ExpectAt(At(0), {0, 110});
    ExpectAt(At(1), {0, 0});
    ExpectAt(At(2), {0, -110});

    // The 580 left after two gaps is split in three, about 193.3 each, and the width becomes the
    // panel's 200. The children now fill the height, so the first starts at the top edge, 300.
    column.childControlWidth = column.childControlHeight = true;
    column.childForceExpandWidth = column.childForceExpandHeight = true;
    column.Rebuild();
    ExpectAt(items[0]->Size(), {200, 580 / 3.0f});
    ExpectAt(At(0), {0, 300 - (580 / 3.0f) / 2});
}

TEST_F(LayoutTest, AGridWithAFixedRowCountFillsRowByRow) {
    Panel({1000, 1000}, 5, {10, 10});
    auto& grid = panel->Add<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, -10};
    grid.constraint = GridConstraint::FixedRowCount;
    // Five items in two rows need three columns, 5 / 2 rounded up; GridFor() gives columns, then
    // rows. Steps are 110 across and 90 down.
    grid.constraintCount = 2;
    grid.Rebuild();
    EXPECT_EQ(grid.GridFor(5), glm::ivec2(3, 2));
    // The cell size replaces the items' own 10 x 10.
    EXPECT_EQ(items[4]->Size(), glm::vec2(100, 100));
    ExpectAt(At(0), {-450, 450});
    ExpectAt(At(2), {-450 + 220, 450});
    ExpectAt(At(3), {-450, 450 - 90});  // the second row, overlapping the first by 10
}

TEST_F(LayoutTest, AFitterSizesABoxToItsContentAtOnce) {
    Panel({300, 10}, 4, {300, 80});
    auto& column = panel->Add<VerticalLayoutGroup>();
    column.spacing = 5;
    column.padding = {0, 0, 20, 20};
    auto& fitter = panel->Add<ContentSizeFitter>();
    fitter.verticalFit = FitMode::PreferredSize;
    // The new height of 375 must be known before the rows are placed: the first centre is 187.5 -
    // 20 - 40 = 127.5. Placed against the old height of 10 it would be at -55.
    Layout::RebuildNow(*panel);
    EXPECT_NEAR(panel->Get<RectTransform>()->Height(), 40 + 4 * 80 + 3 * 5, 1e-3f);
    ExpectAt(At(0), {0, 375 / 2.0f - 20 - 40});

    Node& bubble = canvas->AddChild("bubble");
    bubble.Add<RectTransform>().SetSizeDelta({10, 10});
    auto& text = bubble.Add<Label>();
    text.wrap = false;
    text.SetText("Hello there");
    bubble.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    Layout::RebuildNow(bubble);
    EXPECT_NEAR(bubble.Get<RectTransform>()->Width(), text.PreferredWidth(), 0.5f);
    // Two widths near zero would also agree above, so this asks for a real line of text.
    EXPECT_GT(bubble.Get<RectTransform>()->Width(), 50.0f);
}

TEST_F(LayoutTest, AButtonFittedToItsWordGrowsPastItsMinimumOnlyForALongOne) {
    Node& button = canvas->AddChild("button");
    button.Add<RectTransform>().SetSizeDelta({230, 96});
    auto& row = button.Add<HorizontalLayoutGroup>();
    row.padding = {20, 20, 15, 15};
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = row.childForceExpandHeight = true;
    button.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    button.Add<LayoutElement>().minWidth = 230;
    Node& word = button.AddChild("word");
    word.Add<RectTransform>();
    auto& text = word.Add<Label>();
    text.wrap = false;
    text.fontSize = 40;

    text.SetText("Skip");
    Layout::RebuildNow(button);
    // The short word and its padding need less than 230, so the minimum holds and the label gets
    // 230 - 40.
    EXPECT_NEAR(button.Get<RectTransform>()->Width(), 230, 1e-3f);
    EXPECT_NEAR(word.Get<RectTransform>()->Width(), 190, 1e-3f);  // the room is the label's, as drawn before

    text.SetText("Skip this whole long story");
    Layout::RebuildNow(button);
    EXPECT_GT(text.PreferredWidth(), 190);
    EXPECT_NEAR(button.Get<RectTransform>()->Width(), text.PreferredWidth() + 40, 0.5f);
    EXPECT_NEAR(word.Get<RectTransform>()->Width(), text.PreferredWidth(), 0.5f);
    // The fitter was given a horizontal fit and no vertical one, so the height stays.
    EXPECT_NEAR(button.Get<RectTransform>()->Height(), 96, 1e-3f);
}

TEST_F(LayoutTest, AnAspectFitterFitsInOrCoversItsParentAndSaysSo) {
    Panel({1080, 1920}, 1, {10, 10});
    auto& fitter = items[0]->GetNode().Add<AspectFitter>();
    EXPECT_TRUE(fitter.Fitted());  // a fitter with nothing to do has still fitted
    fitter.aspectRatio = 1.0f;
    fitter.aspectMode = AspectMode::FitInParent;
    fitter.Fit();
    // A square that fits inside 1080 x 1920 is bound by the shorter side; one that covers it, by
    // the longer.
    EXPECT_EQ(items[0]->Size(), glm::vec2(1080, 1080));
    fitter.aspectMode = AspectMode::EnvelopeParent;
    fitter.Fit();
    EXPECT_EQ(items[0]->Size(), glm::vec2(1920, 1920));
    items[0]->GetNode().SetActive(false);
    EXPECT_FALSE(fitter.Fitted());
}

}  // namespace
}  // namespace vr::test
