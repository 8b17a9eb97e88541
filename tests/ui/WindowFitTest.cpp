// A window taller than a 4:3 tablet's screen shrinks until it fits there, its title banner and a margin included,
// and keeps its size on a phone; a layer as tall as the design's screen keeps its size everywhere, unless its content
// asks for a phone's height, which a tablet then lays out that tall and draws smaller.
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/ShowCanvas.h"
#include "ui/widgets/ScreenFitters.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

const std::string kDailyGifts = "Prefabs/UI/MainScene/DailySign/DailySignAlert";
const std::string kRewardFlight = "Prefabs/UI/MainScene/Reward/RewardFlyAlert";

// The scale the manager left on the window's root, once it is open.
float RootScale(test::TestApp& app, const std::string& path, float* height = nullptr) {
    AlertMgr& mgr = *AlertMgr::Instance();
    mgr.ShowAlert(path);
    EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; })) << path;
    BaseAlert* window = mgr.GetAlert(path);
    Node* root = window ? window->rootObj.Get() : nullptr;
    EXPECT_NE(root, nullptr) << path;
    if (!root) return 0;
    if (height) *height = RectTransform::Of(*root).Height();
    return root->LocalScale().y;
}

TEST(WindowFitTest, ATallWindowShrinksToATabletsScreenAndKeepsItsSizeOnAPhone) {
    {
        test::TestApp tablet({1536, 2048});
        float height = 0;
        const float scale = RootScale(tablet, kDailyGifts, &height);
        EXPECT_LT(scale, 1.0f);
        EXPECT_LE(scale * (height + 80), static_cast<float>(UiScreen::DesignHeight()) - 120 + 1e-3f)
            << "the window and its banner stand inside the screen, 60 clear of its top and foot";
        EXPECT_EQ(RootScale(tablet, kRewardFlight), 1.0f) << "a layer of the design screen's height";
        EXPECT_EQ(RootScale(tablet, "Prefabs/UI/HelpScene/HGGuideLayerAlert"), 1.0f)
            << "a screen stretched over the canvas";
    }
    test::TestApp phone({1080, 1920});
    EXPECT_EQ(RootScale(phone, kDailyGifts), 1.0f);
}

TEST(WindowFitTest, ContentThatNeedsAPhonesHeightIsLaidOutThatTallAndDrawnSmallerOnATablet) {
    // The spin wheel's content, stretched over its window, carries the fitter.
    const auto contentOn = [](test::TestApp& app) -> Node& {
        World& world = app.GetEngine().GetWorld();
        Node& window = world.CreateNode("Window", &ShowCanvas(world).GetNode());
        RectTransform::Of(window).SetAnchors({0, 0}, {1, 1});
        Node& content = world.CreateNode("Content", &window);
        RectTransform::Of(content).SetAnchors({0, 0}, {1, 1});
        content.Add<LeastHeightFitter>();
        return content;
    };
    {
        test::TestApp tablet({1536, 2048});
        Node& content = contentOn(tablet);
        EXPECT_FLOAT_EQ(RectTransform::Of(content).Height(), 1920.0f) << "laid out a phone's height tall";
        EXPECT_FLOAT_EQ(content.LocalScale().y * 1920.0f, static_cast<float>(UiScreen::DesignHeight()))
            << "and drawn as tall as the tablet's screen, its top and foot on it";
        EXPECT_FLOAT_EQ(content.LocalScale().x, content.LocalScale().y);
    }
    test::TestApp phone({1080, 1920});
    Node& content = contentOn(phone);
    EXPECT_EQ(content.LocalScale().y, 1.0f);
    EXPECT_EQ(RectTransform::Of(content).AnchorMax().y, 1.0f) << "a phone keeps it stretched as drawn";
}

}  // namespace
}  // namespace vr
