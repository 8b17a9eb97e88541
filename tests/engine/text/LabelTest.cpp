/*
 * Tests a text label on a scene node: its layout, glyph quads, listeners, placement and copies.
 * Fields are public and written directly, and the tests then ask for the layout, quads or bounds
 * with no update call between, so the label has to notice changes when it is asked. Layout and
 * quads are kept separately, and a change may make the quads stale while the layout stands.
 */
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/TextEngine.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

struct LabelTest : testing::Test {
    // Declared first because the node and label below are references to objects made through it.
    World world;
    Node& node = world.CreateNode("title");
    Label& label = node.Add<Label>();
};

TEST_F(LabelTest, PreferredWidthIsRightAtOnceAndFollowsDirectFieldWrites) {
    label.SetText("Play");
    float play = label.PreferredWidth();
    EXPECT_EQ(play, TextEngine::Shared().PreferredWidth("Play", label.Style()));
    label.SetText("Play again");
    EXPECT_GT(label.PreferredWidth(), play);
    // Templates write fields directly, with no setter.
    float before = label.Layout().size.y;
    label.fontSize = 72.0f;
    EXPECT_GT(label.Layout().size.y, before);
    label.boxSize = {250.0f, 0.0f};
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_GT(label.PreferredWidth(), 250.0f);  // of the whole text, unwrapped
}

TEST_F(LabelTest, NothingIsRedoneWhileNothingChanges) {
    label.SetText("Steady");
    label.outlineWidth = 3.0f;
    int edits = 0;
    label.SetQuadEditor(OwnedCallback<std::vector<GlyphQuad>&>(label, [&](std::vector<GlyphQuad>&) { ++edits; }));
    // The address is kept so that a later match shows the same layout object is still in use.
    const TextLayout* layout = &label.Layout();
    label.Quads();
    for (int frame = 0; frame < 5; ++frame) {
        world.Tick(1.0f / 60.0f);
        EXPECT_EQ(&label.Layout(), layout);
        label.Quads();
    }
    // The one edit comes from the first Quads call; the five frames add none.
    EXPECT_EQ(edits, 1);
    label.color = {1.0f, 0.0f, 0.0f, 1.0f};  // a colour change rebuilds quads, not the layout
    label.Quads();
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(&label.Layout(), layout);
}

TEST_F(LabelTest, QuadEditsStayAndAreMadeAgainOnEachRebuild) {
    label.SetText("Wave");
    // A copy taken before the editor is set, as the baseline for the lifted corners.
    const std::vector<GlyphQuad> plain = label.Quads();
    label.SetQuadEditor(OwnedCallback<std::vector<GlyphQuad>&>(label, [](std::vector<GlyphQuad>& quads) {
        // Glyph i rises by 10 times i, so "Wave" gets 0, 10, 20 and 30. Each rebuild has to start
        // from unedited quads: if edits piled up, the second glyph would be at 20 after the next
        // one.
        for (size_t i = 0; i < quads.size(); ++i)
            for (glm::vec2& corner : quads[i].corners) corner.y += 10.0f * static_cast<float>(i);
    }));
    auto expectLifted = [&](size_t count) {
        ASSERT_EQ(label.Quads().size(), count);
        for (size_t i = 0; i < count; ++i)
            EXPECT_FLOAT_EQ(label.Quads()[i].corners[1].y, plain[i].corners[1].y + 10.0f * static_cast<float>(i));
    };
    expectLifted(4);
    label.maxVisibleCharacters = 2;
    expectLifted(2);
}

TEST_F(LabelTest, TextChangedIsToldOnlyOfChangesAndOnlyToLiveOwners) {
    Node& watcher = world.CreateNode("watcher");
    std::vector<std::string> seen;
    // The callback belongs to watcher and not to the label, so destroying watcher must silence it
    // while the label lives on.
    label.AddTextChangedListener(OwnedCallback<Label&>(watcher, [&](Label& l) { seen.push_back(l.Text()); }));
    label.SetText("One");
    label.SetText("One");
    label.SetText("Two");
    EXPECT_EQ(seen, (std::vector<std::string>{"One", "Two"}));
    world.DestroyImmediate(watcher);
    label.SetText("Three");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LabelTest, BestFitRevealAndCounts) {
    label.SetText("A <color=#ffcc00>very</color> long reward description that needs room");
    label.boxSize = {320.0f, 100.0f};
    label.fontSize = 60.0f;
    // At size 60 the text overflows its box, so fewer characters show than it has. Best fit then
    // has to shrink it until they all show.
    EXPECT_LT(label.VisibleCharacterCount(), label.Length());
    label.bestFit = true;
    label.minSize = 12.0f;
    EXPECT_LT(label.ShownFontSize(), 60.0f);
    EXPECT_EQ(label.VisibleCharacterCount(), label.Length());
    EXPECT_GE(label.LineCount(), 2);
    label.maxVisibleCharacters = 6;  // "A very"
    // The limit counts characters without the colour tags. The space is one of the six but draws
    // nothing, which leaves five quads.
    EXPECT_EQ(label.Quads().size(), 5u);
}

