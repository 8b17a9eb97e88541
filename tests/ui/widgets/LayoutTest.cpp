/*
 * Checks components that place, scale or switch things on a node: rows and grids, a tip kept
 * inside a rectangle, fitters, a letterboxing camera and a sprite switcher. Most tests build small
 * node trees with known sizes, call the component's layout method directly and compare positions
 * that can be worked out by hand. Where a component reads its settings as it wakes, the node is
 * made inactive first, configured, then activated. The sprite tests at the end share the Layouts
 * fixture, so they must stay in this translation unit.
 */
#include "app/shell/SceneMgr.h"
#include "core/ScreenU.h"
#include "debug/DebugMgr.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/ScreenFitters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/TestApp.h"

namespace vr {
namespace {

struct Layouts : testing::Test {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    // The RectTransform is added before any layout component, because the layouts and fitters
    // under test measure or resize it.
    Node& Box(const char* name, glm::vec2 size, Node* parent = nullptr) {
        Node& node = world.CreateNode(name, parent);
        node.Add<RectTransform>().SetSize(size);
        return node;
    }
};

TEST_F(Layouts, GridFillsRowsAndSkipsHiddenChildren) {
    Node& grid = world.CreateNode("grid");
    auto& layout = grid.Add<LayoutGrid>();
    layout.cellSize = {100, 120};
    layout.offset = {5, 0, 0};
    std::vector<Node*> cells;
    for (int i = 0; i < 13; ++i) cells.push_back(&world.CreateNode("cell", &grid));
    // A hidden child must not use up a cell, so cells after this one sit one place earlier than
    // their index.
    cells[3]->SetActive(false);
    layout.ResetPosition();
    EXPECT_EQ(cells[2]->LocalPosition(), glm::vec3(205, 0, 0));
    EXPECT_EQ(cells[4]->LocalPosition(), glm::vec3(305, 0, 0));  // takes the hidden one's cell
    // Ten cells fill a line by default. Without the hidden one, cells[11] is the eleventh shown,
    // so it starts the second row at x 5, y -120.
    EXPECT_EQ(cells[11]->LocalPosition(), glm::vec3(5, -120, 0));
    EXPECT_EQ(cells[12]->LocalPosition(), glm::vec3(105, -120, 0));
    // Vertical fills downward first: cells[2] lands at y -2 x 120 = -240, while cells[12], place
    // 11, is in column 1, row 1 and so keeps its position.
    layout.axisType = AxisType::Vertical;
    layout.ResetPosition();
    EXPECT_EQ(cells[12]->LocalPosition(), glm::vec3(105, -120, 0));
    EXPECT_EQ(cells[2]->LocalPosition(), glm::vec3(5, -240, 0));
}

TEST_F(Layouts, CentredRowsAndRowsByWidth) {
    Node& row = world.CreateNode("row");
    auto& centre = row.Add<LayoutGridCenter>();
    // This is the distance between neighbours, not the row's width: one item sits at 0, two sit at
    // -50 and 50.
    centre.width = 100;
    Node& a = world.CreateNode("a", &row);
    centre.ResetPosition();
    EXPECT_EQ(a.LocalPosition(), glm::vec3(0));
    Node& b = world.CreateNode("b", &row);
    centre.ResetPosition();
    EXPECT_EQ(a.LocalPosition().x, -50);
    EXPECT_EQ(b.LocalPosition().x, 50);
    centre.type = LayoutGridCenter::SortType::V;
    centre.ResetPosition();
    EXPECT_EQ(a.LocalPosition().y, -50);  // the first lowest

    Node& strip = world.CreateNode("strip");
    Box("w100", {100, 10}, &strip);
    Box("w60", {60, 10}, &strip);
    auto& byWidth = strip.Add<LayoutGridAutoSize>();
    byWidth.ResetPosition(false);
    // Each centre lies half the item's own width past the widths before it: 100 / 2 = 50, then 100
    // + 60 / 2 = 130.
    EXPECT_EQ(strip.Children()[0]->LocalPosition().x, 50);
    EXPECT_EQ(strip.Children()[1]->LocalPosition().x, 130);
}

TEST_F(Layouts, ImageAndTextRowGivesEmptyItemsNoRoom) {
    Node& row = world.CreateNode("row");
    auto& layout = row.Add<LayoutGridCenter_ImageText>();
    layout.space = 10;
    for (float width : {100.0f, 0.0f, 60.0f}) {
        Node& item = Box("item", {width, 40}, &row);
        item.Add<Image>();
        layout.btnItemList.emplace_back(item);
    }
    layout.RefreshAndSetPosition();
    // The row is 100 + 10 + 60 = 170 wide, as the empty item gets neither width nor a gap, so it
    // starts at -85. The first centre is -85 + 50 = -35, the empty item stays at the first one's
    // right end, 15, and the last is 15 + 10 + 30 = 55.
    EXPECT_FLOAT_EQ(row.Children()[0]->LocalPosition().x, -35);
    EXPECT_FLOAT_EQ(row.Children()[1]->LocalPosition().x, 15);
    EXPECT_FLOAT_EQ(row.Children()[2]->LocalPosition().x, 55);
    // An index past the items gives the row's left end.
    EXPECT_FLOAT_EQ(layout.getPosition(7), -85);
}

TEST_F(Layouts, TipStaysInsideItsReference) {
    Node& reference = Box("screen", {1080, 1920});
    Node& parent = Box("anchor", {10, 10});
    parent.Get<RectTransform>()->SetAnchoredPosition({400, 0});
    Node& tip = Box("tip", {300, 100}, &parent);
    auto& keep = tip.Add<UpdateAnchorPosYInRect>();
    keep.rect = *reference.Get<RectTransform>();
    keep.paddingWidth = 20;
    keep.UpdateRect();
    // The reference reaches 540 to the right, less 20 of padding is 520. The tip's right edge is
    // at 400 + 150 = 550, so it must move back by 30; the other side mirrors this.
    EXPECT_FLOAT_EQ(tip.Get<RectTransform>()->AnchoredPosition().x, -30);
    parent.Get<RectTransform>()->SetAnchoredPosition({-400, 0});
    keep.UpdateRect();
    EXPECT_FLOAT_EQ(tip.Get<RectTransform>()->AnchoredPosition().x, 30);
}

TEST_F(Layouts, FittersScaleAgainstTheDesignSize) {
    struct Case {
        AspectScaleFitter::AspectMode mode;
        glm::vec2 parent;
        float scale;
        glm::vec2 size;
    };
    using Mode = AspectScaleFitter::AspectMode;
    // Scales are shares of 1080 x 1920: 1728 / 1920 = 0.9, 2400 / 1920 = 1.25, and 1000 / 1080 =
    // 0.926 comes out as 0.93, to two decimals. On a parent taller than the design, UIFullHeight
    // keeps scale 1 and grows the node's height instead.
    const Case cases[] = {
        {Mode::UIFullHeight, {1080, 2000}, 1.0f, {1080, 2000}},
        {Mode::UIFullHeight, {1080, 1728}, 0.9f, {1080, 1920}},
        {Mode::FullWidth, {1000, 1900}, 0.93f, {1080, 1920}},
        {Mode::FullHeight, {1080, 1728}, 0.9f, {1080, 1920}},
        {Mode::SceneBgEnvelopeParent, {1080, 2400}, 1.25f, {1080, 1920}},
    };
    for (const auto& c : cases) {
        Node& parent = Box("parent", c.parent);
        Node& node = Box("fitted", {1080, 1920}, &parent);
        auto& fitter = node.Add<AspectScaleFitter>();
        // Must be set before SetAspectMode, which fits at once: no frame runs before the checks.
        fitter.m_UseDesignSize = true;
        fitter.SetAspectMode(c.mode);
        EXPECT_TRUE(fitter.isFitFinish);
        EXPECT_FLOAT_EQ(node.LocalScale().x, c.scale) << static_cast<int>(c.mode) << " " << c.parent.y;
        EXPECT_EQ(node.Get<RectTransform>()->Size(), c.size) << static_cast<int>(c.mode);
    }
}

TEST_F(Layouts, BackdropCoversTheScreenAndShowsItsFocusWholeWhereItCan) {
    // The launch screen's shop: a 1320 x 2400 picture whose rows 612 to 2160 of the middle 1080 columns must show.
    const glm::vec2 picture{1320, 2400}, focus{1080, 1548}, focusCentre{0, -186};
    struct Case {
        glm::vec2 screen;
        bool focusWhole;
    };
    // Covering a 1080-wide screen takes a scale of at least 1080 / 1320 = 0.818, at which the
    // focus is still about 1267 high. That fits in 1440 but not in 700, so there covering wins
    // over showing the focus.
    const Case cases[] = {{{1080, 1920}, true}, {{1080, 2400}, true}, {{1080, 1440}, true}, {{1080, 700}, false}};
    for (const auto& c : cases) {
        Node& parent = Box("screen", c.screen);
        Node& node = Box("backdrop", picture, &parent);
        auto& fitter = node.Add<BackdropFitter>();
        // Rows 612 to 2160 have their middle at 1386, which is 186 below the picture's middle at
        // 1200; y grows upward, hence the centre of -186.
        fitter.focusSize = focus;
        fitter.focusCentre = focusCentre;
        fitter.Fit();
        const float scale = node.LocalScale().x;
        const glm::vec2 at = node.Get<RectTransform>()->AnchoredPosition();
        const glm::vec2 half = c.screen / 2.0f;
        const std::string where = std::to_string(int(c.screen.y));
        // An offset eats into the picture's overhang on one side, so half the scaled picture less
        // the offset must still reach the screen's edge. The 0.01 absorbs float rounding.
        EXPECT_GE(picture.x * scale / 2 - std::abs(at.x), half.x - 0.01f) << where;
        EXPECT_GE(picture.y * scale / 2 - std::abs(at.y), half.y - 0.01f) << where;
        const float focusTop = at.y + (focusCentre.y + focus.y / 2) * scale;
        const float focusFoot = at.y + (focusCentre.y - focus.y / 2) * scale;
        EXPECT_EQ(focusTop <= half.y + 0.01f && focusFoot >= -half.y - 0.01f, c.focusWhole) << where;
    }
    // A phone, whose screen holds the focus at the picture's own size, sees the picture centred and unscaled.
    Node& phone = Box("phone", {1080, 1920});
    Node& node = Box("backdrop", picture, &phone);
    auto& fitter = node.Add<BackdropFitter>();
    fitter.focusSize = focus;
    fitter.focusCentre = focusCentre;
    fitter.Fit();
    // At scale 1 the focus foot is at -186 - 774 = -960, exactly the foot of a 1920 screen, so no
    // shift is needed.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    EXPECT_EQ(node.Get<RectTransform>()->AnchoredPosition(), glm::vec2(0));
    // A tablet is shown the focus from edge to edge.
    phone.Get<RectTransform>()->SetSize({1080, 1440});
    fitter.Fit();
    // The focus height now sets the scale, about 0.930, which is still above the 0.818 needed to
    // cover the width.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1440.0f / 1548.0f);
}

TEST_F(Layouts, DeveloperCamerasLetterboxToTheDebugHeightAndTheEditorShowsAtLeastItsOwn) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "only developer builds frame a debug screen";
    const float designHeight = static_cast<float>(ScreenU::DesignSize_Height());
    // If the design were no taller than 1728, the editor's minimum would leave no bars and its
    // case would prove nothing.
    ASSERT_GT(designHeight, 1728.0f);
    struct Case {
        const char* scene;
        int32_t height;
        glm::vec4 viewport;
    };
    const auto letterbox = [&](float height) {
        // The viewport holds left, bottom, right and top as shares. For a design height of 1920,
        // 1728 is a share of 0.9, so the band runs from 0.05 to 0.95.
        const float share = height / designHeight;
        return glm::vec4(0, (1 - share) / 2, 1, (1 - share) / 2 + share);
    };
    const Case cases[] = {
        {"MainScene", 1000, letterbox(1000)},
        {"MainScene", 0, {0, 0, 1, 1}},
        // The editor never frames less than its own height, and with no debug height keeps the full view.
        {"LevelEditScene", 1000, letterbox(1728)},
        {"LevelEditScene", 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        // Set before the camera node wakes, because the expected viewport depends on the scene and
        // is checked without running a frame.
        SceneMgr::Instance()->targetSceneName = c.scene;
        Node& node = world.CreateNode("camera");
        node.SetActive(false);
        auto& camera = node.Add<CameraView>();
        node.Add<FitCamera>().forceCameraRectHeight = c.height;
        node.SetActive(true);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(camera.viewport[k], c.viewport[k], 1e-4f) << c.scene << " " << c.height << " " << k;
    }
}

}  // namespace
}  // namespace vr

