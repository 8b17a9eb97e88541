#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "RenderFixture.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/Masks.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

namespace vr::test {
namespace {

namespace fs = std::filesystem;

// A 64x64 target seen by a camera 2 units tall: one unit is 32 pixels, the origin is the centre.
class ScenePixels : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        CameraView& camera = world_.CreateNode("Camera").Add<CameraView>();
        camera.orthographicSize = 1.0f;
        camera_ = &camera;
        scene_ = std::make_unique<SceneRenderer>(GetRenderer(), library_.get());
    }

    // A flat square, `size` units wide, at `at`.
    Image& Square(const std::string& name, glm::vec2 at, float size, Color color, Node* parent = nullptr) {
        Node& node = world_.CreateNode(name, parent);
        node.SetLocalPosition(at);
        Image& image = node.Add<Image>();
        image.size = {size, size};
        image.color = color;
        return image;
    }

    Bitmap DrawScene() {
        scene_->Draw(world_, kSize);
        return GetRenderer().Capture();
    }

    World world_;
    CameraView* camera_ = nullptr;
    std::unique_ptr<PictureLibrary> library_;
    std::unique_ptr<SceneRenderer> scene_;
};

TEST_F(ScenePixels, SortingOrderWinsOverTreeOrderAndTiesKeepTheTree) {
    Square("a", {0, 0}, 1, {1, 0, 0, 1}).sortingOrder = 5;
    Square("b", {0, 0}, 1, {0, 1, 0, 1});
    Square("c", {0.5f, 0}, 1, {0, 0, 1, 1});  // same order as b, later in the tree: over b
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 32, kRed);
    EXPECT_PIXEL(shot, 20, 32, kRed);
    EXPECT_PIXEL(shot, 52, 32, kBlue);
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 1);
}

// A clear hit area and a window faded out change no pixel, so they take no call.
TEST_F(ScenePixels, ImagesWithNoAlphaDrawNothing) {
    Square("hit area", {0, 0}, 1, {1, 1, 1, 0});
    Node& faded = world_.CreateNode("faded");
    faded.Add<CanvasGroup>().alpha = 0;
    Square("in the faded window", {0, 0}, 1, {1, 0, 0, 1}, &faded);
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlack);
    EXPECT_EQ(GetRenderer().LastFrame().drawCalls, 0);
    EXPECT_EQ(GetRenderer().LastFrame().quads, 0);
}

// A scroll list's row far from its viewport lies wholly outside the clip, so it takes no quad; a row that the
// viewport's edge cuts still draws its part.
TEST_F(ScenePixels, AnImageWhollyOutsideItsClipDrawsNothing) {
    Node& viewport = world_.CreateNode("viewport");
    viewport.Add<RectMask>().size = {1.0f, 1.0f};
    Square("inside", {0, 0.2f}, 0.4f, {1, 0, 0, 1}, &viewport);
    Square("cut by the edge", {0, -0.5f}, 0.4f, {0, 1, 0, 1}, &viewport);
    Square("far below", {0, -0.9f}, 0.5f, {0, 0, 1, 1}, &viewport);
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 38, kRed);
    EXPECT_PIXEL(shot, 32, 20, kGreen);
    EXPECT_PIXEL(shot, 32, 4, kBlack);
    EXPECT_EQ(GetRenderer().LastFrame().quads, 2);
}

TEST_F(ScenePixels, SortingGroupOrdersItsSubtreeAsOne) {
    Node& group = world_.CreateNode("group");
    group.Add<SortingGroup>().sortingOrder = 10;
    Square("low inside", {0, 0}, 1, {1, 0, 0, 1}, &group).sortingOrder = -100;
    Square("outside", {0, 0}, 1, {0, 1, 0, 1}).sortingOrder = 5;
    EXPECT_PIXEL(DrawScene(), 32, 32, kRed);
}

TEST_F(ScenePixels, InactiveDisabledAndCulledNodesDrawNothing) {
    Square("hidden", {0, 0}, 1, {1, 0, 0, 1}).GetNode().SetActive(false);
    Square("disabled", {0, 0}, 1, {1, 0, 0, 1}).SetEnabled(false);
    Image& culled = Square("layer 13", {0, 0}, 1, {1, 0, 0, 1});
    culled.GetNode().SetLayer(13);
    camera_->cullingMask = ~(int64_t{1} << 13) & 0xFFFFFFFF;
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlack);
    camera_->cullingMask = int64_t{1} << 13;
    EXPECT_PIXEL(DrawScene(), 32, 32, kRed);
}

