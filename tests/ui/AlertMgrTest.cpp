#include "engine/assets/PictureLibrary.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/LoaderFixture.h"
#include "support/TestLog.h"

namespace vr {
namespace {

constexpr const char* kA = "Prefabs/UI/Test/A";
constexpr const char* kB = "Prefabs/UI/Test/B";
constexpr const char* kC = "Prefabs/UI/Test/C";
constexpr const char* kMissing = "Prefabs/UI/Test/Missing";
constexpr const char* kScreen = "Prefabs/UI/Test/Screen";

struct AlertMgrTest : test::LoaderFixture {
    AlertMgr* mgr = nullptr;
    void SetUp() override {
        for (const char* path : {kA, kB, kC, AlertMgr::kMainSceneUI.data(), AlertMgr::kTipAlert.data()})
            Write(std::string(path) + ".xml", "<Node script=\"BaseAlert\"/>");
        Write(std::string(kScreen) + ".xml", "<Node script=\"BaseSceneUI\"/>");
        Start();
        mgr = &AlertMgr::Create(world);
        Frame();
    }
    BaseAlert* Open(const char* path) { return mgr->GetAlert(path); }
    size_t LiveDims() const {
        size_t n = 0;
        for (auto& dim : mgr->blackBgStack)
            if (dim && !dim->Destroying()) ++n;
        return n;
    }
};

TEST_F(AlertMgrTest, OpensWithItsBounceAndDimThenClosesTheDimAtOnce) {
    mgr->ShowAlert(kA);
    EXPECT_TRUE(mgr->IsAlertOpening(kA));
    Frame(0.001f);  // the template arrives
    BaseAlert* a = Open(kA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetNode().Name(), "A");
    EXPECT_EQ(a->GetNode().Parent(), &mgr->canvas_Alert1->GetNode());
    EXPECT_NEAR(a->GetNode().LocalScale().x, 0.9f, 1e-3f);
    ASSERT_EQ(mgr->blackBgStack.size(), 1u);
    Node* dim = mgr->blackBgStack.back().Get();
    EXPECT_EQ(dim->Parent(), &mgr->canvas_Alert1->GetNode());
    EXPECT_EQ(dim->Get<Image>()->color.a, 0.0f);  // it fades in from nothing

    mgr->ShowAlert(kA);  // already open: nothing
    EXPECT_EQ(mgr->openAndQueueNameList.size(), 1u);
    a->OnCloseBtn();
    EXPECT_TRUE(dim->Destroying());
    EXPECT_TRUE(mgr->openNameList.empty());
    EXPECT_TRUE(mgr->openAlertList.empty());
}

TEST_F(AlertMgrTest, AWindowStillLoadingWhenTheManagerGoesLeavesNothingBehind) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    queue->AddLoadingCount();  // a load that never arrives keeps the window waiting
    std::weak_ptr<AssetQueue> watched = queue;
    mgr->ShowAlert(kA, {}, std::move(queue));
    Frame(0.001f);
    EXPECT_FALSE(Open(kA));
    ASSERT_FALSE(watched.expired());

    world.Destroy(mgr->GetNode());
    Frame();
    EXPECT_TRUE(watched.expired());
}

// A scene that arrives from the cache asks for its first window within the frame its load starts in: a plain show
// then waits for the load to end and opens, its callback with it, where it was lost. Asked for twice it opens once;
// a window for a canvas named by its caller does not wait.
TEST_F(AlertMgrTest, APlainShowAskedForWhileASceneLoadsOpensOnceTheLoadIsOver) {
    bool loading = true;
    mgr->gates.isSceneAssetLoading = [&loading] { return loading; };
    int opened = 0;
    mgr->ShowAlert(kA, AlertOpened([&opened](BaseAlert&) { ++opened; }));
    mgr->ShowAlert(kA);
    mgr->ShowAlert_Canvas(kB, CanvasType::Alert1);
    for (int frame = 0; frame < 3; ++frame) Frame(0.001f);
    EXPECT_FALSE(Open(kA)) << "nothing plain opens while the load runs";
    EXPECT_FALSE(mgr->IsAlertOpening(kA));
    EXPECT_TRUE(Open(kB)) << "a named canvas does not wait";
    loading = false;
    Frame(0.001f);
    Frame(0.001f);
    ASSERT_TRUE(Open(kA));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(std::ranges::count(mgr->openNameList, std::string(kA)), 1);
    mgr->gates.isSceneAssetLoading = {};
}

TEST_F(AlertMgrTest, ATypedCallbackGetsItsKindOnlyAndOneConfigOpensOnTheCanvasItNames) {
    BaseSceneUI* typed = nullptr;
    int wrongKind = 0;
    mgr->Open({.alertName = kScreen,
               .canvasType = CanvasType::Alert2,
               .onOpened = OpenedAs<BaseSceneUI>(*mgr, [&](BaseSceneUI& screen) { typed = &screen; }),
               .openAnimation = AlertOpenAnim::None,
               .blackBgShowHideType = AlertDim::None});
    mgr->ShowAlert(kA, OpenedAs<BaseSceneUI>([&](BaseSceneUI&) { ++wrongKind; }));
    Frame(0.001f);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed, Open(kScreen));
    EXPECT_EQ(typed->GetNode().Parent(), &mgr->canvas_Alert2->GetNode());
    EXPECT_NEAR(typed->GetNode().LocalScale().x, 1.0f, 1e-6f);  // no open animation
    ASSERT_TRUE(Open(kA));
    EXPECT_EQ(wrongKind, 0);    // a plain window is not a scene screen
    EXPECT_EQ(LiveDims(), 1u);  // only the plain window's own
}

