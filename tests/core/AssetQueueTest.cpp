/*
 * Drives the asset queue, its pool and the sprite loaders through a small asset folder and a frame
 * loop. A queue counts each load up when it is requested and down when it arrives, found or not,
 * and runs its finish action when the count is zero. Loads of uncached files arrive in a later
 * frame, cached ones inside the call, so the finish action is set after all loads are requested.
 * Loaded assets are then handed to a holder, and a released asset stays cached for three seconds.
 */
#include "core/AssetQueue.h"
#include "core/BaseMono.h"
#include "engine/assets/PictureAsset.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include "core/LoaderFixture.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct AssetQueueTest : test::LoaderFixture {
    void SetUp() override {
        Write("ui/Shop.xml", "<Node><Node id=\"Body\"/></Node>");
        Write("text/Coin.txt", "coin");
        Write("text/Gem.txt", "gem");
        Start();
    }

    // Opens a window the way the window manager does: its preloads and its template counted in one queue, the
    // window made when the count comes back to zero and then made holder of everything the queue loaded.
    Ref<BaseMono> window;
    // Read before and after a frame, this tells a window that opened inside the call from one that
    // had to wait.
    int opened = 0;
    void OpenShop(std::vector<std::string> preloads) {
        AssetQueuePtr queue = AssetQueueU::ApplyQueue();
        for (const auto& path : preloads) AssetUEx_AssetQueue::LoadAsset(queue, path);
        // Counted before the request, because a cached template arrives inside the next call and
        // would otherwise count down first.
        queue->AddLoadingCount("ui/Shop");
        AddressU::LoadAsset_UnSafe("ui/Shop", queue->ArrivalForFinish(), AssetKind::Template);
        // Set last: with the count already at zero the action runs inside this call, so setting it
        // before the loads would open the window with nothing loaded.
        queue->SetQueueFinishAction(
            QueueTemplateCallback([this, queue](const std::string& path, std::shared_ptr<const TemplateAsset> shop) {
                ASSERT_NE(shop, nullptr);
                Node* node = templates->InstantiateNow(path, &world.SceneRoot());
                window = &node->Add<BaseMono>();
                // The window takes over the paths before the queue goes back, since a returned
                // queue can be handed out again at once.
                window->AddCacheAsset(&queue->PathList());
                AssetQueueU::ReturnQueue(queue);
                ++opened;
            }));
    }
    void CloseShop() { world.Destroy(window->GetNode()); }
};

TEST_F(AssetQueueTest, AWindowReopenedWithinThreeSecondsLoadsNothingAnew) {
    OpenShop({"text/Coin", "text/Gem"});
    EXPECT_EQ(opened, 0);
    Frame();
    ASSERT_EQ(opened, 1);
    // The held addresses follow the order of the requests, with the template last.
    EXPECT_EQ(window->HeldAddresses(), (std::vector<std::string>{"text/Coin", "text/Gem", "ui/Shop"}));
    CloseShop();
    Frames(2.5f);

    OpenShop({"text/Coin", "text/Gem"});
    EXPECT_EQ(opened, 2) << "everything was cached, so the window opened inside the call";
    EXPECT_EQ(assets->PendingLoads(), 0u);
    // Reopening took the three assets off the unload list, so the 2.5 seconds already waited no
    // longer count against them.
    EXPECT_EQ(unloadMgr->QueuedCount(), 0u);
    CloseShop();
    // The wait starts anew at the second close: after 2.9 seconds the assets are still there,
    // after 2.9 + 0.3 = 3.2 they are gone.
    Frames(2.9f);
    EXPECT_TRUE(AddressU::IsCached("text/Coin"));
    Frames(0.3f);
    for (auto address : {"text/Coin", "text/Gem", "ui/Shop"}) EXPECT_FALSE(AddressU::IsCached(address)) << address;
}