TEST_F(ScenePixels, NodesPushedBehindTheCamerasDrawNothing) {
    Node& hub = world_.CreateNode("hub");
    Square("button", {0, 0}, 1, {1, 0, 0, 1}, &hub);
    hub.SetLocalPosition(glm::vec3(0, 0, kBehindCamerasZ));
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlack);
    hub.SetLocalPosition(glm::vec3(0, 0, 0));
    EXPECT_PIXEL(DrawScene(), 32, 32, kRed);
}

// What the walk learnt of the tree in one frame is kept for the next: each change between frames that decides what
// is drawn, or in what order, shows in the very next frame.
TEST_F(ScenePixels, EachChangeBetweenFramesShowsInTheNextFrame) {
    Node& shelf = world_.CreateNode("shelf");
    Image& red = Square("red", {0, 0}, 1, {1, 0, 0, 1}, &shelf);
    Image& blue = Square("blue", {0, 0}, 1, {0, 0, 1, 1}, &shelf);
    Node& drawer = world_.CreateNode("drawer");
    drawer.SetActive(false);
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlue);

    red.GetNode().SetAsLastSibling();
    EXPECT_PIXEL(DrawScene(), 32, 32, kRed);
    red.GetNode().SetParent(&drawer);
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlue);
    drawer.SetActive(true);
    EXPECT_PIXEL(DrawScene(), 32, 32, kRed);
    drawer.SetLocalPosition(glm::vec3(0, 0, kBehindCamerasZ));
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlue);
    blue.GetNode().SetActive(false);
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlack);

    // A component added to a node that drew nothing, and one taken away.
    Image& green = shelf.Add<Image>();
    green.size = {1, 1};
    green.color = {0, 1, 0, 1};
    EXPECT_PIXEL(DrawScene(), 32, 32, kGreen);
    world_.DestroyImmediate(green);
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlack);
    drawer.SetLocalPosition(glm::vec3(0, 0, 0));
    EXPECT_PIXEL(DrawScene(), 32, 32, kRed);
    world_.DestroyImmediate(drawer);
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlack);
}

// Notes where it is drawn, so that a test can read the order of a whole frame.
class Marker : public Renderable {
    VR_COMPONENT(Marker, Renderable)
public:
    static std::vector<const Marker*>& Drawn() {
        static std::vector<const Marker*> drawn;
        return drawn;
    }
    void Draw(DrawContext&) override { Drawn().push_back(this); }
};

// Enough items that the sort is no simple pass, on few orders: ties draw in the tree's order.
TEST_F(ScenePixels, ManyItemsOnFewOrdersDrawByOrderThenByTheTree) {
    std::vector<const Marker*> expected;
    std::vector<Marker*> made;
    for (int i = 0; i < 60; ++i) {
        Marker& marker = world_.CreateNode("marker").Add<Marker>();
        marker.sortingOrder = (i * 7) % 3 - 1;
        made.push_back(&marker);
    }
    for (int32_t order = -1; order <= 1; ++order)
        for (const Marker* marker : made)
            if (marker->sortingOrder == order) expected.push_back(marker);
    Marker::Drawn().clear();
    scene_->Draw(world_, kSize);
    EXPECT_EQ(Marker::Drawn(), expected);
}

