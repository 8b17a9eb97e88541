/*
 * Follows an asset through its life: requested by address, loaded in a later frame, cached, shared
 * by holders and released after a delay. AddressU keeps the requests and the cache,
 * AddressDelayUnloadMgr the queue of releases, and AddressHolderMgr counts which components still
 * hold an address. PathU and ResScaleU choose the address that fits the device tier. Tests call
 * Start before they load anything, and Frame or Frames to let loads arrive, destructions happen
 * and release times pass.
 */
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/BaseMono.h"
#include "core/PathU.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/LoaderFixture.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct AddressUTest : test::LoaderFixture {
    void SetUp() override {
        Write("ui/Panel.xml", "<Node><Node id=\"Inner\"/></Node>");
        // The outer element is never closed, so the store finds the file but cannot read it.
        Write("ui/Malformed.xml", "<Node>\n<Node>\n</Node>\n");
        Write("text/Note.txt", "hello");
        Write("Common/SFX_ButtonClick.sound", "peak 0.5\n");
        Write("Common/SFX_ClickClose.sound", "peak 0.5\n");
        // The two variants differ only in their id, which lets a test tell from the instance which
        // file was loaded.
        Write("Prefabs/Element/Special/Total/SpecialRow.xml", "<Node id=\"Full\"/>");
        Write("Prefabs/Element/Special/Total_superlow/SpecialRow.xml", "<Node id=\"Small\"/>");
    }

    // Records each answer as "address:found" or "address:none".
    AssetCallback Recording(std::vector<std::string>& log, AssetPtr* keep = nullptr) {
        // The log is captured by reference and has to outlive every pending request. The address
        // in keep is overwritten even when the answer is null.
        return AssetCallback([&log, keep](const std::string& address, AssetPtr asset) {
            log.push_back(address + (asset ? ":found" : ":none"));
            if (keep) *keep = asset;
        });
    }
};

TEST_F(AddressUTest, RequestsWhileLoadingShareOneLoadAndCachedOnesAnswerInsideTheCall) {
    Start();
    std::vector<std::string> log;
    AssetPtr first, second;
    // Two requests before the first frame: neither is answered yet, and the store is asked only
    // once.
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log, &first));
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log, &second));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(assets->PendingLoads(), 1u);
    Frame();
    ASSERT_EQ(log, (std::vector<std::string>{"text/Note:found", "text/Note:found"}));
    // Both callers get the same object, not a copy each.
    EXPECT_EQ(first, second);
    EXPECT_EQ(dynamic_cast<const TextAsset&>(*first).text, "hello");

    AddressU::LoadAsset_UnSafe("text/Note", Recording(log));
    EXPECT_EQ(log.size(), 3u);  // answered before the call returned
    // A typed request for something of another kind gets none.
    AssetPtr asTemplate = first;
    // The variable holds an asset beforehand, so finding null afterwards proves that the callback
    // ran and delivered none.
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log, &asTemplate), AssetKind::Template);
    EXPECT_EQ(asTemplate, nullptr);
}

TEST_F(AddressUTest, ReleaseWaitsThreeSecondsAndAUseInBetweenCancelsIt) {
    Start();
    AssetPtr held;
    std::vector<std::string> log;
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log, &held));
    Frame();
    AddressU::UnloadAsset("text/Note");
    // Two of the three seconds pass, so the release is still pending when the next calls arrive.
    Frames(2.0f);
    AddressU::UnloadAsset("text/Note");                       // a second request keeps the first due time
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log));  // a cached use cancels the release
    EXPECT_FALSE(unloadMgr->IsQueued("text/Note"));
    // Well past the time at which the cancelled release would have been due.
    Frames(5.0f);
    EXPECT_TRUE(AddressU::IsCached("text/Note"));

    AddressU::UnloadAsset("text/Note");
    Frames(2.0f);
    // Asked again at 2.0 seconds. The asset is still there at 2.9 and gone at 3.1; had the second
    // request restarted the wait, it would have lasted until 5.0.
    AddressU::UnloadAsset("text/Note");
    Frames(0.9f);
    EXPECT_TRUE(AddressU::IsCached("text/Note"));
    Frames(0.2f);
    EXPECT_FALSE(AddressU::IsCached("text/Note"));
    // The release has to reach the asset store as well as the cache of AddressU, or the memory
    // would stay in use.
    EXPECT_FALSE(assets->IsCached("text/Note"));
    // Whoever still held the asset keeps a valid one.
    EXPECT_EQ(dynamic_cast<const TextAsset&>(*held).text, "hello");
    // The next request loads it again from the store.
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log));
    // A load in progress shows that the request was not answered from a cache.
    EXPECT_EQ(AddressU::LoadingCount(), 1u);
}

