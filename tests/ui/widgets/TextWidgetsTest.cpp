/*
 * Checks the text components that sit beside or extend a label: where their text comes from, how
 * it is coloured, outlined, scaled, placed and hidden, and what a language switch does to it. The
 * fixture starts an app with its texts loaded, and the tests build nodes in its world. Some
 * changes show at once and others only after frames have run, so the places where a test runs
 * frames are part of what it checks. The gradient test at the end needs no app and works on bare
 * glyph quads.
 */
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RichTextEx.h"
#include "ui/widgets/TextEx.h"
#include "ui/widgets/TextGradients.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "support/Texts.h"

namespace vr {
namespace {

struct TextWidgets : testing::Test {
    // Must stay above world, whose initialiser reads it: members are initialised in the order they
    // are declared.
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();

    void SetUp() override { test::LoadTexts(app); }
    Node& Box(const char* name, glm::vec2 size, Node* parent = nullptr) {
        Node& node = world.CreateNode(name, parent);
        node.Add<RectTransform>().SetSize(size);
        return node;
    }
};

// The shift is half the spare width times the scale: (200 - 120) / 2 = 40, and 80 at scale 2. A
// text of 300 in a width of 200 has no spare room, so its place stays at 10.
TEST(TextPlacement, LeftAlignedTextsCentreOnTheirRecordedPlace) {
    EXPECT_FLOAT_EQ(LeftAlignedCentreX(0, 200, 120, 1), 40);
    EXPECT_FLOAT_EQ(LeftAlignedCentreX(10, 200, 300, 1), 10);
    EXPECT_FLOAT_EQ(LeftAlignedCentreX(0, 200, 120, 2), 80);
}

TEST_F(TextWidgets, ATextIdWinsOverALiteralAndAColourComesWithTheNextRefresh) {
    Node& node = Box("title", {600, 80});
    auto& label = node.Add<Label>();
    auto& rich = node.Add<RichTextEx>();
    // Written straight to the field, so nothing is applied here; the colour reaches the label
    // during the frames below.
    rich.textColorType = TextColorType::AlertText_Hard;
    rich.SetTextId("1001004");
    app.Frames(2);
    EXPECT_EQ(label.Text(), "Cancel");
    rich.SetTextStr("something else");
    EXPECT_EQ(label.Text(), "Cancel");
    EXPECT_EQ(label.color, ColorU::ToColor(TextColorType::AlertText_Hard));
    EXPECT_EQ(rich.language, LangType::EN);
}

TEST_F(TextWidgets, LongTextsScaleToFitTheirParent) {
    Node& parent = Box("panel", {400, 80});
    Node& node = Box("text", {1000, 80}, &parent);
    auto& label = node.Add<Label>();
    auto& rich = node.Add<RichTextEx>();
    // Without wrapping, the preferred width is that of the whole text on one line, which is what
    // has to fit.
    label.wrap = false;
    label.text = "A rather long line of text for this panel";
    const float preferred = label.PreferredWidth();
    ASSERT_GT(preferred, 320);
    // The limit comes from the parent and not from the text's own 1000: 400 less a margin of 40 on
    // both sides is 320. A text that already fits is never enlarged, hence 1 for the short one.
    EXPECT_FLOAT_EQ(rich.CheckLimitScale(40), 320 / preferred);
    label.text = "Go";
    EXPECT_FLOAT_EQ(rich.CheckLimitScale(40), 1);
    // Margins of 250 leave 400 - 500 = -100, and the scale is not clamped to stay positive.
    EXPECT_LE(rich.CheckLimitScale(250), 0);
}

TEST_F(TextWidgets, ALanguageSwitchChangesOpenTextsAndRecentresTheirRow) {
    Node& row = world.CreateNode("row");
    auto& layout = row.Add<LayoutGridCenter_ImageText>();
    Node& icon = Box("icon", {60, 60}, &row);
    icon.Add<Image>();
    Node& text = Box("text", {600, 60}, &row);
    auto& label = text.Add<Label>();
    auto& rich = text.Add<RichTextEx>();
    rich.outlineType2 = TextOutlineType::Outline_0_90_160_BlueBtn;
    layout.btnItemList = {Ref<Node>(icon), Ref<Node>(text)};
    rich.SetTextId("1001004");
    app.Frames(3);
    EXPECT_EQ(label.Text(), "Cancel");
    const float englishX = icon.LocalPosition().x;
    // The row is the 60 wide icon, a gap of 10 and the text, centred on 0. The icon's centre is
    // therefore half the row to the left, plus half its own width.
    EXPECT_FLOAT_EQ(englishX, -(60 + 10 + label.PreferredWidth()) / 2 + 30);

    LangMgr::SetCurrentLangType(LangType::RU);
    // The text takes up the new language some frames after the switch, so the test waits for its
    // language field before it reads the label.
    ASSERT_TRUE(app.FramesUntil([&] { return rich.language == LangType::RU; }));
    EXPECT_EQ(label.Text(), "Отмена");
    EXPECT_EQ(label.font, FontMgr::Instance().fontAsset->name);
    EXPECT_FLOAT_EQ(label.characterSpacing, LangMgr::curLangTypeConfig().charSpace);
    EXPECT_GT(label.outlineWidth, 0);  // the outline look came back on the new font
    // The same sum with the Russian width: the layout must have run again after the text and font
    // changed.
    EXPECT_FLOAT_EQ(icon.LocalPosition().x, -(60 + 10 + label.PreferredWidth()) / 2 + 30);
}

TEST_F(TextWidgets, ALabelKeepsItsOwnOutlineThroughFontLoadsAndGetsItBackWhenTheLookIsCleared) {
    const TextOutline own{4, {0.3f, 0.1f, 0.3f, 1}};
    Node& node = Box("coins", {400, 60});
    // Inactive while it is put together, so the label already has its own outline when the rich
    // text first becomes active.
    node.SetActive(false);
    auto& label = node.Add<Label>();
    label.SetOutline(own);
    auto& rich = node.Add<RichTextEx>();
    node.SetActive(true);
    auto outlineIs = [&](const TextOutline& want) {
        return label.outlineWidth == want.width && label.outlineColor == want.color;
    };
    ASSERT_TRUE(app.FramesUntil([&] { return rich.language == LangType::EN; }));
    EXPECT_TRUE(outlineIs(own));
    LangMgr::SetCurrentLangType(LangType::RU);
    ASSERT_TRUE(app.FramesUntil([&] { return rich.language == LangType::RU; }));
    // The font has changed twice by now with no look chosen, and the label's own outline must have
    // survived.
    EXPECT_TRUE(outlineIs(own));

    rich.SetOutlineColorType2(TextOutlineType::Outline_0_90_160_BlueBtn);
    ASSERT_TRUE(app.FramesUntil([&] { return !outlineIs(own); }));
    rich.SetOutlineColorType2(TextOutlineType::None);
    // No frame runs between clearing the look and this check, so the setter itself has to restore
    // the outline.
    EXPECT_TRUE(outlineIs(own));
}

TEST_F(TextWidgets, PlainTextsFollowTheirIdAndHideOnTheirString) {
    Node& node = Box("count", {300, 60});
    auto& text = node.Add<TextEx>();
    text.colorType = TextColorType::Water_Guide;
    text.SetTextId("1001004");
    EXPECT_EQ(text.Text(), "Cancel");
    EXPECT_EQ(text.color, ColorU::ToColor(TextColorType::Water_Guide));
    text.easyLeftAlignment = true;
    node.SetLocalPosition(glm::vec3(20, 5, 0));
    text.SetTextStr("0");
    EXPECT_EQ(text.Text(), "Cancel");  // the id holds
    text.textId.clear();
    text.SetTextStr("0");
    EXPECT_EQ(text.align, TextAlign::Left);
    // 20 is the place the node had before the text was set. The box is 300 wide, so the centre
    // moves right by 150 less half the text's width, which puts the text's middle on the node.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 20 + (150 - text.PreferredWidth() / 2));

    auto& hide = node.Add<TextHideEx>();
    hide.hideString = "0";
    // The text is still "0" from above, equal to the hide string, so one frame disables it. The
    // hiding component has to keep watching the disabled text, or "3" could not bring it back.
    app.Frames(1);
    EXPECT_FALSE(text.Enabled());
    text.SetTextStr("3");
    app.Frames(1);
    EXPECT_TRUE(text.Enabled());

    auto& shadow = node.Add<Text_ShadowEx>();
    app.Frames(1);
    EXPECT_EQ(text.shadowColor, glm::vec4(0, 0, 0, 1));  // solid black
    shadow.colorType = TextColorType::AlertText_Normal;
    // The field alone changes nothing; Refresh copies the colour to the text without waiting for a
    // frame.
    shadow.Refresh();
    EXPECT_EQ(text.shadowColor, ColorU::ToColor(TextColorType::AlertText_Normal));
}

}  // namespace
}  // namespace vr