// Pieces taken from a pool and put back, effects made and destroyed, children moved, components added and taken
// away, a window parked behind the cameras: between frames, the tree changes in every way that decides what is
// drawn, and each frame draws what a renderer that meets the tree for the first time draws, in the same order.
TEST_F(ScenePixels, ATreeThatChangesEveryFrameDrawsAsAFreshWalkOfItDraws) {
    std::vector<Ref<Node>> nodes;
    const auto add = [&](const std::string& name, Node* parent, int marks, int32_t order = 0) -> Node& {
        Node& node = world_.CreateNode(name, parent);
        for (int i = 0; i < marks; ++i) node.Add<Marker>().sortingOrder = order + i % 2;
        nodes.emplace_back(&node);
        return node;
    };
    Node& board = add("board", nullptr, 0);
    board.Add<SortingGroup>().sortingOrder = 3;
    Node& pool = add("pool", &board, 0);
    for (int i = 0; i < 12; ++i) {
        // Plain nodes between the pieces, some holding a mark deep down, some nothing.
        Node& piece = add("piece", &pool, i % 3, i % 4 - 2);
        Node& holder = add("holder", &piece, 0);
        add("glint", &add("inner", &holder, 0), i % 2, 1);
    }
    Node& clip = add("clip", &board, 1, -1);
    clip.Add<RectMask>().size = {1, 1};
    for (int i = 0; i < 4; ++i) add("row", &add("row holder", &clip, 0), 1, 2 - i);
    // Never moved nor destroyed, so that some node is always there to pick.
    Node& effects = add("effects", nullptr, 0);
    for (int i = 0; i < 3; ++i) add("spark", &add("burst", &effects, 0), 2, 5);
    Node& window = add("window", nullptr, 1, 10);
    for (int i = 0; i < 300; ++i) add("line", &window, i % 2);  // turning it over moves more nodes than are kept

    World elsewhere;
    Node& stranger = elsewhere.CreateNode("stranger");
    stranger.Add<Marker>();

    std::mt19937 random(7);
    const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    const auto anyNode = [&]() -> Node& {
        for (;;)
            if (Node* node = nodes[pick(nodes.size())].Get()) return *node;
    };
    for (int frame = 0; frame < 400; ++frame) {
        const size_t changes = 1 + pick(4);
        for (size_t c = 0; c < changes; ++c) {
            Node& node = anyNode();
            if (&node == &window && frame % 50 != 0) continue;
            const bool fixed = &node == &effects;
            switch (pick(16)) {
                case 0:
                    node.SetLocalPosition(glm::vec3(0, 0, node.LocalPosition().z == 0 ? kBehindCamerasZ : 0));
                    break;
                case 1:
                    if (!fixed) node.SetParent(&anyNode());
                    break;
                case 2:
                    node.SetSiblingIndex(static_cast<int>(pick(8)));
                    break;
                case 3:
                    node.Add<Marker>().sortingOrder = static_cast<int32_t>(pick(3));
                    break;
                case 4:
                    if (auto* marker = node.Get<Marker>()) {
                        if (pick(2))
                            world_.Destroy(*marker);
                        else
                            world_.DestroyImmediate(*marker);
                    }
                    break;
                case 5:
                    if (!fixed && pick(2))
                        world_.Destroy(node);
                    else if (!fixed)
                        world_.DestroyImmediate(node);
                    break;
                case 6:
                    if (nodes.size() < 1000)
                        world_.Instantiate(node, &anyNode()).ForEachInSubtree([&](Node& n) { nodes.emplace_back(&n); });
                    break;
                default:
                    node.SetActive(!node.ActiveSelf());
            }
        }
        if (frame % 7 == 0) stranger.SetActive(!stranger.ActiveSelf());
        // Some frames draw before the destroys of the frame are done.
        if (frame % 3 != 0) world_.Tick(1.0f / 60.0f);
        Marker::Drawn().clear();
        scene_->Draw(world_, kSize);
        const std::vector<const Marker*> kept = Marker::Drawn();
        Marker::Drawn().clear();
        SceneRenderer(GetRenderer(), nullptr).Draw(world_, kSize);
        ASSERT_EQ(kept, Marker::Drawn()) << "frame " << frame;
    }
}

// Cameras are looked for only when one starts or stops drawing, and one walk of the tree serves them all.
TEST_F(ScenePixels, CamerasThatComeAndGoBetweenFramesAreFollowed) {
    camera_->cullingMask = 1;
    Square("first camera's", {-0.5f, 0}, 0.5f, {1, 0, 0, 1});
    Square("second camera's", {0.5f, 0}, 0.5f, {0, 0, 1, 1}).GetNode().SetLayer(13);
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 16, 32, kRed);
    EXPECT_PIXEL(shot, 48, 32, kBlack);

    CameraView& late = world_.CreateNode("late camera").Add<CameraView>();
    late.orthographicSize = 1.0f;
    late.cullingMask = int64_t{1} << 13;
    late.depth = 1;
    shot = DrawScene();
    EXPECT_EQ(scene_->Cameras().size(), 2u);
    EXPECT_PIXEL(shot, 16, 32, kRed);
    EXPECT_PIXEL(shot, 48, 32, kBlue);

    late.GetNode().SetActive(false);
    EXPECT_PIXEL(DrawScene(), 48, 32, kBlack);
    camera_->SetEnabled(false);
    EXPECT_PIXEL(DrawScene(), 16, 32, kBlack);
    EXPECT_TRUE(scene_->Cameras().empty());
}

