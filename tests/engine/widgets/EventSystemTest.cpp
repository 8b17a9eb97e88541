#include "UiFixture.h"
#include "engine/assets/PictureLibrary.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace vr::test {
namespace {

using J = std::vector<std::string>;

TEST_F(UiTest, RaycastTakesTheTopCanvasThenTheLastSibling) {
    Box(*canvas, "back", {0, 0}, {400, 400});
    Box(*canvas, "front", {0, 0}, {200, 200});
    EXPECT_EQ(TopAt({0, 0}), "front");
    EXPECT_EQ(TopAt({150, 0}), "back");

    Node& popup = world.CreateNode("Popup");
    popup.Add<Canvas>().sortingOrder = 100;
    Box(popup, "dialog", {0, 0}, {300, 300});
    EXPECT_EQ(TopAt({0, 0}), "dialog");
    // An order changed at run time counts at once, and a nested canvas with its own order rises over its parent's.
    popup.Get<Canvas>()->SetSortingOrder(-5);
    EXPECT_EQ(TopAt({0, 0}), "front");
    Node& raised = Box(*canvas->Child(0), "raised", {0, 0}, {50, 50});
    auto& nested = raised.Add<Canvas>();
    EXPECT_EQ(TopAt({0, 0}), "front");  // inside its parent canvas it is drawn where it sits
    nested.overrideSorting = true;
    nested.sortingOrder = 0;
    EXPECT_EQ(TopAt({0, 0}), "raised");  // a canvas of its own comes after its parent's at the same order
}

// What cannot be hit (a label with neither image nor target, a node holding only children) leaves the order of what
// can as the tree gives it; an image's box is its rectangle's, or its own size on a node without one.
TEST_F(UiTest, NodesThatCannotBeHitLeaveTheOrderOfThoseThatCan) {
    Box(*canvas, "back", {0, 0}, {400, 400});
    canvas->AddChild("label").Add<RectTransform>().SetSizeDelta({400, 400});
    Node& group = canvas->AddChild("group");
    group.Add<RectTransform>().SetSizeDelta({400, 400});
    Box(group, "middle", {0, 0}, {300, 300});
    canvas->AddChild("bare");
    canvas->AddChild("sized").Add<Image>().size = {100, 100};
    EXPECT_EQ(TopAt({0, 0}), "sized");
    EXPECT_EQ(TopAt({120, 0}), "middle");
    EXPECT_EQ(TopAt({180, 0}), "back");
    Box(*canvas, "front", {0, 0}, {50, 50});
    canvas->AddChild("after");
    EXPECT_EQ(TopAt({0, 0}), "front");
    EXPECT_EQ(TopAt({40, 0}), "sized");
    EXPECT_EQ(events.RaycastAll(Screen({0, 0})).size(), 4u);
}

// A raycast starts its walk at the canvases and never walks the world's pieces, yet the nodes above a canvas still
// decide whether it is reached, each change counting at the next raycast with no frame between.
TEST_F(UiTest, ACanvasAmongTheWorldsNodesIsReachedAsTheNodesAboveItDecide) {
    Node& board = world.CreateNode("Board");
    for (int i = 0; i < 3; ++i) board.AddChild("piece").AddChild("pose");
    Node& holder = board.AddChild("holder");
    Node& popup = holder.AddChild("Popup");
    popup.Add<Canvas>().sortingOrder = 10;
    Box(popup, "score", {0, 0}, {100, 100});
    Node& inner = popup.AddChild("Inner");
    inner.Add<Canvas>();
    Box(inner, "badge", {300, 0}, {100, 100});
    Box(*canvas, "under", {0, 0}, {1000, 1000});
    ASSERT_EQ(TopAt({0, 0}), "score");

    auto* group = &holder.Add<CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    const Case cases[] = {
        {"above it inactive", [&] { holder.SetActive(false); }, [&] { holder.SetActive(true); }},
        {"above it parked far behind", [&] { holder.SetLocalPosition(glm::vec3(0, 0, -100000)); },
         [&] { holder.SetLocalPosition(glm::vec3(0)); }},
        {"a group above at zero alpha", [&] { group->alpha = 0; }, [&] { group->alpha = 1; }},
        {"a group above lets rays through", [&] { group->blocksRaycasts = false; },
         [&] { group->blocksRaycasts = true; }},
        {"above it shrunk to nothing", [&] { board.SetLocalScale(glm::vec3(1, 0, 1)); },
         [&] { board.SetLocalScale(1.0f); }},
        {"moved under a node that is off",
         [&] {
             Node& shelf = board.AddChild("shelf");
             shelf.SetActive(false);
             popup.SetParent(&shelf);
         },
         [&] { popup.SetParent(&holder); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(TopAt({0, 0}), "under") << c.what;
        EXPECT_EQ(TopAt({300, 0}), "under") << c.what;
        c.undo();
        EXPECT_EQ(TopAt({0, 0}), "score") << c.what;
        EXPECT_EQ(TopAt({300, 0}), "badge") << c.what;
        board.Child(0)->SetActive(!board.Child(0)->ActiveSelf());  // what is shown changes between the cases too
    }
    // A canvas switched off is walked through: the canvas inside it takes rays as a canvas of its own.
    popup.Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(TopAt({0, 0}), "under");
    EXPECT_EQ(TopAt({300, 0}), "badge");
    popup.Get<Canvas>()->SetEnabled(true);
    EXPECT_EQ(TopAt({0, 0}), "score");
    EXPECT_TRUE(events.RaycastAll(Screen({0, 0}), &holder).size() == 1u) << "only what is outside the ignored node";
}

// The canvases a raycast starts from are kept while the world's pieces come and go, and follow every change that
// brings a canvas in, takes one away or hides one, however few nodes it moves.
TEST_F(UiTest, TheCanvasesARaycastStartsFromFollowEachChangeAmongTheMovingPieces) {
    Box(*canvas, "under", {0, 0}, {1000, 1000});
    Node& board = world.CreateNode("Board");
    std::vector<Node*> movers;
    for (int i = 0; i < 4; ++i) movers.push_back(&board.AddChild("piece").AddChild("pose"));
    Node& first = board.AddChild("first");
    Node& second = board.AddChild("second");
    second.SetActive(false);
    Node& third = board.AddChild("third");
    Node& shelf = world.CreateNode("Shelf");
    shelf.SetActive(false);
    Node& popup = shelf.AddChild("Popup");
    popup.Add<Canvas>().sortingOrder = 10;
    Box(popup, "badge", {0, 0}, {100, 100});
    size_t turn = 0;
    // Pieces turn on and off between the steps, as a board's do every frame.
    auto topAfterPlay = [&] {
        Node* piece = movers[turn++ % movers.size()];
        piece->SetActive(!piece->ActiveSelf());
        return TopAt({0, 0});
    };
    ASSERT_EQ(topAfterPlay(), "under");

    Node& lit = first.AddChild("lit");
    lit.Add<Canvas>().sortingOrder = 5;
    Box(lit, "glow", {0, 0}, {100, 100});
    EXPECT_EQ(topAfterPlay(), "glow") << "a canvas made inside a piece";
    popup.SetParent(&second);
    EXPECT_EQ(topAfterPlay(), "glow") << "one moved onto a piece that is off";
    second.SetActive(true);
    EXPECT_EQ(topAfterPlay(), "badge") << "that piece turned on";
    popup.SetLocalPosition(glm::vec3(0, 0, EventSystem::kHiddenZ));
    EXPECT_EQ(topAfterPlay(), "glow") << "parked out of sight";
    popup.SetLocalPosition(glm::vec3(0));
    EXPECT_EQ(topAfterPlay(), "badge") << "back in sight";
    world.DestroyImmediate(*popup.Get<Canvas>());
    EXPECT_EQ(topAfterPlay(), "glow") << "its canvas taken away";
    world.DestroyImmediate(lit);
    EXPECT_EQ(topAfterPlay(), "under") << "the other destroyed";
    third.Add<Canvas>().sortingOrder = 20;
    Box(third, "mark", {0, 0}, {100, 100});
    EXPECT_EQ(topAfterPlay(), "mark") << "a canvas added to a piece as it stands";
}

// The walk carries the pointer down the tree one level at a time: turns, scales and moves above a box, outside its
// canvas as well as inside, all count, and a point just off the box's short side misses it.
TEST_F(UiTest, ABoxUnderTurnedScaledAndMovedParentsIsHitWhereItShows) {
    Box(*canvas, "under", {0, 0}, {1080, 1920});
    Node& carrier = world.CreateNode("Carrier");
    carrier.SetLocalPosition(glm::vec3(1.0f, 0.5f, 0.0f));
    carrier.SetLocalRotation(90.0f);
    carrier.SetLocalScale(2.0f);
    Node& hud = carrier.AddChild("Hud");
    auto& hudCanvas = hud.Add<Canvas>();
    hudCanvas.overrideSorting = true;
    hudCanvas.sortingOrder = 5;
    Node& panel = hud.AddChild("Panel");
    panel.SetLocalPosition(glm::vec3(0.3f, -0.2f, 0.0f));
    panel.SetLocalRotation(30.0f);
    panel.SetLocalScale(glm::vec3(0.5f, 1.5f, 1.0f));
    Node& gem = Box(panel, "gem", {40, 10}, {60, 20});

    // Design pixels from the canvas centre of a point in the gem's own space, given as shares of its box's halves.
    const Rect box = gem.Get<Image>()->LocalBounds();
    auto design = [&](glm::vec2 share) {
        const glm::vec2 local = box.Center() + share * box.Size() * 0.5f;
        const glm::vec2 screen = Canvas::WorldToScreen(glm::vec2(gem.LocalToWorld(glm::vec3(local, 0.0f))));
        return glm::vec2(screen.x - 540.0f, 960.0f - screen.y);
    };
    EXPECT_EQ(TopAt(design({0, 0})), "gem");
    EXPECT_EQ(TopAt(design({0.8f, 0.8f})), "gem");
    EXPECT_EQ(TopAt(design({-0.8f, -0.8f})), "gem");
    EXPECT_EQ(TopAt(design({0, 1.5f})), "under");
    EXPECT_EQ(TopAt(design({1.2f, 0})), "under");
}

TEST_F(UiTest, HiddenFadedAndPassThroughObjectsAreNotHit) {
    Box(*canvas, "under", {0, 0}, {400, 400});
    struct Case {
        const char* what;
        void (*hide)(Node&);
    };
    const Case cases[] = {
        {"inactive", [](Node& n) { n.SetActive(false); }},
        {"parked far behind", [](Node& n) { n.SetLocalPosition(glm::vec3(n.LocalPosition().x, 0, -100000)); }},
        {"group at zero alpha", [](Node& n) { n.Add<CanvasGroup>().alpha = 0; }},
        {"group lets rays through", [](Node& n) { n.Add<CanvasGroup>().blocksRaycasts = false; }},
        {"not a target", [](Node& n) { n.Add<RaycastTarget>().target = false; }},
    };
    for (const Case& c : cases) {
        Node& top = Box(*canvas, "top", {0, 0}, {200, 200});
        EXPECT_EQ(TopAt({0, 0}), "top") << c.what;
        c.hide(top);
        EXPECT_EQ(TopAt({0, 0}), "under") << c.what;
        world.DestroyImmediate(top);
    }
}

// A button shrunk away on either axis takes no press, nor does what it holds, though the point falls on its centre;
// one growing in from nothing takes presses from its first frame above zero.
TEST_F(UiTest, WhatIsShrunkToNothingTakesNoPress) {
    Box(*canvas, "under", {0, 0}, {400, 400});
    Node& button = Box(*canvas, "button", {0, 0}, {200, 200});
    Box(button, "label", {0, 0}, {100, 100});
    Log(button);
    for (const glm::vec3 flat : {glm::vec3(0, 1, 1), glm::vec3(1, 0, 1), glm::vec3(0)}) {
        button.SetLocalScale(flat);
        EXPECT_EQ(TopAt({0, 0}), "under");
        Tap({0, 0});
        EXPECT_TRUE(log.empty());
    }
    button.SetLocalScale(0.01f);
    EXPECT_EQ(TopAt({0, 0}), "label");
    Tap({0, 0});
    EXPECT_EQ(log, (J{"button.Enter", "button.Down", "button.Up", "button.Click"}));
}

TEST_F(UiTest, AFullScreenBlockerSwallowsPressesOverWhatIsBelow) {
    Node& button = Box(*canvas, "button", {0, 0}, {200, 200});
    Log(button);
    Node& dim = canvas->AddChild("dim");
    dim.Add<TouchBlocker>();
    EXPECT_EQ(TopAt({500, 900}), "dim");
    Tap({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(UiTest, ReleaseGoesToThePressedObjectAndPrecedesTheClick) {
    Node& a = Box(*canvas, "a", {0, 0}, {200, 200});
    Node& b = Box(*canvas, "b", {300, 0}, {200, 200});
    Log(a, kPointerDown | kPointerUp | kPointerClick);
    Log(b, kPointerDown | kPointerUp | kPointerClick);
    Tap({0, 0});
    EXPECT_EQ(log, (J{"a.Down", "a.Up", "a.Click"}));

    log.clear();
    Press({0, 0});
    Frame();
    Release({300, 0});  // let go over another button
    Frame();
    EXPECT_EQ(log, (J{"a.Down", "a.Up"}));
}

TEST_F(UiTest, ADragNeverClicksAndEndsNamingWhatIsUnderThePointer) {
    Node& cell = Box(*canvas, "cell", {0, 0}, {200, 200});
    Node& piece = Box(cell, "piece", {0, 0}, {100, 100});
    Node& target = Box(*canvas, "target", {0, 400}, {200, 200});
    PointerLog& drag = Log(cell);
    // The piece follows the pointer, as a dragged piece does; it must not hide what it is dropped on.
    Press({0, 0});
    Frame();
    for (int i = 1; i <= 4; ++i) {
        MoveTo({0, 100.0f * i});
        piece.Get<RectTransform>()->SetAnchoredPosition({0, 100.0f * i});
        Frame();
    }
    Release({0, 400});
    Frame();
    // While it is dragged the cell is not under the pointer for anyone, itself included.
    EXPECT_EQ(log, (J{"cell.Enter", "cell.Down", "cell.BeginDrag", "cell.Drag", "cell.Exit", "cell.Drag", "cell.Drag",
                      "cell.Drag", "cell.Up", "cell.EndDrag"}));
    EXPECT_EQ(drag.endedOver, "target");
    EXPECT_NEAR(drag.dragDelta.y, 400.0f, 0.01f);  // y up
    (void)target;
}

TEST_F(UiTest, ADragThatStartsOnAButtonLetsTheButtonGoAndScrollsTheList) {
    Node& list = Box(*canvas, "list", {0, 0}, {600, 600});
    Log(list, kBeginDrag | kDrag | kEndDrag);
    Node& button = Box(list, "button", {0, 0}, {200, 200});
    Log(button, kPointerDown | kPointerUp | kPointerClick);
    DragPath({0, 0}, {0, 60});
    EXPECT_EQ(log, (J{"button.Down", "button.Up", "list.BeginDrag", "list.Drag", "list.Drag", "list.Drag", "list.Drag",
                      "list.Drag", "list.EndDrag"}));
    // A small move is still a tap.
    log.clear();
    Press({0, 0});
    MoveTo({4, 3});
    Release({4, 3});
    Frame();
    EXPECT_EQ(log, (J{"button.Down", "button.Up", "button.Click"}));
}

TEST_F(UiTest, PressStateSelectionAndBack) {
    Node& button = Box(*canvas, "button", {0, 0}, {200, 200});
    Log(button, kPointerDown | kPointerClick);
    Press({0, 0});
    Frame();
    EXPECT_TRUE(events.PointerBeganOverUi());
    EXPECT_EQ(events.Selected(), &button);
    Release({0, 0});
    Press({500, 900});  // the board's part of the screen
    events.Process(input);
    EXPECT_TRUE(events.PointerDownThisFrame());
    EXPECT_FALSE(events.PointerBeganOverUi());
    EXPECT_EQ(events.Selected(), nullptr);
    input.EndFrame();

    Node& window = world.CreateNode("window");
    Node& other = world.CreateNode("other");
    int windowBacks = 0, otherBacks = 0;
    events.AddBackListener(OwnedCallback<>(other, [&] { ++otherBacks; }));
    events.AddBackListener(OwnedCallback<>(window, [&] { ++windowBacks; }));
    input.InjectKey("Escape", true);
    Frame();
    EXPECT_EQ(windowBacks, 1);
    EXPECT_EQ(otherBacks, 0);
    // A Back that a listener took is not there for the screens that look for one themselves.
    EXPECT_FALSE(events.BackPressedThisFrame());
    world.Destroy(window);
    Frame();
    input.InjectKey("Escape", true);
    Frame();
    EXPECT_EQ(otherBacks, 1);
    world.Destroy(other);
    Frame();
    input.InjectKey("Escape", true);
    Frame();
    EXPECT_TRUE(events.BackPressedThisFrame());
}

TEST_F(UiTest, TheScreenLocatorFindsABoxCentre) {
    Node& button = Box(*canvas, "button", {100, -200}, {200, 100});
    button.Get<RectTransform>()->SetPivot({0, 0});
    auto at = events.ScreenPointOf(button);
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 540 + 100 + 100, 0.01f);
    EXPECT_NEAR(at->y, 960 + 200 - 50, 0.01f);
    button.SetActive(false);
    EXPECT_FALSE(events.ScreenPointOf(button));
}

// A round button is pressed only where it shows, when its target asks for an alpha threshold.
TEST_F(UiTest, AnAlphaThresholdLeavesTheCornersOfARoundPictureUnhit) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / fmt::format("vr-alpha-hit-{}", ::getpid());
    fs::create_directories(folder / "assets/art");
    std::ofstream(folder / "assets/art/Palette.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <rect class="swatch" id="white" width="10" height="10" fill="#ffffff"/></svg>)";
    std::ofstream(folder / "assets/art/Round.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <circle cx="50" cy="50" r="50" fill="#e8304f"/></svg>)";
    PictureLibrary::Options options;
    options.root = folder / "assets";
    PictureLibrary library(options);
    EventSystem picky(world, &library);
    const Picture* round = library.Find("art/Round");
    ASSERT_NE(round, nullptr);

    Node& button = Box(*canvas, "round", {0, 0}, {100, 100});
    button.Get<Image>()->SetPicture(round, "art/Round");
    EXPECT_EQ(picky.Raycast(Screen({45, 45})), &button);  // without a threshold the whole box counts
    button.Add<RaycastTarget>().alphaThreshold = 0.1f;
    EXPECT_EQ(picky.Raycast(Screen({45, 45})), nullptr);
    EXPECT_EQ(picky.Raycast(Screen({0, 0})), &button);
    EXPECT_EQ(picky.Raycast(Screen({30, -30})), &button);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vr::test