TEST_F(AddressUTest, TheClickSoundsAreNeverReleased) {
    Start();
    std::vector<std::string> log;
    AddressU::LoadAsset_UnSafe(AddressU::kButtonClickSound, Recording(log));
    AddressU::LoadAsset_UnSafe(AddressU::kClickCloseSound, Recording(log));
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log));
    Frame();
    for (auto address : {AddressU::kButtonClickSound, AddressU::kClickCloseSound}) AddressU::UnloadAsset(address);
    AddressU::UnloadAsset("text/Note");
    Frames(4.0f);
    // Asked for again just before UnloadAll, so the click sounds have to withstand both the timed
    // release and the immediate one. The note goes through the same steps and is released.
    AddressU::UnloadAsset(AddressU::kButtonClickSound);
    unloadMgr->UnloadAll();
    EXPECT_TRUE(AddressU::IsCached(AddressU::kButtonClickSound));
    EXPECT_TRUE(AddressU::IsCached(AddressU::kClickCloseSound));
    EXPECT_FALSE(AddressU::IsCached("text/Note"));
    EXPECT_EQ(unloadMgr->QueuedCount(), 0u);
}

TEST_F(AddressUTest, UnknownAndFailedLoadsCallBackWithNone) {
    test::ExpectLoggedErrors({"Exists path:nowhere/Thing", "Exists 资源不存在:nowhere/Piece", "ui/Malformed",
                              "加载资源失败，路径：ui/Malformed"});
    Start();
    std::vector<std::string> log;
    AddressU::LoadAsset_UnSafe("nowhere/Thing", Recording(log));
    // No frame has run: an address that is not listed answers inside the call.
    EXPECT_EQ(log, (std::vector<std::string>{"nowhere/Thing:none"}));

    bool answered = false;
    AddressU::Instantiate_UnSafe("nowhere/Piece", &world.CreateNode("parent"),
                                 InstanceCallback([&](const std::string&, Node* instance) {
                                     answered = true;
                                     EXPECT_EQ(instance, nullptr);
                                 }));
    EXPECT_TRUE(answered);
    // A failed instantiation queues a release for its address even though nothing was loaded.
    EXPECT_TRUE(unloadMgr->IsQueued("nowhere/Piece"));

    // A file the store cannot read: every waiter hears none, nothing is cached, and the next request tries again.
    AddressU::LoadAsset_UnSafe("ui/Malformed", Recording(log));
    AddressU::LoadAsset_UnSafe("ui/Malformed", Recording(log));
    Frame();
    // One answer from the unknown address and two from the waiters of the failed load.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "ui/Malformed:none");
    EXPECT_EQ(log[2], "ui/Malformed:none");
    EXPECT_FALSE(AddressU::IsCached("ui/Malformed"));
    AddressU::LoadAsset_UnSafe("ui/Malformed", Recording(log));
    // The failure is not remembered, so a new load starts.
    EXPECT_EQ(AddressU::LoadingCount(), 1u);
}

TEST_F(AddressUTest, ALoadOutsideTheListAnswersNoneAtOnceAndAModuleFileLoadsByLocation) {
    Start();
    std::vector<std::string> log;
    // The address is not in the list and no file lies there, so the answer comes without a frame.
    AddressU::LoadAssetByLocation_UnSafe("Prefabs_remote/UI/Gone", Recording(log));
    EXPECT_EQ(log, (std::vector<std::string>{"Prefabs_remote/UI/Gone:none"}));

    // A downloaded file the catalogue did not list at start-up is found where it lies.
    Write("Prefabs_remote/UI/Fresh.txt", "new");
    // The scan makes the file known to the store but not to the list AddressU took at start-up,
    // which is why IsAssetExist still says no while loading by location works.
    assets->Scan();
    EXPECT_FALSE(AddressU::IsAssetExist("Prefabs_remote/UI/Fresh"));
    AddressU::LoadAssetByLocation_UnSafe("Prefabs_remote/UI/Fresh", Recording(log));
    Frame();
    EXPECT_EQ(log.back(), "Prefabs_remote/UI/Fresh:found");
}