TEST_F(ScenePixels, SpriteMaskClipsItsSubtreeButNotLines) {
    Node& masked = world_.CreateNode("masked");
    masked.Add<SpriteMask>().size = {1, 1};
    Square("big", {0, 0}, 2, {1, 0, 0, 1}, &masked);
    Image& outside = Square("outside only", {0, 0}, 2, {0, 0, 1, 1}, &masked);
    outside.maskInteraction = MaskInteraction::VisibleOutside;
    outside.sortingOrder = -1;
    LineRenderer& line = world_.CreateNode("line", &masked).Add<LineRenderer>();
    line.points = {{-1, -0.9f}, {1, -0.9f}};
    line.width = 0.1f;
    line.color = {0, 1, 0, 1};
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 32, kRed);
    EXPECT_PIXEL(shot, 8, 32, kBlue);
    EXPECT_PIXEL(shot, 32, 3, kGreen);
    // Its points are in world space: moving its node moves nothing.
    line.GetNode().SetLocalPosition(glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_PIXEL(DrawScene(), 32, 3, kGreen);
}

TEST_F(ScenePixels, RectMaskCutsItsSubtreeToItsBox) {
    Node& clip = world_.CreateNode("scroll");
    clip.Add<RectMask>().size = {1, 2};
    Square("content", {0, 0}, 2, {1, 0, 0, 1}, &clip);
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 32, kRed);
    EXPECT_PIXEL(shot, 10, 32, kBlack);
    EXPECT_PIXEL(shot, 54, 32, kBlack);
}

TEST_F(ScenePixels, RawImageShowsATextureUntilItIsFreed) {
    auto& textures = GetRenderer().GetTextures();
    RawImage& raw = world_.CreateNode("capture").Add<RawImage>();
    raw.size = {1, 1};
    raw.texture = Solid(kGreen);
    EXPECT_PIXEL(DrawScene(), 32, 32, kGreen);
    textures.Free(raw.texture);
    EXPECT_PIXEL(DrawScene(), 32, 32, kBlack);
}

