/*
 * Builds node trees from small XML templates in a temporary folder and checks the result: bound
 * fields, styles, includes, references, handlers, logged errors and the timing of answers. The
 * fixture writes its files, then makes an asset store over the folder and a builder over the world
 * and that store. Tests that add files drop the builder first, then make both anew in that order.
 * InstantiateNow hands back the tree directly, while Instantiate answers through a callback that
 * may need a Frame.
 */
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestLog.h"

namespace vr {
namespace {

namespace fs = std::filesystem;

VR_ENUM(Tone, int32_t, Plain = 0, Green = 1, Gold = 2)

// Stand-ins for a text and a button; the engine's own Label and Button are registered under their own names.
class Caption : public Component {
    VR_COMPONENT(Caption, Component)
public:
    std::string text;
    float size = 10;
    glm::vec4 color{1};
    Tone tone = Tone::Plain;
    VR_FIELDS(text, size, color, tone)
};
VR_REGISTER_COMPONENT(Caption)

class BuyButton : public Component {
    VR_COMPONENT(BuyButton, Component)
public:
    // Bound by name from the template: "OnBuy" ends at the ShopWindow of the same tree, though
    // that component sits on the root and not on the button's node.
    Handler onClick;
    // The path is read from the root of the template: the button itself is root/buyBtn, and
    // root/Title still finds its neighbour.
    Ref<Caption> caption;
    VR_FIELDS(onClick, caption)
};
VR_REGISTER_COMPONENT(BuyButton)

class ShopWindow : public Component {
    VR_COMPONENT(ShopWindow, Component)
public:
    Ref<Node> rootObj;
    std::vector<Ref<Caption>> labels;
    int bought = 0;
    void OnBuy() { ++bought; }
    VR_FIELDS(rootObj, labels)
    VR_HANDLERS(OnBuy)
};
VR_REGISTER_COMPONENT(ShopWindow)

struct TemplatesTest : testing::Test {
    fs::path dir = fs::temp_directory_path() / fmt::format("vr-templates-{}", ::getpid());
    World world;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<Templates> templates;