TEST_F(AssetQueueTest, AWindowWithAMissingPreloadStillOpens) {
    test::ExpectLoggedErrors({"Exists path:text/Missing"});
    OpenShop({"text/Coin", "text/Missing"});
    Frame();
    // The missing file is logged and still counts down; otherwise the count would stay above zero
    // and the window would never open.
    EXPECT_EQ(opened, 1);
}

TEST_F(AssetQueueTest, TheFinishComesAfterTheLastArrivalAndBeforeItsOwnCallback) {
    auto queue = AssetQueueU::ApplyQueue();
    std::vector<std::string> order;
    auto note = [&](std::string what) {
        return AssetCallback([&order, what](const std::string&, AssetPtr) { order.push_back(what); });
    };
    AssetUEx_AssetQueue::LoadAsset(queue, "text/Coin", note("coin"));
    AssetUEx_AssetQueue::LoadAsset(queue, "text/Gem", note("gem"));
    queue->SetQueueFinishAction(OwnedCallback<>([&] { order.push_back("finish"); }));
    Frame();
    // Coin takes the count from 2 to 1 and then calls back. Gem takes it to 0, which runs the
    // finish before gem's own callback.
    EXPECT_EQ(order, (std::vector<std::string>{"coin", "finish", "gem"}));
    // Counted up and down to zero again, it finishes again.
    queue->AddLoadingCount();
    queue->SubLoadingCount();
    EXPECT_EQ(order.back(), "finish");
    AssetQueueU::ReturnQueue(queue);
}

TEST_F(AssetQueueTest, AQueueTakenAgainIgnoresTheArrivalsOfItsEarlierUse) {
    auto queue = AssetQueueU::ApplyQueue();
    AssetUEx_AssetQueue::LoadAsset(queue, "text/Coin");
    AssetQueueU::ReturnQueue(queue);  // the window was abandoned with its load pending

    auto again = AssetQueueU::ApplyQueue();
    ASSERT_EQ(again, queue) << "the pool hands the same queue out again";
    int finished = 0;
    AssetUEx_AssetQueue::LoadAsset(again, "text/Gem");
    again->SetQueueFinishAction(OwnedCallback<>([&] { ++finished; }));
    // Only the gem load counts here; the coin load belongs to the earlier use, though it is still
    // on its way.
    EXPECT_EQ(again->Count(), 1);
    Frame();  // both arrive; only the second use's counts down
    EXPECT_EQ(again->Count(), 0);
    EXPECT_EQ(finished, 1);
    AssetQueueU::ReturnQueue(again);
}

TEST_F(AssetQueueTest, UnusableFileNamesAndFailedLoadsStillLetTheBatchFinish) {
    test::ExpectLoggedErrors({"Exists path:Textures/NotAtlas/Icons/Gone"});
    auto queue = AssetQueueU::ApplyQueue();
    std::vector<std::string> answers;
    auto record = AssetCallback(
        [&](const std::string& address, AssetPtr asset) { answers.push_back(address + (asset ? ":found" : ":none")); });
    // An unusable name gives an empty address, yet the callback still runs, with no asset.
    EXPECT_EQ(AssetUEx_AssetQueue::LoadSprite(queue, "Icons", "Coin", record), "");
    EXPECT_EQ(AssetUEx_AssetQueue::LoadSprite(queue, "NotAtlas/Icons", "Gone", record), "Textures/NotAtlas/Icons/Gone");
    int finished = 0;
    queue->SetQueueFinishAction(OwnedCallback<>([&] { ++finished; }));
    // Both loads failed inside their calls, so the count was zero when the action was set and it
    // ran without a frame.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(answers, (std::vector<std::string>{":none", "Textures/NotAtlas/Icons/Gone:none"}));
    // The plain form with an unusable name calls back too, so a caller counting its own batch is not left waiting.
    bool called = false;
    AddressU::LoadSprite_UnSafe("Icons", "Coin", AssetCallback([&](const std::string&, AssetPtr) { called = true; }));
    EXPECT_TRUE(called);
    AssetQueueU::ReturnQueue(queue);
}