// Pictures from SVG files, drawn through the picture library's atlas.
class ScenePictures : public ScenePixels {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() / fmt::format("vr-scene-pictures-{}-{}", ::getpid(), counter++);
        library_ = RedOverBluePictures(folder_, "Red");
        ScenePixels::SetUp();
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// Plain sprites and images in a frame that is only counted skip their style; every look, mask and clip must still
// batch and count as in the frame built whole, call by call.
TEST_F(ScenePictures, AFrameOnlyCountedCallsAndCountsAsOneBuiltWhole) {
    auto sprite = [&](const char* name, glm::vec2 at, Node* parent = nullptr) -> SpriteRenderer& {
        Node& node = world_.CreateNode(name, parent);
        node.SetLocalPosition(at);
        SpriteRenderer& s = node.Add<SpriteRenderer>();
        s.picture = "art/Red";
        s.size = {0.3f, 0.3f};
        return s;
    };
    sprite("plain", {-0.8f, 0.8f});
    sprite("added", {-0.4f, 0.8f}).blend = BlendMode::Additive;
    sprite("grey", {0.0f, 0.8f}).Properties().SetFloat("_Grey", 1.0f);
    auto glow = std::make_shared<Material>("Glow", ShaderKind::OuterGlow);
    sprite("glowing", {0.4f, 0.8f}).SetMaterial(glow);
    Image& kept = Square("kept in shape", {0.8f, 0.8f}, 0.3f, {1, 1, 1, 1});
    kept.picture = "art/Red";
    kept.size = {0.4f, 0.2f};
    kept.preserveAspect = true;
    Image& bar = Square("bar", {-0.8f, 0.3f}, 0.3f, {1, 1, 1, 1});
    bar.picture = "art/Red";
    bar.type = ImageType::Filled;
    bar.fillAmount = 0.5f;
    Square("flat", {-0.4f, 0.3f}, 0.3f, {0, 1, 0, 1});

    Node& scroll = world_.CreateNode("scroll");
    RectMask& clip = scroll.Add<RectMask>();
    clip.size = {0.6f, 0.6f};
    clip.softness = {0.05f, 0.05f};
    scroll.SetLocalPosition(glm::vec2(0.4f, 0.0f));
    sprite("clipped", {0.0f, 0.0f}, &scroll);
    Square("clipped flat", {0.2f, 0.0f}, 0.2f, {0, 0, 1, 1}, &scroll);

    Node& window = world_.CreateNode("window");
    window.Add<SpriteMask>().size = {0.8f, 0.8f};
    window.SetLocalPosition(glm::vec2(-0.4f, -0.5f));
    sprite("inside", {0.0f, 0.0f}, &window);
    sprite("outside", {0.2f, 0.0f}, &window).maskInteraction = MaskInteraction::VisibleOutside;
    sprite("unmasked", {-0.2f, 0.0f}, &window).maskInteraction = MaskInteraction::None;
    sprite("after the mask", {0.6f, -0.6f});

    Renderer& renderer = GetRenderer();
    renderer.SetDrawEveryFrame(false);
    auto frame = [&](bool built) {
        if (built) renderer.KeepNextFrame();
        scene_->Draw(world_, kSize);
        return std::pair{renderer.LastFrame(), renderer.LastCalls()};
    };
    const auto [counted, countedCalls] = frame(false);
    const auto [built, builtCalls] = frame(true);
    renderer.SetDrawEveryFrame(true);
    EXPECT_GE(built.drawCalls, 6);
    EXPECT_GT(built.effectDraws, 0);
    EXPECT_EQ(counted.drawCalls, built.drawCalls);
    EXPECT_EQ(counted.maskDraws, built.maskDraws);
    EXPECT_EQ(counted.effectDraws, built.effectDraws);
    EXPECT_EQ(counted.skippedDraws, built.skippedDraws);
    EXPECT_EQ(counted.quads, built.quads);
    EXPECT_EQ(counted.triangles, built.triangles);
    EXPECT_EQ(counted.vertices, built.vertices);
    ASSERT_EQ(countedCalls.size(), builtCalls.size());
    for (size_t i = 0; i < builtCalls.size(); ++i) {
        SCOPED_TRACE(fmt::format("call {}: {}", i, builtCalls[i].texture));
        EXPECT_EQ(countedCalls[i].texture, builtCalls[i].texture);
        EXPECT_EQ(countedCalls[i].blend, builtCalls[i].blend);
        EXPECT_EQ(countedCalls[i].features, builtCalls[i].features);
        EXPECT_EQ(countedCalls[i].stencilRef, builtCalls[i].stencilRef);
        EXPECT_EQ(countedCalls[i].triangles, builtCalls[i].triangles);
    }
}

TEST_F(ScenePictures, SpriteTakesThePicturesSizeAndWipesByItsProperties) {
    SpriteRenderer& sprite = world_.CreateNode("piece").Add<SpriteRenderer>();
    sprite.picture = "art/Red";  // 100 design pixels: one unit, 32 pixels here, red on top of blue
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 40, kRed);
    EXPECT_PIXEL(shot, 32, 24, kBlue);
    EXPECT_PIXEL(shot, 14, 32, kBlack);
    EXPECT_PIXEL(shot, 50, 32, kBlack);
    const Rect uv = sprite.UvBounds();
    EXPECT_GT(uv.max.y, uv.min.y);
    const SpriteRenderer::Mesh mesh = sprite.GetMesh();
    EXPECT_EQ(mesh.positions[0], glm::vec2(-0.5f, -0.5f));
    EXPECT_EQ(mesh.positions[2], glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(mesh.uvs[2], uv.max);

    // Rising from below the board: only the part above the cut shows ("_FillDirect" 1 is up).
    sprite.Properties().SetInt("_FillType", 1);
    sprite.Properties().SetInt("_FillDirect", 1);
    sprite.Properties().SetFloat("_FillAmount", uv.min.y + uv.Size().y * 0.75f);
    shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 45, kRed);
    EXPECT_PIXEL(shot, 32, 36, kBlack);
    EXPECT_PIXEL(shot, 32, 24, kBlack);

    // A saved block put back is the restore.
    RenderProperties saved;
    std::swap(saved, sprite.Properties());
    EXPECT_PIXEL(DrawScene(), 32, 24, kBlue);
}