TEST_F(LabelTest, BoxPivotAndAlignmentPlaceTheText) {
    label.SetText("Centre");
    label.boxSize = {400.0f, 200.0f};
    float height = label.Layout().size.y;
    // The centred pivot puts the box from -200 to 200 and from -100 to 100, with y upwards. The
    // origin is the top left, lowered by half the spare height: a text 50 high would start at 100
    // - 75 = 25.
    EXPECT_EQ(label.LayoutOrigin(), glm::vec2(-200.0f, 100.0f - 0.5f * (200.0f - height)));
    glm::vec4 bounds = label.Bounds();
    EXPECT_NEAR((bounds.x + bounds.z) * 0.5f, 0.0f, 3.0f);
    EXPECT_NEAR((bounds.y + bounds.w) * 0.5f, 0.0f, height * 0.25f);
    label.verticalAlign = TextVerticalAlign::Top;
    // This pivot is the box's top left corner, so with top and left alignment the layout starts
    // exactly at the node.
    label.pivot = {0.0f, 1.0f};
    label.align = TextAlign::Left;
    EXPECT_EQ(label.LayoutOrigin(), glm::vec2(0.0f, 0.0f));
    EXPECT_GE(label.Bounds().x, -2.0f);
    EXPECT_LE(label.Bounds().w, 2.0f);
}

TEST_F(LabelTest, WordsCentredInOneBoxShareABaselineWhateverMarksTheyCarry) {
    // Thai stacks vowels and tones above and below its letters, and captions in a row are compared by eye: the
    // middle of the box follows the font's line, never a word's ink.
    label.font = "TH";
    label.fontSize = 36.0f;
    label.boxSize = {190.0f, 60.0f};
    const auto baseline = [&](const char* text) {
        label.SetText(text);
        // Adds the line's own baseline to the origin, which gives its height in the label's frame,
        // comparable between words.
        return label.LayoutOrigin().y + label.Layout().lines.at(0).baseline;
    };
    const float plain = baseline("เพลง");
    for (const char* marked : {"เสียง", "คำใบ้", "การสั่น", "ผู้เล่น", "ฎีกา"})
        EXPECT_FLOAT_EQ(baseline(marked), plain) << marked;
}

TEST_F(LabelTest, CaretsSitInTheLabelsFrame) {
    label.SetText("Name");
    label.boxSize = {300.0f, 60.0f};
    auto stops = label.Carets();
    // Four letters have five stops: one before each letter and one after the last.
    ASSERT_EQ(stops.size(), 5u);
    EXPECT_NEAR(stops.front().x, -0.5f * label.PreferredWidth(), 0.5f);  // centred in a box centred on the node
    EXPECT_NEAR(stops.back().x, 0.5f * label.PreferredWidth(), 0.5f);
}

TEST_F(LabelTest, CopiesTakeFieldsButNotListeners) {
    int told = 0;
    label.AddTextChangedListener(OwnedCallback<Label&>([&](Label&) { ++told; }));
    label.SetText("Original");
    label.outlineWidth = 4.0f;
    Node& copy = world.Instantiate(node);
    Label* cloned = copy.Get<Label>();
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->Text(), "Original");
    EXPECT_EQ(cloned->outlineWidth, 4.0f);
    cloned->SetText("Copy");
    // The single call came from setting "Original"; changing the copy's text must not reach the
    // original's listener.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(cloned->Layout().text, "Copy");
    EXPECT_EQ(label.Layout().text, "Original");
}

TEST_F(LabelTest, AnInstalledEngineTakesOverAndIsLeftCleanly) {
    label.SetText("Engine");
    // A layout records the serial of the engine that made it, which lets the test see which engine
    // was used.
    uint64_t before = label.Layout().engine;
    {
        TextEngine appEngine;
        TextEngine::SetShared(&appEngine);
        EXPECT_EQ(label.Layout().engine, appEngine.Serial());
        EXPECT_FALSE(label.Quads().empty());
    }  // the engine uninstalls itself as it goes
    // The label must lay its text out with the earlier engine again and not hold on to a layout
    // from the destroyed one.
    EXPECT_EQ(label.Layout().engine, before);
    EXPECT_FALSE(label.Quads().empty());
}

}  // namespace
}  // namespace vr