TEST_F(AssetQueueTest, ThePoolLogsUseOfAReturnedQueueAndStoresItOnce) {
    test::ExpectLoggedErrors({"正在使用已回收的对象池对象: AssetQueuePool"});
    AssetQueueU::Init(2);
    EXPECT_EQ(AssetQueueU::IdleCount(), 2u);
    auto queue = AssetQueueU::ApplyQueue();
    AssetQueueU::ReturnQueue(queue);
    AssetQueueU::ReturnQueue(queue);
    AssetQueueU::ReturnQueue(nullptr);
    // Two were idle, one was taken and returned twice: a second store would make this 3. Returning
    // null changes nothing either.
    EXPECT_EQ(AssetQueueU::IdleCount(), 2u);
    EXPECT_FALSE(queue->IsInUse());
}

struct SpriteLoadTest : test::LoaderFixture {
    std::unique_ptr<PictureLibrary> library;
    void SetUp() override {
        for (auto path : {"Textures/NotAtlas/Icons/Coin.svg", "Textures/NotAtlas/Common_Icon/Icon_SuperColor.svg"})
            Write(path, R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">)"
                        R"(<rect width="40" height="30" fill="#f2c451"/></svg>)");
        PictureLibrary::Options options;
        options.root = dir.path();
        options.palette = "";
        library = std::make_unique<PictureLibrary>(options);
        Start();
        RegisterPictureLoaders(*assets, *library);
    }
};

TEST_F(SpriteLoadTest, APictureReachesItsImageOrIsReleasedWhenTheImageWentFirst) {
    Node& node = world.CreateNode("icon");
    auto& image = node.Add<Image>();
    auto& owner = node.Add<BaseMono>();
    int called = 0;
    std::string address =
        AssetUEx::LoadSprite(image, owner, "NotAtlas/Icons", "Coin", OwnedCallback<>([&] { ++called; }), true);
    EXPECT_EQ(address, "Textures/NotAtlas/Icons/Coin");
    // The owner holds the address from the moment of the request, before the picture has arrived.
    EXPECT_EQ(owner.HeldAddresses(), std::vector<std::string>{address});
    Frame();
    ASSERT_NE(image.GetPicture(), nullptr);
    EXPECT_EQ(image.GetPicture(), library->Find(address));
    EXPECT_EQ(called, 1);

    // Released from the cache, the picture the image shows stays valid: the library keeps it.
    AddressU::UnloadAsset(address);
    unloadMgr->UnloadAll();
    EXPECT_FALSE(AddressU::IsCached(address));
    EXPECT_EQ(image.GetPicture(), library->Find(address));

    Node& late = world.CreateNode("late");
    auto& lateImage = late.Add<Image>();
    AddressU::LoadSprite_UnSafe(lateImage, "NotAtlas/Icons", "Coin", OwnedCallback<>([&] { ++called; }));
    world.Destroy(late);
    Frame();
    // The image was destroyed before the arrival, so the callback is not run a second time, and
    // the picture that nobody took is queued for unloading.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(unloadMgr->IsQueued(address));
}

TEST_F(SpriteLoadTest, AnItemsIconComesFromTheCatalogue) {
    Node& node = world.CreateNode("icon");
    auto& image = node.Add<Image>();
    auto& owner = node.Add<BaseMono>();
    constexpr int32_t kColourBall = 25;
    std::string address = AssetUEx::LoadItemSprite(image, owner, kColourBall, true);
    // The caller passes only the item's number; folder and file name are looked up, and the full
    // address comes back.
    EXPECT_EQ(address, "Textures/NotAtlas/Common_Icon/Icon_SuperColor");
    Frame();
    ASSERT_NE(image.GetPicture(), nullptr);
    EXPECT_EQ(image.GetPicture(), library->Find(address));
}

}  // namespace
}  // namespace vr