// Two pictures whose addresses are as long as each other, so that one set over the other lands in its buffer:
// "art/Red", red over blue, and "art/Grn", all green.
class SceneTwoPictures : public ScenePictures {
protected:
    void SetUp() override {
        ScenePictures::SetUp();
        std::ofstream(folder_ / "assets/art/Grn.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
               R"(<rect width="100" height="100" fill="#00ff00"/></svg>)";
        library_ = RedOverBluePictures(folder_, "Red");
        scene_ = std::make_unique<SceneRenderer>(GetRenderer(), library_.get());
    }
};

// A renderer looks its picture up again only when its address is set anew: every way of setting it must show.
TEST_F(SceneTwoPictures, APictureSetAnewShowsInTheNextFrameHoweverItIsSet) {
    SpriteRenderer& sprite = world_.CreateNode("piece").Add<SpriteRenderer>();
    sprite.picture = "art/Red";
    EXPECT_PIXEL(DrawScene(), 32, 40, kRed);
    sprite.picture = std::string("art/Grn");
    EXPECT_PIXEL(DrawScene(), 32, 40, kGreen);

    // As a template's loader or a clip gives it: through the field.
    struct Setter final : FieldVisitor {
        void Visit(std::string_view name, const FieldRef& field) override {
            if (name == "picture") field.customParse(field.data, "art/Red");
        }
    } setter;
    static_cast<Component&>(sprite).VisitFields(setter);
    EXPECT_PIXEL(DrawScene(), 32, 40, kRed);

    // A copy draws its own picture, and changing it leaves the original as it was.
    std::unique_ptr<Component> made = sprite.Clone();
    auto& copy = static_cast<SpriteRenderer&>(world_.CreateNode("copy").Attach(std::move(made)));
    copy.sortingOrder = 1;
    EXPECT_PIXEL(DrawScene(), 32, 40, kRed);
    copy.picture = "art/Grn";
    EXPECT_PIXEL(DrawScene(), 32, 40, kGreen);
    copy.SetEnabled(false);
    EXPECT_PIXEL(DrawScene(), 32, 40, kRed);

    sprite.picture.clear();
    EXPECT_PIXEL(DrawScene(), 32, 40, kBlack);
    sprite.SetPicture(library_->Find("art/Grn"), "art/Grn");
    EXPECT_PIXEL(DrawScene(), 32, 40, kGreen);
}

// A picture too big for a page, read back from the disk cache, goes to its texture a band of rows at a time with its
// page holding no pixels at any point, and draws as the same picture drawn into a page it holds whole. Its height puts
// the border below it in a band of its own.
TEST_F(ScenePixels, ABackdropReadBackFromTheCacheGoesToItsTextureInBandsAsDrawn) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("vr-scene-bands-{}", ::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder / "assets/art");
    std::ofstream(folder / "assets/art/Wide.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="127" viewBox="0 0 300 127">)"
           R"(<rect width="300" height="40" fill="#ff0000"/><rect y="40" width="150" height="87" fill="#00ff0080"/>)"
           R"(<circle cx="220" cy="90" r="30.5" fill="#0000ff"/></svg>)";
    auto library = [&](bool cached) {
        PictureLibrary::Options options;
        options.root = folder / "assets";
        if (cached) options.cache = folder / "cache";
        options.atlas.pageSize = 256;
        return std::make_unique<PictureLibrary>(options);
    };
    // One unit is 32 pixels: the picture, 300 by 127 pixels at 3 by 1.27 units, drawn to fill the frame's width.
    auto draw = [&](PictureLibrary& pictures) {
        World world;
        CameraView& camera = world.CreateNode("Camera").Add<CameraView>();
        camera.orthographicSize = 1.0f;
        SpriteRenderer& sprite = world.CreateNode("backdrop").Add<SpriteRenderer>();
        sprite.picture = "art/Wide";
        sprite.size = {2.0f, 2.0f * 127 / 300};
        SceneRenderer scene(GetRenderer(), &pictures);
        scene.Draw(world, kSize);
        return GetRenderer().Capture();
    };
    const std::unique_ptr<PictureLibrary> whole = library(false);
    const Picture& drawn = *whole->Find("art/Wide");
    const Bitmap held = whole->Pages()[static_cast<size_t>(drawn.page)].bitmap;  // before it is sent
    const Bitmap expected = draw(*whole);
    ASSERT_TRUE(library(true)->Find("art/Wide"));  // into the cache
    const std::unique_ptr<PictureLibrary> read = library(true);
    const Picture* picture = read->Find("art/Wide");
    ASSERT_TRUE(picture);
    EXPECT_EQ(read->GetStats().cacheHits, 1);
    const AtlasPage& page = read->Pages()[static_cast<size_t>(picture->page)];
    EXPECT_TRUE(page.LetGo() && page.bitmap.Empty()) << "born let go";
    EXPECT_EQ(picture->opaque, drawn.opaque);
    EXPECT_EQ(picture->uniform, drawn.uniform);
    ASSERT_EQ(page.size, glm::ivec2(held.width, held.height));
    for (int y = 0; y < held.height; ++y)
        for (int x = 0; x < held.width; ++x) ASSERT_EQ(page.AlphaAt(x, y), held.At(x, y).a) << x << "," << y;

    const Bitmap shown = draw(*read);
    EXPECT_TRUE(page.bitmap.Empty()) << "sent in bands, not put back whole";
    EXPECT_EQ(read->GetStats().cacheHits, 1);
    EXPECT_EQ(shown.pixels, expected.pixels);
    EXPECT_PIXEL(shown, 32, 40, kRed);
    // Put back whole, as anything reading the page needs it, it is the page drawn whole.
    EXPECT_TRUE(read->KeepPixels(picture->page));
    EXPECT_TRUE(page.bitmap.pixels == held.pixels);
    fs::remove_all(folder);
}

// The red-over-blue picture drew here.
bool Drawn(Rgba8 c) { return c.r > 200 || c.b > 200; }

TEST_F(ScenePictures, EveryWipeDirectionShowsTheSideItComesFrom) {
    // The picture spans pixels 16..48 on both axes (one unit at the centre). Each case cuts it in half and names a
    // pixel of the shown half and one of the hidden half, on the axis the wipe runs along.
    struct Case {
        const char* name;
        int type;
        int direct;
        bool worldEdge;  // a world cut ("_FillEdge") in place of a texture one ("_FillAmount")
        glm::ivec2 shown, hidden;
    };
    const Case cases[] = {
        {"up: rising from below, the top shows first", 1, 1, false, {32, 44}, {32, 20}},
        {"down: falling from above, the bottom shows first", 1, 2, false, {32, 20}, {32, 44}},
        {"left: coming in from the right, its left side shows first", 1, 3, false, {20, 32}, {44, 32}},
        {"right: coming in from the left, its right side shows first", 1, 4, false, {44, 32}, {20, 32}},
        {"wiping out up hides what wiping in would show", 2, 1, false, {32, 20}, {32, 44}},
        {"up at a world edge", 1, 1, true, {32, 44}, {32, 20}},
        {"down at a world edge", 1, 2, true, {32, 20}, {32, 44}},
        {"left at a world edge", 1, 3, true, {20, 32}, {44, 32}},
        {"right at a world edge", 1, 4, true, {44, 32}, {20, 32}},
    };
    SpriteRenderer& sprite = world_.CreateNode("piece").Add<SpriteRenderer>();
    sprite.picture = "art/Red";
    DrawScene();
    const Rect uv = sprite.UvBounds();
    for (const Case& c : cases) {
        RenderProperties& values = sprite.Properties();
        values.Clear();
        values.SetInt("_FillType", c.type);
        values.SetInt("_FillDirect", c.direct);
        const bool vertical = c.direct == 1 || c.direct == 2;
        if (c.worldEdge)
            values.SetFloat("_FillEdge", 0.0f);  // the picture's centre line
        else
            values.SetFloat("_FillAmount", vertical ? uv.Center().y : uv.Center().x);
        const Bitmap shot = DrawScene();
        EXPECT_TRUE(Drawn(At(shot, c.shown.x, c.shown.y))) << c.name << ": the shown half";
        EXPECT_PIXEL(shot, c.hidden.x, c.hidden.y, kBlack) << c.name << ": the hidden half";
    }
    // With no wipe kind the cut values are ignored.
    sprite.Properties().SetInt("_FillType", 0);
    const Bitmap whole = DrawScene();
    EXPECT_TRUE(Drawn(At(whole, 20, 20)));
    EXPECT_TRUE(Drawn(At(whole, 44, 44)));
}

TEST_F(ScenePictures, ARenderersValuesTakeThePlaceOfItsMaterialsNameByName) {
    // The wipe's kind comes from the material; its direction and cut from the renderer.
    auto wipe = std::make_shared<Material>("Wipe", ShaderKind::Sprite);
    wipe->Values().SetInt("_FillType", 1);
    wipe->Values().SetColor("_Color", {1, 0, 0, 1});
    SpriteRenderer& sprite = world_.CreateNode("piece").Add<SpriteRenderer>();
    sprite.picture = "art/Red";
    sprite.SetMaterial(wipe);
    DrawScene();
    const Rect uv = sprite.UvBounds();
    sprite.Properties().SetInt("_FillDirect", 1);
    sprite.Properties().SetFloat("_FillAmount", uv.Center().y);
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 44, kRed);
    EXPECT_PIXEL(shot, 32, 20, kBlack);