    void SetUp() override {
        fs::create_directories(dir / "styles");
        fs::create_directories(dir / "ui");
        // BigTitle sets only its size and takes the colour from Title, so a caption using it has
        // size 80 and colour #fff6e8.
        Write("styles/Common.xml", R"(<Styles>
  <Style name="Title" kind="Caption" size="64" color="#fff6e8"/>
  <Style name="BigTitle" kind="Caption" base="Title" size="80"/>
</Styles>)");
        Write("ui/Frame.xml", R"(<Node><Caption id="Banner" style="Title" text="frame"/></Node>)");
        // The labels attribute holds two references split by a space: a path, and the bare id
        // Banner, which lies inside the included frame.
        Write("ui/Shop.xml", R"(<Node script="ShopWindow" rootObj="root" labels="root/Title Banner">
  <Node id="root">
    <Include template="ui/Frame" at="0 420"/>
    <Caption id="Title" style="BigTitle" text="Shop" tone="Gold" at="0 300"/>
    <BuyButton id="buyBtn" onClick="OnBuy" caption="root/Title" at="0 -300" scale="1.2"/>
  </Node>
</Node>)");
        Write("ui/Broken.xml", "<Node>\n  <Caption text=\"x\" wobble=\"3\"/>\n  <Nope/>\n</Node>\n");
        Write("ui/Plain.xml", "<Node><Caption text=\"plain\"/></Node>");
        Write("ui/Malformed.xml", "<Node>\n<Caption text=\"x\">\n</Node>\n");
        assets = std::make_unique<AssetStore>(std::vector<fs::path>{dir});
        templates = std::make_unique<Templates>(world, *assets);
    }
    void TearDown() override {
        templates.reset();
        fs::remove_all(dir);
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    void Frame() {
        assets->Tick();
        world.Tick(1.0f / 60);
    }
};

TEST_F(TemplatesTest, BindsFieldsStylesIncludesReferencesAndHandlers) {
    Node* shop = templates->InstantiateNow("ui/Shop", nullptr);
    ASSERT_NE(shop, nullptr);
    auto* window = shop->Get<ShopWindow>();
    ASSERT_NE(window, nullptr);
    Node* title = shop->Find("root/Title");
    ASSERT_NE(title, nullptr);
    auto* label = title->Get<Caption>();
    EXPECT_EQ(label->text, "Shop");
    EXPECT_EQ(label->size, 80);  // the style's own value beats its base
    // The colour comes from the base style, as neither BigTitle nor the caption sets one; the
    // green byte f6 is 246, so about 0.965.
    EXPECT_NEAR(label->color.g, 0xf6 / 255.0f, 1e-6);
    EXPECT_EQ(label->tone, Tone::Gold);
    EXPECT_EQ(window->rootObj.Get(), shop->Find("root"));
    ASSERT_EQ(window->labels.size(), 2u);
    EXPECT_EQ(window->labels[1]->text, "frame");
    // The include has no id, so its node is named after the last part of the template address,
    // Frame.
    EXPECT_NEAR(shop->Find("root/Frame")->LocalPosition().y, 420, 1e-6);

    auto* button = shop->Find("root/buyBtn")->Get<BuyButton>();
    EXPECT_EQ(button->caption.Get(), label);
    EXPECT_TRUE(button->onClick());
    EXPECT_EQ(window->bought, 1);

    Node* second = templates->InstantiateNow("ui/Shop", nullptr);
    second->Find("root/buyBtn")->Get<BuyButton>()->onClick();
    EXPECT_EQ(window->bought, 1);  // each copy calls its own window
    EXPECT_EQ(second->Get<ShopWindow>()->bought, 1);
}

TEST_F(TemplatesTest, AnIncludeRenamesAndPlacesTheNodesBelowIt) {
    // Settings on an include reach into the included tree by name. Banner is renamed to Title, and
    // the two settings after it use the new name: Title.at moves the node, Title.Caption.text sets
    // a field of its component.
    Write("ui/Dialog.xml", R"(<Node>
  <Include template="ui/Frame" id="BG" Banner.id="Title" Title.at="0 -6" Title.Caption.text="Hello"/>
  <Include template="ui/Frame" id="Other" Nothing.id="Title"/>
</Node>)");
    templates.reset();
    assets = std::make_unique<AssetStore>(std::vector<fs::path>{dir});
    templates = std::make_unique<Templates>(world, *assets);
    test::ExpectLoggedErrors({"Dialog.xml:3: <Include> has no field 'Nothing.id'"});
    Node* dialog = templates->InstantiateNow("ui/Dialog", nullptr);
    ASSERT_NE(dialog, nullptr);
    Node* title = dialog->Find("BG/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(dialog->Find("BG/Banner"), nullptr);
    EXPECT_EQ(title->Get<Caption>()->text, "Hello");
    EXPECT_NEAR(title->LocalPosition().y, -6, 1e-6);
    EXPECT_NE(dialog->Find("Other/Banner"), nullptr);  // a path that names nothing renames nothing
}

// A file whose root is an include is a variant: the base template with the include's settings over it, under the
// variant's own name; a variant of nothing is an error, and builds nothing.
TEST_F(TemplatesTest, ATemplateWhoseRootIsAnIncludeIsAVariantOfItsBase) {
    Write("ui/RedFrame.xml", R"(<Include template="ui/Frame" id="RedFrame" at="0 12" Banner.Caption.text="red"/>)");
    Write("ui/Stray.xml", R"(<Include template="ui/Nowhere"/>)");
    templates.reset();
    assets = std::make_unique<AssetStore>(std::vector<fs::path>{dir});
    templates = std::make_unique<Templates>(world, *assets);
    Node* red = templates->InstantiateNow("ui/RedFrame", nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Name(), "RedFrame");
    EXPECT_NEAR(red->LocalPosition().y, 12, 1e-6);
    ASSERT_NE(red->Find("Banner"), nullptr);
    EXPECT_EQ(red->Find("Banner")->Get<Caption>()->text, "red");
    Node* plain = templates->InstantiateNow("ui/Frame", nullptr);
    EXPECT_EQ(plain->Find("Banner")->Get<Caption>()->text, "frame");  // the base is left as it was
    test::ExpectLoggedErrors({"no template at 'ui/Nowhere'", "Stray.xml:1: <Include> cannot include 'ui/Nowhere'"});
    EXPECT_EQ(templates->InstantiateNow("ui/Stray", nullptr), nullptr);
}

TEST_F(TemplatesTest, ErrorsNameFileAndLineAndTheBuildGoesOn) {
    test::ExpectLoggedErrors({"Broken.xml:2: <Caption> has no field or setting 'wobble'",
                              "Broken.xml:3: <Nope> is not a component kind", "Malformed.xml:"});
    // Unknown names cost only themselves: the caption keeps its text though wobble is refused. A
    // file that is not well-formed XML gives no tree at all.
    Node* broken = templates->InstantiateNow("ui/Broken", nullptr);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->Child(0)->Get<Caption>()->text, "x");
    EXPECT_EQ(templates->InstantiateNow("ui/Malformed", nullptr), nullptr);
    auto messages = test::LoggedMessages();
    EXPECT_NE(std::find_if(messages.begin(), messages.end(),
                           [](const std::string& m) { return m.find("Malformed.xml:3") != std::string::npos; }),
              messages.end());
}

TEST_F(TemplatesTest, LoadsAnswerLaterThenInsideTheCallAndNeverToADeadParent) {
    test::ExpectLoggedErrors({"no template at 'ui/Missing'"});
    Node& canvas = world.CreateNode("canvas");
    int answers = 0;
    templates->Instantiate("ui/Shop", &canvas, OwnedCallback<Node*>([&](Node* n) {
                               EXPECT_NE(n, nullptr);
                               ++answers;
                           }));
    EXPECT_EQ(answers, 0);
    Frame();
    EXPECT_EQ(answers, 1);
    templates->Instantiate("ui/Shop", &canvas, OwnedCallback<Node*>([&](Node*) { ++answers; }));
    EXPECT_EQ(answers, 2);  // built: inside the call
    // A missing template is answered inside the call too, with null, so a caller must be ready for
    // both.
    templates->Instantiate("ui/Missing", &canvas, OwnedCallback<Node*>([&](Node* n) {
                               EXPECT_EQ(n, nullptr);
                               ++answers;
                           }));
    EXPECT_EQ(answers, 3);

    Node& doomed = world.CreateNode("doomed");
    // This test has not used ui/Plain before, so its answer is still pending when the parent goes;
    // ui/Shop would have answered inside the call. Two frames then leave room for a late answer,
    // which would raise the count to 4.
    templates->Instantiate("ui/Plain", &doomed, OwnedCallback<Node*>([&](Node*) { ++answers; }));
    world.DestroyImmediate(doomed);
    Frame();
    Frame();
    EXPECT_EQ(answers, 3);
}

}  // namespace
}  // namespace vr