namespace vr {
namespace {

// Corners run bottom left, top left, top right, bottom right, so in the checks below colour 0 is a
// bottom corner and colour 1 a top one.
GlyphQuad Letter(float bottom, float top) {
    GlyphQuad quad;
    quad.corners = {glm::vec2(0, bottom), glm::vec2(0, top), glm::vec2(10, top), glm::vec2(10, bottom)};
    return quad;
}

TEST(TextGradient, SpansTheWholeBlockAndAFlatBlockTakesTheTop) {
    // Two lines of different heights: the first line's top is the block's top, the second's bottom its bottom.
    std::vector<GlyphQuad> quads{Letter(50, 100), Letter(0, 30)};
    // Reaches past the letters on both sides. If it counted toward the block's height, the top
    // letter would no longer get the pure top colour.
    GlyphQuad outline = Letter(-10, 110);
    outline.layer = GlyphLayer::Outline;
    outline.colors.fill(glm::vec4(0.5f));
    quads.push_back(outline);
    ApplyVerticalGradient(quads, {255, 255, 255, 255}, {55, 0, 155, 255});
    EXPECT_EQ(quads[0].colors[1], glm::vec4(1));
    EXPECT_EQ(quads[1].colors[0], glm::vec4(55, 0, 155, 255) / 255.0f);
    // Its bottom is at 50 of 100, so each channel is the mean of both ends: (255 + 55) / 2 = 155
    // and (255 + 0) / 2 = 127.5, which is rounded down to 127.
    EXPECT_EQ(quads[0].colors[0], glm::floor(glm::vec4(155, 127.5f, 205, 255)) / 255.0f);  // halfway up
    EXPECT_EQ(quads[2].colors[0], glm::vec4(0.5f));  // the outline keeps its colour

    // Top and bottom are equal, so there is no height to divide by.
    std::vector<GlyphQuad> flat{Letter(20, 20)};
    ApplyVerticalGradient(flat, {255, 0, 0, 255}, {0, 0, 255, 255});
    EXPECT_EQ(flat[0].colors[0], glm::vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace vr
