#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/assets/Templates.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerEvents.h"

#include <filesystem>
#include <fstream>

namespace vr::test {
namespace {

namespace fs = std::filesystem;

struct WidgetTemplatesTest : UiTest {
    fs::path dir = fs::temp_directory_path() / fmt::format("vr-widget-templates-{}", ::getpid());
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<Templates> templates;

    void SetUp() override {
        UiTest::SetUp();
        fs::create_directories(dir / "ui");
        Write("ui/Button.xml", R"(<Button id="Button" size="300 120">
  <Component kind="Image"/>
  <Label id="Label" text="OK" anchorMin="0 0" anchorMax="1 1" size="-40 -20"/>
</Button>)");
        Write("ui/Window.xml", R"(<Node id="Window" anchorMin="0 0" anchorMax="1 1">
  <Include template="ui/Button" id="Buy" at="0 -300" anchorMin="0.5 0" anchorMax="0.5 0" Label.Label.text="Buy"/>
  <Node id="Plain"/>
</Node>)");
        // A shine over a button that lets its presses through, and a badge that does not.
        Write("ui/Covered.xml", R"(<Node id="Covered" anchorMin="0 0" anchorMax="1 1">
  <Include template="ui/Button" id="Buy"/>
  <Image id="Shine" size="400 200">
    <RaycastTarget target="false"/>
  </Image>
  <Image id="Badge" size="400 200" at="0 400"/>
</Node>)");
        assets = std::make_unique<AssetStore>(std::vector<fs::path>{dir});
        templates = std::make_unique<Templates>(world, *assets);
    }
    void TearDown() override {
        templates.reset();
        fs::remove_all(dir);
        UiTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }
};

TEST_F(WidgetTemplatesTest, UiNodesGetBoxesAndIncludedChildrenTakeSettings) {
    Node* window = templates->InstantiateNow("ui/Window", canvas);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Get<RectTransform>()->Size(), glm::vec2(1080, 1920));
    EXPECT_NE(window->Find("Plain")->Get<RectTransform>(), nullptr);  // under a box, every node has one

    Node* buy = window->Find("Buy");
    auto* box = buy->Get<RectTransform>();
    EXPECT_EQ(box->Size(), glm::vec2(300, 120));
    // Hung from the middle of the bottom edge; `at` is the offset from there.
    EXPECT_NEAR(box->AnchoredPosition().y, -300, 1e-3f);
    EXPECT_NEAR(buy->LocalPosition().y, -960 - 300, 1e-3f);
    Label* label = buy->Find("Label")->Get<Label>();
    EXPECT_EQ(label->Text(), "Buy");
    EXPECT_EQ(label->GetNode().Get<RectTransform>()->Size(), glm::vec2(260, 100));

    // The screen locator and a tap reach the included button through the real input path.
    int clicks = 0;
    buy->Get<Button>()->AddListener(OwnedCallback<>(*buy->Get<Button>(), [&] { ++clicks; }));
    box->SetAnchoredPosition({0, 300});
    const glm::vec2 at = *events.ScreenPointOf(*buy);
    EXPECT_NEAR(at.y, 1920 - 300, 1e-3f);
    input.InjectPointer({PointerPhase::Down, at, 0});
    input.InjectPointer({PointerPhase::Up, at, 0});
    Frame();
    EXPECT_EQ(clicks, 1);
}

// A shine drawn over a button lets its presses through when the shine's own element says so.
TEST_F(WidgetTemplatesTest, ARaycastTargetWrittenInsideAnImageSetsThatImage) {
    Node* window = templates->InstantiateNow("ui/Covered", canvas);
    ASSERT_NE(window, nullptr);
    Node* shine = window->Find("Shine");
    ASSERT_NE(shine->Get<RaycastTarget>(), nullptr);
    EXPECT_FALSE(shine->Get<RaycastTarget>()->target);
    EXPECT_TRUE(shine->Children().empty());
    EXPECT_EQ(TopAt({0, 0}), "Buy");
    EXPECT_EQ(TopAt({0, 400}), "Badge");
}

}  // namespace
}  // namespace vr::test