TEST_F(AddressUTest, ACallbackThatThrowsDoesNotStopTheOthers) {
    test::ExpectLoggedErrors({"path:text/Note Ex:boom"});
    Start();
    std::vector<std::string> log;
    // The throwing callback is registered first, so the second one hears its answer only if the
    // exception is caught around each callback.
    AddressU::LoadAsset_UnSafe("text/Note",
                               AssetCallback([](const std::string&, AssetPtr) { throw std::runtime_error("boom"); }));
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"text/Note:found"}));
}

TEST_F(AddressUTest, InstancesNeedTheirParentToTheEnd) {
    Start();
    Node& parent = world.CreateNode("parent");
    std::vector<std::string> log;
    auto record = InstanceCallback([&](const std::string& address, Node* instance) {
        log.push_back(address + (instance ? ":" + instance->Name() : ":none"));
    });

    Node& gone = world.CreateNode("gone");
    // The parent is already on its way out when the request is made, which must count the same as
    // having no parent.
    world.Destroy(gone);
    AddressU::Instantiate_UnSafe("ui/Panel", &gone, record);
    AddressU::Instantiate_UnSafe("ui/Panel", nullptr, record);
    EXPECT_EQ(AddressU::LoadingCount(), 0u);  // nothing at all was asked for

    Node& leaving = world.CreateNode("leaving");
    AddressU::Instantiate_UnSafe("ui/Panel", &leaving, record);
    AddressU::Instantiate_UnSafe("ui/Panel", &parent, record);
    // This parent was alive at the request but goes before the template arrives, so the callback
    // gets null, and the address is queued for release.
    world.Destroy(leaving);
    Frame();
    // Only the last two requests answered; the two refused at the start never call back.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "ui/Panel:none");
    EXPECT_TRUE(unloadMgr->IsQueued("ui/Panel"));
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_NE(parent.FindDeep("Inner"), nullptr) << "the instance is a copy of the template, under its parent";
}

TEST_F(AddressUTest, TheLastHolderToLetGoQueuesTheRelease) {
    test::ExpectLoggedErrors({"错误!尝试卸载一个未加载的资源:text/Other", "错误!不存在的资源持有者:Someone:42"});
    Start();
    auto& a = world.CreateNode("a").Add<BaseMono>();
    auto& b = world.CreateNode("b").Add<BaseMono>();
    a.AddCacheAsset("text/Note");
    a.AddCacheAsset("text/Note");
    // An empty address is ignored, and the repeated one above counts once.
    a.AddCacheAsset("");
    b.AddCacheAsset("text/Note");
    EXPECT_EQ(a.HeldAddresses().size(), 1u);
    // Holders are counted per component, not per call.
    EXPECT_EQ(AddressHolderMgr::HolderCount("text/Note"), 2u);

    // Letting go of an address that nobody holds, or as a holder that was never recorded, is
    // logged and changes no count.
    AddressHolderMgr::RemoveAssetHolder("text/Other", 1, "Someone");
    AddressHolderMgr::RemoveAssetHolder("text/Note", 42, "Someone");
    EXPECT_EQ(AddressHolderMgr::HolderCount("text/Note"), 2u);

    // A destroyed component gives up its holdings by itself. The release is queued only when the
    // last holder is gone, so the first destruction leaves the asset alone.
    world.Destroy(a.GetNode());
    Frame();
    EXPECT_FALSE(unloadMgr->IsQueued("text/Note"));
    EXPECT_EQ(AddressHolderMgr::HolderCount("text/Note"), 1u);
    world.Destroy(b.GetNode());
    Frame();
    EXPECT_TRUE(unloadMgr->IsQueued("text/Note"));
}

// Loads something more while it is being destroyed, as a late callback would.
class LateLoader : public BaseMono {
    VR_COMPONENT(LateLoader, BaseMono)
protected:
    void OnDestroy() override {
        // The base class runs first and gives up the holdings, so the call after it arrives when
        // nothing is left that would let go again.
        Super::OnDestroy();
        // It has to be refused and logged: a holding recorded now would never end, and the asset
        // would never be released.
        AddCacheAsset("text/Late");
    }
};