TEST_F(AlertMgrTest, QueuedWindowsComeOneByOneAndAPushHidesItsOrigin) {
    mgr->ShowAlert(kA);
    Frame();
    mgr->AddQueueAlert(kB);
    mgr->AddQueueAlert(kC);
    Frame();
    EXPECT_FALSE(Open(kB));
    mgr->PushAlert(kC, AlertOpenAnim::None, AlertDim::None);  // refused: C is queued
    Open(kA)->OnCloseBtn();
    Frame();
    ASSERT_TRUE(Open(kB));
    EXPECT_FALSE(Open(kC));

    // A push over B hides it; closing the pushed window shows B again and leaves the queue alone.
    mgr->waitingAlertConfigQueue.clear();
    mgr->openAndQueueNameList.erase(
        std::find(mgr->openAndQueueNameList.begin(), mgr->openAndQueueNameList.end(), std::string(kC)));
    mgr->PushAlert(kA);
    Frame();
    ASSERT_TRUE(Open(kA));
    EXPECT_FALSE(Open(kB)->GetNode().ActiveSelf());
    EXPECT_EQ(Open(kA)->pushFromAlertName, kB);
    Open(kA)->OnCloseBtn();
    EXPECT_TRUE(Open(kB)->GetNode().ActiveSelf());
    EXPECT_EQ(mgr->lastOpenAlertName, kB);
}

TEST_F(AlertMgrTest, ScreensAndTheToastNeverCountAsOpenAndSurviveCloseAll) {
    mgr->ShowAlert_Canvas(std::string(AlertMgr::kMainSceneUI), CanvasType::MainUI, AlertOpenAnim::None, AlertDim::None);
    mgr->ShowAlert(std::string(AlertMgr::kTipAlert), AlertOpenAnim::None, AlertDim::None);
    Frame();
    EXPECT_FALSE(mgr->IsAnyAlertOpening());
    mgr->ShowAlert(kA);
    mgr->ShowAlert(kB);
    Frame();
    EXPECT_TRUE(mgr->IsAnyAlertOpening());
    mgr->CloseAllAlert(kB);
    EXPECT_TRUE(Open(kB));
    EXPECT_FALSE(Open(kA));
    EXPECT_FALSE(Open(AlertMgr::kTipAlert.data()));
    EXPECT_TRUE(Open(AlertMgr::kMainSceneUI.data()));
    mgr->CloseAllAlert("", true);
    EXPECT_TRUE(mgr->openAlertList.empty());
    EXPECT_TRUE(mgr->openAndQueueNameList.empty());
}

TEST_F(AlertMgrTest, AKeptDimCoversTheNextWindowAndGoesWithIt) {
    mgr->ShowAlert(kA);
    Frame();
    Open(kA)->OnCloseBtn_KeepBlackBg();
    EXPECT_EQ(LiveDims(), 1u);
    mgr->ShowAlert(kB, AlertOpenAnim::Play, AlertDim::TakeOver);
    Frame();
    EXPECT_EQ(LiveDims(), 1u);
    Open(kB)->OnCloseBtn();
    EXPECT_EQ(LiveDims(), 0u);
    EXPECT_EQ(mgr->GetCurrentBlackBg(), nullptr);
}