    // A colour on the renderer replaces the material's rather than darkening it further.
    sprite.Properties().SetColor("_Color", {0, 0, 1, 1});
    sprite.Properties().SetInt("_FillType", 0);
    sprite.Properties().SetFloat("_Transparency", 1.0f);
    shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 20, kBlue);
}

TEST_F(ScenePictures, SpriteRegionShowsOnePartOfItsSheet) {
    SpriteRenderer& sprite = world_.CreateNode("piece").Add<SpriteRenderer>();
    sprite.picture = "art/Red";
    sprite.region = {0, 50, 100, 50};  // the blue lower half
    sprite.size = {1, 1};
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 32, 40, kBlue);
    EXPECT_PIXEL(shot, 32, 24, kBlue);

    const Rect own = sprite.PictureUvBounds();
    EXPECT_EQ(own.min, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(own.max, glm::vec2(1.0f, 0.5f));
    const Rect whole = DrawContext::UvOf(*sprite.GetPicture());
    const SpriteRenderer::Mesh mesh = sprite.GetMesh();
    EXPECT_EQ(mesh.pictureUvs[2], own.max);
    EXPECT_FLOAT_EQ(mesh.uvs[2].y, whole.min.y + whole.Size().y * 0.5f);

    // Without a size a region is as big as itself, and turns about its own centre.
    sprite.size = {0, 0};
    EXPECT_EQ(sprite.DrawnSize(), glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(sprite.LocalBounds().min, glm::vec2(-0.5f, -0.25f));
}

TEST_F(ScenePictures, FilledImageCutsAtItsAmount) {
    Node& canvas = world_.CreateNode("canvas");
    canvas.SetLocalScale(0.01f);  // design pixels on a canvas
    canvas.Add<SortingGroup>().mode = SortingMode::ByHierarchy;
    Image& bar = world_.CreateNode("bar", &canvas).Add<Image>();
    bar.picture = "art/Red";
    bar.size = {200, 200};
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    Bitmap shot = DrawScene();
    EXPECT_PIXEL(shot, 20, 48, kRed);
    EXPECT_PIXEL(shot, 44, 48, kBlack);
    EXPECT_PIXEL(shot, 20, 16, kBlue);
}

// A window's dim: a small see-through picture stretched over the whole screen, faded in from nothing by its colour
// or by a canvas group over it, through frames that are built, only counted or not made at all (a headless driver's).
// Once faded in it darkens what is under it, however the frames before it went.
TEST_F(ScenePictures, AStretchedPictureFadedInFromNothingDrawsOverWhatIsUnderIt) {
    std::ofstream(folder_ / "assets/art/Dim.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">)"
           R"(<rect width="8" height="8" fill="#ffffff" fill-opacity="0.5"/></svg>)";
    library_ = RedOverBluePictures(folder_, "Red");
    scene_ = std::make_unique<SceneRenderer>(GetRenderer(), library_.get());
    Square("under", {0, 0}, 2, {0, 1, 0, 1});
    Node& group = world_.CreateNode("window");
    CanvasGroup& fade = group.Add<CanvasGroup>();
    Image& dim = Square("dim", {0, 0}, 2, {1, 1, 1, 1}, &group);
    dim.picture = "art/Dim";
    dim.sortingOrder = 1;
    // Half white at 0.8: 0.4 of white over the green.
    constexpr Rgba8 kDimmed{102, 255, 102, 255};
    constexpr float kShown = 0.8f;

    Renderer& renderer = GetRenderer();
    enum class Kind { Built, Counted, Skipped };
    constexpr const char* kKindNames[] = {"built", "only counted", "not made"};
    auto frame = [&](Kind kind) {
        if (kind == Kind::Skipped) return renderer.SkipFrame();
        renderer.SetDrawEveryFrame(kind == Kind::Built);
        scene_->Draw(world_, kSize);
        renderer.SetDrawEveryFrame(true);
    };
    const struct {
        const char* name;
        float* alpha;
        float* other;
    } fades[] = {{"by its colour", &dim.color.a, &fade.alpha}, {"by its window", &fade.alpha, &dim.color.a}};
    for (const auto& by : fades) {
        for (Kind kind : {Kind::Built, Kind::Counted, Kind::Skipped}) {
            SCOPED_TRACE(fmt::format("faded in {}, frames {}", by.name, kKindNames[static_cast<int>(kind)]));
            *by.other = 1.0f;
            for (float alpha : {0.0f, 0.0f, 0.0f, 0.2f, 0.5f, kShown}) {
                *by.alpha = alpha;
                frame(kind);
            }
            EXPECT_PIXEL(DrawScene(), 32, 32, kDimmed);
            *by.alpha = 0.0f;
            EXPECT_PIXEL(DrawScene(), 32, 32, kGreen) << "faded out again";
        }
    }
}

}  // namespace
}  // namespace vr::test
