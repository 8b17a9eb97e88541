/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a node's
 * place and size, and how the canvas, the safe area and drawing build on that. A canvas takes up a
 * new screen size when the world ticks, so a test that changes the screen ticks before it reads.
 * The screen setting is static and outlives a test, so it is put back afterwards. Changes to a box
 * itself are read back at once, without a tick. Local values are design pixels; world values are a
 * hundredth of them on a canvas at its usual scale.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"

namespace vr::test {
namespace {

// Counts the notices a box's node gets, so that a test can tell one per change from none or
// several.
class RectWatcher : public Component {
    VR_COMPONENT(RectWatcher, Component)
public:
    int changes = 0;

protected:
    void OnRectChanged() override { ++changes; }
};

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct RectTest : testing::Test {
    World world;
    Node* canvasNode = nullptr;
    void SetUp() override {
        // Set before the canvas is added, so that the canvas has its 1080 x 1920 without a tick.
        UiScreen::Set({1080, 1920});
        canvasNode = &world.CreateNode("Canvas");
        canvasNode->Add<Canvas>();
    }
    // With equal anchors, size is the box's own size. With anchors from {0, 0} to {1, 1} it is
    // added to the parent's, so {-20, -20} makes a box 20 smaller each way.
    RectTransform& Child(Node& parent, glm::vec2 min, glm::vec2 max, glm::vec2 pivot, glm::vec2 size) {
        Node& n = parent.AddChild("child");
        auto& rect = n.Add<RectTransform>();
        rect.SetAnchors(min, max);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(RectTest, CanvasFillsTheDesignSizeAtAHundredPixelsAUnit) {
    struct Case {
        glm::ivec2 screen;
        int height;
    };
    // The width stays 1080, so the height is the screen's height x 1080 / its width: 1280 x 1.5 =
    // 1920, and 1777 x 1.08 = 1919.16, which becomes the whole number 1919.
    for (Case c : {Case{{720, 1280}, 1920}, Case{{1080, 2400}, 2400}, Case{{1000, 1777}, 1919}}) {
        UiScreen::Set(c.screen);
        world.Tick(0.016f);
        // Out of the frame loop between changes of the screen, and woken by each.
        EXPECT_TRUE(canvasNode->Get<Canvas>()->Resting());
        auto* rect = canvasNode->Get<RectTransform>();
        EXPECT_EQ(rect->Size(), glm::vec2(1080.0f, static_cast<float>(c.height)));
        EXPECT_FLOAT_EQ(canvasNode->LossyScale().x, 0.01f);
        ExpectVec(Canvas::ScreenToWorld(glm::vec2(c.screen) * 0.5f), {0.0f, 0.0f});
        // Screen pixel (0, 0) is the top left while world y runs up. Half of 1080 at 0.01 is 5.4,
        // and height / 200 is half the height at 0.01.
        ExpectVec(Canvas::ScreenToWorld({0.0f, 0.0f}), {-5.4f, c.height / 200.0f});
    }
    UiScreen::Set({1080, 1920});
}

// A canvas laid out for at least a phone's height keeps that height on a shorter screen, a tablet's, and is drawn
// smaller and wider, still filling the screen; on a screen as tall or taller it is the screen's own.
TEST_F(RectTest, ACanvasWithAMinimumHeightShrinksToFitIt) {
    auto* canvas = canvasNode->Get<Canvas>();
    canvas->minDesignHeight = 1920.0f;
    struct Case {
        glm::ivec2 screen;
        glm::vec2 size;
        float scale;
    };
    // On 1536 x 2048 a width of 1080 would give a height of 1440, under the minimum. The height
    // becomes 1920, the width 1920 x 1536 / 2048 = 1440 and the scale 0.01 x 1440 / 1920 = 0.0075,
    // so the canvas still covers 10.8 x 14.4 world units.
    for (Case c : {Case{{1536, 2048}, {1440, 1920}, 0.0075f}, Case{{1080, 2400}, {1080, 2400}, 0.01f}}) {
        UiScreen::Set(c.screen);
        world.Tick(0.016f);
        ExpectVec(canvasNode->Get<RectTransform>()->Size(), c.size);
        EXPECT_FLOAT_EQ(canvasNode->LossyScale().x, c.scale);
        ExpectVec(Canvas::ScreenToWorld({0.0f, 0.0f}), c.size * c.scale * glm::vec2(-0.5f, 0.5f));
    }
    UiScreen::Set({1080, 1920});
}

TEST_F(RectTest, CornerAnchorsPlaceThePivotFromTheParentsCorner) {
    RectTransform& rect = Child(*canvasNode, {0, 1}, {0, 1}, {0, 1}, {200, 100});
    rect.SetAnchoredPosition({10, -20});
    // The canvas's top left corner is (-540, 960) from its centre; adding (10, -20) gives the
    // pivot's place.
    ExpectVec(glm::vec2(rect.GetNode().LocalPosition()), {-530, 940});
    // Measured from the pivot: with the pivot at the top left, the box runs right and down from
    // it.
    EXPECT_EQ(rect.LocalRect(), (Rect{{0, -100}, {200, 0}}));
    auto corners = rect.WorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right.
    ExpectVec(glm::vec2(corners[0]), {-5.3f, 8.4f});
    ExpectVec(glm::vec2(corners[2]), {-3.3f, 9.4f});
    EXPECT_TRUE(rect.ContainsWorldPoint({-4.0f, 9.0f}));
    EXPECT_FALSE(rect.ContainsWorldPoint({-5.4f, 9.0f}));
}

TEST_F(RectTest, StretchedBoxKeepsItsOffsetsWhenTheParentResizes) {
    Node& panel = canvasNode->AddChild("panel");
    auto& parent = panel.Add<RectTransform>();
    parent.SetSizeDelta({1080, 1920});
    RectTransform& rect = Child(panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto& watcher = rect.GetNode().Add<RectWatcher>();
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // Insets of 10 and 30 take 40 off the width, 20 and 40 take 60 off the height, and the centre
    // shifts by (10 - 30) / 2 and (20 - 40) / 2.
    ExpectVec(rect.Size(), {1040, 1860});
    ExpectVec(glm::vec2(rect.GetNode().LocalPosition()), {-10, -10});
    int before = watcher.changes;

    parent.SetSizeDelta({1000, 1000});
    ExpectVec(rect.Size(), {960, 940});
    ExpectVec(rect.OffsetMin(), {10, 20});
    ExpectVec(rect.OffsetMax(), {-30, -40});
    // One resize of the parent must give exactly one notice, though both width and height changed.
    EXPECT_EQ(watcher.changes, before + 1);

    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
    // A stretched box stores its difference from the parent, 500 - 1000 = -500. The vertical -60
    // left by the offsets is untouched.
    ExpectVec(rect.SizeDelta(), {-500, -60});
    EXPECT_FLOAT_EQ(rect.Width(), 500);
}

// A box's size is kept between frames: every change above it must reach it, whichever way the tree changes.
TEST_F(RectTest, StretchedBoxFollowsEveryChangeAboveIt) {
    // Writes the size through the field's address and so goes round SetSizeDelta(); the boxes
    // below must follow all the same.
    struct SizeWriter final : FieldVisitor {
        glm::vec2 value;
        void Visit(std::string_view name, const FieldRef& field) override {
            if (name == "size" && field.type == FieldType::Vec2) *static_cast<glm::vec2*>(field.data) = value;
        }
    };
    RectTransform& panel = Child(*canvasNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400.0f, 300.0f});
    RectTransform& other = Child(*canvasNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 100.0f});
    // The box is destroyed below and its node lives on: hold the node, not the box.
    Node& holder = other.GetNode();
    RectTransform& middle = Child(panel.GetNode(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    RectTransform& inner = Child(middle.GetNode(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-20.0f, -20.0f});
    auto sizeAfter = [&](const std::function<void()>& change) {
        (void)inner.Size();  // asked before, so a kept answer would show
        change();
        return inner.Size();
    };
    // The middle box adds nothing of its own, so the inner one is 20 smaller each way than
    // whatever box the middle one hangs in.
    ExpectVec(inner.Size(), {380.0f, 280.0f});
    ExpectVec(sizeAfter([&] { panel.SetSizeDelta({500.0f, 200.0f}); }), {480.0f, 180.0f});
    // The inner box keeps its own parent here; what changes is the box above that parent, now 100
    // x 100.
    ExpectVec(sizeAfter([&] { middle.GetNode().SetParent(&other.GetNode()); }), {80.0f, 80.0f});
    ExpectVec(sizeAfter([&] {
                  SizeWriter writer;
                  writer.value = {60.0f, 40.0f};
                  static_cast<Component&>(other).VisitFields(writer);  // as templates reach it
              }),
              {40.0f, 20.0f});
    // This destroys the component, not the node. With no box above to stretch over, the inner size
    // is its delta alone.
    ExpectVec(sizeAfter([&] { world.Destroy(other); }), {-20.0f, -20.0f});
    world.Tick(0.016f);
    ExpectVec(inner.Size(), {-20.0f, -20.0f});
    // A box attached to a node that sleeps is not woken, yet the boxes below it take its size at once.
    holder.SetActive(false);
    // The clone carries the panel's present 500 x 200, hence 480 x 180 below it.
    auto copied = panel.Clone();
    ExpectVec(sizeAfter([&] { holder.Attach(std::move(copied)); }), {480.0f, 180.0f});
    Node& copy = world.Instantiate(holder, canvasNode);
    // Child() names both levels "child". The copy has boxes of its own, so resizing it below
    // changes its inner box and leaves the original's alone.
    RectTransform& copiedInner = *copy.Find("child/child")->Get<RectTransform>();
    ExpectVec(copiedInner.Size(), {480.0f, 180.0f});
    copy.Get<RectTransform>()->SetSizeDelta({220.0f, 120.0f});
    ExpectVec(copiedInner.Size(), {200.0f, 100.0f});
    ExpectVec(inner.Size(), {480.0f, 180.0f});
}

TEST_F(RectTest, AnchoredPositionFollowsTheNodeAndSurvivesAnchorAndPivotChanges) {
    RectTransform& rect = Child(*canvasNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    rect.GetNode().SetLocalPosition(glm::vec2(30, 40));  // a tween moves the node
    ExpectVec(rect.AnchoredPosition(), {30, 40});
    // The new anchor is at (540, -960) from the centre. The anchored position is what is kept, so
    // the node itself moves to (570, -920).
    rect.SetAnchors({1, 0}, {1, 0});  // bottom right corner of 1080 x 1920
    ExpectVec(rect.AnchoredPosition(), {30, 40});
    ExpectVec(glm::vec2(rect.GetNode().LocalPosition()), {570, -920});
    rect.SetPivot({1, 0});
    ExpectVec(rect.AnchoredPosition(), {30, 40});
    // The pivot stayed put and the box shifted round it, so it now lies to the left of the pivot
    // and above it.
    EXPECT_EQ(rect.LocalRect(), (Rect{{-100, 0}, {0, 100}}));
}

TEST_F(RectTest, ReparentingKeepsTheWorldPlaceAndCopiesKeepTheirAnchoredPosition) {
    Node& left = canvasNode->AddChild("left");
    auto& leftRect = left.Add<RectTransform>();
    leftRect.SetSizeDelta({400, 400});
    leftRect.SetAnchoredPosition({-200, 0});
    RectTransform& item = Child(*canvasNode, {0, 1}, {0, 1}, {0.5f, 0.5f}, {50, 50});
    item.SetAnchoredPosition({100, -100});
    glm::vec3 before = item.GetNode().WorldPosition();
    // With true the world place is kept and the anchored position worked out afresh: the item is
    // at (-440, 860), the new parent's top left corner at (-400, 200), and the difference is (-40,
    // 660).
    item.GetNode().SetParent(&left, true);
    ExpectVec(glm::vec2(item.GetNode().WorldPosition()), glm::vec2(before));
    // Anchored now to the top-left corner of the 400 x 400 box centred at (-200, 0).
    ExpectVec(item.AnchoredPosition(), {100 - 540 + 400, -100 + 960 - 200});

    Node& copy = world.Instantiate(item.GetNode(), canvasNode);
    // A copy keeps the anchored position instead of the world place, so this one is measured from
    // the canvas's corner.
    ExpectVec(copy.Get<RectTransform>()->AnchoredPosition(), item.AnchoredPosition());
}

TEST_F(RectTest, SafeAreaKeepsItsBoxClearOfTheNotch) {
    UiScreen::Set({1080, 2400});
    UiScreen::SetSafeArea({{0, 60}, {1080, 2280}});  // from the bottom: 60 below, 120 above
    world.Tick(0.016f);
    Node& safe = canvasNode->AddChild("SafeArea");
    safe.Add<SafeArea>();
    auto* rect = safe.Get<RectTransform>();
    EXPECT_EQ(rect->Size(), glm::vec2(1080, 2220));
    // The anchors carry the inset, so the anchored position stays 0 while the node itself moves.
    EXPECT_NEAR(rect->AnchoredPosition().y, 0, 1e-3f);
    EXPECT_NEAR(safe.LocalPosition().y, -30, 1e-3f);  // the box's centre moves down by half of 120 - 60
    EXPECT_FLOAT_EQ(UiScreen::SafeTopOffset(), (2220.0f - 2400.0f) * 0.5f);
    // Reset() drops the safe area too, so the box fills the canvas again.
    UiScreen::Reset({1080, 1920});
    world.Tick(0.016f);
    EXPECT_EQ(rect->Size(), glm::vec2(1080, 1920));
}

TEST(CanvasDrawing, TheUiCameraDrawsTheCanvasesAndTheWorldCameraTheRest) {
    UiScreen::Reset({1080, 1920});
    World world;
    Node& button = Canvas::Screen(world).GetNode().AddChild("button");
    button.Add<RectTransform>().SetSizeDelta({200, 100});
    button.Add<Image>();
    Node& board = world.CreateNode("Board");
    board.Add<CameraView>().orthographicSize = 9.6f;
    board.AddChild("piece").Add<Image>().size = {1, 1};
    world.Tick(0.016f);

    Renderer renderer(nullptr);
    SceneRenderer scene(renderer, nullptr);
    scene.Draw(world, {1080, 1920});
    EXPECT_EQ(scene.Cameras().size(), 2u);
    // Two images give two quads; a camera that also drew the other's image would raise the count.
    EXPECT_EQ(renderer.LastFrame().quads, 2);  // each drawn once, by its own camera
}

}  // namespace
}  // namespace vr::test