// A canvas that goes while the template loads ends the open as failed: the path is free again and the queue moves.
TEST_F(AlertMgrTest, ACanvasLostWhileLoadingFreesThePathAndMovesTheQueue) {
    Canvas& level = world.CreateNode(std::string(AlertMgr::kLevelAlertCanvasName)).Add<Canvas>();
    mgr->AddQueueAlert(kA, CanvasType::SceneLevelAlert);
    mgr->AddQueueAlert(kB, CanvasType::Alert1);
    EXPECT_TRUE(mgr->IsAlertOpening(kA));
    world.Destroy(level.GetNode());
    Frames(0.3f);
    EXPECT_FALSE(mgr->IsAlertOpening(kA));
    EXPECT_EQ(std::count(mgr->openAndQueueNameList.begin(), mgr->openAndQueueNameList.end(), kA), 0);
    EXPECT_TRUE(Open(kB));
    EXPECT_EQ(LiveDims(), 1u);  // A's dim went with its canvas; B's is there
}

// A failed push shows its origin again; a failed queued open lets the next one through.
TEST_F(AlertMgrTest, AFailedOpenRestoresTheOriginOrTriesTheQueue) {
    test::ExpectLoggedErrors({"Missing", "ResU.Instantiate Error: Path:Prefabs/UI/Test/Missing", "Missing",
                              "ResU.Instantiate Error: Path:Prefabs/UI/Test/Missing"});
    mgr->ShowAlert(kA);
    Frame();
    mgr->PushAlert(kMissing);  // an unknown template fails at once
    EXPECT_TRUE(Open(kA)->GetNode().ActiveSelf());
    EXPECT_EQ(mgr->lastOpenAlertName, kA);
    EXPECT_FALSE(mgr->IsAlertOpening(kMissing));
    EXPECT_EQ(LiveDims(), 1u);  // the failed open's dim faded out; A keeps its own
    Open(kA)->OnCloseBtn();

    mgr->AddQueueAlert(kMissing);
    mgr->AddQueueAlert(kB);
    Frames(0.3f);
    EXPECT_TRUE(Open(kB));
    EXPECT_TRUE(mgr->openAndQueueNameList.size() == 1 && mgr->openAndQueueNameList[0] == kB);
}

// Closing a window twice leaves the other windows' names and dims alone.
TEST_F(AlertMgrTest, ASecondCloseTakesNothingFromOtherWindows) {
    mgr->ShowAlert(kA);
    Frame();
    BaseAlert* a = Open(kA);
    mgr->ShowAlert(kB);
    Frame();
    a->OnCloseBtn();
    ASSERT_EQ(LiveDims(), 1u);
    a->OnCloseBtn();
    EXPECT_EQ(LiveDims(), 1u);
    EXPECT_TRUE(mgr->IsAlertOpening(kB));
    EXPECT_TRUE(Open(kB));
    Frame();
    EXPECT_TRUE(Open(kB));
}

// Past the pictures' budget, a window's close lets every picture go, in a later frame, once the window is gone;
// within the budget they stay.
TEST_F(AlertMgrTest, AWindowClosedPastThePicturesBudgetLetsThemGoAFrameLater) {
    const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<rect width="200" height="200" fill="#ff00ff"/></svg>)";
    Write("art/A.svg", square);
    Write("art/B.svg", square);
    constexpr int kPage = 256;
    constexpr int64_t kPageBytes = int64_t{kPage} * kPage * 4;
    for (const bool past : {true, false}) {
        SCOPED_TRACE(past ? "past the budget" : "within it");
        PictureLibrary::Options options;
        options.root = dir.path();
        options.cache = std::filesystem::path(dir.path()) / "cache";
        options.atlas.pageSize = kPage;
        options.budgetBytes = past ? kPageBytes : 2 * kPageBytes;
        PictureLibrary pictures(options);
        PictureLibrary::Install(&pictures);
        const Picture* a = pictures.Find("art/A");
        ASSERT_TRUE(a && pictures.Find("art/B"));
        ASSERT_EQ(pictures.PageBytes(), 2 * kPageBytes) << "a page each";

        mgr->ShowAlert(kA);
        Frame(0.001f);
        ASSERT_TRUE(Open(kA));
        Open(kA)->OnCloseBtn();
        EXPECT_TRUE(a->Ready()) << "the closing frame still has them";
        Frame();
        EXPECT_EQ(a->Ready(), !past);
        EXPECT_EQ(pictures.Pages().empty(), past);
    }
}

}  // namespace
}  // namespace vr