TEST_F(AddressUTest, ADestroyedComponentRecordsNoHolding) {
    test::ExpectLoggedErrors({"当前对象已销毁,无法增加资源持有."});
    Start();
    auto& owner = world.CreateNode("owner").Add<LateLoader>();
    owner.AddCacheAsset("text/Note");
    world.Destroy(owner.GetNode());
    Frame();
    // Neither the holding from before the destruction nor the late one remains.
    EXPECT_EQ(AddressHolderMgr::HolderCount("text/Note"), 0u);
    EXPECT_EQ(AddressHolderMgr::HolderCount("text/Late"), 0u);
}

TEST_F(AddressUTest, ASecondManagerRemovesItselfAndTheFirstStays) {
    test::ExpectLoggedErrors({"Another instance of AddressDelayUnloadMgr is already exist! Destroying self"});
    Start();
    world.CreateNode("another").Add<AddressDelayUnloadMgr>();
    // The frame carries out the removal of the second manager; the static instance must still be
    // the one from Start.
    Frame();
    EXPECT_EQ(AddressDelayUnloadMgr::instance(), unloadMgr.Get());
}

struct TierCase {
    PerformLevel tier;
    const char* special;
    const char* weekendRole;
};

TEST_F(AddressUTest, TemplatesLoadTheirDeviceTierVariant) {
    const TierCase cases[] = {
        {PerformLevel::High, "Prefabs/Element/Special/Total/SpecialRow", "Prefabs_remote/UI/Weekend_high/WeekendRole"},
        {PerformLevel::Mid, "Prefabs/Element/Special/Total/SpecialRow", "Prefabs_remote/UI/Weekend_high/WeekendRole"},
        {PerformLevel::Low, "Prefabs/Element/Special/Total_superlow/SpecialRow",
         "Prefabs_remote/UI/Weekend_high/WeekendRole"},
        {PerformLevel::SuperLow, "Prefabs/Element/Special/Total_superlow/SpecialRow",
         "Prefabs_remote/UI/Weekend_high/WeekendRole"},
    };
    for (const auto& c : cases) {
        // Every case runs in a core state of its own, since the tier is read from the current
        // state; the scope ends with the iteration.
        ManualClock runClock;
        CoreState run(runClock, runClock, 1);
        ScopedCoreState scope(run);
        test::SetTier(run, c.tier);
        SCOPED_TRACE(std::string(EnumName(c.tier)));
        EXPECT_EQ(PathU::GetResLowHighPath("Prefabs/Element/Special/Total/SpecialRow"), c.special);
        // Asked a second time on purpose: a repeated question must give the same path and not add
        // the suffix twice.
        EXPECT_EQ(PathU::GetResLowHighPath("Prefabs/Element/Special/Total/SpecialRow"), c.special);
        // The folder of this role gets _high on every tier, whereas the special piece changes only
        // on Low and SuperLow.
        EXPECT_EQ(PathU::GetResLowHighPath("Prefabs_remote/UI/Weekend/WeekendRole"), c.weekendRole);
        EXPECT_EQ(PathU::GetResLowHighPath("Prefabs_remote/UI/BattlePass_Christmas/BattlePassRole"),
                  "Prefabs_remote/UI/BattlePass_Christmas_high/BattlePassRole");
        // A path without variants comes back unchanged.
        EXPECT_EQ(PathU::GetResLowHighPath("ui/Panel"), "ui/Panel");
    }

    // A low device instantiates the small special piece, and the loader caches and releases it under that address.
    Start(PerformLevel::Low);
    Node& parent = world.CreateNode("board");
    std::string loaded;
    AddressU::Instantiate_UnSafe("Prefabs/Element/Special/Total/SpecialRow", &parent,
                                 InstanceCallback([&](const std::string& address, Node*) { loaded = address; }));
    Frame();
    EXPECT_EQ(loaded, "Prefabs/Element/Special/Total_superlow/SpecialRow");
    ASSERT_EQ(parent.ChildCount(), 1u);
    EXPECT_EQ(parent.Child(0)->Name(), "Small");
    // The release is asked for under the plain address and has to be mapped in the same way as the
    // load, so callers need not know the tier.
    AddressU::UnloadAsset("Prefabs/Element/Special/Total/SpecialRow");
    EXPECT_TRUE(unloadMgr->IsQueued("Prefabs/Element/Special/Total_superlow/SpecialRow"));
}