#include "ui/widgets/ChangeSprite.h"

namespace vr {
namespace {

TEST_F(Layouts, SpriteSwitcherIgnoresIndicesAndNamesOutsideItsSet) {
    Node& node = world.CreateNode("badge");
    auto& image = node.Add<Image>();
    image.picture = "art/icons/Coin";
    // Its set is read as it wakes.
    node.SetActive(false);
    auto& change = node.Add<ChangeSprite>();
    change.sprites = "art/icons/Heart|art/icons/Star";
    node.SetActive(true);
    // The set has indices 0 and 1, so these are the nearest ones outside it on either side. Coin
    // is not in the set, so any switch would show.
    for (int index : {-1, 2}) change.ChangeImageToIndex(index, false);
    EXPECT_EQ(image.picture, "art/icons/Coin");
    change.ChangeImageToIndex(1, false);
    EXPECT_EQ(image.picture, "art/icons/Star");
    change.ChangeImageToName("Nothing", false);
    EXPECT_EQ(image.picture, "art/icons/Star");
    // A switch that finds its picture also turns a disabled image back on.
    image.SetEnabled(false);
    // Names are matched by the last part of the path, without its folders.
    change.ChangeImageToName("Heart", false);
    EXPECT_EQ(image.picture, "art/icons/Heart");
    EXPECT_TRUE(image.Enabled());
}

// A switch that sizes the image to its picture takes the size of the picture it switched to, never of the one
// it showed before, also before any frame has drawn the new one.
TEST_F(Layouts, SpriteSwitcherSizesTheImageToThePictureItSwitchedTo) {
    // A size of 1 x 1 matches neither picture, so a sizing that did nothing would be caught.
    Node& node = Box("badge", {1, 1});
    auto& image = node.Add<Image>();
    image.picture = "art/ui/Banner";
    node.SetActive(false);
    auto& change = node.Add<ChangeSprite>();
    change.sprites = "art/ui/Banner|art/ui/Clock";
    node.SetActive(true);
    PictureLibrary& pictures = app.GetEngine().Pictures();
    // Both pictures must exist in the library, as the results of Find are dereferenced here.
    const glm::vec2 banner = pictures.Find("art/ui/Banner")->size, clock = pictures.Find("art/ui/Clock")->size;
    // With equal sizes the test could not tell which picture the image was sized to.
    ASSERT_NE(banner, clock);
    change.NativeSize();
    EXPECT_EQ(node.Get<RectTransform>()->Size(), banner);
    change.ChangeImageToName("Clock", true);
    EXPECT_EQ(node.Get<RectTransform>()->Size(), clock);
    change.ChangeImageToIndex(0, true);
    EXPECT_EQ(node.Get<RectTransform>()->Size(), banner);
}

}  // namespace
}  // namespace vr