TEST_F(AddressUTest, WaterChallengeArtAndDressArtFollowTheTier) {
    struct DressCase {
        PerformLevel tier;
        int32_t dressId;
        int32_t chapter;
        const char* path;
    };
    // The folder is the id divided by 1000, so 206001 lies in 206, while 150002 goes to Common.
    // 206001 is superHigh in chapter 5 but high in chapter 6 on the same tier, 208003 is superHigh
    // in both its cases, and 201004 follows the tier.
    const DressCase cases[] = {
        {PerformLevel::High, 206001, 5, "Prefabs/UI/Dress/RolePart_superHigh/206/206001"},
        {PerformLevel::High, 206001, 6, "Prefabs/UI/Dress/RolePart_high/206/206001"},
        {PerformLevel::SuperLow, 208003, 1, "Prefabs/UI/Dress/RolePart_superHigh/208/208003"},
        {PerformLevel::Mid, 208003, 9, "Prefabs/UI/Dress/RolePart_superHigh/208/208003"},
        {PerformLevel::Low, 150002, 2, "Prefabs/UI/Dress/RolePart_superHigh/Common/150002"},
        {PerformLevel::Low, 201004, 7, "Prefabs/UI/Dress/RolePart_low/201/201004"},
        {PerformLevel::Mid, 201004, 7, "Prefabs/UI/Dress/RolePart_high/201/201004"},
    };
    for (const auto& c : cases) {
        ManualClock runClock;
        CoreState run(runClock, runClock, 1);
        ScopedCoreState scope(run);
        test::SetTier(run, c.tier);
        EXPECT_EQ(ResScaleU::GetDressRolePartPrefabPath(c.dressId, c.chapter), c.path);
    }

    ManualClock runClock;
    CoreState run(runClock, runClock, 1);
    // This scope lasts to the end of the test, so everything below is answered for SuperLow.
    ScopedCoreState scope(run);
    test::SetTier(run, PerformLevel::SuperLow);
    EXPECT_EQ(PathU::GetWaterChallengeUIResPath("WaterChallengeBigBG"),
              "Textures/NotAtlas_Activity/WaterChallenge_remote/WaterChallengeBigBG_low");
    EXPECT_EQ(ResScaleU::GetDressBgName(9), "DressBg002_superLow");
    EXPECT_EQ(ResScaleU::GetStoryBgPath("StoryBg001"), "NotAtlas/Story_Bg_low");
    EXPECT_EQ(ResScaleU::GetStoryBgScale("StoryBg002"), 1.0f);
    EXPECT_EQ(ResScaleU::GetStoryRoleScale(), 2.0f);
    EXPECT_EQ(PathU::GetHighLowPathsuffix(true), "_superlow");
    EXPECT_EQ(PathU::GetAtlasSpriteResPath("AtlasIcons", "Coin"), "Textures/Atlas/AtlasIcons/Coin");
}

TEST_F(AddressUTest, ASynchronousLoadFillsTheCacheThatLaterRequestsMeet) {
    Start();
    EXPECT_EQ(AddressU::LoadAsset_Sync("nowhere/Rozuz1"), nullptr);
    // The synchronous load returns the asset itself, with no callback and no frame.
    AssetPtr note = AddressU::LoadAsset_Sync("text/Note");
    ASSERT_NE(note, nullptr);
    // The kind is checked for a cached asset too: the note is there, but it is not a template.
    EXPECT_EQ(AddressU::LoadAsset_Sync("text/Note", AssetKind::Template), nullptr);
    std::vector<std::string> log;
    AddressU::LoadAsset_UnSafe("text/Note", Recording(log));
    // The answer came inside the call, so the synchronous load filled the same cache that the
    // other requests read.
    EXPECT_EQ(log, (std::vector<std::string>{"text/Note:found"}));

    // An owned load by location records its holder when the asset arrives, under the address it arrived as.
    auto& owner = world.CreateNode("owner").Add<BaseMono>();
    AssetUEx::LoadAssetByLocation(owner, "ui/Panel", Recording(log));
    // Nothing is held while the load is under way; the holding begins when the asset arrives in
    // the next frame.
    EXPECT_TRUE(owner.HeldAddresses().empty());
    Frame();
    EXPECT_EQ(owner.HeldAddresses(), std::vector<std::string>{"ui/Panel"});
}

}  // namespace
}  // namespace vr
